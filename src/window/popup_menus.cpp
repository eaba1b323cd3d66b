// The window's three context menus and their captions in both languages: selectionPopup in
// select mode, transformPopup while a transform runs, drawingPopup while a shape is drawn.
#include "window/drawing_window.h"

#include "window/menu_entry.h"

#include <QAction>
#include <QMenu>

#include <map>
#include <tuple>

namespace {

// The same submenu (Width, say) can sit in two popups: an entry names its popup too.
struct PopupEntry {
    // The popup the entry belongs to, and the first half of every key in createPopupMenus' map and
    // in popupItems_.
    Menu popup;
    // Its parent is either the popup itself or a submenu that an earlier entry of the same popup
    // has opened.
    MenuEntry entry;
};

// Width, line type and paint entries of selectionPopup (prefix p1) and drawingPopup (p3).
constexpr PopupEntry PopupEntries[] = {
    {Menu::SelectionPopup,
     item(Command::Undo, "p1undo", Menu::SelectionPopup, "元に戻す", "Undo", nullptr)},
    {Menu::SelectionPopup,
     item(Command::Redo, "p1redo", Menu::SelectionPopup, "やり直し", "Redo", nullptr)},
    {Menu::SelectionPopup, item(Command::ClipboardCopy, "p1clipcopy", Menu::SelectionPopup,
                                "Copy to Clipboard", nullptr, nullptr)},
    {Menu::SelectionPopup, item(Command::ClipboardPaste, "p1clippaste", Menu::SelectionPopup,
                                "Paste from Clipboard", nullptr, nullptr)},
    {Menu::SelectionPopup,
     item(Command::Move, "move", Menu::SelectionPopup, "移動", "Move", nullptr)},
    {Menu::SelectionPopup,
     item(Command::Zoom, "ZoomM", Menu::SelectionPopup, "拡大縮小", "Zoom", nullptr)},
    {Menu::SelectionPopup,
     submenu(Menu::Mirror, "mirrorM", Menu::SelectionPopup, "鏡像", "Mirror")},
    {Menu::SelectionPopup,
     item(Command::MirrorRight, "m_rM", Menu::Mirror, "右へ", "Rightward", nullptr)},
    {Menu::SelectionPopup,
     item(Command::MirrorLeft, "m_lM", Menu::Mirror, "左へ", "Leftward", nullptr)},
    {Menu::SelectionPopup,
     item(Command::MirrorUp, "m_uM", Menu::Mirror, "上へ", "Upward", nullptr)},
    {Menu::SelectionPopup,
     item(Command::MirrorDown, "m_sM", Menu::Mirror, "下へ", "Downward", nullptr)},
    {Menu::SelectionPopup,
     submenu(Menu::Rotate, "RotateM", Menu::SelectionPopup, "回転　　　中心選択", "Rotate")},
    {Menu::SelectionPopup,
     item(Command::RotateUpperLeft, "RM0", Menu::Rotate, "左上", "UpperLeft", nullptr)},
    {Menu::SelectionPopup,
     item(Command::RotateLowerLeft, "RM1", Menu::Rotate, "左下", "LowerLeft", nullptr)},
    {Menu::SelectionPopup,
     item(Command::RotateLowerRight, "RM2", Menu::Rotate, "右下", "LowerRight", nullptr)},
    {Menu::SelectionPopup,
     item(Command::RotateUpperRight, "RM3", Menu::Rotate, "右上", "UpperRight", nullptr)},
    {Menu::SelectionPopup,
     item(Command::ReEdit, "redit", Menu::SelectionPopup, "再編集", "ReEdit", nullptr)},
    {Menu::SelectionPopup,
     item(Command::Raise, "up", Menu::SelectionPopup, "上", "To Upper Rank", nullptr)},
    {Menu::SelectionPopup,
     item(Command::Lower, "down", Menu::SelectionPopup, "下", "To Lower Rank", nullptr)},
    {Menu::SelectionPopup,
     item(Command::Duplicate, "Scopy", Menu::SelectionPopup, "複製張付", "Copy&&Paste", nullptr)},
    {Menu::SelectionPopup,
     submenu(Menu::ArrowHeads, "addarrowM", Menu::SelectionPopup, "矢印付加", "Add Arrow")},
    {Menu::SelectionPopup,
     item(Command::ArrowAtStart, "addarrowM_s", Menu::ArrowHeads, "始点", "Beginning", nullptr)},
    {Menu::SelectionPopup,
     item(Command::ArrowAtEnd, "addarrowM_e", Menu::ArrowHeads, "終点", "Ending", nullptr)},
    {Menu::SelectionPopup,
     item(Command::DeleteArrowHeads, "delarrowm", Menu::ArrowHeads, "削除", "Del Arrow", nullptr)},
    {Menu::SelectionPopup,
     submenu(Menu::Segment, "senbunM", Menu::SelectionPopup, "線分加工", "Line+X")},
    {Menu::SelectionPopup,
     item(Command::Midpoint, "N3", Menu::Segment, "中点", "Midpoint", nullptr)},
    {Menu::SelectionPopup,
     item(Command::Trisection, "N8", Menu::Segment, "３等分点", "Trisection", nullptr)},
    {Menu::SelectionPopup,
     item(Command::ArcOver, "N9", Menu::Segment, "上弧", "OverBrace", nullptr)},
    {Menu::SelectionPopup,
     item(Command::ArcUnder, "N10", Menu::Segment, "下弧", "UnderBrace", nullptr)},
    {Menu::SelectionPopup, item(Command::ToPolyline, "ToPolyLine", Menu::SelectionPopup, "折れ線化",
                                "Convert to PolyLine", nullptr)},
    {Menu::SelectionPopup, item(Command::CrossingPoints, "CrossPointM", Menu::SelectionPopup,
                                "交点の制御点化", "Set Cross Point", nullptr)},
    {Menu::SelectionPopup,
     item(Command::Pack, "packM", Menu::SelectionPopup, "Pack", nullptr, nullptr)},
    {Menu::SelectionPopup,
     item(Command::Unpack, "UnPackM", Menu::SelectionPopup, "UnPack", nullptr, nullptr)},
    {Menu::SelectionPopup,
     submenu(Menu::Width, "epopupw", Menu::SelectionPopup, "太さ変更", "LineWidth")},
    {Menu::SelectionPopup,
     item(Command::WidthThin, "p1whoso", Menu::Width, "細線", "Thin", nullptr)},
    {Menu::SelectionPopup,
     item(Command::WidthThick, "p1wchuu", Menu::Width, "中太線", "Thick", nullptr)},
    {Menu::SelectionPopup,
     item(Command::WidthVeryThick, "p1wfuto", Menu::Width, "太線", "VeryThick", nullptr)},
    {Menu::SelectionPopup,
     item(Command::WidthVeryThin, "p1wghoso", Menu::Width, "極細線", "VeryThin", nullptr)},
    {Menu::SelectionPopup,
     submenu(Menu::LineType, "epopupt", Menu::SelectionPopup, "線種変更", "LineType")},
    {Menu::SelectionPopup,
     item(Command::LineSolid, "p1tjitu", Menu::LineType, "実線", "Normal", nullptr)},
    {Menu::SelectionPopup,
     item(Command::LineDotted, "p1tten", Menu::LineType, "点線", "Dotted", nullptr)},
    {Menu::SelectionPopup,
     item(Command::LineDashed, "p1tha", Menu::LineType, "破線", "Dashed", nullptr)},
    {Menu::SelectionPopup,
     item(Command::LineInvisible, "p1ttoumei", Menu::LineType, "透明", "Nothing", nullptr)},
    {Menu::SelectionPopup,
     submenu(Menu::Paint, "epopupp", Menu::SelectionPopup, "塗りつぶし", "Paint")},
    {Menu::SelectionPopup,
     item(Command::PaintNone, "p1pnashi", Menu::Paint, "なし", "Nothing", nullptr)},
    {Menu::SelectionPopup,
     item(Command::PaintLight, "p1pusui", Menu::Paint, "薄い", "LightGray", nullptr)},
    {Menu::SelectionPopup,
     item(Command::PaintDark, "p1pkoi", Menu::Paint, "濃い", "DarkGray", nullptr)},
    {Menu::SelectionPopup,
     item(Command::PaintWhite, "p1pshiro", Menu::Paint, "白", "White", nullptr)},
    {Menu::SelectionPopup,
     item(Command::EndEditing, "K4", Menu::SelectionPopup, "編集終了", "End Editing", nullptr)},
    {Menu::SelectionPopup,
     item(Command::DeleteSelection, "del", Menu::SelectionPopup, "消去", "Delete", nullptr)},

    {Menu::TransformPopup,
     item(Command::Confirm, "kime", Menu::TransformPopup, "決定", "Draw!", nullptr)},
    {Menu::TransformPopup,
     item(Command::Cancel, "p2ESC", Menu::TransformPopup, "中止", "Cancel", nullptr)},

    {Menu::DrawingPopup,
     item(Command::Confirm, "GODraw", Menu::DrawingPopup, "決定", "Draw!", nullptr)},
    {Menu::DrawingPopup,
     item(Command::Cancel, "K3", Menu::DrawingPopup, "中止", "Cancel", nullptr)},
    {Menu::DrawingPopup, submenu(Menu::Width, "PenW", Menu::DrawingPopup, "太さ変更", "LineWidth")},
    {Menu::DrawingPopup, item(Command::WidthThin, "p3whoso", Menu::Width, "細線", "Thin", nullptr)},
    {Menu::DrawingPopup,
     item(Command::WidthThick, "p3wchuu", Menu::Width, "中太線", "Thick", nullptr)},
    {Menu::DrawingPopup,
     item(Command::WidthVeryThick, "p3wfuto", Menu::Width, "太線", "VeryThick", nullptr)},
    {Menu::DrawingPopup,
     item(Command::WidthVeryThin, "p3wgokuhoso", Menu::Width, "極細線", "VeryThin", nullptr)},
    {Menu::DrawingPopup,
     submenu(Menu::LineType, "PenT", Menu::DrawingPopup, "線種変更", "LineType")},
    {Menu::DrawingPopup,
     item(Command::LineSolid, "p3tjitu", Menu::LineType, "実線", "Normal", nullptr)},
    {Menu::DrawingPopup,
     item(Command::LineDotted, "p3tten", Menu::LineType, "点線", "Dotted", nullptr)},
    {Menu::DrawingPopup,
     item(Command::LineDashed, "p3tha", Menu::LineType, "破線", "Dashed", nullptr)},
    {Menu::DrawingPopup,
     item(Command::LineInvisible, "p3ttoumei", Menu::LineType, "透明", "Nothing", nullptr)},
    {Menu::DrawingPopup, submenu(Menu::Paint, "Noudo", Menu::DrawingPopup, "塗りつぶし", "Paint")},
    {Menu::DrawingPopup,
     item(Command::PaintNone, "p3pnashi", Menu::Paint, "なし", "Nothing", nullptr)},
    {Menu::DrawingPopup,
     item(Command::PaintLight, "p3pusui", Menu::Paint, "薄い", "LightGray", nullptr)},
    {Menu::DrawingPopup,
     item(Command::PaintDark, "p3pkoi", Menu::Paint, "濃い", "DarkGray", nullptr)},
    {Menu::DrawingPopup,
     item(Command::PaintWhite, "pspshiro", Menu::Paint, "白", "White", nullptr)},
};

} // namespace

