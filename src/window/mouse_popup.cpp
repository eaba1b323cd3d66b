// Where the mouse reaches the window: the image's mouse and wheel events go to the
// handlers; the popups' keys and attribute entries.
#include "window/drawing_window.h"

#include "window/image_view.h"

#include <QAction>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWheelEvent>

namespace {

// Qt delivers the image's events to the image control and the wheel to the scroll box;
// this filter hands both to the window's handlers.
class MouseRelay : public QObject {
  public:
    MouseRelay(DrawingWindow& form) : QObject(&form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (watched == form_.imageView()) return mouse(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint delta = wheel->angleDelta();
            // A sideways wheel (or Qt turning Alt+wheel sideways) scrolls across.
            Modifiers shift = mouseModifiers(wheel->modifiers(), wheel->buttons());
            if (delta.y() == 0 && delta.x() != 0) shift |= Modifier::Shift;
            form_.mouseWheel(shift, delta.y() != 0 ? delta.y() : delta.x());
            return true;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool mouse(QMouseEvent* e) {
        const QPoint p = e->position().toPoint();
        const bool dbl = e->type() == QEvent::MouseButtonDblClick;
        // A release no longer holds its button; the handlers want it as the press had it.
        Qt::MouseButtons buttons = e->buttons();
        if (e->type() != QEvent::MouseMove) buttons |= e->button();
        const Modifiers shift = mouseModifiers(e->modifiers(), buttons, dbl);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            form_.formMouseDown(mouseButton(e->button()), shift, p.x(), p.y());
            break;
        case QEvent::MouseMove:
            form_.formMouseMove(shift, p.x(), p.y());
            break;
        default:
            form_.formMouseUp(mouseButton(e->button()), shift, p.x(), p.y());
            break;
        }
        return true;
    }

    DrawingWindow& form_;
};

} // namespace

void DrawingWindow::installMouseInput() {
    imageView_->setMouseTracking(true);
    auto* relay = new MouseRelay(*this);
    imageView_->installEventFilter(relay);
    scrollArea_->viewport()->installEventFilter(relay);
}

void DrawingWindow::popupKey(uint16_t key, Modifiers shift, bool pointerToCursor) {
    editor_.popupKey(key, shift, pointerToCursor);
}

void DrawingWindow::popupAttribute(AttributeBox box, int item) {
    setAttributeFromItem(shared_.attributes, box, item);
    frame_.showAttributes();
    applyAttribute(box);
    movePointerTo(editor_.cursorPoint.x, editor_.cursorPoint.y);
    editor_.popupOpen = false;
}
