// The keyboard machine's drawing state: tool keys, fixing and taking back points,
// finishing a shape with Shift+Enter and dropping or keeping it with Esc.
#include "window/tform1.h"

#include "graphs/function_shape.h"
#include "window/color_swatch.h"
#include "window/msg_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

// A shape holds at most this many fixed points while it is built; Shift+Enter adds one more.
constexpr int BuildPoints = PointsPerShape - 1;

bool lineLike(TDrawingTool k) {
    return k == dtLine || k == dtArrow || k == dtSArrow;
}

// Kinds that Shift+Enter finishes; for the others it is a plain Enter.
bool finishable(TDrawingTool k) {
    switch (k) {
    case dtLine:
    case dtDot:
    case dtPolygon:
    case dtArrow:
    case dtSArrow:
    case dtSpline:
    case dtSpline2:
    case dtPolyline:
    case dtDiag:
        return true;
    default:
        return false;
    }
}

struct ToolKey {
    uint16_t key;
    TDrawingTool kind;
    int ptCount;
    const char* button;
};
constexpr ToolKey ToolKeys[] = {
    {'B', dtRectangle, 1, "RectangleButton"}, {'C', dtCircle, 1, "CircleButton"},
    {'E', dtEllipse, 1, "EllipseButton"},     {'D', dtDot, 0, "DotButton"},
    {'F', dtFunc, 1, "FuncButton"},           {'L', dtLine, 1, "LineButton"},
    {'V', dtArrow, 1, "ArrowButton"},         {'P', dtDiag, 1, "PolygonButton"},
    {'S', dtSPaint, 1, "ShasenButton"},
};

} // namespace

void TForm1::previewToggle() {
    if (figure.CShape.PtCount > 0) renderer().DrawShape(figure.CShape, dmDraw);
}

void TForm1::clearLabel3() {
    controls_.setText(controls_.Label3, "");
}

void TForm1::enterShape() {
    keymodeflg = MouseModeflg = false;
    const bool func = figure.CShape.Kind == dtFunc;
    const Figure::Entered how = figure.insCS2(figure.SLn + 1, figure.CShape);
    figure.CShape.Next = nullptr; // the list owns the chain now
    if (how == Figure::Entered::ReEdited) {
        changeMode(ModeEvent::Select); // the figure selected the re-edited shape
        if (!func) BackupFree();
        controls_.setVisible(controls_.Label1, false);
        controls_.setVisible(controls_.Label2, false);
        controls_.setVisible(controls_.Label3, true);
        selectset(figure.ssel);
        label3set(figure.DelP, figure.DelNum);
    }
    painter().SaiByouga();
    TpicModified = true;
}

void TForm1::keyDraw(uint16_t key, TShiftState shift) {
    TTShape& cs = figure.CShape;
    cs.Fcolor = shared_.attributes.foreground.color;
    cs.Fcolorname = shared_.attributes.foreground.name;
    cs.Bcolor = shared_.attributes.background.color;
    cs.Bcolorname = shared_.attributes.background.name;
    DrawCur(0);
    if (cs.PtCount == 0) cs.Pts[0] = CurPt;
    cs.Next = nullptr;

    bool stop = false;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        previewToggle();
        CursorStep(key, shift, false);
        keymodeflg = true;
        MouseModeflg = false;
        previewToggle();
        break;
    case VK_SPACE:
        if (exactly(shift, ssShift) || exactly(shift, ssCtrl)) {
            previewToggle();
            if (exactly(shift, ssShift))
                SnapToGrid();
            else
                SnapToNearestPoint();
            keymodeflg = true;
            MouseModeflg = false;
            previewToggle();
        } else if (cs.PtCount == 0) {
            stringStart();
        }
        break;
    case VK_RETURN:
        stop = drawEnter(shift);
        break;
    case VK_BACK:
        stop = drawBackspace();
        break;
    case VK_HOME:
        if (cs.PtCount == 0) painter().SaiByouga();
        break;
    case VK_ESCAPE:
        stop = drawEsc(shift);
        break;
    default:
        if (exactly(shift, ssCtrl) && key == 'F') {
            cycleBox(AttributeBox::Paint);
        } else if (exactly(shift, ssCtrl) && key == 'T') {
            cycleBox(AttributeBox::LineType);
        } else if (exactly(shift, ssCtrl) && key == 'W') {
            cycleBox(AttributeBox::Width);
        } else {
            stop = toolKey(key, shift);
        }
        break;
    }
    if (stop) return;
    if (showsSelection(mode())) {
        painter().Saibyouga3(figure.ssel);
        painter().DrawFocusR();
    } else {
        DrawCur(0);
    }
}

