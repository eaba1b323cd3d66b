// Where the mouse reaches the window: the image's mouse and wheel events go to the
// handlers, and the entries of the three popup menus to their commands.
#include "window/tform1.h"

#include "window/image_view.h"

#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWheelEvent>

namespace {

// Qt delivers the image's events to the image control and the wheel to the scroll box;
// this filter hands both to the window's handlers.
class MouseRelay : public QObject {
  public:
    MouseRelay(TForm1& form) : QObject(&form), form_(form) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (watched == form_.IMView) return mouse(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::Wheel: {
            auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint delta = wheel->angleDelta();
            // A sideways wheel (or Qt turning Alt+wheel sideways) scrolls across.
            TShiftState shift = mouseShiftState(wheel->modifiers(), wheel->buttons());
            if (delta.y() == 0 && delta.x() != 0) shift |= ssShift;
            form_.ScrollBox1MouseWheel(shift, delta.y() != 0 ? delta.y() : delta.x());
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
        const TShiftState shift = mouseShiftState(e->modifiers(), buttons, dbl);
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            form_.FormMouseDown(mouseButton(e->button()), shift, p.x(), p.y());
            break;
        case QEvent::MouseMove:
            form_.FormMouseMove(shift, p.x(), p.y());
            break;
        default:
            form_.FormMouseUp(mouseButton(e->button()), shift, p.x(), p.y());
            break;
        }
        return true;
    }

    TForm1& form_;
};

struct PopupAttribute {
    const char* item;
    int box; // 1 width, 2 line type, 3 paint
    int index;
};

// Item indices of the frame's boxes: width thick, semi-thick, thin, extra thin; line
// type solid, dashed, dotted, invisible; paint dark, light, white, none.
constexpr PopupAttribute PopupAttributes[] = {
    {"p1whoso", 1, 2},     {"p1wchuu", 1, 1},     {"p1wfuto", 1, 0},    {"p1wghoso", 1, 3},
    {"p1tjitu", 2, 0},     {"p1tten", 2, 2},      {"p1tha", 2, 1},      {"p1ttoumei", 2, 3},
    {"p1pnashi", 3, 3},    {"p1pusui", 3, 1},     {"p1pkoi", 3, 0},     {"p1pshiro", 3, 2},
    {"p3whoso", 1, 2},     {"p3wchuu", 1, 1},     {"p3wfuto", 1, 0},    {"p3wgokuhoso", 1, 3},
    {"p3tjitu", 2, 0},     {"p3tten", 2, 2},      {"p3tha", 2, 1},      {"p3ttoumei", 2, 3},
    {"p3pnashi", 3, 3},    {"p3pusui", 3, 1},     {"p3pkoi", 3, 0},     {"pspshiro", 3, 2},
};

} // namespace

void TForm1::installMouseInput() {
    IMView->setMouseTracking(true);
    auto* relay = new MouseRelay(*this);
    IMView->installEventFilter(relay);
    ScrollBox1->viewport()->installEventFilter(relay);

    const auto on = [this](const char* item, auto command) {
        if (QAction* action = popupItem(item))
            connect(action, &QAction::triggered, this, command);
    };
    // The selection commands. Copying to and pasting from the clipboard, zoom, mirror,
    // rotation, arrow heads, segment processing and packs have their own commands yet to
    // come; their entries do nothing until then.
    on("move", [this] { moveClick(); });
    on("Scopy", [this] { ScopyClick(); });
    on("redit", [this] { reditClick(); });
    on("up", [this] { upClick(); });
    on("down", [this] { downClick(); });
    on("K4", [this] { K4Click(); });
    on("del", [this] { delClick(); });
    // Keys of the machine; the confirming ones put the pointer back on the cursor.
    on("kime", [this] { popupKey(VK_RETURN, 0, true); });
    on("p2ESC", [this] { popupKey(VK_ESCAPE, 0, false); });
    on("GODraw", [this] { popupKey(VK_RETURN, ssShift, true); });
    on("K3", [this] { popupKey(VK_ESCAPE, 0, false); });
    for (const PopupAttribute& a : PopupAttributes) {
        on(a.item, [this, a] {
            QComboBox* box = a.box == 1   ? controls_.ComboBox1
                             : a.box == 2 ? controls_.ComboBox2
                                          : controls_.ComboBox3;
            popupAttribute(box, a.index);
        });
    }
}

void TForm1::popupKey(uint16_t key, TShiftState shift, bool pointerToCursor) {
    sendKey(key, shift);
    if (pointerToCursor) setMCur(CurPt.X, CurPt.Y);
    Popupflg = false;
}

void TForm1::popupAttribute(QComboBox* box, int index) {
    if (box) {
        box->setCurrentIndex(index);
        if (box == controls_.ComboBox1) ComboBox1Change();
        else if (box == controls_.ComboBox2) ComboBox2Change();
        else ComboBox3Change();
    }
    setMCur(CurPt.X, CurPt.Y);
    Popupflg = false;
}
