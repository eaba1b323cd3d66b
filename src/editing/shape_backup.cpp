// The shape backup of cancellable commands.
#include "editing/shape_backup.h"

#include <algorithm>
#include <new>

namespace {

// The deleter of every backup entry: the entry's record goes to disposeChain as the head of its
// chain.
void freeChain(Shape* s) {
    disposeChain(s);
}

} // namespace

void copyShapeDeep(Shape& destination, const Shape& source) {
    copyShape(destination, source);
    destination.next = nullptr;
    Shape* tail = &destination;
    // Every chain member gets its own heap copy appended after the tail, so the copy never shares
    // members with the source.
    for (const Shape* s = source.next; s != nullptr; s = s->next) {
        Shape* copy = nullptr;
        try {
            copy = new Shape(*s);
        } catch (const std::bad_alloc&) {
            return; // the copied chain ends here
        }
        // The copied record still points into the source's chain, so it is cut off before linking.
        copy->next = nullptr;
        tail->next = copy;
        tail = copy;
    }
}

bool ShapeBackup::start(const Figure& figure) {
    free();
    try {
        // Any earlier backup was freed first; entry i-1 belongs to shape number i.
        entries_.reserve(figure.shapeCount);
        for (int i = 0; i < figure.shapeCount; ++i)
            entries_.emplace_back(new Shape(), freeChain);
    } catch (const std::bad_alloc&) {
        // A partial set of entries is never kept, so a failed start leaves alive() false.
        free();
        return false;
    }
    alive_ = true;
    return true;
}

void ShapeBackup::save(Figure& figure, const ShapeSet& set) {
    // Shapes added after start have no entry and are skipped.
    const int n = std::min<int>(figure.shapeCount, static_cast<int>(entries_.size()));
    for (int i = 1; i <= n; ++i) {
        Shape& entry = *entries_[i - 1];
        disposeChain(entry.next);
        entry.next = nullptr;
        // Every entry's chain was disposed above; only shapes in set get a new deep copy.
        if (set.contains(i)) copyShapeDeep(entry, *figure.shapeAt(i));
    }
}

void ShapeBackup::restore(Figure& figure, const ShapeSet& set) const {
    const int n = std::min<int>(figure.shapeCount, static_cast<int>(entries_.size()));
    // Shape numbers above ShapeSet::Limit are never restored, even when they were saved.
    for (int i = 1; i <= std::min(n, ShapeSet::Limit); ++i) {
        if (!set.contains(i)) continue;
        Shape& shape = *figure.shapeAt(i);
        disposeChain(shape.next);
        shape.next = nullptr;
        copyShapeDeep(shape, *entries_[i - 1]);
    }
}

void ShapeBackup::free() {
    entries_.clear();
    alive_ = false;
}
