// Hatching stripes: exact stripes over a polygon's edges, and stripes that cover an area of a
// black-and-white raster found from a seed point.
#include "curves/stripes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Segments = std::vector<StripeSegment>;

std::string show(const Segments& segments) {
    std::string text;
    for (const StripeSegment& s : segments)
        text += "(" + std::to_string(s.from.x) + "," + std::to_string(s.from.y) + ")-(" +
                std::to_string(s.to.x) + "," + std::to_string(s.to.y) + ") ";
    return text;
}

// The polygon layout of a shape: the vertices, then the first vertex repeated.
ShapePoints polygonOf(const std::vector<Point>& vertices) {
    ShapePoints points;
    points.fill(vertices.front());
    std::copy(vertices.begin(), vertices.end(), points.begin());
    return points;
}

Segments stripesOf(const std::vector<Point>& vertices, Hatch pattern, int spacing,
                   int unitsPerPixel) {
    return polygonStripes(polygonOf(vertices), static_cast<int>(vertices.size()), pattern, spacing,
                          unitsPerPixel);
}

// Horizontal stripes from x0 to x1 at each of ys.
Segments horizontal(int x0, int x1, const std::vector<int>& ys) {
    Segments out;
    for (int y : ys)
        out.push_back({{x0, y}, {x1, y}});
    return out;
}

std::vector<int> every(int from, int to, int step) {
    std::vector<int> out;
    for (int v = from; v <= to; v += step)
        out.push_back(v);
    return out;
}

// --- polygon stripes ----------------------------------------------------------------------

const std::vector<Point> Square = {{100, 100}, {500, 100}, {500, 500}, {100, 500}};

TEST(PolygonStripes, SquareGetsHorizontalStripesEdgeToEdgeAtTheSpacingOfTheMagnification) {
    // Spacing 4 pixels: 40 units apart at 10 units per pixel, 8 at 2.
    EXPECT_EQ(stripesOf(Square, Hatch::Horizontal, 4, 10),
              horizontal(100, 500, every(120, 480, 40)));
    EXPECT_EQ(stripesOf(Square, Hatch::Horizontal, 4, 2), horizontal(100, 500, every(104, 496, 8)));
    // The sense of the vertices does not matter.
    const std::vector<Point> reversed(Square.rbegin(), Square.rend());
    EXPECT_EQ(stripesOf(reversed, Hatch::Horizontal, 4, 10),
              horizontal(100, 500, every(120, 480, 40)));
}

// The chord of the line p*x + q*y = level (figure units) through the square, if it has length.
bool chordOfSquare(int p, int q, double level, double& x0, double& y0, double& x1, double& y1) {
    std::vector<std::pair<double, double>> hits;
    for (double x : {100.0, 500.0})
        if (q != 0) {
            const double y = (level - p * x) / q;
            if (y >= 100 && y <= 500) hits.push_back({x, y});
        }
    for (double y : {100.0, 500.0})
        if (p != 0) {
            const double x = (level - q * y) / p;
            if (x >= 100 && x <= 500) hits.push_back({x, y});
        }
    if (hits.size() < 2) return false;
    std::sort(hits.begin(), hits.end());
    x0 = hits.front().first, y0 = hits.front().second;
    x1 = hits.back().first, y1 = hits.back().second;
    return std::hypot(x1 - x0, y1 - y0) > 1;
}