// Builds all three popups in one pass over PopupEntries, always with the Japanese captions;
// englishPopupCaptions replaces them later. Each submenu entry must come before its items in the
// table, or the lookup of the parent fails.
void DrawingWindow::createPopupMenus() {
    // The popup is part of the key, so selectionPopup's Width and drawingPopup's Width become two
    // separate QMenus. A popup's top level is stored under the key (popup, popup).
    std::map<std::pair<Menu, Menu>, QMenu*> menus; // (popup, submenu)
    // Parented to the window, so Qt deletes the three menus with it.
    selectionPopup_ = new QMenu(this);
    transformPopup_ = new QMenu(this);
    drawingPopup_ = new QMenu(this);
    // Seeds the map with each popup's top level, so entries whose parent is the popup itself find
    // it.
    for (auto [popup, menu, name] :
         {std::tuple{Menu::SelectionPopup, selectionPopup_, "PopupMenu1"},
          {Menu::TransformPopup, transformPopup_, "PopupMenu2"},
          {Menu::DrawingPopup, drawingPopup_, "PopupMenu3"}}) {
        menu->setObjectName(name);
        menus[{popup, popup}] = menu;
    }

    // Menus are filled in table order: each addMenu and addAction appends, so the table's order is
    // the order the user sees.
    for (const auto& [popup, e] : PopupEntries) {
        // Every entry in the table has a parent. at() throws std::out_of_range if an item comes
        // before the submenu entry that opens its parent, for example a Width item listed above
        // "epopupw".
        QMenu* parent = menus.at({popup, *e.parent});
        QAction* action;
        // A submenu is recorded in the map so that later items nest under it. Its menuAction is
        // also stored, keyed by the Menu, so that its caption can change like any item's.
        if (e.submenu) {
            // QMenu::addMenu with a title creates a new menu owned by the parent menu.
            QMenu* sub = parent->addMenu(QString::fromUtf8(e.japanese));
            sub->setObjectName(e.name);
            menus[{popup, *e.submenu}] = sub;
            action = sub->menuAction();
            popupItems_[{popup, *e.submenu}] = action;
        } else {
            action = parent->addAction(QString::fromUtf8(e.japanese));
            // Every (popup, command) pair appears once in the table, so no action is overwritten.
            // Confirm and Cancel each have one action in transformPopup and one in drawingPopup.
            popupItems_[{popup, *e.command}] = action;
            // The lambda captures popup and command by value, because Confirm sends a different
            // key depending on which popup it came from.
            connect(action, &QAction::triggered, this,
                    [this, popup, command = *e.command] { runPopupCommand(popup, command); });
        }
        // For a submenu, the QMenu and its menuAction both carry the entry's name.
        action->setObjectName(e.name);
    }
}

