// The menu tree of the main frame and its captions in both languages.
#include "app/frame_menus.h"

#include "window/frame_link.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace {

// The table is read top to bottom by buildMenuBar and englishMenuCaptions, so its order is the
// build order: each submenu comes before every entry that names it as parent, and the top-level
// menus reach the bar in the listed order. Each item carries its command, objectName, parent menu,
// Japanese caption, English caption and shortcut; an English nullptr keeps the Japanese caption in
// both languages, as for the history items and Pack. In captions `&` marks the mnemonic and `&&`
// shows an ampersand; a shortcut string may hold several sequences, as Redo's does.
const MenuEntry Entries[] = {
    submenu(Menu::File, "File1", std::nullopt, "ﾌｧｲﾙ(&F)", "&File", nullptr),
    item(Command::New, "FileNewItem", Menu::File, "新規作成 　  &New", "&New", nullptr),
    item(Command::Open, "FileOpenItem", Menu::File, "ﾌｧｲﾙOpen　 &Open", "&Open", "Ctrl+O"),
    item(Command::InsertDocument, "KInsert1", Menu::File, "追加読込     &Inseert", "&Insert",
         "Ctrl+I"),
    item(Command::Save, "FileSaveItem", Menu::File, "ﾌｧｲﾙ保存 　 &Save", "&Save", "Ctrl+S"),
    separator(Menu::File),
    item(Command::ExportPdf, "TeXPDF", Menu::File, "PDFの出力", "PDF", nullptr),
    item(Command::ExportEps, "TeXEPS", Menu::File, "EPSの出力", "EPS", nullptr),
    item(Command::ExportBitmap, "TeXBitmap", Menu::File, "BitMap出力  &Bitmap", "BitMap", nullptr),
    item(Command::ExportTikz, "TeXTikZ", Menu::File, "TikZの出力", "TikZ", nullptr),
    item(Command::ExportPict2e, "TeXPict2e", Menu::File, "pict2eの出力", "pict2e", nullptr),
    item(Command::CopyTikz, "CopyTikZ", Menu::File, "TikZをクリップボードへ", "Copy as TikZ",
         nullptr),
    item(Command::CopyPict2e, "CopyPict2e", Menu::File, "pict2eをクリップボードへ",
         "Copy as pict2e", nullptr),
    separator(Menu::File),
    item(Command::SaveAs, "FileSaveAsItem", Menu::File, "名前変更     &Another", "&AnotherName",
         "Ctrl+A"),
    item(Command::Close, "FileCloseItem", Menu::File, "閉じる         &Close", "&Close", nullptr),
    item(Command::ClearHistory, "delhlist", Menu::File, "履歴削除", "Del Hist", nullptr),
    item(Command::Exit, "FileExitItem", Menu::File, "終了　　    　 &Quit", "&Quit", "Ctrl+Q"),
    separator(Menu::File),
    item(Command::History0, "N8", Menu::File, "&0:", nullptr, nullptr),
    item(Command::History1, "N21", Menu::File, "&1:", nullptr, nullptr),
    item(Command::History2, "N31", Menu::File, "&2:", nullptr, nullptr),
    item(Command::History3, "N41", Menu::File, "&3:", nullptr, nullptr),
    item(Command::History4, "N51", Menu::File, "&4:", nullptr, nullptr),
    item(Command::History5, "N61", Menu::File, "&5:", nullptr, nullptr),
    item(Command::History6, "N71", Menu::File, "&6:", nullptr, nullptr),
    item(Command::History7, "N81", Menu::File, "&7:", nullptr, nullptr),
    item(Command::History8, "N91", Menu::File, "&8:", nullptr, nullptr),
    item(Command::History9, "N01", Menu::File, "&9:", nullptr, nullptr),

    submenu(Menu::Edit, "Edit1", std::nullopt, "編集(&E)", "&Edit", nullptr),
    item(Command::Undo, "undo", Menu::Edit, "元に戻す", "Undo", "Ctrl+Z"),
    item(Command::Redo, "redo", Menu::Edit, "やり直し", "Redo", "Ctrl+Shift+Z; Ctrl+Y"),
    separator(Menu::Edit),
    item(Command::DeleteLast, "DelLast1", Menu::Edit, "最終図形消去", "Del Last Shape", nullptr),
    item(Command::SelectEdit, "seledit", Menu::Edit, "図形選択", "Select && Edit", "Ctrl+E"),
    item(Command::ClipboardCopy, "ClipCopy", Menu::Edit, "Copy to Clipboard", nullptr, "Ctrl+C"),
    item(Command::ClipboardPaste, "ClipPaste", Menu::Edit, "Paste from Clipboard", nullptr,
         "Ctrl+V"),
    item(Command::DeleteSelection, "delsel", Menu::Edit, "選択図形削除", "Delete Shapes", "Del"),
    item(Command::Revive, "revive", Menu::Edit, "削除図形復活", "Revive Shapes", "Ins"),
    item(Command::ClearAll, "Clear1", Menu::Edit, "全消去　&Clear", "Clear all shapes", nullptr),
    separator(Menu::Edit),
    item(Command::Zoom, "Zoommain", Menu::Edit, "拡大縮小", "Zoom", nullptr),
    item(Command::ZoomByRatio, "zoom2", Menu::Edit, "拡大縮小(比率指定)", "Zoom(ratio)", nullptr),
    submenu(Menu::Mirror, "mirror", Menu::Edit, "鏡像", "Mirror", nullptr),
    item(Command::MirrorRight, "m_r", Menu::Mirror, "右へ", ">", nullptr),
    item(Command::MirrorLeft, "m_l", Menu::Mirror, "左へ", "<", nullptr),
    item(Command::MirrorUp, "m_u", Menu::Mirror, "上へ", "^", nullptr),
    item(Command::MirrorDown, "m_d", Menu::Mirror, "下へ", "v", nullptr),
    item(Command::Move, "movemain", Menu::Edit, "移動", "Move", nullptr),
    submenu(Menu::Rotate, "RotateMM", Menu::Edit, "回転　　　　中心選択", "Rotate", nullptr),
    item(Command::RotateUpperLeft, "RM0", Menu::Rotate, "左上", "UpperLeft", nullptr),
    item(Command::RotateLowerLeft, "RM1", Menu::Rotate, "左下", "LowerLeft", nullptr),
    item(Command::RotateLowerRight, "RM2", Menu::Rotate, "右下", "LowerRight", nullptr),
    item(Command::RotateUpperRight, "RM3", Menu::Rotate, "右上", "UpperRight", nullptr),
    item(Command::Duplicate, "copymain", Menu::Edit, "複製張付", "Copy", nullptr),
    item(Command::ReEdit, "reditmain", Menu::Edit, "再編集", "Re-Edit", nullptr),
    submenu(Menu::ArrowHeads, "addarrow", Menu::Edit, "矢印付加", "Add Arrow", nullptr),
    item(Command::ArrowAtStart, "addarrow_s", Menu::ArrowHeads, "始点", "Beginning", nullptr),
    item(Command::ArrowAtEnd, "addarrow_e", Menu::ArrowHeads, "終点", "Ending", nullptr),
    item(Command::DeleteArrowHeads, "delarrow", Menu::ArrowHeads, "削除", "Del Arrow", nullptr),
    item(Command::Pack, "pack1", Menu::Edit, "Pack", nullptr, nullptr),
    item(Command::Unpack, "UnPack1", Menu::Edit, "UnPack", nullptr, nullptr),
    submenu(Menu::Segment, "senbun", Menu::Edit, "線分加工", "Line+X", nullptr),
    item(Command::Midpoint, "MidPoint", Menu::Segment, "中点", "Midpoint", nullptr),
    item(Command::Trisection, "TriPoint", Menu::Segment, "３等分点", "Trisection", nullptr),
    item(Command::ArcOver, "overbrace", Menu::Segment, "上弧", "OverBrace", nullptr),
    item(Command::ArcUnder, "underbrace", Menu::Segment, "下弧", "UnderBrace", nullptr),
    item(Command::ToPolyline, "ToPolyLine", Menu::Edit, "折れ線化", "Convert to PolyLine", nullptr),
    item(Command::CrossingPoints, "SetCrossP", Menu::Edit, "交点の制御点化", "Set Cross Point",
         nullptr),

    submenu(Menu::Display, "Disp", std::nullopt, "表示(&D)", "&Display", nullptr),
    item(Command::Magnify1, "Disp1", Menu::Display, "x1  (&1)", nullptr, nullptr, true),
    item(Command::Magnify2, "Disp2", Menu::Display, "x2  (&2)", nullptr, nullptr, true),
    item(Command::Magnify5, "Disp5", Menu::Display, "x5  (&5)", nullptr, nullptr, true),
    item(Command::Magnify10, "Disp10", Menu::Display, "x10 (&0)", nullptr, nullptr, true),

    submenu(Menu::Shapes, "shapemainmenu", std::nullopt, "図形(&Z)", "&Shapes", nullptr),
    item(Command::LineTool, "zline", Menu::Shapes, "直線       &Line", "&Lines", nullptr),
    item(Command::ArrowTool, "zarrow", Menu::Shapes, "矢印       &Vector", "&Vectors", nullptr),
    item(Command::RectangleTool, "zbox", Menu::Shapes, "四角       &Box", "&Box", nullptr),
    item(Command::CircleTool, "zcircle", Menu::Shapes, "円　        &Circle", "&Circle", nullptr),
    item(Command::EllipseTool, "zellipse", Menu::Shapes, "楕円       &Ellipse", "&Ellipse",
         nullptr),
    item(Command::PolygonTool, "zpolygon", Menu::Shapes, "多角形    &Polygon", "&Polygon", nullptr),
    item(Command::DotTool, "zdot", Menu::Shapes, "点　        &Dot", "&Dots", nullptr),
    item(Command::TextTool, "zstr", Menu::Shapes, "文字列    &  (space)", "String(& )", nullptr),
    item(Command::FunctionTool, "zfunc", Menu::Shapes, "関数       &Function", "&Function",
         nullptr),
    item(Command::StripesTool, "zshasen", Menu::Shapes, "斜線       &Stripes", "&Stripes", nullptr),
    separator(Menu::Shapes),
    item(Command::SplineTool, "spline", Menu::Shapes, "自由曲線 &Jiyuu", "SplineCurve(&Q)",
         nullptr),
    item(Command::PolylineTool, "polyline", Menu::Shapes, "折れ線    &Zigzag", "&ZigZag", nullptr),
    item(Command::RegularPolygonTool, "Polyn", Menu::Shapes, "正多角形 &RegularPolygon",
         "&RegularPolygon", nullptr),
    separator(Menu::Shapes),
    submenu(Menu::RightAngleMark, "zVAngle", Menu::Shapes, "直角印    VerticalAngle",
            "VerticalAngle", nullptr),
    item(Command::RightAngleMarkLarge, "VALarge", Menu::RightAngleMark, "大", "Large", nullptr),
    item(Command::RightAngleMarkMiddle, "VAMiddle", Menu::RightAngleMark, "中", "Middle", nullptr),
    item(Command::RightAngleMarkSmall, "VASmall", Menu::RightAngleMark, "小", "Small", nullptr),
    submenu(Menu::AngleMark, "zAngle", Menu::Shapes, "角度印    &Angle", "&Angle", nullptr),
    item(Command::AngleMarkLarge, "ALarge", Menu::AngleMark, "大", "Large", nullptr),
    item(Command::AngleMarkMiddle, "AMiddle", Menu::AngleMark, "中", "Middle", nullptr),
    item(Command::AngleMarkSmall, "ASmall", Menu::AngleMark, "小", "Small", nullptr),

    submenu(Menu::Window, "Window1", std::nullopt, "ウィンドウ(&W)", "&Window", nullptr),
    item(Command::Cascade, "WindowCascadeItem", Menu::Window, "重ねて表示(&C)", "Cascade", nullptr),
    item(Command::Tile, "WindowTileItem", Menu::Window, "並べて表示(&T)", "Tile", nullptr),
    item(Command::ArrangeIcons, "WindowArrangeItem", Menu::Window, "アイコンの整列(&A)", "Arrange",
         nullptr),
    item(Command::MinimizeAll, "WindowMinimizeItem", Menu::Window, "すべてをアイコン化(&M)",
         "Minimize", nullptr),

    submenu(Menu::Options, "Option", std::nullopt, "その他(&O)", "&Option", nullptr),
    item(Command::Settings, "settei", Menu::Options, "設定 &Option", "Setup Parameters", nullptr),
    item(Command::TexPreview, "TeXPreview", Menu::Options, "TeX  &Preview", nullptr, "Ctrl+P"),

    submenu(Menu::Help, "Help1", std::nullopt, "ヘルプ(&H)", "&Help", nullptr),
    item(Command::Help, "KreslHelp", Menu::Help, "ヘルプ(&H)", "Help", nullptr),
    item(Command::About, "HelpAboutItem", Menu::Help, "バージョン情報(&A)...", "About Kreslit",
         nullptr),
};

} // namespace