TEST(PolygonStripes, EveryPatternCoversASquareWithChordsOfItsDirectionAndSpacing) {
    struct Case {
        Hatch pattern;
        int p, q;        // the stripes' normal
        int dx, dy;      // their direction on the screen (y downwards)
        double distance; // pixels between neighbouring stripes
    };
    const Case cases[] = {
        {Hatch::SteepRising, 2, 1, 1, -2, 9 / std::sqrt(5.0)},
        {Hatch::SteepFalling, 2, -1, 1, 2, 9 / std::sqrt(5.0)},
        {Hatch::Rising, 1, 1, 1, -1, 6 / std::sqrt(2.0)},
        {Hatch::Falling, 1, -1, 1, 1, 6 / std::sqrt(2.0)},
        {Hatch::Horizontal, 0, 1, 1, 0, 4},
        {Hatch::Vertical, 1, 0, 0, 1, 4},
    };
    const int unitsPerPixel = 3; // no corner lies on a stripe
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pattern));
        const Segments got = stripesOf(Square, c.pattern, 4, unitsPerPixel);
        // The stripes are the lines p*x + q*y = k*r in pixels; every one that cuts the square
        // gets exactly its chord.
        const double r = c.distance * std::hypot(c.p, c.q) * unitsPerPixel;
        Segments expected;
        for (int k = -1000; k <= 1000; ++k) {
            double x0, y0, x1, y1;
            if (!chordOfSquare(c.p, c.q, k * r, x0, y0, x1, y1)) continue;
            expected.push_back(
                {{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0))},
                 {static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))}});
        }
        ASSERT_EQ(got.size(), expected.size()) << show(got);
        for (size_t i = 0; i < got.size(); ++i) {
            const StripeSegment& s = got[i];
            // Same chord, either way round.
            const bool forward = std::abs(s.from.x - expected[i].from.x) <= 1 &&
                                 std::abs(s.from.y - expected[i].from.y) <= 1 &&
                                 std::abs(s.to.x - expected[i].to.x) <= 1 &&
                                 std::abs(s.to.y - expected[i].to.y) <= 1;
            const bool backward = std::abs(s.from.x - expected[i].to.x) <= 1 &&
                                  std::abs(s.from.y - expected[i].to.y) <= 1 &&
                                  std::abs(s.to.x - expected[i].from.x) <= 1 &&
                                  std::abs(s.to.y - expected[i].from.y) <= 1;
            EXPECT_TRUE(forward || backward)
                << i << ": " << show({s}) << " vs " << show({expected[i]});
            // Its direction: the cross product with the expected direction vanishes.
            const long cross = long{s.to.x - s.from.x} * c.dy - long{s.to.y - s.from.y} * c.dx;
            EXPECT_LE(std::abs(cross) / std::hypot(c.dx, c.dy), 2.0) << show({s});
        }
    }
}

// A U open at the top: stripes through the notch cross both arms.
TEST(PolygonStripes, ConcavePolygonGetsOneSegmentPerArm) {
    const std::vector<Point> u = {{100, 100},  {1100, 100}, {1100, 2100}, {2100, 2100},
                                  {2100, 100}, {3100, 100}, {3100, 3100}, {100, 3100}};
    Segments expected;
    for (int y : every(120, 2080, 40)) {
        expected.push_back({{100, y}, {1100, y}});
        expected.push_back({{2100, y}, {3100, y}});
    }
    for (const StripeSegment& s : horizontal(100, 3100, every(2120, 3080, 40)))
        expected.push_back(s);
    EXPECT_EQ(stripesOf(u, Hatch::Horizontal, 4, 10), expected);
}

// Rotations of a vertex list: the walk over the edges starts at each vertex in turn.
std::vector<std::vector<Point>> rotations(const std::vector<Point>& vertices) {
    std::vector<std::vector<Point>> out;
    for (size_t i = 0; i < vertices.size(); ++i) {
        std::vector<Point> r(vertices.begin() + i, vertices.end());
        r.insert(r.end(), vertices.begin(), vertices.begin() + i);
        out.push_back(r);
    }
    return out;
}

