// A function graph from the keyboard: five points fix its frame, origin and units, then
// the function dialog defines it, with "OK?" and "another graph?" questions after each.
#include "window/tform1.h"

#include "dialogs/function_input_dialog.h"
#include "graphs/graph_definition.h"
#include "model/extents.h"
#include "window/color_swatch.h"
#include "window/msg_table.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

constexpr int GridPixels = 20;
// A new graph samples its variable in 50 steps, dashed and straight outside its domain.
constexpr TPoint NewGraphSteps{50, 2};
// The graph, and the "O", "$y$", "$x$" labels and the two axes in front of it.
constexpr int AxisShapes = 5;
// How long the new graph stays on screen before "OK?" is asked.
constexpr int ShowMilliseconds = 10;

void letScreenUpdate() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ShowMilliseconds)
        QCoreApplication::processEvents();
}

} // namespace

bool TForm1::functionSequence(TShiftState shift) {
    TTShape& cs = figure.CShape;
    const int s = SEIDO;
    switch (cs.PtCount) {
    case 2: {
        cs.Str.clear();
        const auto snap = [s](int mid, int offset) {
            return s * GridPixels * ((mid - offset * s + GridPixels / 2 * s) / (GridPixels * s)) +
                   offset * s;
        };
        CurPt = {snap((cs.Pts[0].X + cs.Pts[1].X) / 2, Offset.X),
                 snap((cs.Pts[0].Y + cs.Pts[1].Y) / 2, Offset.Y)};
        setMCur(CurPt.X, CurPt.Y);
        previewToggle();
        return false;
    }
    case 3:
        CurPt.X += GridPixels * s;
        setMCur(CurPt.X, CurPt.Y);
        previewToggle();
        return false;
    case 4:
        PixFlg = exactly(shift, ssShift);
        CurPt = {cs.Pts[2].X, cs.Pts[2].Y - GridPixels * s};
        setMCur(CurPt.X, CurPt.Y);
        previewToggle();
        return false;
    case 5:
        PiyFlg = exactly(shift, ssShift);
        break;
    default:
        previewToggle();
        return false;
    }

    // The dialog phase.
    previewToggle();
    clearLabel3();
    if (cs.Pts[0].X > cs.Pts[1].X) std::swap(cs.Pts[0].X, cs.Pts[1].X);
    if (cs.Pts[0].Y > cs.Pts[1].Y) std::swap(cs.Pts[0].Y, cs.Pts[1].Y);
    CurPt = cs.Pts[2];
    cs.PtCount = 9;
    DrawCur(0);
    if (figure.REditNum == 0) {
        cs.Pts[5] = cs.Pts[0];
        cs.Pts[6] = cs.Pts[1];
        cs.Pts[8] = {(PixFlg ? 1 : 0) + (PiyFlg ? 2 : 0), 0};
        cs.Pts[9] = {0, 0};
        cs.Pts[7] = NewGraphSteps;
    }
    for (;;) {
        AxisColors colors;
        colors.Fcolor = shared_.attributes.foreground.color;
        colors.Fcolorname = shared_.attributes.foreground.name;
        colors.Bcolor = shared_.attributes.background.color;
        colors.Bcolorname = shared_.attributes.background.name;
        const std::optional<GraphDefinition> edited =
            funcInputForm().edit(graphDefinitionOf(cs), figure.REditNum > 0, colors);
        if (edited) {
            applyGraphDefinition(cs, *edited);
            ShapeExtents(cs, figure.extents);
        } else {
            cs.Str.clear();
        }
        clearLabel3();
        if (cs.Str.empty()) {
            if (figure.REditNum > 0) {
                sendKey(VK_ESCAPE, shift);
                return true;
            }
            cs.Kind = dtNon;
            cs.PtCount = 0;
            painter().SaiByouga();
            break;
        }
        // A re-edited graph takes its place at once; the re-edit lasts until the questions
        // are answered, so the list's own re-edit ending is not used here.
        int at;
        if (figure.REditNum > 0) {
            at = figure.REditNum;
            TTShape& target = *figure.GSList(at);
            CopyShape(target, cs);
            target.Next = nullptr;
            figure.RecomputeExtents(at);
        } else {
            figure.insCS(figure.SLn + 1, cs);
            at = figure.SLn;
        }
        const bool axes = AxesWanted(cs);
        if (axes) {
            const int moved = JIKUwrite(figure, at, colors);
            if (moved > 0 && figure.REditNum > 0) figure.REditNum = moved;
        }
        cs.PtCount = 4;
        const std::string definition = cs.Str;
        cs.Str.clear();
        painter().SaiByouga();
        previewToggle();
        DrawCur(0);
        letScreenUpdate();
        clearLabel3();
        const Answer ok = prompter_.askYesNo("OK?");
        if (ok == Answer::Yes) {
            TpicModified = true;
            painter().SaiByouga();
            cs.Str.clear();
            previewToggle();
            CurPt = cs.Pts[2];
            DrawCur(0);
            clearLabel3();
            if (figure.REditNum == 0 && prompter_.askYesNo(Msg(26, language())) == Answer::Yes) {
                cs.Pts[5] = cs.Pts[0];
                cs.Pts[6] = cs.Pts[1];
                cs.PtCount = 10;
                cs.Pts[9].X = 0;
                continue;
            }
            painter().SaiByouga();
            break;
        }
        if (figure.REditNum > 0) {
            figure.GSList(figure.REditNum)->Kind = dtNon;
            painter().SaiByouga();
            cs.Str = definition;
            cs.PtCount = 5;
            previewToggle();
        } else {
            CopyShape(cs, *figure.GSList(figure.SLn));
            cs.Next = nullptr;
            const int drop = axes ? 1 + AxisShapes : 1;
            for (int i = 0; i < drop; ++i)
                figure.Del_SListN(figure.SLn);
            cs.PtCount = 4;
            painter().SaiByouga();
            previewToggle();
        }
        CurPt = cs.Pts[2];
        cs.PtCount = 10;
        DrawCur(0);
    }
    CurPt = cs.Pts[0];
    initShape(cs);
    clearLabel3();
    if (figure.REditNum > 0) {
        figure.ssel.clear();
        figure.ssel.insert(figure.REditNum);
        cs.PtCount = 0;
        cs.Next = nullptr;
        cs.Kind = dtNon;
        BackupFree();
        figure.REditNum = 0;
        changeMode(ModeEvent::Select);
        selectset(figure.ssel);
        painter().SaiByouga();
        painter().DrawFocusR();
        return true;
    }
    return false;
}
