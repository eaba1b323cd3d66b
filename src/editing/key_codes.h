// The key codes and modifier set the keyboard machine reads. Qt key events are
// translated into these at the edge; the machine never sees Qt's key enums.
#pragma once

#include <cstdint>

namespace Key {
enum : uint16_t {
    Backspace = 8,
    Enter = 13,
    Shift = 16,
    Ctrl = 17,
    Esc = 27,
    Space = 32,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    // Letters are their upper-case ASCII codes, 'A' (65) to 'Z' (90).
};
} // namespace Key

// The modifier set: keyboard modifiers and, for clicks sent as keys, mouse buttons.
namespace modifier_values {
enum Modifier : uint8_t {
    Shift = 1,
    Alt = 2,
    Ctrl = 4,
    LeftButton = 8,
    RightButton = 16,
    MiddleButton = 32,
    DoubleClick = 64,
};
} // namespace modifier_values
using modifier_values::Modifier;

using Modifiers = uint8_t;

// "With Shift": the set contains Shift, other members allowed.
inline bool withShift(Modifiers s) {
    return (s & Modifier::Shift) != 0;
}
// "Shift exactly", "Ctrl exactly", "Shift+Ctrl exactly": the set equals that set.
inline bool exactly(Modifiers s, Modifiers set) {
    return s == set;
}