// The same static table that buildMenuBar walks, so callers see the entries in build order; the
// span stays valid for the whole run of the program.
std::span<const MenuEntry> menuEntries() {
    return Entries;
}

// Builds every menu and item from Entries with the Japanese captions, the only caption pass here;
// English comes later through englishMenuCaptions. controls.menus and controls.actions are filled
// by index, so each registered submenu is found again by its children and each action by its
// command.
void buildMenuBar(QMenuBar& bar, FrameControls& controls) {
    for (const MenuEntry& e : Entries) {
        // The captions are UTF-8 source text, so fromUtf8 is needed for the kana and kanji to come
        // through.
        const QString caption = QString::fromUtf8(e.japanese);
        // Null for a top-level menu; for a child it is the menu registered when its submenu entry
        // was built earlier in the table.
        QMenu* parent = e.parent ? controls.menu(*e.parent) : nullptr;
        // Every separator in the table names File, Edit or Shapes, each built before it, so parent
        // is set here; a separator gets no action, name or shortcut.
        if (e.isSeparator()) {
            parent->addSeparator();
            continue;
        }
        QAction* action;
        if (e.submenu) {
            // A submenu with no parent becomes a menu of the bar; one with a parent nests, as
            // Mirror and Rotate do in Edit and the two angle marks do in Shapes.
            QMenu* menu = parent ? parent->addMenu(caption) : bar.addMenu(caption);
            menu->setObjectName(e.name);
            // Registered before any of its children is reached, so their parent lookup above finds
            // it.
            controls.menus[indexOf(*e.submenu)] = menu;
            // The menu's own action, which stands for it in the parent or the bar, takes the name,
            // shortcut and checkable flag set below.
            action = menu->menuAction();
        } else {
            // The parent menu holds the new action; every item in the table names a parent.
            action = parent->addAction(caption);
            // Stored at the command's index in controls.actions; no two entries in the table share
            // a command, so no slot is overwritten.
            controls.actions[indexOf(*e.command)] = action;
        }
        // Menus carry the name twice, on the QMenu above and on its action here, so a search by
        // objectName finds either.
        action->setObjectName(e.name);
        // listFromString splits the string at "; ", so Redo gets both Ctrl+Shift+Z and Ctrl+Y; an
        // entry with nullptr leaves the action without a shortcut.
        if (e.shortcut)
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(e.shortcut)));
        // Set for every action, menus included; only the four magnification items of Display pass
        // true in the table, which lets them hold a checked state.
        action->setCheckable(e.checkable);
    }
}

// Runs over the same table after buildMenuBar and swaps each caption that has an English text;
// entries whose English is nullptr keep their Japanese text, as do separators.
void englishMenuCaptions(FrameControls& controls) {
    for (const MenuEntry& e : Entries) {
        if (!e.english || e.isSeparator()) continue;
        // An item is looked up by its command, a submenu by its menu through controls.menuItem.
        QAction* a = e.command ? controls.item(*e.command) : controls.menuItem(*e.submenu);
        // A null lookup is skipped, so an entry that was never registered leaves nothing to
        // change.
        if (a) {
            a->setText(QString::fromUtf8(e.english));
            // An empty status tip shows nothing in the status bar, and an empty tool tip makes
            // QAction fall back to its text, so the tip follows the English caption.
            a->setStatusTip({});
            a->setToolTip({});
        }
    }
}