// Must run after createPopupMenus, since at() throws for a key that was never stored.
void DrawingWindow::englishPopupCaptions() {
    for (const auto& [popup, e] : PopupEntries) {
        // A null English caption keeps the text already set. The Japanese column already holds
        // "Copy to Clipboard" and "Pack", so those captions stay the same in both languages.
        if (!e.english) continue;
        // The table holds no separators, so every entry has either a command or a submenu to build
        // the key from.
        const CommandTarget target =
            e.command ? CommandTarget(*e.command) : CommandTarget(*e.submenu);
        // Qt reads a single & as a mnemonic marker, so "Copy&&Paste" shows as Copy&Paste.
        popupItems_.at({popup, target})->setText(QString::fromUtf8(e.english));
    }
}

// Any Menu other than the three popups, Mirror or Width for example, gives nullptr.
QMenu* DrawingWindow::popupMenu(Menu popup) const {
    switch (popup) {
    case Menu::SelectionPopup:
        return selectionPopup_;
    case Menu::TransformPopup:
        return transformPopup_;
    case Menu::DrawingPopup:
        return drawingPopup_;
    default:
        return nullptr;
    }
}

// Gives nullptr for a pair that has no entry, for example (TransformPopup, WidthThin), since only
// selectionPopup and drawingPopup carry width items.
QAction* DrawingWindow::popupItem(Menu popup, CommandTarget target) const {
    const auto it = popupItems_.find({popup, target});
    return it == popupItems_.end() ? nullptr : it->second;
}

