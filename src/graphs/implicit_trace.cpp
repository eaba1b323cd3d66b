/*
 * Traces the curve F(x, y) = 0 inside the frame of a GraphContext. F is first evaluated on a
 * square coarse grid. Each grid edge whose end values differ in sign is walked one cell at a time,
 * and every sign change found there is pushed as a seed onto a bounded stack. A depth-first walk
 * then pops points, marks their cells in a sparse VisitedMap and evaluates a small ring around
 * each point; sign changes on the ring give the next points. The screen receives ring segments and
 * the document receives traced points, while the evaluator's shared budget and the caller's
 * variables run through both phases.
 */
#include "graphs/implicit_trace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double ImplicitEps = 1e-8;
// The screen map's size limit, in cells.
constexpr int ScreenMaxColumns = 40000;
constexpr int ScreenMaxRows = 20000;
// The document map only keeps the cell numbers within range.
constexpr int DocumentMaxCells = 1 << 24;

// Rounds the quotient towards minus infinity: a = -3, b = 5 gives q = 0 with remainder -3 and
// opposite signs, so the result is -1.
int floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return static_cast<int>(q);
}

// A failed evaluation has ok false and value 0.
struct Sample {
    double value = 0;
    bool ok = false;
};

// Puts the graph coordinates of a figure point into the caller's x and y and evaluates f, counting
// each call.
class Evaluator {
  public:
    Evaluator(const GraphContext& g, const std::string& f, ExpressionVariables& vars)
        : g_(g), f_(f), vars_(vars) {}
    // Past the budget every point fails to evaluate, which ends every chain.
    Sample at(Point p) {
        // Once exhausted it returns a failed sample without counting, so count never passes the
        // budget.
        if (exhausted()) return {};
        ++count;
        vars_.x = g_.graphX(p.x);
        vars_.y = g_.graphY(p.y);
        Sample s;
        int err = 0;
        evaluateExpression(f_, s.value, err, ImplicitEps, vars_);
        s.ok = err == 0 && std::isfinite(s.value);
        if (!s.ok) s.value = 0;
        return s;
    }

    bool exhausted() const { return count >= MaxGraphEvaluations; }

    size_t count = 0;

  private:
    const GraphContext& g_;
    const std::string& f_;
    ExpressionVariables& vars_;
};

} // namespace

// The size is computed in 64 bits and clamped: width 1000 with cell 10 gives 110 columns, ten of
// them margin.
VisitedMap::VisitedMap(int left, int top, int width, int height, int cell, int maxColumns,
                       int maxRows)
    : left_(left), top_(top), cell_(cell) {
    columns_ = static_cast<int>(std::clamp<int64_t>(int64_t(width) / cell + 10, 0, maxColumns));
    rows_ = static_cast<int>(std::clamp<int64_t>(int64_t(height) / cell + 10, 0, maxRows));
}

// Splits the row-major cell number into a row and a column, then into 64x64 blocks numbered row by
// row. With 110 columns there are 2 block columns, and cell 7000 (row 63, column 70) lands in
// block 1, bit 4038.
std::pair<uint64_t, size_t> VisitedMap::place(size_t cell) const {
    const size_t r = cell / static_cast<size_t>(columns_);
    const size_t c = cell % static_cast<size_t>(columns_);
    const uint64_t blockColumns = (static_cast<uint64_t>(columns_) + BlockSide - 1) / BlockSide;
    return {(r / BlockSide) * blockColumns + c / BlockSide,
            (r % BlockSide) * BlockSide + c % BlockSide};
}

// Uses find, so looking up a cell never creates a block; a missing block means nothing in it is
// marked.
bool VisitedMap::visited(size_t cell) const {
    const auto [block, bit] = place(cell);
    const auto found = blocks_.find(block);
    return found != blocks_.end() && found->second.test(bit);
}

