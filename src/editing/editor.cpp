// The editor core: its mode changes, the cursor moves and the transform state of the
// keyboard machine.
#include "editing/editor.h"

#include "editing/cursor.h"
#include "model/snap_points.h"

#include <algorithm>

namespace {

bool isArrow(uint16_t key) {
    return key == VK_LEFT || key == VK_UP || key == VK_RIGHT || key == VK_DOWN;
}

// How many of a shape's points a move shifts: the slots after the last vertex of polygons
// and polylines repeat a vertex; the codes of regular polygons, strings and graphs stay.
int movedPoints(const TTShape& s) {
    switch (s.Kind) {
    case dtPolygon:
    case dtPolyline:
        return PointsPerShape;
    case dtPolyn:
        return s.PtCount - 1;
    case dtStr:
        return 2;
    case dtFunc:
        return 7;
    default:
        return s.PtCount;
    }
}

} // namespace

void Editor::changeMode(ModeEvent event) {
    mode_ = nextMode(mode_, event);
    figure.DelFlg = showsSelection(mode_);
}

bool Editor::cursorStep(uint16_t key, TShiftState shift, bool transformBounds) {
    const TPoint image = view_.imagePixels();
    const CursorBounds bounds{Offset, transformBounds ? image.X : IMWC,
                              transformBounds ? image.Y : IMHC};
    const std::optional<TPoint> next = ::cursorStep(CurPt, key, shift, SEIDO, bounds);
    if (!next) return false;
    CurPt = *next;
    return true;
}

void Editor::snapCursorToGrid() {
    CurPt = snapToGrid(CurPt, SEIDO, Offset);
}

void Editor::snapCursorToNearestPoint() {
    CurPt = NearestSnapPoint(figure, CurPt, seigyo.data(), std::clamp(seigyon, 0, PointsPerShape));
}

bool Editor::singleSelection() const {
    return figure.ssel.size() == 1 && figure.ssel.contains(figure.DelP);
}

void Editor::cursorToReferencePoint(const TTShape& shape) {
    if (singleSelection())
        CurPt = shape.Kind == dtStr ? shape.Pts[1] : shape.Pts[0];
    else
        CurPt = figure.selA1;
}

bool Editor::startMoveOrCopy(bool copy) {
    Figure& f = figure;
    view_.toggleSelectionFrame();
    cmcount = 0;
    int lowest = 0;
    const int last = std::min(f.SLn, TSelect::Limit);
    for (int i = 1; i <= last; ++i)
        if (f.ssel.contains(i)) {
            ++cmcount;
            if (lowest == 0) lowest = i;
        }
    if (lowest == 0) {
        view_.toggleSelectionFrame();
        return false;
    }
    cursorToReferencePoint(*f.GSList(lowest));
    oldoldCurPt = CurPt;
    if (copy) {
        sselc = f.ssel;
        f.ssel.clear();
        for (int i = 1; i <= last; ++i) {
            if (!sselc.contains(i)) continue;
            copyShapeDeep(f.CShape, *f.GSList(i));
            if (f.insCS(f.SLn + 1, f.CShape))
                f.ssel.insert(f.SLn);
            else
                DisposeChain(f.CShape.Next); // the list did not take it
            f.CShape.Next = nullptr;
        }
        f.oldDelP = f.DelP;
        f.DelP = f.SLn;
    } else {
        if (!backup.start(f)) {
            view_.toggleSelectionFrame();
            return false;
        }
        backup.save(f, f.ssel);
        sselc = f.ssel;
    }
    changeMode(copy ? ModeEvent::StartCopy : ModeEvent::StartMove);
    view_.movePointerTo(CurPt);
    frame_.transformStarted();

    f.UpdateSelArea();
    view_.clearArea(f.selA1, f.selA2);
    view_.redrawSelectionArea();
    view_.toggleMovePreview();
    view_.toggleSelectionFrame();
    view_.toggleCursor(0);
    return true;
}

void Editor::moveStep(bool preview) {
    Figure& f = figure;
    view_.toggleCursor(preview ? 1 : 0);
    const TPoint d{CurPt.X - oldCurPt.X, CurPt.Y - oldCurPt.Y};
    const auto shift = [d](TPoint& p) { p = {p.X + d.X, p.Y + d.Y}; };
    const int last = std::min(f.SLn, TSelect::Limit);
    for (int i = 1; i <= last; ++i) {
        if (!f.ssel.contains(i)) continue;
        for (TTShape* s = f.GSList(i); s != nullptr; s = s->Next) {
            for (int k = 0; k < std::clamp(movedPoints(*s), 0, PointsPerShape); ++k)
                shift(s->Pts[k]);
            shift(s->AreaMin);
            shift(s->AreaMax);
        }
    }
    shift(f.selA1);
    shift(f.selA2);
    view_.toggleMovePreview();
    view_.toggleSelectionFrame();
}

void Editor::applyTransformPreview() {
    if (movesShapes(mode_)) {
        moveStep(true);
        return;
    }
    // The zoom and rotation steps come with their commands; until then the preview is only
    // the cursor and the frame, put back as they were.
    view_.toggleCursor(0);
    view_.toggleSelectionFrame();
}

void Editor::keyTransform(uint16_t key, TShiftState shift) {
    Figure& f = figure;
    const bool snap = key == VK_SPACE && (exactly(shift, ssShift) || exactly(shift, ssCtrl));
    if (key == VK_RETURN || key == VK_ESCAPE || isArrow(key) || snap) {
        view_.toggleSelectionFrame();
        view_.toggleCursor(0);
        oldCurPt = CurPt;
        view_.eraseMovePreview();
    }
    if (key == VK_RETURN) {
        backup.free();
        f.RecomputeExtents(0);
        f.UpdateSelArea();
        changeMode(ModeEvent::EndTransform);
        frame_.showSelectionMessage(f.DelP, f.DelNum);
        view_.redrawFigure();
        view_.toggleSelectionFrame();
        f.CShape.PtCount = 0;
        f.CShape.Kind = dtNon;
        TpicModified = true;
        MouseModeflg = false;
        seigyon = 0;
        return;
    }
    if (key == VK_ESCAPE) {
        if (mode_ == EditorMode::Copy) {
            for (int i = 0; i < cmcount; ++i)
                f.Del_SListN(f.SLn);
            f.DelP = f.oldDelP;
            f.ssel = sselc;
        } else {
            backup.restore(f, f.ssel);
        }
        backup.free();
        f.RecomputeExtents(0);
        frame_.showSelectionMessage(f.DelP, f.DelNum);
        changeMode(ModeEvent::EndTransform);
        Popupflg = false;
        f.UpdateSelArea();
        view_.redrawFigure();
        view_.toggleSelectionFrame();
        f.CShape.PtCount = 0;
        f.CShape.Kind = dtNon;
        return;
    }
    if (snap) {
        if (exactly(shift, ssShift))
            snapCursorToGrid();
        else
            snapCursorToNearestPoint();
    } else if (isArrow(key)) {
        cursorStep(key, shift, true);
    } else {
        return;
    }
    keymodeflg = true;
    MouseModeflg = false;
    applyTransformPreview();
}