void DrawingWindow::runPopupCommand(Menu popup, Command command) {
    // Attribute entries set the frame's boxes; Draw! and Cancel are the keys of the machine,
    // the confirming ones putting the pointer back on the cursor.
    const struct {
        // The popup command that picks the attribute.
        Command command;
        // The frame's box that the item is set in.
        AttributeBox box;
        // The item number in that box. It does not follow the menu order: WidthThin is listed
        // first but is item 2.
        int item;
    } attributes[] = {
        {Command::WidthThin, AttributeBox::Width, 2},
        {Command::WidthThick, AttributeBox::Width, 1},
        {Command::WidthVeryThick, AttributeBox::Width, 0},
        {Command::WidthVeryThin, AttributeBox::Width, 3},
        {Command::LineSolid, AttributeBox::LineType, 0},
        {Command::LineDotted, AttributeBox::LineType, 2},
        {Command::LineDashed, AttributeBox::LineType, 1},
        {Command::LineInvisible, AttributeBox::LineType, 3},
        {Command::PaintNone, AttributeBox::paint, 3},
        {Command::PaintLight, AttributeBox::paint, 1},
        {Command::PaintDark, AttributeBox::paint, 0},
        {Command::PaintWhite, AttributeBox::paint, 2},
    };
    // Attribute commands return right after popupAttribute, which clears popupOpen itself, so they
    // never reach runCommand below.
    for (const auto& a : attributes)
        if (a.command == command) return popupAttribute(a.box, a.item);
    switch (command) {
    case Command::Confirm: {
        // Drawing, Shift+Enter fixes the shape; a transform takes Enter.
        const Modifiers shift = popup == Menu::DrawingPopup ? Modifiers{Modifier::Shift} : 0;
        // From drawingPopup this sends Shift+Enter, and from transformPopup plain Enter. Both put
        // the pointer back on the cursor.
        return popupKey(Key::Enter, shift, true);
    }
    case Command::Cancel:
        // Cancel is Esc with no modifiers and leaves the pointer where it is.
        return popupKey(Key::Esc, 0, false);
    default:
        break;
    }
    // Every other command, such as Undo or Zoom, goes to runCommand. After it, popupOpen is
    // cleared only for the five commands listed next.
    runCommand(command);
    // The commands that end the popup's use of the mouse; reordering keeps it.
    for (Command ending : {Command::Move, Command::Duplicate, Command::ReEdit,
                           Command::DeleteSelection, Command::EndEditing})
        if (command == ending) editor_.popupOpen = false;
}
