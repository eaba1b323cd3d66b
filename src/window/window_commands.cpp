// The drawing window's one entry for commands: the frame's menus, its tool buttons and the
// window's popups all end here with a command ID.
#include "window/drawing_window.h"

#include "toolchain/tex_export.h"

namespace {

// Pairs a tool command with the shape kind that arming it prepares.
struct ToolCommand {
    Command command;
    ShapeKind kind;
};

// The Shapes menu's polygon is a plain polygon; the tool button's goes on to shading.
constexpr ToolCommand ToolCommands[] = {
    {Command::LineTool, ShapeKind::Line},
    {Command::ArrowTool, ShapeKind::Arrow},
    {Command::RectangleTool, ShapeKind::Rectangle},
    {Command::CircleTool, ShapeKind::Circle},
    {Command::EllipseTool, ShapeKind::Ellipse},
    {Command::PolygonTool, ShapeKind::Polygon},
    {Command::ShadedPolygonTool, ShapeKind::ShadedPolygon},
    {Command::DotTool, ShapeKind::Dot},
    {Command::TextTool, ShapeKind::Text},
    {Command::FunctionTool, ShapeKind::Function},
    {Command::StripesTool, ShapeKind::Stripes},
};

} // namespace

void DrawingWindow::runCommand(Command command) {
    // The table is searched before the switch. A matching command arms its tool and returns, so
    // none of the eleven tool commands in the table ever reaches the switch below.
    for (const ToolCommand& t : ToolCommands)
        if (t.command == command) return armTool(t.kind);
    // Only the right-angle and angle mark cases read the settings, each taking one of its three
    // mark sizes.
    const DrawingSettings& s = shared_.settings;
    switch (command) {
    // Both export commands share exportPicture and differ only in the format passed on. That
    // format decides the save dialog's filter, the proposed extension and the closing message's
    // tag.
    case Command::ExportEps:
        return exportPicture(ExportFormat::Eps);
    case Command::ExportPdf:
        return exportPicture(ExportFormat::Pdf);
    // The preview differs from the exports: it writes the plain document text rather than the
    // export text, and it asks no question first.
    case Command::TexPreview:
        return showTexPreview();
    case Command::ExportBitmap:
        return exportBitmap();
    case Command::ExportTikz:
        return exportPortable(PortableFormat::Tikz);
    case Command::ExportPict2e:
        return exportPortable(PortableFormat::Pict2e);
    case Command::CopyTikz:
        return copyPortable(PortableFormat::Tikz);
    case Command::CopyPict2e:
        return copyPortable(PortableFormat::Pict2e);
    case Command::ClipboardCopy:
        return copyToClipboard();
    case Command::ClipboardPaste:
        return pasteFromClipboard();
    // Undo and Redo go through the window rather than straight to the editor, so the title's
    // modified mark and the command items are brought up to date afterwards.
    case Command::Undo:
        return undo();
    case Command::Redo:
        return redo();
    case Command::DeleteLast:
        return deleteLastShape();
    case Command::SelectEdit:
        return startSelectMode();
    case Command::DeleteSelection:
        return deleteSelection();
    case Command::Revive:
        return revive();
    case Command::ClearAll:
        return clearAllShapes();
    case Command::Move:
        return startMove();
    case Command::Duplicate:
        return startCopy();
    case Command::ReEdit:
        return reEditSelection();
    case Command::ZoomByRatio:
        return showRatioDialog();
    // The mirror commands act directly in the editor; nothing in the window is refreshed on this
    // path.
    case Command::MirrorRight:
        return editor_.mirrorRight();
    case Command::MirrorLeft:
        return editor_.mirrorLeft();
    case Command::MirrorUp:
        return editor_.mirrorUp();
    case Command::MirrorDown:
        return editor_.mirrorDown();
    // Zoom and the four rotations only start a transform in the editor. Each rotation names the
    // corner it turns about.
    case Command::Zoom:
        editor_.startZoom();
        return;
    case Command::RotateUpperLeft:
        editor_.startRotation(RotationCorner::UpperLeft);
        return;
    case Command::RotateLowerLeft:
        editor_.startRotation(RotationCorner::LowerLeft);
        return;
    case Command::RotateLowerRight:
        editor_.startRotation(RotationCorner::LowerRight);
        return;
    case Command::RotateUpperRight:
        editor_.startRotation(RotationCorner::UpperRight);
        return;
    // The four segment commands share processSegment and differ only in the operation passed on.
    case Command::Midpoint:
        return editor_.processSegment(SegmentOp::Midpoint);
    case Command::Trisection:
        return editor_.processSegment(SegmentOp::Trisection);
    case Command::ArcOver:
        return editor_.processSegment(SegmentOp::ArcOver);
    case Command::ArcUnder:
        return editor_.processSegment(SegmentOp::ArcUnder);
    case Command::ToPolyline:
        return editor_.convertToPolyline();
    case Command::CrossingPoints:
        return editor_.addCrossingPoints();
    case Command::Raise:
        return editor_.raiseSelection();
    case Command::Lower:
        return editor_.lowerSelection();
    case Command::Pack:
        return editor_.packSelection();
    case Command::Unpack:
        return editor_.unpackSelection();
    // The flag picks the end that gets the arrow head: false for the start, true for the end.
    case Command::ArrowAtStart:
        return addArrowHead(false);
    case Command::ArrowAtEnd:
        return addArrowHead(true);
    case Command::DeleteArrowHeads:
        return deleteArrowHeads();
    // EndEditing and Escape are the same action, a press of Esc.
    case Command::EndEditing:
    case Command::Escape:
        return pressEsc();
    // The Display choices are the magnifications 1, 2, 5 and 10.
    case Command::Magnify1:
        return chooseMagnification(1);
    case Command::Magnify2:
        return chooseMagnification(2);
    case Command::Magnify5:
        return chooseMagnification(5);
    case Command::Magnify10:
        return chooseMagnification(10);
    // Spline, polyline and regular polygon are not in the tool table because each has its own
    // arming function.
    case Command::SplineTool:
        return armSpline();
    case Command::PolylineTool:
        return armPolyline();
    case Command::RegularPolygonTool:
        return armRegularPolygon();
    // Each mark command passes a size taken from the settings at the moment it runs, so a later
    // change of the settings affects the next arming.
    case Command::RightAngleMarkLarge:
        return armRightAngleMark(s.markSizeLarge);
    case Command::RightAngleMarkMiddle:
        return armRightAngleMark(s.markSizeMiddle);
    case Command::RightAngleMarkSmall:
        return armRightAngleMark(s.markSizeSmall);
    case Command::AngleMarkLarge:
        return armAngleMark(s.markSizeLarge);
    case Command::AngleMarkMiddle:
        return armAngleMark(s.markSizeMiddle);
    case Command::AngleMarkSmall:
        return armAngleMark(s.markSizeSmall);
    // Any command not listed here, including the frame's own commands, does nothing in the window.
    default:
        // The frame runs its own commands.
        return;
    }
}
