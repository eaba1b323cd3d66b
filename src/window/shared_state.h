// What the frame owns and every drawing window shares: the settings, the colour table,
// the grid background image, the shape clipboard, the current attributes and the flags of
// closing the program.
#pragma once

#include "colors/color_table.h"
#include "model/shape_attributes.h"
#include "model/shape_clipboard.h"
#include "render/canvas.h"
#include "settings/settings.h"

#include <string>

class RecoveryWriter;

// Closing the program closes the windows one by one; these tell the frame how each went.
struct CloseFlags {
    bool appClosing = false;      // the frame is closing
    bool windowDestroyed = false; // a drawing window has been destroyed
    bool closeAborted = false;    // the user cancelled a close
    bool windowClosing = false;   // a window accepted to close
};

struct SharedState {
    Settings settings;
    TexColorTable colors;
    ShapeClipboard clipboard;
    // Written by the attribute boxes and by the active window; the boxes show it.
    ShapeAttributes attributes;
    CloseFlags closeFlags;
    std::string executableDir; // folder of the program file
    std::string settingsPath;  // the settings file read at start and written at exit
    // Keeps each window's figure for a restart after a crash; none in tests that want none.
    RecoveryWriter* recovery = nullptr;
    int nextRecoveryId = 1; // of the next drawing window
};
