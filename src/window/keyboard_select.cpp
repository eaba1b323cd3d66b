// The keyboard machine's selection state: walking the list, deleting and reviving,
// the attribute cycles, and starting a move, a copy (the core's) or a re-edit.
#include "window/tform1.h"

#include "window/msg_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

TSelect unite(const TSelect& a, const TSelect& b) {
    TSelect u = a;
    for (int i = 0; i <= TSelect::Limit; ++i)
        if (b.contains(i)) u.insert(i);
    return u;
}

TSelect only(int n) {
    TSelect s;
    s.insert(n);
    return s;
}

// Members of the selection; shape numbers start at 1.
bool someSelected(const TSelect& s) {
    return !s.empty() && !(s.size() == 1 && s.contains(0));
}

// A copy or a move takes the selected shapes as they are; a re-edit refuses these kinds.
bool reEditable(TDrawingTool kind) {
    return kind != dtMLine && kind != dtSPaint && kind != dtDiag;
}

} // namespace

void TForm1::cycleBox(AttributeBox box) {
    // The named items; the empty last one is only ever shown, never cycled to.
    const int item = (attributeItem(shared_.attributes, box) + 1) % CycledItems;
    setAttributeFromItem(shared_.attributes, box, item);
    frame_.showAttributes();
    applyAttribute(box);
}

void TForm1::keySelect(uint16_t key, TShiftState shift) {
    Figure& f = figure;
    switch (key) {
    case VK_ESCAPE:
        painter().DrawFocusR();
        changeMode(ModeEvent::LeaveSelection);
        f.ssel.clear();
        f.DelP = 0;
        painter().SaiByouga();
        DrawCur(0);
        clearLabel3();
        EnableSet();
        initShape(f.CShape);
        return;
    case VK_UP:
    case VK_DOWN:
        if (f.SLn >= 1) {
            painter().DrawFocusR();
            sselc = f.ssel;
            if (key == VK_UP)
                f.DelP = f.DelP < 2 ? f.SLn : f.DelP - 1;
            else
                f.DelP = f.DelP < f.SLn ? f.DelP + 1 : 1;
            f.ssel = only(f.DelP);
            f.UpdateSelArea();
            painter().Saibyouga3(unite(sselc, f.ssel));
            painter().DrawFocusR();
            CurPtset(*f.GSList(f.DelP));
            selectset(f.ssel);
        }
        break;
    case VK_INSERT:
        if (f.DelNum >= 1) {
            painter().DrawFocusR();
            if (f.DelP == 0) f.DelP = 1;
            const TSelect before = f.ssel;
            if (f.reviveLast()) {
                // The revived shape pushes every number from DelP on one up.
                sselc.clear();
                for (int i = 1; i <= TSelect::Limit; ++i)
                    if (before.contains(i)) sselc.insert(i >= f.DelP ? i + 1 : i);
                TpicModified = true;
            }
            f.CShape.PtCount = 0;
            f.CShape.Kind = dtNon;
            f.CShape.Next = nullptr;
            f.ssel = only(f.DelP);
            f.UpdateSelArea();
            painter().Saibyouga3(unite(f.ssel, sselc));
            painter().DrawFocusR();
        }
        break;
    case VK_DELETE:
        if (f.SLn >= 1) {
            painter().DrawFocusR();
            f.deleteSelected();
            f.ssel = only(f.DelP);
            f.UpdateSelArea();
            painter().SaiByouga();
            painter().DrawFocusR();
            TpicModified = true;
            f.CShape.PtCount = 0;
            f.CShape.Kind = dtNon;
            f.CShape.Next = nullptr;
        }
        break;
    case 'C':
    case 'M':
        if (someSelected(f.ssel) && f.DelP >= 1) {
            editor_.startMoveOrCopy(key == 'C');
            return;
        }
        break;
    case 'E':
        if (someSelected(f.ssel)) {
            reEdit();
            if (f.REditNum > 0 || !showsSelection(mode())) return;
        }
        break;
    case 'P':
        if (exactly(shift, ssCtrl)) cycleBox(AttributeBox::Paint);
        break;
    case 'T':
        if (exactly(shift, ssCtrl)) cycleBox(AttributeBox::LineType);
        break;
    case 'W':
        if (exactly(shift, ssCtrl)) cycleBox(AttributeBox::Width);
        break;
    case 'R':
    case 'Z':
        // Rotation and zoom previews are commands of their own, not yet in this editor.
        return;
    default:
        break;
    }
    label3set(f.DelP, f.DelNum);
}

