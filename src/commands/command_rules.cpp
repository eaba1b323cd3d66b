// The table of when commands are available.
#include "commands/command_rules.h"

#include <algorithm>

namespace {

using enum Requirement;

// Each entry ties a command, or a submenu's entry in its parent menu, to one requirement. ruleOf
// takes the first entry for a target, and a target with no entry gets nullptr. A Menu entry such
// as Menu::Rotate decides the whole submenu entry, not each of its commands.
constexpr CommandRule Rules[] = {
    // File: not while selecting; the output commands need shapes.
    {Command::New, NotSelectMode},
    {Command::Open, NotSelectMode},
    {Command::InsertDocument, NotSelectMode},
    {Command::Save, NotSelectMode},
    {Command::SaveAs, NotSelectMode},
    {Command::Close, NotSelectMode},
    {Command::ClearHistory, NotSelectMode},
    {Command::Exit, NotSelectMode},
    {Command::History0, NotSelectMode},
    {Command::History1, NotSelectMode},
    {Command::History2, NotSelectMode},
    {Command::History3, NotSelectMode},
    {Command::History4, NotSelectMode},
    {Command::History5, NotSelectMode},
    {Command::History6, NotSelectMode},
    {Command::History7, NotSelectMode},
    {Command::History8, NotSelectMode},
    {Command::History9, NotSelectMode},
    {Command::ExportPdf, AnyShape},
    {Command::ExportEps, AnyShape},
    {Command::ExportBitmap, AnyShape},
    {Command::ExportTikz, AnyShape},
    {Command::ExportPict2e, AnyShape},
    {Command::CopyTikz, AnyShape},
    {Command::CopyPict2e, AnyShape},
    {Command::TexPreview, AnyShapeAfterStart},
    // Edit
    {Command::Undo, UndoStep},
    {Command::Redo, RedoStep},
    {Command::DeleteLast, DrawingWithShapes},
    {Command::SelectEdit, DrawingWithAnyShape},
    {Command::ClipboardCopy, Selection},
    {Command::ClipboardPaste, ClipboardFilled},
    {Command::DeleteSelection, SelectModeWithShapes},
    {Command::Revive, SelectModeWithDeleted},
    {Command::ClearAll, DrawingWithShapes},
    {Command::Zoom, Selection},
    {Command::ZoomByRatio, AnyShapeAfterStart},
    {Menu::Mirror, Selection},
    {Command::Move, Selection},
    {Menu::Rotate, Selection},
    {Command::Duplicate, Selection},
    {Command::ReEdit, Selection},
    {Menu::ArrowHeads, Selection},
    {Command::Pack, Selection},
    {Command::Unpack, Selection},
    {Menu::Segment, Selection},
    {Command::ToPolyline, SingleSelection},
    {Command::CrossingPoints, SingleSelection},
    // Shapes: drawing only.
    {Command::LineTool, NotSelectMode},
    {Command::ArrowTool, NotSelectMode},
    {Command::RectangleTool, NotSelectMode},
    {Command::CircleTool, NotSelectMode},
    {Command::EllipseTool, NotSelectMode},
    {Command::PolygonTool, NotSelectMode},
    {Command::DotTool, NotSelectMode},
    {Command::TextTool, NotSelectMode},
    {Command::FunctionTool, NotSelectMode},
    {Command::StripesTool, NotSelectMode},
    {Command::SplineTool, NotSelectMode},
    {Command::PolylineTool, NotSelectMode},
    {Command::RegularPolygonTool, NotSelectMode},
    {Menu::RightAngleMark, NotSelectMode},
    {Menu::AngleMark, NotSelectMode},
};

// These override the main table inside one popup. For example, ReEdit needs only Selection in the
// Edit menu but SingleSelection in the selection popup.
constexpr PopupRule PopupRules[] = {
    {Menu::SelectionPopup, Command::Undo, UndoStep},
    {Menu::SelectionPopup, Command::Redo, RedoStep},
    {Menu::SelectionPopup, Command::ReEdit, SingleSelection},
    {Menu::SelectionPopup, Command::CrossingPoints, SingleSelection},
    {Menu::SelectionPopup, Command::ClipboardPaste, ClipboardFilled},
};

// This list is kept apart from the rules: availability here depends on a window existing, not on
// its state. Menu::Edit and Menu::Shapes stand for whole menus.
constexpr CommandTarget NeedWindow[] = {
    Command::Close,          Command::Save,       Command::SaveAs,
    Command::InsertDocument, Menu::Edit,          Menu::Shapes,
    Command::Cascade,        Command::Tile,       Command::ArrangeIcons,
    Command::MinimizeAll,    Command::TexPreview,
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole program.
std::span<const CommandRule> commandRules() {
    return Rules;
}

bool requirementMet(Requirement requirement, const EditorStatus& s) {
    // A window just opened is drawing, whatever its fields say yet.
    const bool selecting = s.selectMode && !s.fresh;
    const bool shapes = s.shapeCount > 0;
    switch (requirement) {
    case NotSelectMode:
        return !selecting;
    case AnyShape:
        // Unlike AnyShapeAfterStart, AnyShape ignores fresh but is off while shapes are being
        // moved.
        return shapes && !s.movingShapes;
    case AnyShapeAfterStart:
        return !s.fresh && shapes;
    case Selection:
        return selecting && s.hasSelection;
    case SingleSelection:
        return selecting && s.hasSelection && s.singleSelection;
    case ClipboardFilled:
        // ClipboardFilled ignores both the mode and fresh.
        return s.clipboardFilled;
    case DrawingWithShapes:
        return !s.fresh && !selecting && shapes;
    case DrawingWithAnyShape:
        // Deleted shapes count here too, so select mode can be entered just to revive them.
        return !s.fresh && !selecting && (shapes || s.deletedCount > 0);
    case SelectModeWithDeleted:
        return selecting && s.deletedCount > 0;
    case SelectModeWithShapes:
        return selecting && shapes;
    case UndoStep:
        return !s.fresh && s.canUndo;
    case RedoStep:
        return !s.fresh && s.canRedo;
    }
    // This is reached only for a value outside the listed enumerators, which is then never met.
    return false;
}

const CommandRule* ruleOf(CommandTarget target) {
    const auto it = std::find_if(std::begin(Rules), std::end(Rules),
                                 [&](const CommandRule& r) { return r.target == target; });
    return it == std::end(Rules) ? nullptr : &*it;
}

std::span<const PopupRule> popupRules() {
    return PopupRules;
}

std::span<const CommandTarget> commandsNeedingWindow() {
    // This is also a view of a static constexpr array.
    return NeedWindow;
}