bool TForm1::toolKey(uint16_t key, TShiftState shift) {
    TTShape& cs = figure.CShape;
    if (cs.PtCount != 0) return false;
    const ToolKey* tool = nullptr;
    for (const ToolKey& t : ToolKeys)
        if (t.key == key) tool = &t;
    if (tool == nullptr) return false;
    if ((key == 'F' || key == 'S') && exactly(shift, ssCtrl)) return false;
    keymodeflg = true;
    MouseModeflg = false;
    cs.Str.clear();
    for (QAbstractButton* b : controls_.toolButtons)
        if (b->objectName() == tool->button) b->setChecked(true);
    cs.Kind = tool->kind;
    cs.PtCount = tool->ptCount;
    if (tool->kind == dtDiag)
        for (int i = 1; i < PointsPerShape; ++i)
            cs.Pts[i] = cs.Pts[0];
    if (tool->kind == dtSPaint) {
        DrawCur(0);
        if (controls_.ESCButton) controls_.ESCButton->setChecked(false);
        sendKey(VK_RETURN);
        return true;
    }
    return false;
}

bool TForm1::drawEnter(TShiftState shift) {
    TTShape& cs = figure.CShape;
    if (withShift(shift) && finishable(cs.Kind)) {
        drawFinish(shift);
        if (cs.Kind == dtNon) return false;
    }
    if (cs.Kind == dtNon) return false;
    previewToggle();
    cs.PtCount = std::min(cs.PtCount + 1, BuildPoints);
    const int n = cs.PtCount;
    if (cs.Kind == dtSpline2)
        cs.Pts[n - 1] = {CurPt.X * 10 / SEIDO, CurPt.Y * 10 / SEIDO};
    else
        cs.Pts[n - 1] = CurPt;

    switch (cs.Kind) {
    case dtLine:
    case dtArrow:
    case dtSArrow:
    case dtSpline:
    case dtSpline2:
        previewToggle();
        break;
    case dtRectangle:
        if (n < 2) {
            previewToggle();
            break;
        }
        clearLabel3();
        if (cs.Pts[0] != cs.Pts[1]) enterShape();
        initShape(cs);
        break;
    case dtCircle:
    case dtEllipse:
        if (n < 4) {
            previewToggle();
            break;
        }
        enterShape();
        CurPt = cs.Pts[0];
        initShape(cs);
        clearLabel3();
        break;
    case dtDot:
        previewToggle();
        if (n >= BuildPoints) {
            clearLabel3();
            enterShape();
            initShape(cs);
        }
        break;
    case dtPolygon:
    case dtDiag:
        if (n == 1)
            for (int i = 1; i < PointsPerShape; ++i)
                cs.Pts[i] = cs.Pts[0];
        previewToggle();
        break;
    case dtPolyline:
        for (int i = n; i < PointsPerShape; ++i)
            cs.Pts[i] = cs.Pts[n - 1];
        previewToggle();
        break;
    case dtStr:
        cs.PtCount = 0;
        DrawCur(0);
        sendKey(VK_SPACE);
        return true;
    case dtFunc:
        if (functionSequence(shift)) return true;
        break;
    case dtPolyn:
        regularPolygonStep();
        break;
    case dtSPaint:
    case dtVAngle:
    case dtAngle:
        // Their dialogs and builders are commands of their own, not yet in this editor: the
        // tool ends as Esc ends it.
        sendKey(VK_ESCAPE);
        break;
    default:
        break;
    }
    EnableSet();
    return false;
}