void VisitedMap::mark(size_t cell) {
    const auto [block, bit] = place(cell);
    // operator[] creates an all-clear block the first time a cell in it is marked.
    blocks_[block].set(bit);
}

std::optional<size_t> VisitedMap::cellOf(Point p) const {
    // Floor division: a position left of or above the frame is outside the map.
    const int c = floorDiv(int64_t(p.x) - left_, cell_);
    const int r = floorDiv(int64_t(p.y) - top_, cell_);
    // The margin columns and rows count as inside, so points up to ten cells right of or below the
    // frame map to a cell.
    if (c < 0 || r < 0 || c >= columns_ || r >= rows_) return std::nullopt;
    return static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c);
}

// needed is extent / (MaxGridNodes - 1) rounded up. Extent 100000, cell 10 and spacing 50 give
// needed 498, which rounds up to 500, so 201 nodes fit.
int coarseSpacing(int spacing, int cell, int extent) {
    if (extent <= 0 || spacing <= 0) return std::max(spacing, cell);
    const int64_t needed = (int64_t(extent) + MaxGridNodes - 2) / (MaxGridNodes - 1);
    if (spacing >= needed) return spacing;
    return static_cast<int>((needed + cell - 1) / cell * cell);
}

size_t traceImplicit(const GraphContext& g, const std::string& f, const ImplicitOptions& options,
                     ExpressionVariables& vars, const ImplicitSinks& sinks) {
    const int width = g.right - g.left;
    const int height = g.bottom - g.top;
    // A frame with negative size or a non-positive unit traces nothing and reports no evaluations.
    if (width < 0 || height < 0 || options.unitsPerPixel <= 0) return 0;
    // d is both the cell size and the edge-walk step: one pixel on screen, one unit in the
    // document.
    const int d = options.screen ? options.unitsPerPixel : 1;
    int G;
    // On screen the step is raised past the next multiple of d, with 5 as the minimum: step 25
    // with d 10 gives 30.
    if (options.screen)
        G = g.step == 0 ? d : std::max((g.step / d + 1) * d, 5);
    else
        G = g.step == 0 ? 5 : std::max(g.step, 5);
    if (G <= 0) return 0;
    // r is the ring radius around each traced point.
    const int r = options.screen ? 10 : 1;
    const size_t capacity = options.screen ? ScreenStackCapacity : DocumentStackCapacity;

    VisitedMap map(g.left, g.top, width, height, d,
                   options.screen ? ScreenMaxColumns : DocumentMaxCells,
                   options.screen ? ScreenMaxRows : DocumentMaxCells);
    // The first node: the first multiple of d not left of (above) the frame edge.
    const int x0 = floorDiv(int64_t(g.left) + d - 1, d) * d;
    const int y0 = floorDiv(int64_t(g.top) + d - 1, d) * d;
    // Both axes use the larger spacing so the grid stays square.
    const int spacing =
        std::max(coarseSpacing(10 * G, d, g.right - x0), coarseSpacing(10 * G, d, g.bottom - y0));
    // Counts the nodes from x0 to the right edge; there are none when x0 lies past it.
    const int columns = g.right >= x0 ? (g.right - x0) / spacing + 1 : 0;
    const int rows = g.bottom >= y0 ? (g.bottom - y0) / spacing + 1 : 0;

    Evaluator eval(g, f, vars);
    std::vector<Sample> grid(static_cast<size_t>(columns) * rows);
    auto node = [&](int c, int rr) { return Point{x0 + c * spacing, y0 + rr * spacing}; };
    for (int rr = 0; rr < rows; ++rr)
        for (int c = 0; c < columns; ++c)
            grid[size_t(rr) * columns + c] = eval.at(node(c, rr));

    SeedStack stack(capacity);
    // Walks the edge from a in direction (dx, dy) one cell at a time, seeding at sign changes.
    auto searchEdge = [&](Point a, double fa, int dx, int dy) {
        Point prev = a;
        double prevValue = fa;
        // k * d <= spacing walks up to and including the next node. At a sign change, the point
        // with the smaller absolute value becomes the seed, with no parent.
        for (int k = 1; int64_t(k) * d <= spacing && !eval.exhausted(); ++k) {
            const Point p{a.x + dx * k * d, a.y + dy * k * d};
            const double v = eval.at(p).value; // an error counts as 0
            if (prevValue * v <= 0)
                stack.push({std::abs(v) < std::abs(prevValue) ? p : prev, std::nullopt});
            prev = p;
            prevValue = v;
        }
    };
    // The row edges are searched first, then the column edges; the budget is checked only in the
    // outer loops.
    for (int rr = 0; rr < rows && !eval.exhausted(); ++rr)
        for (int c = 0; c + 1 < columns; ++c) {
            const Sample& a = grid[size_t(rr) * columns + c];
            const Sample& b = grid[size_t(rr) * columns + c + 1];
            if (a.ok && b.ok && a.value * b.value <= 0) searchEdge(node(c, rr), a.value, 1, 0);
        }
    for (int c = 0; c < columns && !eval.exhausted(); ++c)
        for (int rr = 0; rr + 1 < rows; ++rr) {
            const Sample& a = grid[size_t(rr) * columns + c];
            const Sample& b = grid[size_t(rr + 1) * columns + c];
            if (a.ok && b.ok && a.value * b.value <= 0) searchEdge(node(c, rr), a.value, 0, 1);
        }

    // These are the eight neighbours at radius r, and the ninth entry repeats the first so the
    // last pair closes the ring.
    static constexpr int RingX[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1};
    static constexpr int RingY[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    auto inFrame = [&](Point p) {
        return p.x >= g.left && p.x <= g.right && p.y >= g.top && p.y <= g.bottom;
    };
    // Every pop either skips or marks a new cell, and pushes are bounded by the
    // capacity, so the walk ends after at most (cells + pushes) pops.
    while (!stack.empty()) {
        const SeedEntry e = stack.pop();
        const auto cell = map.cellOf(e.point);
        // Each cell is handled at most once, so a point whose cell is already marked, or lies off
        // the map, is skipped.
        if (!cell || map.visited(*cell)) continue;
        map.mark(*cell);
        // The document sink sees the points in pop order, each with the point that pushed it.
        if (!options.screen && sinks.point) sinks.point(e.point, e.parent);
        const Point P = e.point;
        bool havePrev = false;
        Sample prev;
        Point prevPoint{};
        for (int i = 0; i < 9; ++i) {
            const Point q{P.x + r * RingX[i], P.y + r * RingY[i]};
            const auto qCell = map.cellOf(q);
            // On screen, ring points in visited cells are not evaluated, which saves evaluations
            // on curves already traced.
            if (options.screen && qCell && map.visited(*qCell)) {
                havePrev = false; // not evaluated: breaks the chain
                continue;
            }
            const Sample s = eval.at(q);
            if (!s.ok) {
                havePrev = false;
                continue;
            }
            if (havePrev && prev.value * s.value <= 0) {
                // Of the two ring points around the change, the one nearer zero is taken, and a
                // tie goes to q.
                const bool later = std::abs(s.value) <= std::abs(prev.value);
                const Point cand = later ? q : prevPoint;
                const auto candCell = map.cellOf(cand);
                const bool isParent = e.parent && *e.parent == cand;
                bool dropped = false;
                // On screen a candidate off the map is dropped unless it is the point this one
                // came from.
                if (options.screen && !candCell && !isParent) dropped = true;
                if (!dropped) {
                    if (options.screen && sinks.segment) sinks.segment(P, cand);
                    // The segment is reported even when the candidate is not pushed, because it
                    // lies outside the frame, is already visited or meets a full stack.
                    if (candCell && !map.visited(*candCell) && inFrame(cand)) stack.push({cand, P});
                }
            }
            prev = s;
            prevPoint = q;
            havePrev = true;
        }
    }
    return eval.count;
}
