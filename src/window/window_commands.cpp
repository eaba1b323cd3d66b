// The drawing window's one entry for commands: the frame's menus, its tool buttons and the
// window's popups all end here with a command ID.
#include "window/tform1.h"

namespace {

struct ToolCommand {
    Command command;
    TDrawingTool kind;
};

// The Shapes menu's polygon is a plain polygon; the tool button's goes on to shading.
constexpr ToolCommand ToolCommands[] = {
    {Command::LineTool, dtLine},
    {Command::ArrowTool, dtArrow},
    {Command::RectangleTool, dtRectangle},
    {Command::CircleTool, dtCircle},
    {Command::EllipseTool, dtEllipse},
    {Command::PolygonTool, dtPolygon},
    {Command::ShadedPolygonTool, dtDiag},
    {Command::DotTool, dtDot},
    {Command::TextTool, dtStr},
    {Command::FunctionTool, dtFunc},
    {Command::StripesTool, dtSPaint},
};

} // namespace

void TForm1::runCommand(Command command) {
    for (const ToolCommand& t : ToolCommands)
        if (t.command == command) return ToolButtonClick(t.kind);
    const DrawingSettings& s = shared_.settings;
    switch (command) {
    case Command::DeleteLast:
        return DelLast1Click();
    case Command::SelectEdit:
        return seleditClick();
    case Command::DeleteSelection:
        return delselClick();
    case Command::Revive:
        return reviveClick();
    case Command::ClearAll:
        return Clear1Click();
    case Command::Move:
        return moveClick();
    case Command::Duplicate:
        return ScopyClick();
    case Command::ReEdit:
        return reditmainClick();
    case Command::Raise:
        return upClick();
    case Command::Lower:
        return downClick();
    case Command::EndEditing:
    case Command::Escape:
        return ESCDrawClick();
    case Command::Magnify1:
        return chooseMagnification(1);
    case Command::Magnify2:
        return chooseMagnification(2);
    case Command::Magnify5:
        return chooseMagnification(5);
    case Command::Magnify10:
        return chooseMagnification(10);
    case Command::SplineTool:
        return SplineClick();
    case Command::PolylineTool:
        return PolylineClick();
    case Command::RegularPolygonTool:
        return polynClick();
    case Command::RightAngleMarkLarge:
        return VAngleClick(s.ANGLELARGE);
    case Command::RightAngleMarkMiddle:
        return VAngleClick(s.ANGLEMIDDLE);
    case Command::RightAngleMarkSmall:
        return VAngleClick(s.ANGLESMALL);
    case Command::AngleMarkLarge:
        return AngleClick(s.ANGLELARGE);
    case Command::AngleMarkMiddle:
        return AngleClick(s.ANGLEMIDDLE);
    case Command::AngleMarkSmall:
        return AngleClick(s.ANGLESMALL);
    default:
        // Clipboard, zoom, mirror, rotation, arrow heads, segments, packs and crossing
        // points come with their own work; the frame runs its own commands.
        return;
    }
}