void TForm1::drawFinish(TShiftState) {
    TTShape& cs = figure.CShape;
    previewToggle();
    if (cs.PtCount < PointsPerShape) {
        cs.PtCount += 1;
        const int n = cs.PtCount;
        if (cs.Kind == dtSpline2)
            cs.Pts[n - 1] = {CurPt.X * 10 / SEIDO, CurPt.Y * 10 / SEIDO};
        else
            cs.Pts[n - 1] = CurPt;
        if (cs.Kind == dtPolyline)
            for (int i = n; i < PointsPerShape; ++i)
                cs.Pts[i] = cs.Pts[n - 1];
    }
    switch (cs.Kind) {
    case dtDot:
        enterShape();
        clearLabel3();
        break;
    case dtLine:
    case dtArrow:
    case dtSArrow:
        if (cs.PtCount % 2 == 1) cs.PtCount -= 1; // an unpaired start
        enterShape();
        clearLabel3();
        break;
    case dtPolygon:
    case dtPolyline:
        if (cs.PtCount < PointsPerShape) {
            cs.PtCount += 1;
            // A polygon closes on its first vertex; a polyline repeats its last point.
            cs.Pts[cs.PtCount - 1] = cs.Kind == dtPolygon ? cs.Pts[0] : cs.Pts[cs.PtCount - 2];
        }
        enterShape();
        clearLabel3();
        break;
    case dtSpline:
    case dtSpline2:
        cs.PtCount = std::min(cs.PtCount, PointsPerShape);
        figure.RecomputeExtents(-1);
        enterShape();
        clearLabel3();
        break;
    case dtDiag:
        // The shading dialog is a command of its own, not yet in this editor: the polygon
        // ends as Esc ends it.
        sendKey(VK_ESCAPE);
        break;
    default:
        break;
    }
    initShape(cs);
    cs.Paint = NoPaint;
}

bool TForm1::drawBackspace() {
    TTShape& cs = figure.CShape;
    if (cs.PtCount < 1) return false;
    previewToggle();
    const TPoint last = cs.Pts[cs.PtCount - 1];
    if (cs.Kind == dtSpline2)
        CurPt = {RoundEven(last.X * double(SEIDO) / 10), RoundEven(last.Y * double(SEIDO) / 10)};
    else
        CurPt = last;
    cs.PtCount -= 1;
    if (cs.PtCount == 0) {
        if (figure.REditNum > 0) {
            sendKey(VK_ESCAPE);
            return true;
        }
        initShape(cs);
        return false;
    }
    if (cs.Kind == dtPolygon || cs.Kind == dtDiag)
        for (int i = cs.PtCount; i < PointsPerShape; ++i)
            cs.Pts[i] = cs.Pts[0];
    if (cs.Kind == dtPolyline)
        for (int i = cs.PtCount; i < PointsPerShape; ++i)
            cs.Pts[i] = cs.Pts[cs.PtCount - 1];
    previewToggle();
    return false;
}

bool TForm1::drawEsc(TShiftState) {
    Figure& f = figure;
    TTShape& cs = f.CShape;
    MouseModeflg = keymodeflg = false;
    if (f.REditNum > 0 && f.GSList(f.REditNum) == nullptr) {
        // The shape under re-edit went away with the list: nothing to put back.
        f.REditNum = 0;
        BackupFree();
    }
    if (f.REditNum > 0) {
        const int w = f.REditNum;
        TSelect one;
        one.insert(w);
        BackupRestore(one);
        f.ssel = one;
        const TTShape& restored = *f.GSList(w);
        CopyShape(cs, restored);
        if (restored.Kind == dtFunc && restored.Pts[9].X != 0) {
            const AxisColors colors{restored.Fcolor, restored.Bcolor, restored.Fcolorname,
                                    restored.Bcolorname};
            const int moved = JIKUwrite(f, w, colors);
            if (moved > 0 && moved != w) {
                f.ssel.clear();
                f.ssel.insert(moved);
            }
        }
        cs.PtCount = 0;
        cs.Next = nullptr; // the copy's chain is the list's
        cs.Kind = dtNon;
        BackupFree();
        f.REditNum = 0;
        changeMode(ModeEvent::Select);
        selectset(f.ssel);
        EnableSet();
        painter().SaiByouga();
        return false;
    }
    OnSelectflg = false;
    if (cs.PtCount > 0 && (lineLike(cs.Kind) || cs.Kind == dtDot)) {
        bool keep = true;
        if (!(lineLike(cs.Kind) && cs.PtCount == 1))
            keep = prompter_.askYesNo(Msg(27, language())) == Answer::Yes;
        if (keep) {
            DrawCur(0);
            if (lineLike(cs.Kind)) {
                sendKey(VK_BACK);
            } else {
                CurPt = cs.Pts[cs.PtCount - 1];
                cs.PtCount -= 1;
                sendKey(VK_RETURN, ssShift);
            }
            sendKey(VK_RETURN, ssShift);
            return true;
        }
    }
    if (cs.Kind != dtNon && cs.PtCount > 0) {
        CurPt = cs.Pts[0];
        painter().SaiByouga();
    }
    initShape(cs);
    EnableSet();
    clearLabel3();
    return false;
}
