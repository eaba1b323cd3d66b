#include "render/figure_painter.h"

#include "model/geometry.h"

#include <algorithm>
#include <vector>

namespace {

struct Box {
    TPoint min, max;
    bool meets(const Box& o) const {
        return min.X <= o.max.X && o.min.X <= max.X && min.Y <= o.max.Y && o.min.Y <= max.Y;
    }
};

Box chainBox(const TTShape* shape) {
    Box box{shape->AreaMin, shape->AreaMax};
    for (const TTShape* s = shape->Next; s != nullptr; s = s->Next) {
        box.min = {std::min(box.min.X, s->AreaMin.X), std::min(box.min.Y, s->AreaMin.Y)};
        box.max = {std::max(box.max.X, s->AreaMax.X), std::max(box.max.Y, s->AreaMax.Y)};
    }
    return box;
}

Box normalized(TPoint a, TPoint b) {
    return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
}

// Grid dots every pitch pixels from (startX, startY) to (x2 + 1, y2 + 1), inside the image.
void gridDots(Canvas& image, int startX, int startY, int y2, int x2) {
    const int lastX = std::min(x2 + 1, image.width() - 1);
    const int lastY = std::min(y2 + 1, image.height() - 1);
    for (int y = startY; y <= lastY; y += GridPitchPixels)
        for (int x = startX; x <= lastX; x += GridPitchPixels)
            image.setPixel(x, y, GridColor);
    image.setPenColor(0);
    image.setPenWidth(1);
    image.setPenStyle(psSolid);
    image.setPenMode(PenMode::Copy);
}

} // namespace

void DrawGrid(Canvas& image, int x1, int y1, int y2, int x2) {
    gridDots(image, std::max(x1 / GridPitchPixels * GridPitchPixels, 0),
             std::max(y1 / GridPitchPixels * GridPitchPixels, 0), y2, x2);
}

void MakeGridImage(Canvas& IM0, int width, int height) {
    IM0.resize(width, height);
    DrawGrid(IM0, 0, 0, height - 1, width - 1);
}

FigurePainter::FigurePainter(Figure& figure, Canvas& IM, const Canvas& IM0,
                             const DrawingSettings& settings, const ViewState& view)
    : figure_(figure), IM_(IM), IM0_(IM0), settings_(settings), view_(view) {}

void FigurePainter::enableSet() {
    if (enableSet_) enableSet_();
}

bool FigurePainter::modeFor(int number, TDrawMode& mode) const {
    const bool selected = figure_.ssel.contains(number);
    if (selected && view_.transformRunning) return false; // the transform draws it in dmMove
    mode = selected && figure_.DelFlg ? dmSelect : dmNormal;
    return true;
}

void FigurePainter::SaiByouga0(bool solid) {
    const int width = IM_.width(), height = IM_.height();
    const bool gridCovers = IM0_.width() >= width && IM0_.height() >= height;
    // The grid image replaces every pixel; clearing first would only cost time.
    if (solid || !gridCovers) {
        IM_.setPenColor(0xFFFFFF);
        IM_.setBrushColor(0xFFFFFF);
        IM_.fillRect(0, 0, width, height);
        IM_.setPenColor(0);
        IM_.setPenMode(PenMode::Copy);
        IM_.setBrushClear();
    }
    ShapeRenderer renderer(IM_, settings_, view_);
    if (solid) {
        // Stripe fills read these outlines: strings would only get in the way.
        for (int i = 1; i <= figure_.SLn; ++i)
            for (TTShape* s = figure_.GSList(i); s != nullptr; s = s->Next)
                if (s->Kind != dtStr) renderer.DrawShapeMM(*s, dmSolid, false, 1.0);
    } else {
        IM_.copyRect(0, 0, IM0_, 0, 0, width, height);
        for (int i = 1; i <= figure_.SLn; ++i) {
            TDrawMode mode;
            if (modeFor(i, mode)) renderer.DrawShape(*figure_.GSList(i), mode);
        }
    }
    enableSet();
}

