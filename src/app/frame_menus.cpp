// The menu tree of the main frame and its captions in both languages.
#include "app/frame_menus.h"

#include "window/frame_link.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <string_view>

namespace {

const MenuEntry Entries[] = {
    {"File1", "", "ﾌｧｲﾙ(&F)", "&File", nullptr},
    {"FileNewItem", "File1", "新規作成 　  &New", "&New", nullptr},
    {"FileOpenItem", "File1", "ﾌｧｲﾙOpen　 &Open", "&Open", "Ctrl+O"},
    {"KInsert1", "File1", "追加読込     &Inseert", "&Insert", "Ctrl+I"},
    {"FileSaveItem", "File1", "ﾌｧｲﾙ保存 　 &Save", "&Save", "Ctrl+S"},
    {"-", "File1", "", nullptr, nullptr},
    {"TeXPDF", "File1", "PDFの出力", "PDF", nullptr},
    {"TeXEPS", "File1", "EPSの出力", "EPS", nullptr},
    {"TeXBitmap", "File1", "BitMap出力  &Bitmap", "BitMap", nullptr},
    {"-", "File1", "", nullptr, nullptr},
    {"FileSaveAsItem", "File1", "名前変更     &Another", "&AnotherName", "Ctrl+A"},
    {"FileCloseItem", "File1", "閉じる         &Close", "&Close", nullptr},
    {"delhlist", "File1", "履歴削除", "Del Hist", nullptr},
    {"FileExitItem", "File1", "終了　　    　 &Quit", "&Quit", "Ctrl+Q"},
    {"-", "File1", "", nullptr, nullptr},
    {"N8", "File1", "&0:", nullptr, nullptr},
    {"N21", "File1", "&1:", nullptr, nullptr},
    {"N31", "File1", "&2:", nullptr, nullptr},
    {"N41", "File1", "&3:", nullptr, nullptr},
    {"N51", "File1", "&4:", nullptr, nullptr},
    {"N61", "File1", "&5:", nullptr, nullptr},
    {"N71", "File1", "&6:", nullptr, nullptr},
    {"N81", "File1", "&7:", nullptr, nullptr},
    {"N91", "File1", "&8:", nullptr, nullptr},
    {"N01", "File1", "&9:", nullptr, nullptr},

    {"Edit1", "", "編集(&E)", "&Edit", nullptr},
    {"DelLast1", "Edit1", "最終図形消去", "Del Last Shape  Ctrl-Z", "Ctrl+Z"},
    {"seledit", "Edit1", "図形選択", "Select & Edit  Ctrl-E", "Ctrl+E"},
    {"ClipCopy", "Edit1", "Copy to Clipboard", nullptr, "Ctrl+C"},
    {"ClipPaste", "Edit1", "Paste from Clipboard", nullptr, "Ctrl+V"},
    {"delsel", "Edit1", "選択図形削除", "Delete Shapes", "Del"},
    {"revive", "Edit1", "削除図形復活", "Revive Shapes", "Ins"},
    {"Clear1", "Edit1", "全消去　&Clear", "Clear all shapes", nullptr},
    {"-", "Edit1", "", nullptr, nullptr},
    {"Zoommain", "Edit1", "拡大縮小", "Zoom", nullptr},
    {"zoom2", "Edit1", "拡大縮小(比率指定)", "Zoom(ratio)", nullptr},
    {"mirror", "Edit1", "鏡像", "Mirror", nullptr},
    {"m_r", "mirror", "右へ", ">", nullptr},
    {"m_l", "mirror", "左へ", "<", nullptr},
    {"m_u", "mirror", "上へ", "^", nullptr},
    {"m_d", "mirror", "下へ", "v", nullptr},
    {"movemain", "Edit1", "移動", "Move", nullptr},
    {"RotateMM", "Edit1", "回転　　　　中心選択", "Rotate", nullptr},
    {"RM0", "RotateMM", "左上", "UpperLeft", nullptr},
    {"RM1", "RotateMM", "左下", "LowerLeft", nullptr},
    {"RM2", "RotateMM", "右下", "LowerRight", nullptr},
    {"RM3", "RotateMM", "右上", "UpperRight", nullptr},
    {"copymain", "Edit1", "複製張付", "Copy", nullptr},
    {"reditmain", "Edit1", "再編集", "Re-Edit", nullptr},
    {"addarrow", "Edit1", "矢印付加", "Add Arrow", nullptr},
    {"addarrow_s", "addarrow", "始点", "Beginnig", nullptr},
    {"addarrow_e", "addarrow", "終点", "Ending", nullptr},
    {"delarrow", "addarrow", "削除", "Del Arrow", nullptr},
    {"pack1", "Edit1", "Pack", nullptr, nullptr},
    {"UnPack1", "Edit1", "UnPack", nullptr, nullptr},
    {"senbun", "Edit1", "線分加工", "Line+X", nullptr},
    {"MidPoint", "senbun", "中点", "Midpoint", nullptr},
    {"TriPoint", "senbun", "３等分点", "Trisection", nullptr},
    {"overbrace", "senbun", "上弧", "OverBrace", nullptr},
    {"underbrace", "senbun", "下弧", "UnderBrace", nullptr},
    {"ToPolyLine", "Edit1", "折れ線化", "Convert to PolyLine", nullptr},
    {"SetCrossP", "Edit1", "交点の制御点化", "Set Cross Point", nullptr},

    {"Disp", "", "表示(&D)", "&Display", nullptr},
    {"Disp1", "Disp", "x1  (&1)", nullptr, nullptr, true},
    {"Disp2", "Disp", "x2  (&2)", nullptr, nullptr, true},
    {"Disp5", "Disp", "x5  (&5)", nullptr, nullptr, true},
    {"Disp10", "Disp", "x10 (&0)", nullptr, nullptr, true},

    {"shapemainmenu", "", "図形(&Z)", "&Shapes", nullptr},
    {"zline", "shapemainmenu", "直線       &Line", "&Lines", nullptr},
    {"zarrow", "shapemainmenu", "矢印       &Vector", "&Vectors", nullptr},
    {"zbox", "shapemainmenu", "四角       &Box", "&Box", nullptr},
    {"zcircle", "shapemainmenu", "円　        &Circle", "&Circle", nullptr},
    {"zellipse", "shapemainmenu", "楕円       &Ellipse", "&Ellipse", nullptr},
    {"zpolygon", "shapemainmenu", "多角形    &Polygon", "&Polygon", nullptr},
    {"zdot", "shapemainmenu", "点　        &Dot", "&Dots", nullptr},
    {"zstr", "shapemainmenu", "文字列    &  (space)", "String(& )", nullptr},
    {"zfunc", "shapemainmenu", "関数       &Function", "&Function", nullptr},
    {"zshasen", "shapemainmenu", "斜線       &Stripes", "&Stripes", nullptr},
    {"-", "shapemainmenu", "", nullptr, nullptr},
    {"spline", "shapemainmenu", "自由曲線 &Jiyuu", "SplineCurve(&Q)", nullptr},
    {"polyline", "shapemainmenu", "折れ線    &Zigzag", "&ZigZag", nullptr},
    {"Polyn", "shapemainmenu", "正多角形 &RegularPolygon", "&RegularPolygon", nullptr},
    {"-", "shapemainmenu", "", nullptr, nullptr},
    {"zVAngle", "shapemainmenu", "直角印    VerticalAngle", "VerticalAngle", nullptr},
    {"VALarge", "zVAngle", "大", "Large", nullptr},
    {"VAMiddle", "zVAngle", "中", "Middle", nullptr},
    {"VASmall", "zVAngle", "小", "Small", nullptr},
    {"zAngle", "shapemainmenu", "角度印    &Angle", "&Angle", nullptr},
    {"ALarge", "zAngle", "大", "Large", nullptr},
    {"AMiddle", "zAngle", "中", "Middle", nullptr},
    {"ASmall", "zAngle", "小", "Small", nullptr},

    {"Window1", "", "ウィンドウ(&W)", "&Window", nullptr},
    {"WindowCascadeItem", "Window1", "重ねて表示(&C)", "Cascade", nullptr},
    {"WindowTileItem", "Window1", "並べて表示(&T)", "Tile", nullptr},
    {"WindowArrangeItem", "Window1", "アイコンの整列(&A)", "Arrange", nullptr},
    {"WindowMinimizeItem", "Window1", "すべてをアイコン化(&M)", "Minimize", nullptr},

    {"Option", "", "その他(&O)", "&Option", nullptr},
    {"settei", "Option", "設定 &Option", "SetupParamaters", nullptr},
    {"TeXPreview", "Option", "TeX  &Preview", nullptr, "Ctrl+P"},

    {"Help1", "", "ヘルプ(&H)", "&Help", nullptr},
    {"KreslHelp", "Help1", "ヘルプ(&H)", "Help", nullptr},
    {"HelpAboutItem", "Help1", "バージョン情報(&A)...", "About Kreslit", nullptr},
};

bool hasChildren(std::string_view name) {
    for (const MenuEntry& e : Entries)
        if (name == e.parent) return true;
    return false;
}

} // namespace

std::span<const MenuEntry> menuEntries() {
    return Entries;
}

void buildMenuBar(QMenuBar& bar, FrameControls& controls) {
    for (const MenuEntry& e : Entries) {
        const QString caption = QString::fromUtf8(e.japanese);
        if (std::string_view(e.name) == "-") {
            controls.menus.at(e.parent)->addSeparator();
            continue;
        }
        QAction* action;
        if (hasChildren(e.name)) {
            QMenu* menu =
                *e.parent ? controls.menus.at(e.parent)->addMenu(caption) : bar.addMenu(caption);
            menu->setObjectName(e.name);
            controls.menus[e.name] = menu;
            action = menu->menuAction();
        } else {
            action = controls.menus.at(e.parent)->addAction(caption);
        }
        action->setObjectName(e.name);
        if (e.shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
        action->setCheckable(e.checkable);
        controls.items[e.name] = action;
    }
}

void englishMenuCaptions(FrameControls& controls) {
    for (const MenuEntry& e : Entries) {
        if (!e.english) continue;
        if (QAction* a = controls.item(e.name)) {
            a->setText(QString::fromUtf8(e.english));
            a->setStatusTip({});
            a->setToolTip({});
        }
    }
}
