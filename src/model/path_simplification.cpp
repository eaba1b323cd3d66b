#include "model/path_simplification.h"

#include <cstdint>

namespace {

// The one walk of removeCollinearPoints: keep(i) for the position of every point kept,
// in order. at(i) reads point i as it was given, so keep may overwrite positions up to i.
template <class At, class Keep> void walkKeptPoints(size_t count, At at, Keep keep) {
    if (count == 0) return;
    TPoint anchor = at(0);
    keep(0);
    for (size_t i = 1; i + 1 < count; ++i) {
        const TPoint middle = at(i);
        if (collinear(anchor, middle, at(i + 1))) continue;
        anchor = middle;
        keep(i);
    }
    if (count > 1) keep(count - 1);
}

bool unitStep(int64_t d) {
    return d == 1 || d == -1;
}

} // namespace

bool collinear(TPoint a, TPoint b, TPoint c) {
    return (int64_t{a.X} - b.X) * (int64_t{a.Y} - c.Y) ==
           (int64_t{a.Y} - b.Y) * (int64_t{a.X} - c.X);
}

size_t removeCollinearPoints(std::span<TPoint> points) {
    size_t kept = 0;
    walkKeptPoints(
        points.size(), [&](size_t i) { return points[i]; },
        [&](size_t i) { points[kept++] = points[i]; });
    return kept;
}

void removeCollinearPoints(TPArray& points) {
    points.resize(removeCollinearPoints(std::span<TPoint>(points)));
}

std::vector<size_t> keptPointPositions(std::span<const TPoint> points) {
    std::vector<size_t> kept;
    walkKeptPoints(
        points.size(), [&](size_t i) { return points[i]; }, [&](size_t i) { kept.push_back(i); });
    return kept;
}

void addPathPoint(TPArray& path, TPoint p) {
    const size_t c = path.size();
    if (c > 3 && collinear(p, path[c - 1], path[c - 2]))
        path[c - 1] = p;
    else
        path.push_back(p);
}

void simplifyPath(TPArray& path) {
    removeCollinearPoints(path);
    // The path is rewritten in place: path[0 .. i + 1] is done, path[next ..] still to
    // read. A jog at i becomes one point, and i is tested again with what follows it.
    if (path.size() < 4) return;
    size_t i = 0;
    size_t next = 2;
    while (next + 1 < path.size()) {
        const TPoint a = path[i], b = path[i + 1], c = path[next], d = path[next + 1];
        const bool equalSteps =
            int64_t{a.X} - b.X == int64_t{c.X} - d.X && int64_t{a.Y} - b.Y == int64_t{c.Y} - d.Y;
        if (equalSteps && unitStep(int64_t{b.X} - c.X) && unitStep(int64_t{b.Y} - c.Y)) {
            path[i + 1] = d;
            next += 2;
        } else {
            ++i;
            path[i + 1] = c;
            ++next;
        }
    }
    // The last point, when one is left over, follows unchanged.
    size_t done = i + 2;
    while (next < path.size())
        path[done++] = path[next++];
    path.resize(done);
}
