// The Qt edge of the keyboard machine: a Qt key event becomes a key code and a modifier set.
#pragma once

#include "editing/key_codes.h"

#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;

struct TranslatedKey {
    uint16_t key = 0;
    Modifiers shift = 0;
};

// The key the machine knows for a Qt key press; nothing for keys it has no code for.
// Letters become their upper-case codes whatever the layout's case.
std::optional<TranslatedKey> translateKey(const QKeyEvent& event);

class QObject;
class DrawingWindow;

// Key presses reaching watched go to the keyboard machine of the window target names (none:
// the key goes on as usual), while that window takes keys (keysEnabled). A key the machine
// consumed stops there. The keys the machine takes win over shortcuts.
void forwardKeys(QObject& watched, std::function<DrawingWindow*()> target);
// A window's own widgets: the window, its scroll box with its viewport, and the image.
void installKeyInput(DrawingWindow& form);
