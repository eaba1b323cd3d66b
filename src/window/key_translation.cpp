/*
 * Turns Qt key events into the editor's key codes and sends them to a drawing window through event
 * filters. translateKey maps letters, digits and a fixed set of named keys, and gathers Shift,
 * Ctrl and Alt into one modifier set. A KeyForwarder, put on a widget by forwardKeys, asks its
 * target function for the window on each event. ShortcutOverride events claim the keys the
 * window's machine takes, so shortcuts do not fire for them, and key presses go to formKeyDown.
 * installKeyInput puts forwarders on four widgets, so a key reaches the window whichever of them
 * has the focus.
 */
#include "window/key_translation.h"

#include "window/drawing_window.h"
#include "window/image_view.h"

#include <QKeyEvent>
#include <QScrollArea>

std::optional<TranslatedKey> translateKey(const QKeyEvent& event) {
    const int k = event.key();
    uint16_t code = 0;
    // Letter and digit codes are offsets from the first key of their range: Qt::Key_C gives 'A' +
    // 2 = 'C', whatever the Shift state.
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        code = static_cast<uint16_t>('A' + (k - Qt::Key_A));
    else if (k >= Qt::Key_0 && k <= Qt::Key_9)
        code = static_cast<uint16_t>('0' + (k - Qt::Key_0));
    else
        switch (k) {
        case Qt::Key_Return:
        // Return and the keypad's Enter give the same code.
        case Qt::Key_Enter:
            code = Key::Enter;
            break;
        case Qt::Key_Escape:
            code = Key::Esc;
            break;
        case Qt::Key_Space:
            code = Key::Space;
            break;
        case Qt::Key_Backspace:
            code = Key::Backspace;
            break;
        case Qt::Key_Home:
            code = Key::Home;
            break;
        case Qt::Key_Insert:
            code = Key::Insert;
            break;
        case Qt::Key_Delete:
            code = Key::Delete;
            break;
        case Qt::Key_Left:
            code = Key::Left;
            break;
        case Qt::Key_Up:
            code = Key::Up;
            break;
        case Qt::Key_Right:
            code = Key::Right;
            break;
        case Qt::Key_Down:
            code = Key::Down;
            break;
        case Qt::Key_Shift:
            code = Key::Shift;
            break;
        case Qt::Key_Control:
            code = Key::Ctrl;
            break;
        default:
            // Keys without a code, such as function keys or punctuation, give nothing, so the
            // filter lets the event through unchanged.
            return std::nullopt;
        }
    const Qt::KeyboardModifiers m = event.modifiers();
    // Despite its name, shift holds all three modifiers, combined bit by bit.
    Modifiers shift = 0;
    if (m & Qt::ShiftModifier) shift |= Modifier::Shift;
    if (m & Qt::ControlModifier) shift |= Modifier::Ctrl;
    if (m & Qt::AltModifier) shift |= Modifier::Alt;
    return TranslatedKey{code, shift};
}

namespace {

class KeyForwarder : public QObject {
  public:
    KeyForwarder(QObject* parent, std::function<DrawingWindow*()> target)
        : QObject(parent), target_(std::move(target)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const std::optional<TranslatedKey> t = translateKey(*static_cast<QKeyEvent*>(event));
        DrawingWindow* form = target_();
        // Returning false leaves the event to the widget, as if no filter were installed.
        if (!t || form == nullptr || !form->keysEnabled()) return false;
        if (!press) {
            // Accepted, the key skips the shortcuts (a menu item's, a subwindow's Ctrl+W)
            // and comes back as a key press. Alt keys stay with the menu bar.
            if ((t->shift & Modifier::Alt) || !form->machineTakesKey(t->key, t->shift))
                return false;
            event->accept();
            return true;
        }
        // formKeyDown takes the key by reference and sets it to 0 when the key is consumed; only
        // then is the event stopped, and otherwise the widget sees it too.
        uint16_t key = t->key;
        form->formKeyDown(key, t->shift);
        return key == 0;
    }

  private:
    std::function<DrawingWindow*()> target_;
};

} // namespace

// The forwarder is a child of watched and is deleted with it; target is called on each event, so
// the window it returns may change over time.
void forwardKeys(QObject& watched, std::function<DrawingWindow*()> target) {
    watched.installEventFilter(new KeyForwarder(&watched, std::move(target)));
}

void installKeyInput(DrawingWindow& form) {
    const auto self = [&form] { return &form; };
    forwardKeys(form, self);
    forwardKeys(*form.scrollArea(), self);
    forwardKeys(*form.scrollArea()->viewport(), self);
    forwardKeys(*form.imageView(), self);
}
