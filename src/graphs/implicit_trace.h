// Tracing of implicit curves F(x, y) = 0: a coarse grid finds sign changes on its
// edges, each crossing seeds a depth-first walk along the curve on a small ring.
#pragma once

#include "graphs/eval_expr.h"
#include "graphs/graph_context.h"
#include "model/point.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// One bit per cell of the frame plus a margin of ten cells right and below. The bits are
// kept in blocks made when a cell in them is first marked, so the memory follows the
// traced curve, not the frame: a frame of millions of cells costs no more than a small one.
class VisitedMap {
  public:
    VisitedMap(int left, int top, int width, int height, int cell, int maxColumns, int maxRows);
    // The cell of a figure position; nullopt outside the map.
    std::optional<size_t> cellOf(Point p) const;
    bool visited(size_t cell) const;
    void mark(size_t cell);
    int columns() const { return columns_; }
    int rows() const { return rows_; }

  private:
    static constexpr int BlockSide = 64;
    using Block = std::bitset<BlockSide * BlockSide>;
    // The block of a cell and the cell's bit in it.
    std::pair<uint64_t, size_t> place(size_t cell) const;

    int left_, top_, cell_, columns_, rows_;
    std::unordered_map<uint64_t, Block> blocks_;
};

struct SeedEntry {
    Point point;
    std::optional<Point> parent; // seeds have none
};

// A stack that takes new entries only below its capacity; the rest are dropped.
class SeedStack {
  public:
    explicit SeedStack(size_t capacity) : capacity_(capacity) { entries_.reserve(capacity); }
    bool push(const SeedEntry& e) {
        if (entries_.size() >= capacity_) return false;
        entries_.push_back(e);
        return true;
    }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    SeedEntry pop() {
        SeedEntry e = entries_.back();
        entries_.pop_back();
        return e;
    }

  private:
    size_t capacity_;
    std::vector<SeedEntry> entries_;
};

inline constexpr size_t DocumentStackCapacity = 3990;
inline constexpr size_t ScreenStackCapacity = 2500;
// Grid nodes per row and per column; a larger frame widens the coarse spacing.
inline constexpr int MaxGridNodes = 202;

struct ImplicitOptions {
    bool screen = false;
    int unitsPerPixel = 1; // screen units per pixel
};

// The coarse spacing of the search grid for a frame extent, widened (in multiples of
// cell) so that at most MaxGridNodes nodes fit from first to last.
int coarseSpacing(int spacing, int cell, int extent);

// Document: calls point(p, parent) for every traced point in order (parent empty for seeds).
// Screen: calls segment(from, to) with the ring segments in figure units.
struct ImplicitSinks {
    std::function<void(Point point, std::optional<Point> parent)> point;
    std::function<void(Point from, Point to)> segment;
};

// Returns the number of evaluations it took.
size_t traceImplicit(const GraphContext& g, const std::string& f, const ImplicitOptions& options,
                     ExpressionVariables& vars, const ImplicitSinks& sinks);
