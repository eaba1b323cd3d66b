#include "model/path_simplification.h"

#include <cstdint>

namespace {

// The one walk of removeCollinearPoints: keep(i) for the position of every point kept,
// in order. at(i) reads point i as it was given, so keep may overwrite positions up to i.
template <class At, class Keep> void walkKeptPoints(size_t count, At at, Keep keep) {
    if (count == 0) return;
    Point anchor = at(0);
    keep(0);
    for (size_t i = 1; i + 1 < count; ++i) {
        const Point middle = at(i);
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

bool collinear(Point a, Point b, Point c) {
    return (int64_t{a.x} - b.x) * (int64_t{a.y} - c.y) ==
           (int64_t{a.y} - b.y) * (int64_t{a.x} - c.x);
}

size_t removeCollinearPoints(std::span<Point> points) {
    size_t kept = 0;
    walkKeptPoints(
        points.size(), [&](size_t i) { return points[i]; },
        [&](size_t i) { points[kept++] = points[i]; });
    return kept;
}

void removeCollinearPoints(PointList& points) {
    points.resize(removeCollinearPoints(std::span<Point>(points)));
}

std::vector<size_t> keptPointPositions(std::span<const Point> points) {
    std::vector<size_t> kept;
    walkKeptPoints(
        points.size(), [&](size_t i) { return points[i]; }, [&](size_t i) { kept.push_back(i); });
    return kept;
}

void addPathPoint(PointList& path, Point p) {
    const size_t c = path.size();
    if (c > 3 && collinear(p, path[c - 1], path[c - 2]))
        path[c - 1] = p;
    else
        path.push_back(p);
}

void simplifyPath(PointList& path) {
    removeCollinearPoints(path);
    // The path is rewritten in place: path[0 .. i + 1] is done, path[next ..] still to
    // read. A jog at i becomes one point, and i is tested again with what follows it.
    if (path.size() < 4) return;
    size_t i = 0;
    size_t next = 2;
    while (next + 1 < path.size()) {
        const Point a = path[i], b = path[i + 1], c = path[next], d = path[next + 1];
        const bool equalSteps =
            int64_t{a.x} - b.x == int64_t{c.x} - d.x && int64_t{a.y} - b.y == int64_t{c.y} - d.y;
        if (equalSteps && unitStep(int64_t{b.x} - c.x) && unitStep(int64_t{b.y} - c.y)) {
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
