// The stripes tool's raster of a figure: shapes solid black, strings and grid left out, drawn
// band by band into bits that hold every pixel of one full-size solid redraw.
#include "model/figure.h"
#include "render/figure_painter.h"
#include "render/solid_raster.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace render_test;

namespace {

class SolidRasterTest : public ::testing::Test {
  protected:
    void add(const Shape& shape) {
        ASSERT_TRUE(figure.insertCopy(figure.shapeCount + 1, shape));
        figure.recomputeExtents(figure.shapeCount);
    }
    // The raster against a solid redraw of the whole picture at once: where a band cut a line
    // the raster may hold it a pixel aside, never farther, and never loses it.
    void expectLikeSolidRedraw(const BitRaster& raster, int width, int height, int unitsPerPixel) {
        Canvas image(width, height);
        ViewState view;
        view.unitsPerPixel = unitsPerPixel;
        FigurePainter(figure, image, settings, view, PictureBackground::White).redrawAllSolid();
        ASSERT_EQ(raster.width(), width);
        ASSERT_EQ(raster.height(), height);
        const auto blackInRedraw = [&](int x, int y) { return image.pixel(x, y) == 0; };
        int missing = 0, astray = 0, black = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                black += blackInRedraw(x, y);
                const auto near = [&](auto black) {
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (black(x + dx, y + dy)) return true;
                    return false;
                };
                if (blackInRedraw(x, y))
                    missing += !near([&](int px, int py) { return raster.black(px, py); });
                else if (raster.black(x, y))
                    astray += !near(blackInRedraw);
            }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(astray, 0);
        EXPECT_GT(black, 1000);
    }

    Figure figure;
    DrawingSettings settings;
};

TEST_F(SolidRasterTest, BoxOutlineIsBlackAndItsInsideFree) {
    for (const int unitsPerPixel : {10, 2}) { // x1 and x5
        SCOPED_TRACE(unitsPerPixel);
        figure.freeAllShapes();
        figure.shapeCount = 0;
        figure.extents = {unitsPerPixel, {}};
        add(makeShape(ShapeKind::Rectangle, {{400, 300}, {1600, 1300}}));
        const int s = unitsPerPixel;
        const BitRaster r = solidRaster(figure, 1000, 800, settings, s);
        EXPECT_EQ(r.width(), 1000);
        EXPECT_EQ(r.height(), 800);
        const int x1 = 400 / s, y1 = 300 / s, x2 = 1600 / s, y2 = 1300 / s;
        const int pen = screenPenWidth(PenWidth::Thin, s, settings);
        for (const Point p : {Point{x1, (y1 + y2) / 2}, Point{x2, (y1 + y2) / 2},
                              Point{(x1 + x2) / 2, y1}, Point{(x1 + x2) / 2, y2}})
            EXPECT_TRUE(r.black(p.x, p.y)) << p.x << "," << p.y;
        for (int y = y1 + pen; y <= y2 - pen; ++y)
            for (int x = x1 + pen; x <= x2 - pen; ++x)
                ASSERT_FALSE(r.black(x, y)) << x << "," << y;
        EXPECT_FALSE(r.black(x1 - pen, y1 - pen));
        EXPECT_FALSE(r.black(x2 + pen, y2 + pen));
    }
}

TEST_F(SolidRasterTest, BandsGiveTheWholeRedrawPixelForPixel) {
    figure.extents = {5, {}};
    // Shapes across band borders: a thick dashed circle, a painted polygon, a slanted line
    // spanning every band, a pack, and a string that stays out of the raster.
    add(makeShape(ShapeKind::Circle, {{1000, 1000}, {1000, 1600}, {0, 0}, {0, 0}},
                  PenWidth::VeryThick, PenType::Dashed));
    add(makeShape(ShapeKind::Polygon, {{1600, 200}, {2400, 900}, {1500, 1300}}, PenWidth::Thin,
                  PenType::Solid, Paint::Dark));
    add(makeShape(ShapeKind::Line, {{50, 20}, {2900, 1990}}, PenWidth::Thick));
    Shape pack = makeShape(ShapeKind::Line, {{100, 1800}, {900, 1800}});
    Shape* member = new Shape(makeShape(ShapeKind::Line, {{100, 100}, {100, 1900}}));
    pack.next = member;
    add(pack);
    Shape label = makeShape(ShapeKind::Text, {{2000, 1700}, {2000, 1800}, {1, 0}, {0, 0}});
    label.text = "label";
    add(label);
    for (const int rows : {7, 100, 400}) {
        SCOPED_TRACE(rows);
        expectLikeSolidRedraw(solidRaster(figure, 600, 400, settings, 5, rows), 600, 400, 5);
    }
}

// The free pixels reached from a seed, four-connected.
int reachable(const BitRaster& r, Point seed) {
    std::vector<char> seen(size_t(r.width()) * r.height(), 0);
    std::vector<Point> stack{seed};
    int count = 0;
    while (!stack.empty()) {
        const Point p = stack.back();
        stack.pop_back();
        if (!r.contains(p.x, p.y) || r.black(p.x, p.y)) continue;
        char& s = seen[size_t(p.y) * r.width() + p.x];
        if (s) continue;
        s = 1;
        ++count;
        stack.insert(stack.end(), {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}});
    }
    return count;
}

TEST_F(SolidRasterTest, SlantedOutlinesStayClosedAcrossBands) {
    figure.extents = {10, {}};
    // Shallow and steep thin edges that cross many bands.
    add(makeShape(ShapeKind::Polygon, {{130, 70}, {5930, 1270}, {3170, 3930}, {1210, 3450}}));
    add(makeShape(ShapeKind::Polygon, {{4000, 3000}, {4970, 3910}, {3030, 3990}}));
    const BitRaster whole = solidRaster(figure, 600, 400, settings, 10, 400);
    for (const int rows : {3, 7, 64}) {
        SCOPED_TRACE(rows);
        const BitRaster banded = solidRaster(figure, 600, 400, settings, 10, rows);
        for (const Point inside : {Point{150, 150}, Point{400, 370}}) {
            const int area = reachable(whole, inside);
            ASSERT_GT(area, 100);
            // A pixel more or less of outline, not the outside pouring in.
            EXPECT_NEAR(reachable(banded, inside), area, area / 20);
        }
    }
}

TEST_F(SolidRasterTest, EmptyPictureGivesAnEmptyRaster) {
    const BitRaster r = solidRaster(figure, 0, 0, settings, 10);
    EXPECT_EQ(r.width(), 0);
    EXPECT_EQ(r.height(), 0);
}

} // namespace
