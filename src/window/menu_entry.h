// One entry of a menu table: a command, a submenu or a separator, with its Japanese and
// English caption; the frame's menu bar and the window's popups are built from such tables.
#pragma once

#include "commands/command.h"

#include <optional>

struct MenuEntry {
    std::optional<Command> command; // the command the item runs; none for a submenu
    std::optional<Menu> submenu;    // the submenu the entry opens
    const char* name;               // objectName, for tests and accessibility; "-": separator
    std::optional<Menu> parent;     // none: a menu of the bar
    const char* japanese;
    const char* english;  // nullptr: the same caption in both languages
    const char* shortcut; // nullptr: none; "; " between two keys of one item
    bool checkable = false;

    bool isSeparator() const { return !command && !submenu; }
};

constexpr MenuEntry item(Command command, const char* name, std::optional<Menu> parent,
                         const char* japanese, const char* english, const char* shortcut,
                         bool checkable = false) {
    return {command, std::nullopt, name, parent, japanese, english, shortcut, checkable};
}

constexpr MenuEntry submenu(Menu menu, const char* name, std::optional<Menu> parent,
                            const char* japanese, const char* english,
                            const char* shortcut = nullptr) {
    return {std::nullopt, menu, name, parent, japanese, english, shortcut, false};
}

constexpr MenuEntry separator(Menu parent) {
    return {std::nullopt, std::nullopt, "-", parent, "", nullptr, nullptr, false};
}