TEST(PolygonStripes, StripeThroughAVertexWhereTheOutlineTurnsBackMakesNoExtraSegment) {
    // Stripes every 40 units at y = 40k (horizontal, spacing 4, 10 units per pixel).
    struct Case {
        const char* name;
        std::vector<Point> vertices;
        Segments expected;
    };
    Segments spike; // a spike from the bottom edge up to the stripe at y = 1200
    for (const StripeSegment& s : horizontal(100, 3100, every(120, 1200, 40)))
        spike.push_back(s);
    for (int y : every(1240, 3080, 40)) {
        const int half = static_cast<int>(std::lround((y - 1200) * 500.0 / 1900));
        spike.push_back({{100, y}, {1600 - half, y}});
        spike.push_back({{1600 + half, y}, {3100, y}});
    }
    Segments notch; // a notch from the top edge down to the stripe at y = 2000
    for (int y : every(120, 1960, 40)) {
        const int half = static_cast<int>(std::lround((2000 - y) * 500.0 / 1900));
        notch.push_back({{100, y}, {1600 - half, y}});
        notch.push_back({{1600 + half, y}, {3100, y}});
    }
    for (const StripeSegment& s : horizontal(100, 3100, every(2000, 3080, 40)))
        notch.push_back(s);
    Segments apexUp; // a triangle whose top vertex lies on the stripe at y = 1200
    for (int y : every(1240, 1960, 40)) {
        const int half = static_cast<int>(std::lround((y - 1200) * 1000.0 / 800));
        apexUp.push_back({{1600 - half, y}, {1600 + half, y}});
    }
    // The same triangle upside down, its bottom vertex on the stripe at 2000; its top side
    // lies on the stripe at 1200 and is one.
    Segments apexDown = {{{600, 1200}, {2600, 1200}}};
    for (int y : every(1240, 1960, 40)) {
        const int half = static_cast<int>(std::lround((2000 - y) * 1000.0 / 800));
        apexDown.push_back({{1600 - half, y}, {1600 + half, y}});
    }
    const Case cases[] = {
        {"spike",
         {{100, 100},
          {3100, 100},
          {3100, 3100},
          {2100, 3100},
          {1600, 1200},
          {1100, 3100},
          {100, 3100}},
         spike},
        {"notch",
         {{100, 100},
          {1100, 100},
          {1600, 2000},
          {2100, 100},
          {3100, 100},
          {3100, 3100},
          {100, 3100}},
         notch},
        {"apex up", {{1600, 1200}, {2600, 2000}, {600, 2000}}, apexUp},
        {"apex down", {{600, 1200}, {2600, 1200}, {1600, 2000}}, apexDown},
    };
    for (const Case& c : cases)
        for (const std::vector<Point>& vertices : rotations(c.vertices)) {
            SCOPED_TRACE(std::string(c.name) + " from (" + std::to_string(vertices[0].x) + "," +
                         std::to_string(vertices[0].y) + ")");
            EXPECT_EQ(stripesOf(vertices, Hatch::Horizontal, 4, 10), c.expected);
        }
}

// The bottom of this outline bumps up to touch the stripe at y = 1200 from inside, between
// where it crosses that stripe going down and coming back up: the stripe runs on through.
TEST(PolygonStripes, StripeTouchingTheOutlineFromInsideRunsOnThrough) {
    const std::vector<Point> bumped = {{1000, 1100}, {1200, 1220}, {1400, 1200}, {1600, 1220},
                                       {1800, 1100}, {1800, 500},  {1000, 500}};
    for (const std::vector<Point>& vertices : rotations(bumped)) {
        SCOPED_TRACE(std::to_string(vertices[0].x) + "," + std::to_string(vertices[0].y));
        Segments onTouched;
        for (const StripeSegment& s : stripesOf(vertices, Hatch::Horizontal, 4, 10))
            if (s.from.y == 1200) onTouched.push_back(s);
        EXPECT_EQ(onTouched, horizontal(1167, 1633, {1200}));
    }
}

TEST(PolygonStripes, ShortEdgeBetweenTwoStripesChangesNothing) {
    const Segments plain = stripesOf(Square, Hatch::Rising, 4, 10);
    ASSERT_FALSE(plain.empty());
    // A dent in the right edge between the horizontal stripes at y = 320 and 360, and a nick
    // in the bottom edge between the rising stripes at x + y = 840 and 900.
    const std::vector<Point> dented = {{100, 100}, {500, 100}, {500, 330}, {490, 340},
                                       {500, 350}, {500, 500}, {100, 500}};
    EXPECT_EQ(stripesOf(dented, Hatch::Horizontal, 4, 10),
              stripesOf(Square, Hatch::Horizontal, 4, 10));
    const std::vector<Point> nicked = {{100, 100}, {500, 100}, {500, 500}, {350, 500},
                                       {346, 495}, {342, 500}, {100, 500}};
    EXPECT_EQ(stripesOf(nicked, Hatch::Rising, 4, 10), plain);
}

