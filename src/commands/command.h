// The typed IDs of every command of the editor (menu items, popup entries, tool buttons)
// and of every menu and submenu, so a misspelt command cannot compile.
#pragma once

#include <cstddef>

enum class Command {
    // File
    New,
    Open,
    InsertDocument,
    Save,
    SaveAs,
    Close,
    ClearHistory,
    Exit,
    History0,
    History1,
    History2,
    History3,
    History4,
    History5,
    History6,
    History7,
    History8,
    History9,
    ExportPdf,
    ExportEps,
    ExportBitmap,
    ExportTikz,
    ExportPict2e,
    CopyTikz,
    CopyPict2e,
    // Edit
    Undo,
    Redo,
    DeleteLast,
    SelectEdit,
    ClipboardCopy,
    ClipboardPaste,
    DeleteSelection,
    Revive,
    ClearAll,
    Zoom,
    ZoomByRatio,
    MirrorRight,
    MirrorLeft,
    MirrorUp,
    MirrorDown,
    Move,
    RotateUpperLeft,
    RotateLowerLeft,
    RotateLowerRight,
    RotateUpperRight,
    Duplicate,
    ReEdit,
    ArrowAtStart,
    ArrowAtEnd,
    DeleteArrowHeads,
    Pack,
    Unpack,
    Midpoint,
    Trisection,
    ArcOver,
    ArcUnder,
    ToPolyline,
    CrossingPoints,
    // Display
    Magnify1,
    Magnify2,
    Magnify5,
    Magnify10,
    // Shapes and the tool buttons
    LineTool,
    ArrowTool,
    RectangleTool,
    CircleTool,
    EllipseTool,
    PolygonTool,
    ShadedPolygonTool,
    DotTool,
    TextTool,
    FunctionTool,
    StripesTool,
    SplineTool,
    PolylineTool,
    RegularPolygonTool,
    RightAngleMarkLarge,
    RightAngleMarkMiddle,
    RightAngleMarkSmall,
    AngleMarkLarge,
    AngleMarkMiddle,
    AngleMarkSmall,
    Escape, // the ESC button: the Esc key of the window
    // Window, Options, Help
    Cascade,
    Tile,
    ArrangeIcons,
    MinimizeAll,
    Settings,
    TexPreview,
    Help,
    About,
    // Popup menus only
    Raise,
    Lower,
    EndEditing,
    Confirm,
    Cancel,
    WidthThin,
    WidthThick,
    WidthVeryThick,
    WidthVeryThin,
    LineSolid,
    LineDotted,
    LineDashed,
    LineInvisible,
    PaintNone,
    PaintLight,
    PaintDark,
    PaintWhite,
};
inline constexpr std::size_t CommandCount = static_cast<std::size_t>(Command::PaintWhite) + 1;

enum class Menu {
    // The menu bar
    File,
    Edit,
    Display,
    Shapes,
    Window,
    Options,
    Help,
    // Submenus (of the Edit and Shapes menus and of the popups)
    Mirror,
    Rotate,
    ArrowHeads,
    Segment,
    RightAngleMark,
    AngleMark,
    Width,
    LineType,
    Paint,
    // The drawing window's popups
    SelectionPopup, // select mode
    TransformPopup, // while a transform runs
    DrawingPopup,   // while a shape is drawn
};
inline constexpr std::size_t MenuCount = static_cast<std::size_t>(Menu::DrawingPopup) + 1;

constexpr std::size_t indexOf(Command c) {
    return static_cast<std::size_t>(c);
}
constexpr std::size_t indexOf(Menu m) {
    return static_cast<std::size_t>(m);
}

// The recent-file command of entry k (0..9) of the File menu.
constexpr Command historyCommand(int k) {
    return static_cast<Command>(static_cast<int>(Command::History0) + k);
}
