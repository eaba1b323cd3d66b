#include "model/figure.h"

#include <algorithm>
#include <new>

namespace {

void disposeEntries(ShapeList& list) {
    list.rewind();
    for (int i = 0; i < list.count(); ++i)
        disposeChain(list.takeNext());
}

} // namespace

Figure::Figure() : shapes(std::make_unique<ShapeList>()), deleted(std::make_unique<ShapeList>()) {}

Figure::~Figure() {
    disposeEntries(*shapes);
    disposeEntries(*deleted);
}

void Figure::reportOverflow() {
    if (overflowMessage) overflowMessage();
}

void Figure::setShapePoint(int i, int k, int x, int y) {
    Shape* s = shapeAt(i);
    if (s != nullptr && k >= 1 && k <= PointsPerShape) s->points[k - 1] = {x, y};
}

bool Figure::insertCopy(int n, const Shape& cs) {
    Shape* record = nullptr;
    try {
        record = new Shape(cs);
    } catch (const std::bad_alloc&) {
        reportOverflow();
        return false;
    }
    if (!shapes->insert(record, n)) {
        delete record; // its chain still belongs to cs
        reportOverflow();
        return false;
    }
    ++shapeCount;
    recomputeExtents(n);
    return true;
}

Figure::Entered Figure::enterDraft(int n, const Shape& cs) {
    if (reEdited == 0) return insertCopy(n, cs) ? Entered::Inserted : Entered::Failed;
    Shape* target = shapeAt(reEdited);
    if (target == nullptr) { // a stale number: enter the shape as a new one
        reEdited = 0;
        return insertCopy(n, cs) ? Entered::Inserted : Entered::Failed;
    }
    copyShape(*target, cs);
    recomputeExtents(reEdited);
    selection.clear();
    selection.insert(reEdited);
    current = reEdited;
    reEdited = 0;
    return Entered::ReEdited;
}

void Figure::discardShape(int i) {
    if (i < 1 || i > shapeCount) return;
    disposeChain(shapes->item(i));
    shapes->remove(i);
    --shapeCount;
}

bool Figure::moveLastTo(ShapeList& from, int& fromCount, int index, ShapeList& to, int& toCount,
                        int toIndex) {
    Shape* shape = from.item(index);
    if (shape == nullptr || !to.insert(shape, toIndex)) return false;
    from.remove(index);
    --fromCount;
    ++toCount;
    return true;
}

bool Figure::deleteLastShape() {
    if (shapeCount == 0) return false;
    if (!moveLastTo(*shapes, shapeCount, shapeCount, *deleted, deletedCount, deletedCount + 1)) {
        reportOverflow();
        return false;
    }
    return true;
}

void Figure::freeAllShapes() {
    disposeEntries(*shapes);
    disposeEntries(*deleted);
    shapes = std::make_unique<ShapeList>();
    deleted = std::make_unique<ShapeList>();
    shapeCount = deletedCount = 0;
}

void Figure::deleteSelected() {
    for (int j = std::min(shapeCount, ShapeSet::Limit); j >= 1; --j)
        if (selection.contains(j) &&
            !moveLastTo(*shapes, shapeCount, j, *deleted, deletedCount, deletedCount + 1)) {
            reportOverflow();
            break;
        }
    current = std::min(current, shapeCount);
}

void Figure::clearAll() {
    while (shapeCount > 0)
        if (!moveLastTo(*shapes, shapeCount, 1, *deleted, deletedCount, deletedCount + 1)) {
            reportOverflow();
            return;
        }
    current = 0;
}

bool Figure::reviveLast() {
    if (deletedCount == 0) return false;
    const int at = std::clamp(current, 1, shapeCount + 1);
    if (!moveLastTo(*deleted, deletedCount, deletedCount, *shapes, shapeCount, at)) {
        reportOverflow();
        return false;
    }
    return true;
}

int Figure::packShapes(const ShapeSet& set) {
    int f = 0;
    for (int i = 1; i <= std::min(shapeCount, ShapeSet::Limit) && f == 0; ++i)
        if (set.contains(i)) f = i;
    if (f == 0) return 0;
    Shape* head = shapeAt(f);
    Shape* tail = head;
    while (tail->next != nullptr)
        tail = tail->next;
    int taken = 0;
    const int last = shapeCount;
    for (int g = f + 1; g <= std::min(last, ShapeSet::Limit); ++g) {
        if (!set.contains(g)) continue;
        Shape* entry = shapeAt(g - taken);
        tail->next = entry;
        shapes->remove(g - taken);
        ++taken;
        // The head covers the joined shape until the extents are next recomputed.
        head->areaMin = {std::min(head->areaMin.x, entry->areaMin.x),
                         std::min(head->areaMin.y, entry->areaMin.y)};
        head->areaMax = {std::max(head->areaMax.x, entry->areaMax.x),
                         std::max(head->areaMax.y, entry->areaMax.y)};
        while (tail->next != nullptr)
            tail = tail->next;
    }
    shapeCount -= taken;
    selection.clear();
    selection.insert(f);
    updateSelectionArea();
    return f;
}

void Figure::recomputeExtents(int n) {
    if (n < 0) {
        chainExtents(&draft, extents);
    } else if (n > 0) {
        chainExtents(shapeAt(n), extents);
    } else {
        shapes->rewind();
        for (int i = 1; i <= shapeCount; ++i)
            chainExtents(shapes->takeNext(), extents);
    }
}

void Figure::areaOfSet(const ShapeSet& set, Point& min, Point& max) {
    min = {30000, 30000};
    max = {0, 0};
    for (int i = 1; i <= std::min(shapeCount, ShapeSet::Limit); ++i) {
        if (!set.contains(i)) continue;
        for (const Shape* s = shapeAt(i); s != nullptr; s = s->next) {
            min = {std::min(min.x, s->areaMin.x), std::min(min.y, s->areaMin.y)};
            max = {std::max(max.x, s->areaMax.x), std::max(max.y, s->areaMax.y)};
        }
    }
}

void Figure::entryArea(int n, Point& min, Point& max) {
    if (n <= 0) {
        min = max = {0, 0};
        return;
    }
    ShapeSet one;
    one.insert(n);
    areaOfSet(one, min, max);
}

ShapeSet Figure::shapesMeeting(Point a1, Point a2) {
    const int b = 3 * extents.unitsPerPixel;
    ShapeSet found;
    for (int i = 1; i <= std::min(shapeCount, ShapeSet::Limit); ++i) {
        Point lo, hi;
        entryArea(i, lo, hi);
        // 64-bit sums: rectangles may lie at the edge of the coordinate range.
        if (hi.x >= int64_t{a1.x} - b && int64_t{a2.x} + b >= lo.x && hi.y >= int64_t{a1.y} - b &&
            int64_t{a2.y} + b >= lo.y)
            found.insert(i);
    }
    return found;
}
