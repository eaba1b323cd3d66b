// The editor's state as one value, and the one table of moves between its values:
// drawing, the selection, and the transforms that run on a selection.
#pragma once

#include "editing/key_codes.h"

#include <cstdint>

enum class EditorMode {
    Drawing, // tools arm and shapes are built; nothing is selected
    Select,  // a selection is shown and walked; edit commands apply to it
    Move,    // the selected shapes follow the cursor
    Copy,    // copies of the selected shapes follow the cursor
    Zoom,    // the selected shapes are scaled about a centre
    Rotate,  // the selected shapes are turned about a centre
};

// What moves the editor from one mode to another.
enum class ModeEvent {
    Select,         // a selection command or a click on a shape; a re-edit entered
    LeaveSelection, // Esc in the selection
    StartMove,
    StartCopy,
    StartZoom,
    StartRotate,
    EndTransform, // Enter keeps, Esc undoes: either way back to the selection
    Reset,        // a new or closed figure: back to drawing
};

// The mode after event in mode from. An event that has no meaning in from (a transform
// asked for while drawing, say) leaves the mode as it is.
EditorMode nextMode(EditorMode from, ModeEvent event);

// A move, copy, zoom or rotation preview runs.
bool transformRuns(EditorMode mode);
// A move or a copy runs: the shapes follow the cursor unchanged.
bool movesShapes(EditorMode mode);
// Everything but drawing shows the selection (the figure's select mode).
bool showsSelection(EditorMode mode);

// The three states of the keyboard machine, each with its own keys.
enum class KeyState { Draw, Select, Transform };
KeyState keyStateFor(EditorMode mode);

// The keyboard machine has a use for key in mode: every key but a letter with Ctrl that
// the mode does not define. Such a letter is left to the menu shortcuts.
bool machineTakesKey(EditorMode mode, uint16_t key, Modifiers shift);
