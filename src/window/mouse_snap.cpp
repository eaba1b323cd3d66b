// A Qt mouse event as the editor takes it: its modifier set and its button.
#include "window/mouse_input.h"

// Each Qt flag sets its own Modifier bit, so a move with nothing held gives 0, while Shift with
// the left button held gives Shift|LeftButton; the double-click bit comes only from the caller.
Modifiers mouseModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                         bool doubleClick) {
    Modifiers s = 0;
    if (modifiers & Qt::ShiftModifier) s |= Modifier::Shift;
    if (modifiers & Qt::AltModifier) s |= Modifier::Alt;
    if (modifiers & Qt::ControlModifier) s |= Modifier::Ctrl;
    if (buttons & Qt::LeftButton) s |= Modifier::LeftButton;
    if (buttons & Qt::RightButton) s |= Modifier::RightButton;
    if (buttons & Qt::MiddleButton) s |= Modifier::MiddleButton;
    if (doubleClick) s |= Modifier::DoubleClick;
    return s;
}

// Qt::NoButton and any extra buttons fall to the default and count as Middle.
MouseButton mouseButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Middle;
    }
}