TEST(PolygonStripes, NoStripesOrNoPolygonGivesNothing) {
    EXPECT_TRUE(stripesOf(Square, Hatch::NoStripes, 4, 10).empty());
    EXPECT_TRUE(stripesOf(Square, Hatch::Cancelled, 4, 10).empty());
    EXPECT_TRUE(stripesOf({{100, 100}, {500, 500}}, Hatch::Horizontal, 4, 10).empty());
    EXPECT_TRUE(polygonStripes(polygonOf(Square), 0, Hatch::Horizontal, 4, 10).empty());
    // Coordinates far beyond any picture would make hundreds of millions of stripes.
    const std::vector<Point> huge = {{-2000000000, -2000000000},
                                     {2000000000, -2000000000},
                                     {2000000000, 2000000000},
                                     {-2000000000, 2000000000}};
    EXPECT_TRUE(stripesOf(huge, Hatch::Horizontal, 4, 1).empty());
}

// A comb of 24 teeth with 98 vertices at one unit per pixel: 24000 crossings, far more than a
// fixed table of a few thousand would keep.
TEST(PolygonStripes, LargePolygonKeepsEveryStripe) {
    std::vector<Point> comb = {{0, 5002}};
    for (int t = 0; t < 24; ++t) {
        const int x = 400 * t;
        comb.insert(comb.end(), {{x, 1002}, {x + 200, 1002}, {x + 200, 3002}, {x + 400, 3002}});
    }
    comb.push_back({9600, 5002});
    ASSERT_LE(comb.size(), 100u);
    const Segments got = stripesOf(comb, Hatch::Horizontal, 4, 1);
    Segments expected;
    for (int y = 1004; y <= 3000; y += 4)
        for (int t = 0; t < 24; ++t)
            expected.push_back({{400 * t, y}, {400 * t + 200, y}});
    // The last tooth's right side runs back down to the base: from 3004 on, edge to edge.
    for (int y = 3004; y <= 5000; y += 4)
        expected.push_back({{0, y}, {9600, y}});
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_EQ(got, expected);
}

// --- area stripes -------------------------------------------------------------------------

// Draws a one-pixel line between two pixels.
void drawLine(BitRaster& raster, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        raster.setBlack(x0, y0);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * error;
        if (e2 >= dy) error += dy, x0 += sx;
        if (e2 <= dx) error += dx, y0 += sy;
    }
}

// The outline of a box given in figure units, drawn at unitsPerPixel.
void drawBox(BitRaster& raster, int left, int top, int right, int bottom, int unitsPerPixel) {
    const int l = left / unitsPerPixel, t = top / unitsPerPixel;
    const int r = right / unitsPerPixel, b = bottom / unitsPerPixel;
    drawLine(raster, l, t, r, t);
    drawLine(raster, r, t, r, b);
    drawLine(raster, r, b, l, b);
    drawLine(raster, l, b, l, t);
}

// A circle outline in pixels (midpoint circle: eight-connected).
void drawCircle(BitRaster& raster, int cx, int cy, int radius) {
    int x = radius, y = 0, error = 1 - radius;
    while (x >= y) {
        for (auto [a, b] :
             {std::pair{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}})
            raster.setBlack(cx + a, cy + b);
        ++y;
        if (error < 0) {
            error += 2 * y + 1;
        } else {
            --x;
            error += 2 * (y - x) + 1;
        }
    }
}

// The raster spacing and stripe test of each pattern: straight stripes 6, 9 or 12 pixels
// apart, 45-degree stripes 6, 12 or 18.
struct AreaPattern {
    Hatch pattern;
    int f, g;
    int spacingFor4, spacingFor8, spacingFor12;
};
const AreaPattern AreaPatterns[] = {
    {Hatch::Rising, 1, 1, 6, 12, 18},
    {Hatch::Falling, -1, 1, 6, 12, 18},
    {Hatch::Horizontal, 0, 1, 6, 9, 12},
    {Hatch::Vertical, 1, 0, 6, 9, 12},
};

int rasterSpacing(const AreaPattern& a, int spacing) {
    return spacing == 4 ? a.spacingFor4 : spacing == 8 ? a.spacingFor8 : a.spacingFor12;
}

