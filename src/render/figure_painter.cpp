/*
 * Draws a figure's shapes onto a Canvas, with optional grid dots, and redraws parts of it after
 * edits. A full redraw clears the image and lays the grid. It then skips shapes whose extents miss
 * the image area plus a pen margin and hands the rest to a ShapeRenderer. A partial redraw gathers
 * every shape whose chain box touches the changed ones, repeatedly, and draws them again in number
 * order without clearing. Exclusive-or marks are dropped on a full redraw, drawn again over a view
 * redraw, and forgotten where an area is whitened.
 */
#include "render/figure_painter.h"

#include "model/geometry.h"

#include <algorithm>
#include <vector>

namespace {

struct Box {
    Point min, max;
    // Both ends are inclusive, so boxes that share only an edge or a corner still meet.
    bool meets(const Box& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
};

// The box around a record and every record chained behind it, taken from their stored extents.
Box chainBox(const Shape* shape) {
    Box box{shape->areaMin, shape->areaMax};
    for (const Shape* s = shape->next; s != nullptr; s = s->next) {
        box.min = {std::min(box.min.x, s->areaMin.x), std::min(box.min.y, s->areaMin.y)};
        box.max = {std::max(box.max.x, s->areaMax.x), std::max(box.max.y, s->areaMax.y)};
    }
    return box;
}

Box normalized(Point a, Point b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// Grid dots every pitch pixels from (startX, startY) to (x2 + 1, y2 + 1), inside the image.
void gridDots(Canvas& image, int startX, int startY, int y2, int x2) {
    const QRect r = image.pictureRect();
    // Dots may lie one pixel past x2 and y2, but never past the image's last column or row.
    const int lastX = std::min(x2 + 1, r.right());
    const int lastY = std::min(y2 + 1, r.bottom());
    // Rows and columns before the image hold no pixel of it.
    const auto firstOnImage = [](int start, int first) {
        return start >= first ? start
                              : start + (first - start + GridPitchPixels - 1) / GridPitchPixels *
                                            GridPitchPixels;
    };
    startX = firstOnImage(startX, r.left());
    startY = firstOnImage(startY, r.top());
    for (int y = startY; y <= lastY; y += GridPitchPixels)
        for (int x = startX; x <= lastX; x += GridPitchPixels)
            image.setPixel(x, y, GridColor);
    // Whatever pen the caller had, later drawing starts from black, one pixel wide, solid and in
    // copy mode.
    image.setPenColor(0);
    image.setPenWidth(1);
    image.setPenStyle(PenType::Solid);
    image.setPenMode(PenMode::Copy);
}

} // namespace

// x1 and y1 are rounded to the pitch toward zero and never go below 0, so partial grids stay on
// the same lattice as a full one.
void drawGrid(Canvas& image, int x1, int y1, int y2, int x2) {
    gridDots(image, std::max(x1 / GridPitchPixels * GridPitchPixels, 0),
             std::max(y1 / GridPitchPixels * GridPitchPixels, 0), y2, x2);
}

// The resize gives a white image, which is then dotted all over.
void makeGridImage(Canvas& gridImage, int width, int height) {
    gridImage.resize(width, height);
    drawGrid(gridImage, 0, 0, height - 1, width - 1);
}

FigurePainter::FigurePainter(Figure& figure, Canvas& image, const DrawingSettings& settings,
                             const ViewState& view, PictureBackground background)
    : figure_(figure), image_(image), background_(background), settings_(settings), view_(view) {}

void FigurePainter::afterRedraw() {
    if (afterRedraw_) afterRedraw_();
}

// Returns false for a selected shape while a transform runs, so it is skipped. Otherwise mode is
// Selected when the view shows the selection, else Normal.
bool FigurePainter::modeFor(int number, DrawMode& mode) const {
    const bool selected = figure_.selection.contains(number);
    // the transform draws it in DrawMode::Moving
    if (selected && view_.transformRunning) return false;
    mode = selected && view_.showsSelection ? DrawMode::Selected : DrawMode::Normal;
    return true;
}

// This is the area in figure units that a shape must reach to be drawn: the image rectangle
// widened by twice the widest screen pen plus 16, then scaled. With a pen of 3, 10 units per pixel
// and an image spanning pixels 0 to 99, it runs from -220 to 1220.
ExtentsBox FigurePainter::imageArea() const {
    // The widest pen on both sides, and room for dots, arrow tips and italic strings.
    int pen = 1;
    for (PenWidth w : {PenWidth::VeryThick, PenWidth::Thick, PenWidth::Thin, PenWidth::VeryThin})
        pen = std::max(pen, screenPenWidth(w, view_.unitsPerPixel, settings_));
    const int margin = 2 * pen + 16;
    const QRect r = image_.pictureRect().adjusted(-margin, -margin, margin, margin);
    const int upp = view_.unitsPerPixel;
    return {{r.left() * upp, r.top() * upp}, {(r.right() + 1) * upp, (r.bottom() + 1) * upp}};
}

// A chain with any record of a kind outside the list is always drawn. Otherwise the whole chain's
// box must meet the area.
bool FigurePainter::meetsImage(const Shape* shape, const ExtentsBox& area) {
    // Only these kinds have extents that enclose what they draw but for the pen.
    const auto bounded = [](ShapeKind kind) {
        switch (kind) {
        case ShapeKind::Rectangle:
        case ShapeKind::Circle:
        case ShapeKind::Ellipse:
        case ShapeKind::Arrow:
        case ShapeKind::ArrowHead:
        case ShapeKind::Text:
        case ShapeKind::Spline:
        case ShapeKind::OldSpline:
        case ShapeKind::RegularPolygon:
        case ShapeKind::Line:
        case ShapeKind::Dot:
        case ShapeKind::Polygon:
        case ShapeKind::OldLine:
        case ShapeKind::Polyline:
            return true;
        default:
            return false;
        }
    };
    for (const Shape* s = shape; s != nullptr; s = s->next)
        if (!bounded(s->kind)) return true;
    return chainBox(shape).meets(Box{area.min, area.max});
}

// Solid mode draws black copy outlines with a clear brush and skips texts. Otherwise the grid goes
// down first when the background asks for it, then each shape in its mode.
void FigurePainter::drawFigure(bool solid) {
    image_.clear();
    if (solid) {
        image_.setPenColor(0);
        image_.setPenMode(PenMode::Copy);
        image_.setBrushClear();
    } else if (background_ == PictureBackground::Grid) {
        const QRect r = image_.pictureRect();
        // This finds the first multiple of the pitch at or after from, never below 0. With a pitch
        // of 10, -5 gives 0 and 23 gives 30.
        const auto first = [](int from) {
            return std::max(from + GridPitchPixels - 1, 0) / GridPitchPixels * GridPitchPixels;
        };
        for (int y = first(r.top()); y <= r.bottom(); y += GridPitchPixels)
            for (int x = first(r.left()); x <= r.right(); x += GridPitchPixels)
                image_.setPixel(x, y, GridColor);
    }
    ShapeRenderer renderer(image_, settings_, view_);
    const ExtentsBox area = imageArea();
    if (solid) {
        // Stripe fills read these outlines: strings would only get in the way.
        for (int i = 1; i <= figure_.shapeCount; ++i) {
            Shape* shape = figure_.shapeAt(i);
            if (!meetsImage(shape, area)) continue;
            for (Shape* s = shape; s != nullptr; s = s->next)
                if (s->kind != ShapeKind::Text)
                    renderer.drawHeadOrChain(*s, DrawMode::Solid, false, 1.0);
        }
    } else {
        for (int i = 1; i <= figure_.shapeCount; ++i) {
            DrawMode mode;
            Shape* shape = figure_.shapeAt(i);
            // Shapes are drawn in number order, after the grid.
            if (modeFor(i, mode) && meetsImage(shape, area)) renderer.drawShape(*shape, mode);
        }
    }
}

// Marks are dropped before the redraw, since clear wipes them from the pixels too.
void FigurePainter::redrawFigure(bool solid) {
    image_.clearMarks();
    drawFigure(solid);
    afterRedraw();
}

// Unlike redrawFigure, this keeps the marks and draws them again over the fresh image, and it runs
// no after-redraw callback.
void FigurePainter::redrawView() {
    drawFigure(false);
    image_.redrawMarks();
}

// Grows the set until it is stable: each round adds every shape whose chain box meets one added in
// the round before. If A meets B, B meets C and C is clear of A, then {A} grows to {A, B} and then
// to {A, B, C}. Shapes numbered past ShapeSet::Limit are never considered.
ShapeSet FigurePainter::overlapClosure(const ShapeSet& set) {
    const int last = std::min(figure_.shapeCount, ShapeSet::Limit);
    // Index 0 stays unused, since shape numbers start at 1.
    std::vector<Box> boxes(last + 1);
    for (int i = 1; i <= last; ++i)
        boxes[i] = chainBox(figure_.shapeAt(i));
    ShapeSet closed, previous;
    for (int i = 1; i <= last; ++i)
        if (set.contains(i)) closed.insert(i), previous.insert(i);
    while (!previous.empty()) {
        ShapeSet added;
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
        // Only the newly added shapes seed the next round; the loop ends when a round adds none.
        previous = added;
    }
    return closed;
}

// The closure is drawn over the image as it stands, without clearing first, in number order.
void FigurePainter::redrawOverlapping(const ShapeSet& set) {
    const ShapeSet closed = overlapClosure(set);
    ShapeRenderer renderer(image_, settings_, view_);
    const ExtentsBox area = imageArea();
    const int last = std::min(figure_.shapeCount, ShapeSet::Limit);
    for (int i = 1; i <= last; ++i) {
        DrawMode mode;
        if (closed.contains(i) && modeFor(i, mode) && meetsImage(figure_.shapeAt(i), area))
            renderer.drawShape(*figure_.shapeAt(i), mode);
    }
    afterRedraw();
}

// The area is whitened in pixels, widened by 2 at the top-left and by 3 at the exclusive
// bottom-right, so the last whitened pixel is p2 + 2. Marks wholly inside it go too, and the brush
// is left clear.
void FigurePainter::clearArea(Point a1, Point a2) {
    const Box area = normalized(a1, a2);
    const Point p1 = unitToPixel(area.min, view_.unitsPerPixel),
                p2 = unitToPixel(area.max, view_.unitsPerPixel);
    image_.setBrushColor(0xFFFFFF);
    image_.fillRect(p1.x - 2, p1.y - 2, p2.x + 3, p2.y + 3);
    image_.forgetMarksWithin(p1.x - 2, p1.y - 2, p2.x + 3, p2.y + 3);
    image_.setBrushClear();
    // The grid goes back only where the white went.
    drawGrid(p1.x - 2, p1.y - 2, p2.y + 1, p2.x + 1);
}

// Shapes are found by their head record's stored extents, then widened to everything overlapping
// them.
void FigurePainter::redrawArea(Point a1, Point a2) {
    const Box area = normalized(a1, a2);
    ShapeSet found;
    const int last = std::min(figure_.shapeCount, ShapeSet::Limit);
    for (int i = 1; i <= last; ++i) {
        const Shape* s = figure_.shapeAt(i);
        if (Box{s->areaMin, s->areaMax}.meets(area)) found.insert(i);
    }
    redrawOverlapping(found);
}

void FigurePainter::redrawSelectionArea() {
    // Two units beyond the selection's extents on every side.
    const Point a1 = moved(figure_.selectionMin, -2, -2), a2 = moved(figure_.selectionMax, 2, 2);
    clearArea(a1, a2);
    redrawArea(a1, a2);
}

void FigurePainter::toggleSelectionFrame() {
    if (figure_.current == 0 || figure_.selection.empty()) return;
    const int unitsPerPixel = view_.unitsPerPixel;
    // The frame's distance around the selection in figure units: none while a transform runs, 15
    // at 10 units per pixel, else 10.
    const int a = view_.transformRunning ? 0 : (unitsPerPixel == 10 ? 15 : 10);
    const Point lo = moved(figure_.selectionMin, -a, -a), hi = moved(figure_.selectionMax, a, a);
    ShapeSet single;
    single.insert(figure_.current);
    const Shape* current = figure_.shapeAt(figure_.current);
    // A lone selected text keeps the axis-aligned frame even while rotating.
    const bool turnedString =
        figure_.selection == single && current && current->kind == ShapeKind::Text;
    // While rotating, the frame is the box's four corners rotated about the zoom centre and drawn
    // as a silver exclusive-or polygon, so drawing it again removes it. Afterwards the pen goes
    // back to black in copy mode.
    if (view_.rotating && !turnedString) {
        Point corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        for (Point& p : corners)
            p = unitToPixel(rotatePoint(p, view_.zoomCenter, view_.rotationAngle), unitsPerPixel);
        image_.setPenColor(SilverColor);
        image_.setPenWidth(1);
        image_.setPenStyle(PenType::Solid);
        image_.setPenMode(PenMode::NotXor);
        image_.setBrushClear();
        image_.polygon(corners, 4);
        image_.setPenColor(0);
        image_.setPenMode(PenMode::Copy);
        return;
    }
    const Point p1 = unitToPixel(lo, unitsPerPixel), p2 = unitToPixel(hi, unitsPerPixel);
    // The +1 is needed because focusRect excludes the right and bottom edges, so p2 itself gets
    // framed.
    image_.focusRect(p1.x, p1.y, p2.x + 1, p2.y + 1);
}

void FigurePainter::drawGrid(int x1, int y1, int y2, int x2) {
    // Like the free drawGrid, but the start is held at the view's offset rather than at 0.
    gridDots(image_, std::max(x1 / GridPitchPixels * GridPitchPixels, view_.offset.x),
             std::max(y1 / GridPitchPixels * GridPitchPixels, view_.offset.y), y2, x2);
}

void FigurePainter::clearScratchImage() {
    // Does nothing without a scratch image. Otherwise it whitens the whole image and leaves its
    // brush clear.
    if (!scratchImage_) return;
    scratchImage_->setBrushColor(0xFFFFFF);
    scratchImage_->fillRect(0, 0, scratchImage_->width(), scratchImage_->height());
    scratchImage_->setBrushClear();
}
