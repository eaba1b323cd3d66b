// The shape backup: copies of the selected shapes taken when a cancellable command begins,
// put back when it is cancelled and freed when it ends.
#include "window/tform1.h"

#include <new>

namespace {

void freeChain(TTShape* s) {
    DisposeChain(s);
}

} // namespace

void TForm1::CopyShapeDeep(TTShape& dst, const TTShape& src) {
    CopyShape(dst, src);
    dst.Next = nullptr;
    TTShape* tail = &dst;
    for (const TTShape* s = src.Next; s != nullptr; s = s->Next) {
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

bool TForm1::BackupStart() {
    BackupFree();
    try {
        backup_.reserve(figure.SLn);
        for (int i = 0; i < figure.SLn; ++i)
            backup_.emplace_back(new TTShape(), freeChain);
    } catch (const std::bad_alloc&) {
        BackupFree();
        return false;
    }
    backupAlive_ = true;
    return true;
}

void TForm1::BackupSave(const TSelect& set) {
    const int n = std::min<int>(figure.SLn, static_cast<int>(backup_.size()));
    for (int i = 1; i <= n; ++i) {
        TTShape& entry = *backup_[i - 1];
        DisposeChain(entry.Next);
        entry.Next = nullptr;
        if (set.contains(i)) CopyShapeDeep(entry, *figure.GSList(i));
    }
}

void TForm1::BackupRestore(const TSelect& set) {
    const int n = std::min<int>(figure.SLn, static_cast<int>(backup_.size()));
    for (int i = 1; i <= std::min(n, TSelect::Limit); ++i) {
        if (!set.contains(i)) continue;
        TTShape& shape = *figure.GSList(i);
        DisposeChain(shape.Next);
        shape.Next = nullptr;
        CopyShapeDeep(shape, *backup_[i - 1]);
    }
}

void TForm1::BackupFree() {
    backup_.clear();
    backupAlive_ = false;
}
