// The shape backup of cancellable commands.
#include "editing/shape_backup.h"

#include <algorithm>
#include <new>

namespace {

void freeChain(TTShape* s) {
    DisposeChain(s);
}

} // namespace

void copyShapeDeep(TTShape& destination, const TTShape& source) {
    CopyShape(destination, source);
    destination.Next = nullptr;
    TTShape* tail = &destination;
    for (const TTShape* s = source.Next; s != nullptr; s = s->Next) {
        TTShape* copy = nullptr;
        try {
            copy = new TTShape(*s);
        } catch (const std::bad_alloc&) {
            return; // the copied chain ends here
        }
        copy->Next = nullptr;
        tail->Next = copy;
        tail = copy;
    }
}

bool ShapeBackup::start(const Figure& figure) {
    free();
    try {
        entries_.reserve(figure.SLn);
        for (int i = 0; i < figure.SLn; ++i)
            entries_.emplace_back(new TTShape(), freeChain);
    } catch (const std::bad_alloc&) {
        free();
        return false;
    }
    alive_ = true;
    return true;
}

void ShapeBackup::save(Figure& figure, const TSelect& set) {
    const int n = std::min<int>(figure.SLn, static_cast<int>(entries_.size()));
    for (int i = 1; i <= n; ++i) {
        TTShape& entry = *entries_[i - 1];
        DisposeChain(entry.Next);
        entry.Next = nullptr;
        if (set.contains(i)) copyShapeDeep(entry, *figure.GSList(i));
    }
}

void ShapeBackup::restore(Figure& figure, const TSelect& set) const {
    const int n = std::min<int>(figure.SLn, static_cast<int>(entries_.size()));
    for (int i = 1; i <= std::min(n, TSelect::Limit); ++i) {
        if (!set.contains(i)) continue;
        TTShape& shape = *figure.GSList(i);
        DisposeChain(shape.Next);
        shape.Next = nullptr;
        copyShapeDeep(shape, *entries_[i - 1]);
    }
}

void ShapeBackup::free() {
    entries_.clear();
    alive_ = false;
}
