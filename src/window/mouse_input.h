// What the drawing window's mouse handlers take from a Qt mouse event: the button and the
// modifier set.
#pragma once

#include "editing/key_codes.h"
#include "editing/pointer.h"

#include <QFlags>
#include <Qt>

// The modifier set of a mouse event: Shift, Alt and Ctrl, the buttons held and the
// double-click flag, so that a click can go on to the keyboard machine as a key.
Modifiers mouseModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons,
                         bool doubleClick = false);
// The button of a press or release; the other buttons count as the middle one.
MouseButton mouseButton(Qt::MouseButton button);