bool onStripe(const AreaPattern& a, int c, int x, int y) {
    return (a.f * x + a.g * y) % c == 0;
}

// Checks a fill of the area where inside(x, y) holds, bounded by the black outline: every
// stripe pixel inside is painted, nothing outside the outline is, every segment runs along a
// stripe and ends on the outline.
void expectCovers(const BitRaster& before, const BitRaster& after, const AreaStripes& result,
                  const AreaPattern& a, int c, int unitsPerPixel, auto inside) {
    ASSERT_EQ(result.outcome, AreaStripesOutcome::Filled);
    ASSERT_FALSE(result.segments.empty());
    int uncovered = 0, leaked = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (before.black(x, y)) continue;
            if (inside(x, y)) {
                // A stripe pixel with no free neighbour along the stripe (in a corner) is a
                // point, not a stripe.
                const bool alone = before.black(x + a.g, y - a.f) && before.black(x - a.g, y + a.f);
                if (onStripe(a, c, x, y) && !alone && !after.black(x, y)) ++uncovered;
            } else if (after.black(x, y)) {
                ++leaked;
            }
        }
    EXPECT_EQ(uncovered, 0);
    EXPECT_EQ(leaked, 0);
    for (const StripeSegment& s : result.segments) {
        ASSERT_EQ(s.from.x % unitsPerPixel, 0);
        const int x0 = s.from.x / unitsPerPixel, y0 = s.from.y / unitsPerPixel;
        const int x1 = s.to.x / unitsPerPixel, y1 = s.to.y / unitsPerPixel;
        // An end is on the outline, or beside it where a diagonal step would slip through.
        const auto atOutline = [&](int x, int y) {
            return before.black(x, y) || ((before.black(x - 1, y) || before.black(x + 1, y)) &&
                                          (before.black(x, y - 1) || before.black(x, y + 1)));
        };
        EXPECT_TRUE(atOutline(x0, y0) && atOutline(x1, y1)) << show({s});
        // Along the stripe direction (g, -f).
        EXPECT_EQ((x1 - x0) * -a.f - (y1 - y0) * a.g, 0) << show({s});
    }
}

TEST(AreaStripes, BoxIsCoveredToItsOutlineAtEachMagnification) {
    // At 10 and at 2 units per pixel.
    for (int unitsPerPixel : {10, 2})
        for (const AreaPattern& a : AreaPatterns)
            for (int spacing : {4, 8, 12}) {
                SCOPED_TRACE(std::to_string(unitsPerPixel) + " units/pixel, pattern " +
                             std::to_string(static_cast<int>(a.pattern)) + ", spacing " +
                             std::to_string(spacing));
                const int side = 6000 / unitsPerPixel;
                BitRaster raster(side, side);
                drawBox(raster, 1000, 1000, 5000, 4000, unitsPerPixel);
                const BitRaster before = raster;
                const AreaStripes result =
                    areaStripes(raster, {3001, 2503}, a.pattern, spacing, unitsPerPixel);
                const int l = 1000 / unitsPerPixel, t = 1000 / unitsPerPixel;
                const int r = 5000 / unitsPerPixel, b = 4000 / unitsPerPixel;
                expectCovers(before, raster, result, a, rasterSpacing(a, spacing), unitsPerPixel,
                             [&](int x, int y) { return x > l && x < r && y > t && y < b; });
            }
}

TEST(AreaStripes, HorizontalStripesInABoxRunFromSideToSide) {
    BitRaster raster(1000, 1000);
    drawBox(raster, 1000, 1000, 5000, 4000, 10);
    const AreaStripes result = areaStripes(raster, {3000, 2500}, Hatch::Horizontal, 4, 10);
    ASSERT_EQ(result.outcome, AreaStripesOutcome::Filled);
    // Rows that are multiples of 6 pixels inside the box, each from the left side to the right.
    std::set<std::tuple<int, int, int>> got;
    for (const StripeSegment& s : result.segments) {
        EXPECT_EQ(s.from.y, s.to.y);
        got.insert({s.from.y, std::min(s.from.x, s.to.x), std::max(s.from.x, s.to.x)});
    }
    std::set<std::tuple<int, int, int>> expected;
    for (int y = 102; y < 400; y += 6)
        expected.insert({y * 10, 1000, 5000});
    EXPECT_EQ(got, expected);
    EXPECT_EQ(result.segments.size(), expected.size()); // each stripe once
}

