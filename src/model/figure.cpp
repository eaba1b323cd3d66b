#include "model/figure.h"

#include <algorithm>
#include <new>

namespace {

void disposeEntries(TList& list) {
    list.Rewind();
    for (int i = 0; i < list.Count(); ++i) DisposeChain(list.TakeNext());
}

} // namespace

Figure::Figure() : SList(std::make_unique<TList>()), DelList(std::make_unique<TList>()) {}

Figure::~Figure() {
    disposeEntries(*SList);
    disposeEntries(*DelList);
}

void Figure::reportOverflow() {
    if (overflowMessage) overflowMessage();
}

void Figure::SetSLP(int i, int k, int x, int y) {
    TTShape* s = GSList(i);
    if (s != nullptr && k >= 1 && k <= PointsPerShape) s->Pts[k - 1] = {x, y};
}

bool Figure::insCS(int n, const TTShape& cs) {
    TTShape* record = nullptr;
    try {
        record = new TTShape(cs);
    } catch (const std::bad_alloc&) {
        reportOverflow();
        return false;
    }
    if (!SList->Insert(record, n)) {
        delete record; // its chain still belongs to cs
        reportOverflow();
        return false;
    }
    ++SLn;
    RecomputeExtents(n);
    return true;
}

Figure::Entered Figure::insCS2(int n, const TTShape& cs) {
    if (REditNum == 0) return insCS(n, cs) ? Entered::Inserted : Entered::Failed;
    TTShape* target = GSList(REditNum);
    if (target == nullptr) { // a stale number: enter the shape as a new one
        REditNum = 0;
        return insCS(n, cs) ? Entered::Inserted : Entered::Failed;
    }
    CopyShape(*target, cs);
    RecomputeExtents(REditNum);
    ssel.clear();
    ssel.insert(REditNum);
    DelP = REditNum;
    REditNum = 0;
    DelFlg = true;
    return Entered::ReEdited;
}

void Figure::Del_SListN(int i) {
    if (i < 1 || i > SLn) return;
    DisposeChain(SList->GetItem(i));
    SList->Delete(i);
    --SLn;
}

bool Figure::moveLastTo(TList& from, int& fromCount, int index, TList& to, int& toCount,
                        int toIndex) {
    TTShape* shape = from.GetItem(index);
    if (shape == nullptr || !to.Insert(shape, toIndex)) return false;
    from.Delete(index);
    --fromCount;
    ++toCount;
    return true;
}

bool Figure::HitotsuModoru() {
    if (SLn == 0) return false;
    if (!moveLastTo(*SList, SLn, SLn, *DelList, DelNum, DelNum + 1)) {
        reportOverflow();
        return false;
    }
    return true;
}

void Figure::clear_slist_dellist() {
    disposeEntries(*SList);
    disposeEntries(*DelList);
    SList = std::make_unique<TList>();
    DelList = std::make_unique<TList>();
    SLn = DelNum = 0;
}

void Figure::deleteSelected() {
    for (int j = std::min(SLn, TSelect::Limit); j >= 1; --j)
        if (ssel.contains(j) && !moveLastTo(*SList, SLn, j, *DelList, DelNum, DelNum + 1)) {
            reportOverflow();
            break;
        }
    DelP = std::min(DelP, SLn);
}

void Figure::clearAll() {
    while (SLn > 0)
        if (!moveLastTo(*SList, SLn, 1, *DelList, DelNum, DelNum + 1)) {
            reportOverflow();
            return;
        }
    DelP = 0;
}

bool Figure::reviveLast() {
    if (DelNum == 0) return false;
    const int at = std::clamp(DelP, 1, SLn + 1);
    if (!moveLastTo(*DelList, DelNum, DelNum, *SList, SLn, at)) {
        reportOverflow();
        return false;
    }
    return true;
}

int Figure::PackShapes(const TSelect& set) {
    int f = 0;
    for (int i = 1; i <= std::min(SLn, TSelect::Limit) && f == 0; ++i)
        if (set.contains(i)) f = i;
    if (f == 0) return 0;
    TTShape* head = GSList(f);
    TTShape* tail = head;
    while (tail->Next != nullptr) tail = tail->Next;
    int taken = 0;
    const int last = SLn;
    for (int g = f + 1; g <= std::min(last, TSelect::Limit); ++g) {
        if (!set.contains(g)) continue;
        TTShape* entry = GSList(g - taken);
        tail->Next = entry;
        SList->Delete(g - taken);
        ++taken;
        // The head covers the joined shape until the extents are next recomputed.
        head->AreaMin = {std::min(head->AreaMin.X, entry->AreaMin.X),
                         std::min(head->AreaMin.Y, entry->AreaMin.Y)};
        head->AreaMax = {std::max(head->AreaMax.X, entry->AreaMax.X),
                         std::max(head->AreaMax.Y, entry->AreaMax.Y)};
        while (tail->Next != nullptr) tail = tail->Next;
    }
    SLn -= taken;
    ssel.clear();
    ssel.insert(f);
    UpdateSelArea();
    return f;
}

void Figure::RecomputeExtents(int n) {
    if (n < 0) {
        ChainExtents(&CShape, extents);
    } else if (n > 0) {
        ChainExtents(GSList(n), extents);
    } else {
        SList->Rewind();
        for (int i = 1; i <= SLn; ++i) ChainExtents(SList->TakeNext(), extents);
    }
}

void Figure::SetArea(const TSelect& set, TPoint& min, TPoint& max) {
    min = {30000, 30000};
    max = {0, 0};
    for (int i = 1; i <= std::min(SLn, TSelect::Limit); ++i) {
        if (!set.contains(i)) continue;
        for (const TTShape* s = GSList(i); s != nullptr; s = s->Next) {
            min = {std::min(min.X, s->AreaMin.X), std::min(min.Y, s->AreaMin.Y)};
            max = {std::max(max.X, s->AreaMax.X), std::max(max.Y, s->AreaMax.Y)};
        }
    }
}

void Figure::EntryArea(int n, TPoint& min, TPoint& max) {
    if (n <= 0) {
        min = max = {0, 0};
        return;
    }
    TSelect one;
    one.insert(n);
    SetArea(one, min, max);
}

TSelect Figure::SimpleAreaSerch(TPoint a1, TPoint a2) {
    const int b = 3 * extents.seido;
    TSelect found;
    for (int i = 1; i <= std::min(SLn, TSelect::Limit); ++i) {
        TPoint lo, hi;
        EntryArea(i, lo, hi);
        // 64-bit sums: rectangles may lie at the edge of the coordinate range.
        if (hi.X >= int64_t{a1.X} - b && int64_t{a2.X} + b >= lo.X && hi.Y >= int64_t{a1.Y} - b &&
            int64_t{a2.Y} + b >= lo.Y)
            found.insert(i);
    }
    return found;
}
