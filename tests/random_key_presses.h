// The keys a random run presses: every key of every state of the keyboard machine, Enter
// twice as often as the others so that shapes get finished.
#pragma once

#include "editing/key_codes.h"

#include <vector>

namespace random_keys {

struct Press {
    uint16_t key;
    Modifiers shift;
};

inline const std::vector<Press> Presses = {
    {Key::Left, 0},
    {Key::Right, 0},
    {Key::Up, 0},
    {Key::Down, 0},
    {Key::Right, Modifier::Shift},
    {Key::Enter, 0},
    {Key::Enter, 0},
    {Key::Enter, Modifier::Shift},
    {Key::Esc, 0},
    {Key::Backspace, 0},
    {Key::Space, 0},
    {Key::Space, Modifier::Shift},
    {Key::Space, Modifier::Ctrl},
    {Key::Home, 0},
    {Key::Insert, 0},
    {Key::Delete, 0},
    {'B', 0},
    {'C', 0},
    {'E', 0},
    {'D', 0},
    {'F', 0},
    {'L', 0},
    {'V', 0},
    {'P', 0},
    {'S', 0},
    {'M', 0},
    {'R', 0},
    {'Z', 0},
    {'F', Modifier::Ctrl},
    {'T', Modifier::Ctrl},
    {'W', Modifier::Ctrl},
    {'P', Modifier::Ctrl},
};

} // namespace random_keys
