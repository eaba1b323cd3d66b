// The message table: prompts of the drawing tools, the select and move help lines,
// the save question, the missing-file message and the documents' file filter.
#include "window/msg_table.h"

// The 33 rows fill MsgCount exactly, and row 0 is an empty pair. Rows 7 and 17 share their English
// text, as do rows 13 and 18, but their Japanese texts differ, so a caller must pick a prompt by
// its row number and not by its text. Row 32 is a filter in "label|pattern" pairs.
const char* const MsgTable[MsgCount][2] = {
    {"", ""},
    {"Angle=", "角度="},
    {"Magnification:x", "辺拡大率:x"},
    {" Mouse+SHIFT = Similarity(Arrow Keys are similarity only)",
     "  +Shiftキーで等比変形(矢印キーは等比変形のみ)"},
    {"Fix the point with ENTER(or LeftClick)", "位置をEnterで指定"},
    {"Fix the start point with ENTER(End with Shift+ENTER)", "始点をEnterで指定(終了 Shift+Enter)"},
    {"Fix the end point with ENTER(Shift+ENTER=End)", "終点をEnterで指定(終了 Shift+Enter)"},
    {"Fix a passing point with ENTER", "通る点をEnterで指定"},
    {"Fix the size with ENTER", "外接長方形の頂点をEnterで指定"},
    {"Fix the starting radius with ENTER", "描画開始点(左回り)をEnterで指定"},
    {"Fix the end radius with ENTER", "描画終了点をEnterで指定"},
    {"Fix a vertex with ENTER", "頂点をEnterで指定"},
    {"Fix another vertex with ENTER", "もう一つの頂点をEnterで指定"},
    {"Fix the area to draw stripes with ENTER", "斜線の領域をEnterで指定"},
    {"Fix a side", "１辺をEnterで指定"},
    {"Fix the direction of the regular polygon with ENTER", "多角形を描く方向をEnterで指定"},
    {"Fix a vertex with Enter(End with Shift+ENTER)", "頂点(55ｺﾏﾃﾞ)をEnterで指定(描画Shift+Enter)"},
    {"Fix a passing point with ENTER", "通る点(55ｺﾏﾃﾞ)をEnterで指定(描画Shift+Enter)"},
    {"Fix the area to draw stripes with ENTER", "斜線の領域をEnterで指定(描画Shift+Enter)"},
    {"Fix the position with ENTER(End with Shift+ENTER)", "Enterで点を打つ(終了 Shift+Enter)"},
    {"Fix the down-right of the graph-area", "ｸﾞﾗﾌ描画領域(終点)をEnterで指定"},
    {"Fix (0,0) with ENTER", "(0,0)をEnterで指定"},
    {"Fix (1,0) with ENTER (Shift+ENTER=(pi,0))", "(1,0)をEnterで指定 [Shift]+[Enter]で(pi,0)"},
    {"Fix (0,1) with ENTER (Shift+ENTER=(pi,0))", "(0,1)をEnterで指定"},
    {"ArrowKey=Select Del=Delete Ins=Revive ESC=End M)ove C)opy E)dit R)otate(",
     "↑↓図形 Del消去 Ins復活 ESC終了   M)ove C)opy E)dit R)otate("},
    {"ArrowKeys=Move Enter=Draw! ESC=Cancel", "↑↓←→図形移動 CR決定 ESC中止"},
    {"Do you want to draw another graph?", "ｸﾞﾗﾌを重ねますか?"},
    {"Draw!", "描画終了(確定)"},
    {"Fix the center with ENTER", "中心をEnterで指定"},
    {"Fix the up-left of the graph-area", "ｸﾞﾗﾌ描画領域(始点)をEnterで指定"},
    {"Shapes are not saved. Do you want to save?", "ﾒﾓﾘｰの内容が消えます｡保存しますか？"},
    {"The file does not exist", "ファイルが存在しません"},
    {"TeX|*.tex|Figure File(*.fig;*.tpc)|*.fig;*.tpc|All Files|*.*",
     "TeX|*.tex|図形ファイル(*.fig;*.tpc)|*.fig;*.tpc|すべてのファイル|*.*"},
};

std::string msg(int n, int language) {
    // The bounds test comes before any indexing, so msg(33, 0) and msg(-1, 1) both give an empty
    // string without reading MsgTable.
    if (n < 0 || n >= MsgCount) return {};
    // The row's text is copied into a new std::string, so the caller owns what it gets back;
    // msg(MsgAskSave, 1) gives row 30's second column.
    return MsgTable[n][language == 0 ? 0 : 1];
}
