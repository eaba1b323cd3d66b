#include "window/key_translation.h"

#include "window/image_view.h"
#include "window/tform1.h"

#include <QKeyEvent>
#include <QScrollArea>

std::optional<TranslatedKey> translateKey(const QKeyEvent& event) {
    const int k = event.key();
    uint16_t code = 0;
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        code = static_cast<uint16_t>('A' + (k - Qt::Key_A));
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        code = static_cast<uint16_t>('0' + (k - Qt::Key_0));
    else
        switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            code = VK_RETURN;
            break;
        case Qt::Key_Escape:
            code = VK_ESCAPE;
            break;
        case Qt::Key_Space:
            code = VK_SPACE;
            break;
        case Qt::Key_Backspace:
            code = VK_BACK;
            break;
        case Qt::Key_Home:
            code = VK_HOME;
            break;
        case Qt::Key_Insert:
            code = VK_INSERT;
            break;
        case Qt::Key_Delete:
            code = VK_DELETE;
            break;
        case Qt::Key_Left:
            code = VK_LEFT;
            break;
        case Qt::Key_Up:
            code = VK_UP;
            break;
        case Qt::Key_Right:
            code = VK_RIGHT;
            break;
        case Qt::Key_Down:
            code = VK_DOWN;
            break;
        case Qt::Key_Shift:
            code = VK_SHIFT;
            break;
        case Qt::Key_Control:
            code = VK_CONTROL;
            break;
        default:
            return std::nullopt;
        }
    const Qt::KeyboardModifiers m = event.modifiers();
    TShiftState shift = 0;
    if (m & Qt::ShiftModifier) shift |= ssShift;
    if (m & Qt::ControlModifier) shift |= ssCtrl;
    if (m & Qt::AltModifier) shift |= ssAlt;
    return TranslatedKey{code, shift};
}

namespace {

class KeyForwarder : public QObject {
  public:
    KeyForwarder(QObject* parent, std::function<TForm1*()> target)
        : QObject(parent), target_(std::move(target)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const std::optional<TranslatedKey> t = translateKey(*static_cast<QKeyEvent*>(event));
        TForm1* form = target_();
        if (!t || form == nullptr || !form->KeyPreview) return false;
        if (!press) {
            // Accepted, the key skips the shortcuts (a menu item's, a subwindow's Ctrl+W)
            // and comes back as a key press. Alt keys stay with the menu bar.
            if ((t->shift & ssAlt) || !form->machineTakesKey(t->key, t->shift)) return false;
            event->accept();
            return true;
        }
        uint16_t key = t->key;
        form->FormKeyDown(key, t->shift);
        return key == 0;
    }

  private:
    std::function<TForm1*()> target_;
};

} // namespace

void forwardKeys(QObject& watched, std::function<TForm1*()> target) {
    watched.installEventFilter(new KeyForwarder(&watched, std::move(target)));
}

void installKeyInput(TForm1& form) {
    const auto self = [&form] { return &form; };
    forwardKeys(form, self);
    forwardKeys(*form.ScrollBox1, self);
    forwardKeys(*form.ScrollBox1->viewport(), self);
    forwardKeys(*form.IMView, self);
}
