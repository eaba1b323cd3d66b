// Unpacking entries and splitting a shape into its segments.
#include "model/packs.h"

#include <algorithm>
#include <new>
#include <vector>

int unpackEntry(Figure& figure, int i) {
    Shape* head = figure.shapeAt(i);
    // An entry without a chain returns 0 before anything is touched.
    if (head == nullptr || head->next == nullptr) return 0;
    int n = 0;
    for (Shape* member = head->next; member != nullptr;) {
        Shape* following = member->next;
        // The link is cut first so that each member enters the list alone, not with the rest of
        // the chain behind it.
        member->next = nullptr;
        // Every member goes in at i + 1 and pushes the earlier ones down. A chain A->B->C
        // therefore ends as entries i=A, i+1=C, i+2=B.
        if (!figure.shapes->insert(member, i + 1)) {
            // The list cannot grow: the rest stays packed behind the head.
            head->next = member;
            member->next = following;
            figure.shapeCount += n;
            figure.recomputeExtents(0);
            return n;
        }
        ++n;
        member = following;
    }
    head->next = nullptr;
    figure.shapeCount += n;
    figure.selection.clear();
    figure.recomputeExtents(0);
    for (int k = i; k <= i + n; ++k)
        figure.selection.insert(k);
    figure.updateSelectionArea();
    return n;
}

bool boxToSides(Shape& shape) {
    if (shape.kind != ShapeKind::Rectangle) return false;
    const Point a = shape.points[0];
    const Point b = shape.points[1];
    // Side k runs from corner k to corner k+1, and the last side wraps to corner 0. A box
    // (0,0)-(10,5) gives (0,0)-(0,5), (0,5)-(10,5), (10,5)-(10,0), (10,0)-(0,0).
    const Point corners[4] = {a, {a.x, b.y}, b, {b.x, a.y}};
    shape.kind = ShapeKind::Line;
    shape.pointCount = 8;
    for (int k = 0; k < 4; ++k) {
        shape.points[2 * k] = corners[k];
        shape.points[2 * k + 1] = corners[(k + 1) % 4];
    }
    return true;
}

bool splittable(const Shape& shape) {
    if (shape.next != nullptr) return false;
    switch (shape.kind) {
    case ShapeKind::Line:
    case ShapeKind::Dot:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
        return true;
    default:
        return false;
    }
}

bool splitShape(Figure& figure, int i, const Shape& colours) {
    Shape* shape = figure.shapeAt(i);
    if (shape == nullptr) return false;
    // Points per piece: one for dots, two for segments.
    const int m = shape->kind == ShapeKind::Dot ? 1 : 2;
    const int total = std::min<int>(shape->pointCount, PointsPerShape);
    // Every piece is made before the shape changes, so that running out of memory leaves it whole.
    std::vector<Shape*> pieces;
    try {
        // Pieces start after the first segment, and a trailing partial segment is dropped. A
        // five-point line gives one piece from points 2-3; point 4 is lost.
        for (int start = m; start + m <= total; start += m) {
            Shape* piece = new Shape;
            pieces.push_back(piece);
            piece->kind = shape->kind;
            piece->foreColor = colours.foreColor;
            piece->foreColorName = colours.foreColorName;
            piece->backColor = colours.backColor;
            piece->backColorName = colours.backColorName;
            piece->penWidth = shape->penWidth;
            piece->penType = shape->penType;
            piece->paint = shape->paint;
            piece->pointCount = m;
            for (int k = 0; k < m; ++k)
                piece->points[k] = shape->points[start + k];
        }
    } catch (const std::bad_alloc&) {
        for (Shape* piece : pieces)
            delete piece;
        if (figure.overflowMessage) figure.overflowMessage();
        return false;
    }
    // The minimum with m keeps a shape that has fewer points than one segment.
    shape->pointCount = std::min(shape->pointCount, m);
    Shape* tail = shape;
    for (Shape* piece : pieces) {
        tail->next = piece;
        tail = piece;
    }
    // If unpackEntry cannot grow the list, this one-entry selection is what remains.
    figure.selection.clear();
    figure.selection.insert(i);
    unpackEntry(figure, i);
    return true;
}
