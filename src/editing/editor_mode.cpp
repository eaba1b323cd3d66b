// The moves between the editor's modes, and what each mode means to the keyboard.
#include "editing/editor_mode.h"

EditorMode nextMode(EditorMode from, ModeEvent event) {
    switch (event) {
    case ModeEvent::Reset:
        return EditorMode::Drawing;
    case ModeEvent::Select:
        // A transform keeps running until Enter or Esc ends it.
        return transformRuns(from) ? from : EditorMode::Select;
    case ModeEvent::LeaveSelection:
        return from == EditorMode::Select ? EditorMode::Drawing : from;
    case ModeEvent::StartMove:
        return from == EditorMode::Select ? EditorMode::Move : from;
    case ModeEvent::StartCopy:
        return from == EditorMode::Select ? EditorMode::Copy : from;
    case ModeEvent::StartZoom:
        return from == EditorMode::Select ? EditorMode::Zoom : from;
    case ModeEvent::StartRotate:
        return from == EditorMode::Select ? EditorMode::Rotate : from;
    case ModeEvent::EndTransform:
        return transformRuns(from) ? EditorMode::Select : from;
    }
    return from;
}

bool transformRuns(EditorMode mode) {
    return mode == EditorMode::Move || mode == EditorMode::Copy || mode == EditorMode::Zoom ||
           mode == EditorMode::Rotate;
}

bool movesShapes(EditorMode mode) {
    return mode == EditorMode::Move || mode == EditorMode::Copy;
}

bool showsSelection(EditorMode mode) {
    return mode != EditorMode::Drawing;
}

KeyState keyStateFor(EditorMode mode) {
    if (transformRuns(mode)) return KeyState::Transform;
    return mode == EditorMode::Select ? KeyState::Select : KeyState::Draw;
}

bool machineTakesKey(EditorMode mode, uint16_t key, Modifiers shift) {
    if (key < 'A' || key > 'Z' || !(shift & Modifier::Ctrl)) return true;
    // Ctrl with a letter cycles an attribute box; with a tool letter it is not the tool.
    if (!exactly(shift, Modifier::Ctrl)) return false;
    switch (keyStateFor(mode)) {
    case KeyState::Transform:
        return false;
    case KeyState::Select:
        return key == 'P' || key == 'T' || key == 'W';
    case KeyState::Draw:
        return key == 'F' || key == 'T' || key == 'W';
    }
    return false;
}
