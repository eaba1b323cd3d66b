// The image's mouse handlers: presses fix points and open the popups, moves steer the
// cursor or the rubber band, releases end an area selection; and the wheel.
#include "window/tform1.h"

#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>

namespace {

bool transformRunning(const TForm1& f) {
    return transformRuns(f.mode());
}

TPoint scaled(TPoint p, int seido) {
    return {p.X * seido, p.Y * seido};
}

} // namespace

void TForm1::FormMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const bool right = Button == TMouseButton::mbRight || (Shift & ssRight);
    TTShape& cs = figure.CShape;
    if (Popupflg && !right) {
        Popupflg = false;
        // This press only took the popup away.
        if (cs.Kind != dtNon || movesShapes(mode())) return;
    }
    CurMPt = {X, Y};
    KeyPreview = true;

    if (right) {
        if (transformRunning(*this)) {
            Popupflg = true;
            PopupMenu2->popup(QCursor::pos());
        } else if (showsSelection(mode())) {
            Popupflg = true;
            if (QAction* redit = popupItem(Menu::SelectionPopup, Command::ReEdit))
                redit->setEnabled(singleSelection());
            PopupMenu1->popup(QCursor::pos());
        } else if (cs.PtCount == 0) {
            CurPt = scaled(CurMPt, SEIDO);
            painter().SaiByouga();
            DrawCur(1);
            toGridClick();
        } else if (MouseModeflg) {
            Popupflg = true;
            PopupMenu3->popup(QCursor::pos());
        } else {
            MouseModeflg = true;
            keymodeflg = false;
        }
        return;
    }

    if (controls_.ComboBox2 && controls_.ComboBox2->hasFocus()) {
        controls_.ComboBox2->setEnabled(false);
        controls_.ComboBox2->setEnabled(true);
    }
    if (!showsSelection(mode())) {
        if (Button != TMouseButton::mbLeft) return;
        if (cs.Kind == dtNon) {
            if (!OnSelectflg) {
                oldCurMPt = CurMPt;
                OnSelectflg = true;
            }
        } else if (MouseModeflg) {
            // A click is Enter; Shift+click finishes the shape as Shift+Enter does.
            uint16_t key = VK_RETURN;
            FormKeyDown(key, static_cast<TShiftState>(Shift & ~ssLeft));
        }
    } else if (!transformRunning(*this) || figure.DelP == 0) {
        if (!OnSelectflg) {
            oldCurMPt = CurMPt;
            OnSelectflg = true;
        }
        label3set(figure.DelP, figure.DelNum);
    } else if (MouseModeflg) {
        uint16_t key = VK_RETURN;
        FormKeyDown(key, 0);
    } else {
        MouseModeflg = true;
        keymodeflg = false;
    }
}

void TForm1::toGridClick() {
    uint16_t key = VK_SPACE;
    FormKeyDown(key, ssShift);
    setMCur(CurPt.X, CurPt.Y);
    Popupflg = false;
}

void TForm1::FormMouseMove(TShiftState Shift, int X, int Y) {
    TTShape& cs = figure.CShape;
    if (transformRunning(*this)) {
        if (keymodeflg) return;
        DrawCur(2);
        oldCurPt = CurPt;
        painter().DrawFocusR();
        DelMoveBlue();
        MouseToCursor(Shift, X, Y);
        // Zoom and rotation steps come with the transforms; until then only a move follows.
        if (movesShapes(mode())) Movesub(true);
        return;
    }
    if (cs.Kind != dtNon) {
        if (!MouseModeflg || Drawingflg) return;
        DrawCur(2);
        if (cs.PtCount > 0) renderer().DrawShape(cs, dmDraw);
        MouseToCursor(Shift, X, Y);
        if (cs.PtCount > 0) renderer().DrawShape(cs, dmDraw);
        DrawCur(1);
        return;
    }
    if (OnSelectflg) {
        DrawRect(oldCurMPt, CurMPt);
        CurMPt = {X, Y};
        DrawRect(oldCurMPt, CurMPt);
    }
}

void TForm1::FormMouseUp(TMouseButton /*Button*/, TShiftState Shift, int X, int Y) {
    if (!OnSelectflg) {
        MouseModeflg = true;
        keymodeflg = false;
        return;
    }
    // The band on the image is the one last drawn, so it goes before CurMPt moves.
    DrawRect(oldCurMPt, CurMPt);
    CurMPt = {X, Y};
    if (oldCurMPt.X > CurMPt.X) std::swap(oldCurMPt.X, CurMPt.X);
    if (oldCurMPt.Y > CurMPt.Y) std::swap(oldCurMPt.Y, CurMPt.Y);
    const TSelect hit = figure.SimpleAreaSerch(scaled(oldCurMPt, SEIDO), scaled(CurMPt, SEIDO));

    TSelect chosen = hit;
    const TPoint p = scaled({X, Y}, SEIDO);
    if (!figure.ssel.empty() && figure.selA1.X <= p.X && p.X <= figure.selA2.X &&
        figure.selA1.Y <= p.Y && p.Y <= figure.selA2.Y && figure.SLn > 0) {
        // Clicking again where shapes overlap steps to the next one hit, in list order.
        const int start = figure.DelP;
        int next = start;
        for (int step = 0; step < figure.SLn; ++step) {
            next = next >= figure.SLn ? 1 : next + 1;
            if (hit.contains(next) || next == start) break;
        }
        figure.DelP = next;
        chosen.clear();
        chosen.insert(next);
    }
    selectset(chosen, withShift(Shift));
    figure.UpdateSelArea();
}

void TForm1::ScrollBox1MouseWheel(TShiftState Shift, int WheelDelta) {
    QScrollBar* bar =
        withShift(Shift) ? ScrollBox1->horizontalScrollBar() : ScrollBox1->verticalScrollBar();
    bar->setValue(bar->value() - WheelDelta / SEIDO);
}

void TForm1::MouseToCursor(TShiftState Shift, int X, int Y) {
    const TPoint m = scaled({X, Y}, SEIDO);
    if (!(Shift & ssCtrl)) {
        CurPt = m;
        return;
    }
    CurPt = SnapMouseToNearest(figure, m, seigyo, seigyon, NearestGridPoint(m, Offset, SEIDO));
}

void TForm1::DrawRect(TPoint A1, TPoint A2) {
    IM.setPenStyle(psDot);
    IM.setPenColor(0);
    IM.setPenMode(PenMode::NotXor);
    IM.setPenWidth(1);
    IM.setBrushClear();
    IM.rectangle(A1.X, A1.Y, A2.X, A2.Y);
    IM.setPenStyle(psSolid);
    IM.setPenMode(PenMode::Copy);
}
