// The main frame's menu bar: every menu and item with its name, Japanese and English
// caption and shortcut, built into QMenus whose actions carry the names.
#pragma once

#include <span>

struct FrameControls;
class QMenuBar;

struct MenuEntry {
    const char* name;   // objectName; "-" is a separator
    const char* parent; // the menu it belongs to; "" for the menus of the bar
    const char* japanese;
    const char* english;  // nullptr: the same caption in both languages
    const char* shortcut; // nullptr: none
    bool checkable = false;
};

std::span<const MenuEntry> menuEntries();

// The history items of the File menu, entry 0 first.
inline constexpr const char* HistoryItems[] = {"N8",  "N21", "N31", "N41", "N51",
                                               "N61", "N71", "N81", "N91", "N01"};

// Builds every menu in Japanese and registers items and menus in controls.
void buildMenuBar(QMenuBar& bar, FrameControls& controls);
// The English captions (Language 0).
void englishMenuCaptions(FrameControls& controls);
