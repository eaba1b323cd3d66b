// The one table from every menu item and tool button of the frame to what it runs: a
// command of the frame, or of the active drawing window (nothing while none is open).
#pragma once

#include <span>

class TMF;

struct CommandRoute {
    const char* item;  // objectName of the menu item or button
    void (*run)(TMF&); // nullptr: the command arrives with later work and does nothing yet
};

std::span<const CommandRoute> commandRoutes();