TEST(AreaStripes, CircleIsCoveredAsADisc) {
    for (const AreaPattern& a : AreaPatterns) {
        SCOPED_TRACE(static_cast<int>(a.pattern));
        BitRaster raster(1000, 1000);
        drawCircle(raster, 500, 500, 300);
        const BitRaster before = raster;
        const AreaStripes result = areaStripes(raster, {5000, 5000}, a.pattern, 8, 10);
        const int c = rasterSpacing(a, 8);
        expectCovers(before, raster, result, a, c, 10,
                     [](int x, int y) { return std::hypot(x - 500, y - 500) < 300; });
    }
}

TEST(AreaStripes, SeedOutsideAnyClosedOutlineFillsNothing) {
    struct Case {
        const char* name;
        Point seed;
        bool gap; // the box's top side has a gap
    };
    const Case cases[] = {
        {"outside the box", {8000, 8000}, false},
        {"inside a box with a gap", {3000, 2500}, true},
        {"outside the picture", {-500, 2500}, false},
        {"beyond the picture's far corner", {20000, 20000}, false},
    };
    for (const AreaPattern& a : AreaPatterns)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", pattern " +
                         std::to_string(static_cast<int>(a.pattern)));
            BitRaster raster(1000, 1000);
            drawBox(raster, 1000, 1000, 5000, 4000, 10);
            if (c.gap) {
                BitRaster open(1000, 1000);
                drawLine(open, 100, 100, 290, 100);
                drawLine(open, 310, 100, 500, 100);
                drawLine(open, 500, 100, 500, 400);
                drawLine(open, 500, 400, 100, 400);
                drawLine(open, 100, 400, 100, 100);
                raster = open;
            }
            const AreaStripes result = areaStripes(raster, c.seed, a.pattern, 4, 10);
            EXPECT_EQ(result.outcome, AreaStripesOutcome::OpenArea);
            EXPECT_TRUE(result.segments.empty());
        }
}

TEST(AreaStripes, SeedWithNoStripeWithinReachFillsNothing) {
    // A long thin box whose inside (rows 103 to 107) lies between two horizontal stripe rows
    // (102 and 108, its own sides).
    BitRaster thin(1000, 1000);
    drawBox(thin, 1000, 1020, 5000, 1080, 10);
    BitRaster onLine(1000, 1000);
    drawBox(onLine, 1000, 1000, 5000, 4000, 10);
    struct Case {
        const char* name;
        BitRaster raster;
        Point seed;
    };
    const Case cases[] = {
        {"in a gap too narrow", thin, {3000, 1050}},
        {"on a line", onLine, {1000, 2500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitRaster raster = c.raster;
        const AreaStripes result = areaStripes(raster, c.seed, Hatch::Horizontal, 4, 10);
        EXPECT_EQ(result.outcome, AreaStripesOutcome::NoStripeNearSeed);
        EXPECT_TRUE(result.segments.empty());
        for (int y = 0; y < 1000; ++y)
            for (int x = 0; x < 1000; ++x)
                ASSERT_EQ(raster.black(x, y), c.raster.black(x, y)) << x << "," << y;
    }
}

// Close stripes in a large box keep thousands of found pixels waiting at once; all of them are
// walked.
TEST(AreaStripes, LargeAreaIsCoveredWhateverTheNumberOfPendingPixels) {
    const AreaPattern& rising = AreaPatterns[0];
    BitRaster raster(3000, 3000);
    drawBox(raster, 10, 10, 2990, 2990, 1);
    const BitRaster before = raster;
    AreaStripesLoad load;
    const AreaStripes result = areaStripes(raster, {1500, 1500}, Hatch::Rising, 4, 1, load);
    EXPECT_GT(load.peakPending, 5000u);
    expectCovers(before, raster, result, rising, 6, 1,
                 [](int x, int y) { return x > 10 && x < 2990 && y > 10 && y < 2990; });
}

} // namespace