TSelect FigurePainter::OverlapClosure(const TSelect& set) {
    const int last = std::min(figure_.SLn, TSelect::Limit);
    std::vector<Box> boxes(last + 1);
    for (int i = 1; i <= last; ++i)
        boxes[i] = chainBox(figure_.GSList(i));
    TSelect closed, previous;
    for (int i = 1; i <= last; ++i)
        if (set.contains(i)) closed.insert(i), previous.insert(i);
    while (!previous.empty()) {
        TSelect added;
        for (int j = 1; j <= last; ++j) {
            if (closed.contains(j)) continue;
            for (int k = 1; k <= last; ++k) {
                if (previous.contains(k) && boxes[j].meets(boxes[k])) {
                    added.insert(j);
                    break;
                }
            }
        }
        for (int j = 1; j <= last; ++j)
            if (added.contains(j)) closed.insert(j);
        previous = added;
    }
    return closed;
}

void FigurePainter::Saibyouga3(const TSelect& set) {
    const TSelect closed = OverlapClosure(set);
    ShapeRenderer renderer(IM_, settings_, view_);
    const int last = std::min(figure_.SLn, TSelect::Limit);
    for (int i = 1; i <= last; ++i) {
        TDrawMode mode;
        if (closed.contains(i) && modeFor(i, mode)) renderer.DrawShape(*figure_.GSList(i), mode);
    }
    enableSet();
}

void FigurePainter::AreaClear(TPoint A1, TPoint A2) {
    const Box area = normalized(A1, A2);
    const TPoint p1 = UnitToPixel(area.min, view_.seido), p2 = UnitToPixel(area.max, view_.seido);
    IM_.setBrushColor(0xFFFFFF);
    IM_.fillRect(p1.X - 2, p1.Y - 2, p2.X + 3, p2.Y + 3);
    IM_.setBrushClear();
    // The grid goes back only where the white went.
    DrawGrid(p1.X - 2, p1.Y - 2, p2.Y + 1, p2.X + 1);
}

void FigurePainter::AreaSaibyouga(TPoint A1, TPoint A2) {
    const Box area = normalized(A1, A2);
    TSelect found;
    const int last = std::min(figure_.SLn, TSelect::Limit);
    for (int i = 1; i <= last; ++i) {
        const TTShape* s = figure_.GSList(i);
        if (Box{s->AreaMin, s->AreaMax}.meets(area)) found.insert(i);
    }
    Saibyouga3(found);
}

void FigurePainter::selAreaSaibyouga() {
    const TPoint a1 = Moved(figure_.selA1, -2, -2), a2 = Moved(figure_.selA2, 2, 2);
    AreaClear(a1, a2);
    AreaSaibyouga(a1, a2);
}

void FigurePainter::DrawFocusR() {
    if (figure_.DelP == 0 || figure_.ssel.empty()) return;
    const int seido = view_.seido;
    const int a = view_.transformRunning ? 0 : (seido == 10 ? 15 : 10);
    const TPoint lo = Moved(figure_.selA1, -a, -a), hi = Moved(figure_.selA2, a, a);
    TSelect single;
    single.insert(figure_.DelP);
    const TTShape* current = figure_.GSList(figure_.DelP);
    const bool turnedString = figure_.ssel == single && current && current->Kind == dtStr;
    if (view_.rotating && !turnedString) {
        TPoint corners[4] = {lo, {hi.X, lo.Y}, hi, {lo.X, hi.Y}};
        for (TPoint& p : corners)
            p = UnitToPixel(RotatePoint(p, view_.ZoomCenter, view_.RotAngle), seido);
        IM_.setPenColor(SilverColor);
        IM_.setPenWidth(1);
        IM_.setPenStyle(psSolid);
        IM_.setPenMode(PenMode::NotXor);
        IM_.setBrushClear();
        IM_.polygon(corners, 4);
        IM_.setPenColor(0);
        IM_.setPenMode(PenMode::Copy);
        return;
    }
    const TPoint p1 = UnitToPixel(lo, seido), p2 = UnitToPixel(hi, seido);
    IM_.focusRect(p1.X, p1.Y, p2.X + 1, p2.Y + 1);
}

void FigurePainter::DrawGrid(int x1, int y1, int y2, int x2) {
    gridDots(IM_, std::max(x1 / GridPitchPixels * GridPitchPixels, view_.Offset.X),
             std::max(y1 / GridPitchPixels * GridPitchPixels, view_.Offset.Y), y2, x2);
}

void FigurePainter::IMtmpClear() {
    if (!IMtmp_) return;
    IMtmp_->setBrushColor(0xFFFFFF);
    IMtmp_->fillRect(0, 0, IMtmp_->width(), IMtmp_->height());
    IMtmp_->setBrushClear();
}