void TForm1::showTransformHelp() {
    if (controls_.ESCButton) controls_.ESCButton->setChecked(true);
    for (QLabel* l :
         {controls_.Label1, controls_.Label2, controls_.LabelKyori, controls_.LabelKakudo})
        controls_.setVisible(l, false);
    controls_.setVisible(controls_.Label3, true);
    controls_.setText(controls_.Label3, Msg(MsgMoveHelp, language()));
    controls_.menu_on_off(Menu::File, false);
}

void TForm1::reEdit() {
    Figure& f = figure;
    DrawCur(0);
    cmcount = 0;
    int w = 0;
    for (int i = 1; i <= std::min(f.SLn, TSelect::Limit); ++i)
        if (f.ssel.contains(i)) {
            ++cmcount;
            if (w == 0) w = i;
        }
    if (cmcount != 1 || f.GSList(w)->Next != nullptr || !reEditable(f.GSList(w)->Kind)) {
        f.REditNum = 0;
        return;
    }
    f.REditNum = w;
    if (!BackupStart()) {
        f.REditNum = 0;
        return;
    }
    BackupSave(f.ssel);
    sendKey(VK_ESCAPE); // leaves the selection state; REditNum stays
    TTShape& target = *f.GSList(w);
    TTShape& cs = f.CShape;
    CopyShape(cs, target);
    cs.Next = nullptr;
    target.Kind = dtNon; // stays in the list, unseen, while its copy is edited
    switch (cs.Kind) {
    case dtLine:
    case dtRectangle:
    case dtCircle:
    case dtEllipse:
    case dtDot:
    case dtArrow:
    case dtSArrow:
    case dtSpline:
    case dtSpline2:
    case dtPolyline:
        cs.PtCount -= 1;
        painter().SaiByouga();
        break;
    case dtPolygon:
        // Drops the closing copy of the first vertex and the last vertex, which follows the
        // cursor; the polygon goes on as a shaded one.
        cs.PtCount -= 2;
        cs.Kind = dtDiag;
        painter().SaiByouga();
        break;
    case dtPolyn:
    case dtPoly5:
        cs.PtCount -= 2;
        PolyHen = cs.Pts[3].X;
        painter().SaiByouga();
        break;
    case dtStr:
        DrawCur(0);
        CurPt = cs.Pts[1];
        DrawCur(0);
        StrInput();
        return;
    case dtFunc: {
        cs.PtCount = 4;
        CurPt = cs.Pts[4];
        target.Kind = dtFunc;
        painter().SaiByouga();
        IM.setPenStyle(psDot);
        IM.setPenWidth(1);
        IM.setPenColor(0);
        IM.setBrushClear();
        const TPoint a = UnitToPixel(cs.Pts[0], SEIDO);
        const TPoint b = UnitToPixel(cs.Pts[1], SEIDO);
        IM.moveTo(a.X, a.Y);
        IM.lineTo(b.X, a.Y);
        IM.lineTo(b.X, b.Y);
        IM.lineTo(a.X, b.Y);
        IM.lineTo(a.X, a.Y);
        IM.setPenStyle(psSolid);
        target.Kind = dtNon;
        DrawCur(0);
        // y counted in units of pi is what Shift at the (0,1) point means.
        const bool piY = cs.Pts[8].X == 2 || cs.Pts[8].X == 3;
        sendKey(VK_RETURN, piY ? ssShift : 0);
        return;
    }
    default:
        break;
    }
    cs.PtCount = std::clamp(cs.PtCount, 0, PointsPerShape - 1);
    CurPt = cs.Pts[cs.PtCount];
    DrawCur(0);
    previewToggle();
    setMCur(CurPt.X, CurPt.Y);
}
