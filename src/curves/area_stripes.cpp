// Stripes over an area of a drawing's black-and-white raster: the area around a seed pixel is
// found by walking the stripes that pass through it and probing from them for the stripes
// beside them.
#include "curves/stripes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Pixel {
    int x = 0;
    int y = 0;
};

// A probe or a walk that would leave the raster: the area is not closed.
struct LeftRaster {};

class AreaWalk {
  public:
    AreaWalk(BitRaster& raster, int f, int g, int spacing, int unitsPerPixel)
        : raster_(raster), f_(f), g_(g), c_(spacing), e_(std::max(1, spacing / 6)),
          unitsPerPixel_(unitsPerPixel), step_{g, -f} {}

    // Seeds from the seed pixel, walks every stripe of the area and returns the segments.
    AreaStripes run(Pixel seed) {
        AreaStripes result;
        const Pixel seedDirections[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const Pixel& d : seedDirections) {
            Pixel found;
            if (probe(seed, d, found)) {
                push(found);
                break;
            }
        }
        if (pending_.empty()) return result; // no stripe near the seed

        size_t compactedSize = 0;
        while (!pending_.empty()) {
            const Pixel p = pending_.back();
            pending_.pop_back();
            if (raster_.black(p.x, p.y) || raster_.black(p.x, p.y - 1) ||
                raster_.black(p.x, p.y + 1))
                continue;
            bool painted = false;
            const Pixel forwardEnd = walk(p, step_, painted);
            const Pixel behind{p.x - step_.x, p.y - step_.y};
            const Pixel backEnd = walk(behind, {-step_.x, -step_.y}, painted);
            if (painted) result.segments.push_back({units(forwardEnd), units(backEnd)});
            // Pixels painted since they were found are dropped; doing it only when the list
            // has doubled keeps the work linear without changing which pixel comes next.
            if (pending_.size() > 2 * compactedSize + 1024) {
                std::erase_if(pending_, [this](Pixel q) { return raster_.black(q.x, q.y); });
                compactedSize = pending_.size();
            }
        }
        result.outcome = AreaStripesOutcome::Filled;
        return result;
    }

    size_t peakPending() const { return peakPending_; }

  private:
    bool onStripe(Pixel p) const {
        const int64_t v = int64_t{f_} * p.x + int64_t{g_} * p.y;
        return v % c_ == 0;
    }

    // Whether p may be entered by a step d: it is free and, for a diagonal step, the step
    // does not slip between two black pixels that touch at their corners.
    bool enterable(Pixel p, Pixel d) const {
        if (raster_.black(p.x, p.y)) return false;
        if (d.x == 0 || d.y == 0) return true;
        return !raster_.black(p.x - d.x, p.y) || !raster_.black(p.x, p.y - d.y);
    }

    // Looks at start and up to c + 1 further pixels in direction d, up to the first one that
    // may not be entered, for a pixel on a stripe.
    bool probe(Pixel start, Pixel d, Pixel& found) const {
        Pixel p = start;
        for (int i = 0; i <= c_ + 1; ++i) {
            if (!raster_.contains(p.x, p.y)) throw LeftRaster{};
            if (!enterable(p, d)) return false;
            if (onStripe(p)) {
                found = p;
                return true;
            }
            p = {p.x + d.x, p.y + d.y};
        }
        return false;
    }

    // From p, the stripes beside it in the eight directions. The two directions along the
    // stripe are left out: what they find is the stripe being walked, painted before any
    // found pixel is taken up again.
    void probeAround(Pixel p) {
        static constexpr Pixel directions[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1},
                                               {0, -1},  {0, 1},  {1, 0},  {-1, 0}};
        for (const Pixel& d : directions) {
            if ((d.x == step_.x && d.y == step_.y) || (d.x == -step_.x && d.y == -step_.y))
                continue;
            Pixel found;
            if (probe({p.x + d.x, p.y + d.y}, d, found)) push(found);
        }
    }

    // Walks from p in steps of d, painting, while the pixels may be entered; returns the first
    // pixel that may not, the segment's end.
    Pixel walk(Pixel p, Pixel d, bool& painted) {
        for (;;) {
            if (!raster_.contains(p.x, p.y)) throw LeftRaster{};
            if (!enterable(p, d)) return p;
            if (p.x % e_ == 0 && p.y % e_ == 0) probeAround(p);
            raster_.setBlack(p.x, p.y);
            painted = true;
            p = {p.x + d.x, p.y + d.y};
        }
    }

    void push(Pixel p) {
        pending_.push_back(p);
        peakPending_ = std::max(peakPending_, pending_.size());
    }

    Point units(Pixel p) const {
        return {saturate(int64_t{p.x} * unitsPerPixel_), saturate(int64_t{p.y} * unitsPerPixel_)};
    }

    BitRaster& raster_;
    const int f_;
    const int g_;
    const int c_;
    const int e_;
    const int unitsPerPixel_;
    const Pixel step_; // along the stripe
    std::vector<Pixel> pending_;
    size_t peakPending_ = 0;
};

} // namespace

AreaStripes areaStripes(BitRaster& raster, Point seed, Hatch pattern, int spacing,
                        int unitsPerPixel, AreaStripesLoad& load) {
    // A pixel (x, y) is on a stripe when f*x + g*y is a multiple of the spacing.
    int f = 0;
    int g = 0;
    int pixels = spacing;
    switch (pattern) {
    case Hatch::Rising:
        f = 1, g = 1;
        pixels = static_cast<int>(std::lround(std::sqrt(2.0) * spacing));
        break;
    case Hatch::Falling:
        f = -1, g = 1;
        pixels = static_cast<int>(std::lround(std::sqrt(2.0) * spacing));
        break;
    case Hatch::Horizontal:
        f = 0, g = 1;
        break;
    case Hatch::Vertical:
        f = 1, g = 0;
        break;
    default:
        return {};
    }
    if (spacing <= 0 || unitsPerPixel <= 0) return {};
    // Multiples of 3, so that the probing grid (a sixth of the spacing) divides evenly.
    pixels = (pixels + 2) / 3 * 3;

    const Pixel start{
        static_cast<int>(std::clamp<long long>(
            std::llround(static_cast<double>(seed.x) / unitsPerPixel), -1, raster.width())),
        static_cast<int>(std::clamp<long long>(
            std::llround(static_cast<double>(seed.y) / unitsPerPixel), -1, raster.height()))};
    AreaWalk walk(raster, f, g, pixels, unitsPerPixel);
    AreaStripes result;
    try {
        result = walk.run(start);
    } catch (const LeftRaster&) {
        result = {AreaStripesOutcome::OpenArea, {}};
    }
    load.peakPending = walk.peakPending();
    return result;
}

AreaStripes areaStripes(BitRaster& raster, Point seed, Hatch pattern, int spacing,
                        int unitsPerPixel) {
    AreaStripesLoad load;
    return areaStripes(raster, seed, pattern, spacing, unitsPerPixel, load);
}
