// The window's three context menus and their captions in both languages: PopupMenu1 in
// select mode, PopupMenu2 while a transform runs, PopupMenu3 while a shape is drawn.
#include "window/tform1.h"

#include <QAction>
#include <QMenu>

namespace {

// parent: the menu or submenu the item belongs to; english: nullptr keeps the caption.
struct PopupEntry {
    const char* name;
    const char* parent;
    const char* japanese;
    const char* english;
};

// Width, line type and paint entries of PopupMenu1 (prefix p1) and PopupMenu3 (p3).
constexpr PopupEntry PopupEntries[] = {
    {"p1clipcopy", "PopupMenu1", "Copy to Clipboard", nullptr},
    {"p1clippaste", "PopupMenu1", "Paste from Clipboard", nullptr},
    {"move", "PopupMenu1", "移動", "Move"},
    {"ZoomM", "PopupMenu1", "拡大縮小", "Zoom"},
    {"mirrorM", "PopupMenu1", "鏡像", "Mirror"},
    {"m_rM", "mirrorM", "右へ", "Rightward"},
    {"m_lM", "mirrorM", "左へ", "Leftward"},
    {"m_uM", "mirrorM", "上へ", "Upward"},
    {"m_sM", "mirrorM", "下へ", "Downward"},
    {"RotateM", "PopupMenu1", "回転　　　中心選択", "Rotate"},
    {"RM0", "RotateM", "左上", "UpperLeft"},
    {"RM1", "RotateM", "左下", "LowerLeft"},
    {"RM2", "RotateM", "右下", "LowerRight"},
    {"RM3", "RotateM", "右上", "UpperRight"},
    {"redit", "PopupMenu1", "再編集", "ReEdit"},
    {"up", "PopupMenu1", "上", "To Upper Rank"},
    {"down", "PopupMenu1", "下", "To Lower Rank"},
    {"Scopy", "PopupMenu1", "複製張付", "Copy&Paste"},
    {"addarrowM", "PopupMenu1", "矢印付加", "Add Arrow"},
    {"addarrowM_s", "addarrowM", "始点", "Beginning"},
    {"addarrowM_e", "addarrowM", "終点", "Ending"},
    {"delarrowm", "addarrowM", "削除", "Del Arrow"},
    {"senbunM", "PopupMenu1", "線分加工", "Line+X"},
    {"N3", "senbunM", "中点", "Midpoint"},
    {"N8", "senbunM", "３等分点", "Trisection"},
    {"N9", "senbunM", "上弧", "OverBrace"},
    {"N10", "senbunM", "下弧", "UnderBrace"},
    {"ToPolyLine", "PopupMenu1", "折れ線化", "Convert to PolyLine"},
    {"CrossPointM", "PopupMenu1", "交点の制御点化", "Set Cross Point"},
    {"packM", "PopupMenu1", "Pack", nullptr},
    {"UnPackM", "PopupMenu1", "UnPack", nullptr},
    {"epopupw", "PopupMenu1", "太さ変更", "LineWidth"},
    {"p1whoso", "epopupw", "細線", "Thin"},
    {"p1wchuu", "epopupw", "中太線", "Thick"},
    {"p1wfuto", "epopupw", "太線", "VeryThick"},
    {"p1wghoso", "epopupw", "極細線", "VeryThin"},
    {"epopupt", "PopupMenu1", "線種変更", "LineType"},
    {"p1tjitu", "epopupt", "実線", "Normal"},
    {"p1tten", "epopupt", "点線", "Dotted"},
    {"p1tha", "epopupt", "破線", "Dashed"},
    {"p1ttoumei", "epopupt", "透明", "Nothing"},
    {"epopupp", "PopupMenu1", "塗りつぶし", "Paint"},
    {"p1pnashi", "epopupp", "なし", "Nothing"},
    {"p1pusui", "epopupp", "薄い", "LightGray"},
    {"p1pkoi", "epopupp", "濃い", "DarkGray"},
    {"p1pshiro", "epopupp", "白", "White"},
    {"K4", "PopupMenu1", "編集終了", "End Editing"},
    {"del", "PopupMenu1", "消去", "Delete"},

    {"kime", "PopupMenu2", "決定", "Draw!"},
    {"p2ESC", "PopupMenu2", "中止", "Cancel"},

    {"GODraw", "PopupMenu3", "決定", "Draw!"},
    {"K3", "PopupMenu3", "中止", "Cancel"},
    {"PenW", "PopupMenu3", "太さ変更", "LineWidth"},
    {"p3whoso", "PenW", "細線", "Thin"},
    {"p3wchuu", "PenW", "中太線", "Thick"},
    {"p3wfuto", "PenW", "太線", "VeryThick"},
    {"p3wgokuhoso", "PenW", "極細線", "VeryThin"},
    {"PenT", "PopupMenu3", "線種変更", "LineType"},
    {"p3tjitu", "PenT", "実線", "Normal"},
    {"p3tten", "PenT", "点線", "Dotted"},
    {"p3tha", "PenT", "破線", "Dashed"},
    {"p3ttoumei", "PenT", "透明", "Nothing"},
    {"Noudo", "PopupMenu3", "塗りつぶし", "Paint"},
    {"p3pnashi", "Noudo", "なし", "Nothing"},
    {"p3pusui", "Noudo", "薄い", "LightGray"},
    {"p3pkoi", "Noudo", "濃い", "DarkGray"},
    {"pspshiro", "Noudo", "白", "White"},
};

bool hasChildren(const char* name) {
    for (const PopupEntry& e : PopupEntries)
        if (std::string_view(e.parent) == name) return true;
    return false;
}

} // namespace

void TForm1::createPopupMenus() {
    std::map<std::string, QMenu*, std::less<>> menus;
    PopupMenu1 = menus["PopupMenu1"] = new QMenu(this);
    PopupMenu2 = menus["PopupMenu2"] = new QMenu(this);
    PopupMenu3 = menus["PopupMenu3"] = new QMenu(this);
    for (auto& [name, menu] : menus)
        menu->setObjectName(QString::fromStdString(name));

    for (const PopupEntry& e : PopupEntries) {
        QMenu* parent = menus.at(e.parent);
        QAction* action;
        if (hasChildren(e.name)) {
            QMenu* sub = parent->addMenu(QString::fromUtf8(e.japanese));
            sub->setObjectName(e.name);
            menus[e.name] = sub;
            action = sub->menuAction();
        } else {
            action = parent->addAction(QString::fromUtf8(e.japanese));
        }
        action->setObjectName(e.name);
        popupItems_[e.name] = action;
    }
}

void TForm1::englishPopupCaptions() {
    for (const PopupEntry& e : PopupEntries)
        if (e.english) popupItems_.at(e.name)->setText(QString::fromUtf8(e.english));
}

QAction* TForm1::popupItem(std::string_view name) const {
    const auto it = popupItems_.find(name);
    return it == popupItems_.end() ? nullptr : it->second;
}
