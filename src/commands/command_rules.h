// When each command is available: one table from the editor's state (select mode, the
// selection, shapes, deleted shapes, the clipboard) to the commands and submenus it allows.
#pragma once

#include "commands/command.h"

#include <span>
#include <variant>

// What the rules look at.
struct EditorStatus {
    bool fresh = false;        // a window just opened, before its first change of state
    bool selectMode = false;   // selecting and editing shapes
    bool hasSelection = false; // at least one shape selected
    bool singleSelection = false;
    int shapeCount = 0;
    int deletedCount = 0;
    bool clipboardFilled = false;
    bool movingShapes = false; // a move or copy runs: nothing leaves the window meanwhile
    bool canUndo = false;      // a step (or a point of the shape being drawn) to take back
    bool canRedo = false;
};

enum class Requirement {
    NotSelectMode,         // drawing: the File and Shapes menus
    AnyShape,              // the File menu's output of the figure, off while shapes are moved
    AnyShapeAfterStart,    // the same, off in a window just opened
    Selection,             // select mode with shapes selected
    SingleSelection,       // select mode with exactly the current shape selected
    ClipboardFilled,       // pasting
    DrawingWithShapes,     // undoing the last shape, clearing all
    DrawingWithAnyShape,   // entering select mode: shapes or deleted ones to select
    SelectModeWithDeleted, // reviving deleted shapes
    SelectModeWithShapes,  // deleting selected shapes
    UndoStep,              // undoing: a step to go back to, no transform running
    RedoStep,              // redoing: a step undone to go on to
};

// A command, or the entry of a submenu in its parent menu.
using CommandTarget = std::variant<Command, Menu>;

struct CommandRule {
    CommandTarget target;
    Requirement requirement;
};

// Every command and submenu whose availability follows the drawing window's state.
std::span<const CommandRule> commandRules();
bool requirementMet(Requirement requirement, const EditorStatus& status);
// The rule of one command; nullptr when its availability does not follow the state.
const CommandRule* ruleOf(CommandTarget target);

// Popup entries with a rule of their own (the popups' other entries are always available): the
// selection popup re-edits a single shape only, and pastes only what the clipboard holds.
struct PopupRule {
    Menu popup;
    Command command;
    Requirement requirement;
};
std::span<const PopupRule> popupRules();

// What only makes sense with a drawing window open.
std::span<const CommandTarget> commandsNeedingWindow();
