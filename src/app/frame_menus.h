// The main frame's menu bar: every menu and item with its command, Japanese and English
// caption and shortcut, built into QMenus whose actions the frame's controls hold.
#pragma once

#include "window/menu_entry.h"

#include <span>

struct FrameControls;
class QMenuBar;

std::span<const MenuEntry> menuEntries();

// Builds every menu in Japanese and registers items and menus in controls.
void buildMenuBar(QMenuBar& bar, FrameControls& controls);
// The English captions (Language 0).
void englishMenuCaptions(FrameControls& controls);
