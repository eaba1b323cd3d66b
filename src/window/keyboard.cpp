// The keyboard machine's entry: the pre-filter every key passes, the choice of state,
// the cursor steps and snaps shared by the states, and the transform state.
#include "window/tform1.h"

#include "editing/cursor.h"
#include "model/snap_points.h"
#include "window/msg_table.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

namespace {

bool anyHasFocus(const FrameControls& c) {
    for (QComboBox* box : {c.ComboBox1, c.ComboBox2, c.ComboBox3})
        if (box && box->hasFocus()) return true;
    return false;
}

bool isArrow(uint16_t key) {
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

} // namespace

void TForm1::FormKeyDown(uint16_t& Key, TShiftState Shift) {
    if (Key == VK_SHIFT || Key == VK_CONTROL || (Shift & ssAlt)) return;
    if (anyHasFocus(controls_)) {
        const bool widthShown = controls_.ComboBox1 && controls_.ComboBox1->isVisible();
        if (Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_UP || Key == VK_DOWN || !widthShown) {
            // Disabling a box takes the focus from it; the user then types to the window.
            for (QComboBox* box : {controls_.ComboBox1, controls_.ComboBox2, controls_.ComboBox3})
                if (box) {
                    box->setEnabled(false);
                    box->setEnabled(true);
                }
        }
        if (Key != VK_ESCAPE) {
            Key = 0;
            return;
        }
    }
    const uint16_t key = Key;
    Key = 0;
    if (!machineTakesKey(key, Shift)) return;
    switch (keyStateFor(mode_)) {
    case KeyState::Transform:
        keyTransform(key, Shift);
        break;
    case KeyState::Select:
        keySelect(key, Shift);
        break;
    case KeyState::Draw:
        keyDraw(key, Shift);
        break;
    }
}

void TForm1::changeMode(ModeEvent event) {
    mode_ = nextMode(mode_, event);
    figure.DelFlg = showsSelection(mode_);
}

void TForm1::sendKey(uint16_t key, TShiftState shift) {
    FormKeyDown(key, shift);
}

bool TForm1::machineTakesKey(uint16_t key, TShiftState shift) const {
    return ::machineTakesKey(mode_, key, shift);
}

bool TForm1::CursorStep(uint16_t key, TShiftState shift, bool transformBounds) {
    const CursorBounds bounds{Offset, transformBounds ? IM.width() : IMWC,
                              transformBounds ? IM.height() : IMHC};
    const std::optional<TPoint> next = cursorStep(CurPt, key, shift, SEIDO, bounds);
    if (!next) return false;
    CurPt = *next;
    return true;
}

void TForm1::SnapToGrid() {
    CurPt = snapToGrid(CurPt, SEIDO, Offset);
}

void TForm1::SnapToNearestPoint() {
    CurPt = NearestSnapPoint(figure, CurPt, seigyo.data(), std::clamp(seigyon, 0, PointsPerShape));
}

// ---- Transform state: a move, copy, zoom or rotation preview runs.

void TForm1::applyTransformPreview() {
    if (movesShapes(mode_)) {
        Movesub(true);
        return;
    }
    // The zoom and rotation steps come with their commands; until then the preview is only
    // the cursor and the frame, put back as they were.
    DrawCur(0);
    painter().DrawFocusR();
}

void TForm1::keyTransform(uint16_t key, TShiftState shift) {
    const bool snap = key == VK_SPACE && (exactly(shift, ssShift) || exactly(shift, ssCtrl));
    if (key == VK_RETURN || key == VK_ESCAPE || isArrow(key) || snap) {
        painter().DrawFocusR();
        DrawCur(0);
        oldCurPt = CurPt;
        DelMoveBlue();
    }
    if (key == VK_RETURN) {
        BackupFree();
        figure.RecomputeExtents(0);
        figure.UpdateSelArea();
        changeMode(ModeEvent::EndTransform);
        label3set(figure.DelP, figure.DelNum);
        painter().SaiByouga();
        painter().DrawFocusR();
        figure.CShape.PtCount = 0;
        figure.CShape.Kind = dtNon;
        TpicModified = true;
        MouseModeflg = false;
        seigyon = 0;
        return;
    }
    if (key == VK_ESCAPE) {
        if (mode_ == EditorMode::Copy) {
            for (int i = 0; i < cmcount; ++i)
                figure.Del_SListN(figure.SLn);
            figure.DelP = figure.oldDelP;
            figure.ssel = sselc;
        } else {
            BackupRestore(figure.ssel);
        }
        BackupFree();
        figure.RecomputeExtents(0);
        label3set(figure.DelP, figure.DelNum);
        changeMode(ModeEvent::EndTransform);
        Popupflg = false;
        figure.UpdateSelArea();
        painter().SaiByouga();
        painter().DrawFocusR();
        figure.CShape.PtCount = 0;
        figure.CShape.Kind = dtNon;
        return;
    }
    if (snap) {
        if (exactly(shift, ssShift))
            SnapToGrid();
        else
            SnapToNearestPoint();
    } else if (isArrow(key)) {
        CursorStep(key, shift, true);
    } else {
        return;
    }
    keymodeflg = true;
    MouseModeflg = false;
    applyTransformPreview();
}
