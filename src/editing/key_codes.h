// The key codes and modifier set the keyboard machine reads. Qt key events are
// translated into these at the edge; the machine never sees Qt's key enums.
#pragma once

#include <cstdint>

enum : uint16_t {
    VK_BACK = 8,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_INSERT = 45,
    VK_DELETE = 46,
    // Letters are their upper-case ASCII codes, 'A' (65) to 'Z' (90).
};

// The modifier set: keyboard modifiers and, for clicks sent as keys, mouse buttons.
enum ShiftFlag : uint8_t {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};
using TShiftState = uint8_t;

// "With Shift": the set contains Shift, other members allowed.
inline bool withShift(TShiftState s) {
    return (s & ssShift) != 0;
}
// "Shift exactly", "Ctrl exactly", "Shift+Ctrl exactly": the set equals that set.
inline bool exactly(TShiftState s, TShiftState set) {
    return s == set;
}
