#include "model/figure_snapshot.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

// The fields a document keeps: the points up to the point count (at most 100); the slots
// after them are the window's scratch (the cursor lands there while drawing). The extents
// are left out: they follow from the other fields and the window's scale, so a change of
// magnification must not count as a change.
bool sameRecord(const Shape& a, const Shape& b) {
    const auto used = std::clamp<std::ptrdiff_t>(a.pointCount, 0, PointsPerShape);
    return a.kind == b.kind && a.pointCount == b.pointCount && a.penWidth == b.penWidth &&
           a.penType == b.penType && a.paint == b.paint && a.foreColor == b.foreColor &&
           a.backColor == b.backColor &&
           std::equal(a.points.begin(), a.points.begin() + used, b.points.begin()) &&
           a.text == b.text && a.foreColorName == b.foreColorName &&
           a.backColorName == b.backColorName;
}

bool sameChain(const Shape* head, const ShapeChain& chain) {
    const Shape* s = head;
    for (const Shape& r : chain.records) {
        if (s == nullptr || !sameRecord(*s, r)) return false;
        s = s->next;
    }
    return s == nullptr;
}

SharedChain copyChain(const Shape* head) {
    auto chain = std::make_shared<ShapeChain>();
    for (const Shape* s = head; s != nullptr; s = s->next) {
        chain->records.push_back(*s);
        chain->records.back().next = nullptr;
    }
    return chain;
}

// A cheap key of a chain's head record, to find a moved chain among the previous ones.
size_t headKey(const Shape& s) {
    size_t h = s.kind;
    auto mix = [&h](int64_t v) { h = (h ^ static_cast<size_t>(v)) * 0x100000001b3ULL; };
    mix(s.pointCount);
    mix(s.points[0].x);
    mix(s.points[0].y);
    mix(s.points[1].x);
    mix(s.points[1].y);
    mix(static_cast<int64_t>(s.text.size()));
    return h;
}

// The previous snapshot's chains by their head key, built only when a chain is not found at
// the expected place (a shape moved between the lists or across the list).
class PreviousChains {
  public:
    explicit PreviousChains(const FigureSnapshot& previous) : previous_(previous) {}

    // Finds a chain of the previous snapshot equal to head's chain.
    const SharedChain* find(const Shape* head) {
        if (!built_) build();
        auto [first, last] = byKey_.equal_range(headKey(*head));
        for (auto it = first; it != last; ++it)
            if (sameChain(head, **it->second)) return it->second;
        return nullptr;
    }

  private:
    void build() {
        built_ = true;
        for (const auto* list : {&previous_.entries, &previous_.deleted})
            for (const SharedChain& c : *list)
                if (!c->records.empty()) byKey_.emplace(headKey(c->records.front()), &c);
    }

    const FigureSnapshot& previous_;
    bool built_ = false;
    std::unordered_multimap<size_t, const SharedChain*> byKey_;
};

// Snapshots of the chains of one list. Walks the previous list alongside: a chain is
// first looked for where the last found one leads (so an insertion or removal costs one
// search), then among every previous chain.
std::vector<SharedChain> snapshotList(const ShapeList& list, const std::vector<SharedChain>* same,
                                      PreviousChains* previous) {
    std::vector<SharedChain> out;
    out.reserve(static_cast<size_t>(list.count()));
    std::ptrdiff_t expected = 0;
    for (const Shape* head : list) {
        const SharedChain* found = nullptr;
        if (same != nullptr && expected < static_cast<std::ptrdiff_t>(same->size()) &&
            sameChain(head, *(*same)[static_cast<size_t>(expected)]))
            found = &(*same)[static_cast<size_t>(expected)];
        else if (previous != nullptr)
            found = previous->find(head);
        if (found != nullptr) {
            out.push_back(*found);
            if (same != nullptr && found >= same->data() && found < same->data() + same->size())
                expected = found - same->data();
        } else {
            out.push_back(copyChain(head));
        }
        ++expected;
    }
    return out;
}

void restoreList(ShapeList& list, const std::vector<SharedChain>& chains) {
    for (const SharedChain& chain : chains) {
        Shape* head = nullptr;
        Shape** link = &head;
        for (const Shape& r : chain->records) {
            *link = new Shape(r);
            link = &(*link)->next;
        }
        if (head == nullptr) head = new Shape(); // a chain is never empty; keep the count right
        list.insert(head, list.count() + 1);
    }
}

bool sameList(const ShapeList& list, const std::vector<SharedChain>& chains) {
    if (static_cast<size_t>(list.count()) != chains.size()) return false;
    size_t i = 0;
    for (const Shape* head : list)
        if (!sameChain(head, *chains[i++])) return false;
    return true;
}

bool sameChainLists(const std::vector<SharedChain>& a, const std::vector<SharedChain>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        const auto& ra = a[i]->records;
        const auto& rb = b[i]->records;
        if (ra.size() != rb.size()) return false;
        for (size_t k = 0; k < ra.size(); ++k)
            if (!sameRecord(ra[k], rb[k])) return false;
    }
    return true;
}

} // namespace

FigureSnapshot takeSnapshot(const Figure& figure, const FigureSnapshot* previous) {
    FigureSnapshot snapshot;
    std::optional<PreviousChains> chains;
    if (previous != nullptr) chains.emplace(*previous);
    PreviousChains* p = chains ? &*chains : nullptr;
    snapshot.entries = snapshotList(*figure.shapes, previous ? &previous->entries : nullptr, p);
    snapshot.deleted = snapshotList(*figure.deleted, previous ? &previous->deleted : nullptr, p);
    return snapshot;
}

bool sameAsSnapshot(const Figure& figure, const FigureSnapshot& snapshot) {
    return sameList(*figure.shapes, snapshot.entries) &&
           sameList(*figure.deleted, snapshot.deleted);
}

void restoreSnapshot(Figure& figure, const FigureSnapshot& snapshot) {
    figure.freeAllShapes();
    restoreList(*figure.shapes, snapshot.entries);
    restoreList(*figure.deleted, snapshot.deleted);
    figure.shapeCount = figure.shapes->count();
    figure.deletedCount = figure.deleted->count();
}

bool sameSnapshots(const FigureSnapshot& a, const FigureSnapshot& b) {
    return sameChainLists(a.entries, b.entries) && sameChainLists(a.deleted, b.deleted);
}
