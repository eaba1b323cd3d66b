// How shapes look on a window's image: pen widths per magnification, dash patterns,
// draw modes, fills, arcs, strings, graphs, exclusive-or marks and rubber bands.
#include "graphs/function_shape.h"
#include "render/shape_renderer.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

using namespace render_test;

namespace {

class ShapeRendering : public ::testing::Test {
  protected:
    // Draws a copy of the shape (rubber bands would change it) at a display scale.
    ShapeRenderer draw(Shape shape, DrawMode mode = DrawMode::Normal, int unitsPerPixel = 10) {
        view.unitsPerPixel = unitsPerPixel;
        ShapeRenderer renderer(canvas, settings, view);
        renderer.drawShape(shape, mode);
        return renderer;
    }

    DrawingSettings settings;
    ViewState view;
    Canvas canvas{200, 200};
};

// Pixels to figure units at a display scale.
Point at(int x, int y, int unitsPerPixel) {
    return {x * unitsPerPixel, y * unitsPerPixel};
}

} // namespace

TEST_F(ShapeRendering, PenWidthsFollowTheMagnification) {
    const struct {
        int magnification;
        PenWidth width;
        int pixels;
    } cases[] = {
        {1, PenWidth::Thin, 1},      {10, PenWidth::Thin, 8}, {2, PenWidth::VeryThick, 4},
        {1, PenWidth::VeryThick, 3}, {1, PenWidth::Thick, 2}, {5, PenWidth::Thick, 6},
        {10, PenWidth::VeryThin, 4},
    };
    for (const auto& c : cases) {
        canvas.resize(200, 200);
        const int unitsPerPixel = unitsPerPixelAt(c.magnification);
        draw(makeShape(ShapeKind::Line, {at(20, 100, unitsPerPixel), at(180, 100, unitsPerPixel)},
                       c.width),
             DrawMode::Normal, unitsPerPixel);
        EXPECT_EQ(columnInk(canvas, 100), c.pixels)
            << "x" << c.magnification << " width " << int(c.width);
    }
}

TEST_F(ShapeRendering, WideDashedLineIsFittedToBeginAndEndWithADash) {
    // 100 pixels at x1 with pen width 3: 7 dashes and 6 gaps of 100/13 pixels.
    DashPattern pattern = makeDashPattern(PenType::Dashed, 3, 10);
    EXPECT_DOUBLE_EQ(pattern[0], 80.0 / 3 / 10);
    fitDashPattern(pattern, 100, 3);
    EXPECT_NEAR(pattern[0] * 3, 100.0 / 13, 1e-9);
    EXPECT_NEAR(pattern[1] * 3, 100.0 / 13, 1e-9);

    const ShapeRenderer r = draw(makeShape(ShapeKind::Line, {{100, 1000}, {1100, 1000}},
                                           PenWidth::VeryThick, PenType::Dashed));
    EXPECT_TRUE(r.stroked());
    const auto runs = rowRuns(canvas, 100);
    ASSERT_EQ(runs.size(), 7u);
    EXPECT_EQ(runs.front().first, 10);
    EXPECT_EQ(runs.back().first + runs.back().second, 110);
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_NEAR(runs[i].second, 7.69, 1) << "dash " << i;
        if (i > 0) {
            EXPECT_NEAR(runs[i].first - (runs[i - 1].first + runs[i - 1].second), 7.69, 1);
        }
    }
}

TEST_F(ShapeRendering, ThinDashedLineUsesTheToolkitPen) {
    // The toolkit's thin dash (18 on, 6 off), not the stroker's 8-pixel dashes.
    const ShapeRenderer r = draw(
        makeShape(ShapeKind::Line, {{100, 1000}, {1100, 1000}}, PenWidth::Thin, PenType::Dashed));
    EXPECT_FALSE(r.stroked());
    const auto runs = rowRuns(canvas, 100);
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs[0], (std::pair<int, int>{10, 18}));
    EXPECT_EQ(runs[1].first, 10 + 18 + 6);
    // The same line at x10 is 8 pixels wide and goes through the stroker.
    canvas.resize(200, 200);
    EXPECT_TRUE(
        draw(makeShape(ShapeKind::Line, {{10, 100}, {110, 100}}, PenWidth::Thin, PenType::Dashed),
             DrawMode::Normal, 1)
            .stroked());
}

TEST_F(ShapeRendering, DrawModesChooseThePenColour) {
    settings.selectColor = 0x0000FF;
    settings.moveColor = 0xFF0000;
    settings.copyColor = 0xFFFF00;
    const struct {
        DrawMode mode;
        bool copying;
        ScreenColor expected;
    } cases[] = {
        {DrawMode::Normal, false, 0x123456},   {DrawMode::RubberBand, false, 0x123456},
        {DrawMode::Selected, false, 0x0000FF}, {DrawMode::Moving, false, 0xFF0000},
        {DrawMode::Moving, true, 0xFFFF00},    {DrawMode::Solid, false, 0},
        {DrawMode::Dimmed, false, GrayColor},
    };
    for (const auto& c : cases) {
        canvas.resize(200, 200);
        view.copying = c.copying;
        Shape line = makeShape(ShapeKind::Line, {{100, 1000}, {1100, 1000}});
        line.foreColor = 0x123456;
        draw(line, c.mode);
        // Exclusive-or on white leaves the pen colour itself.
        EXPECT_EQ(canvas.pixel(10, 100), c.expected) << "mode " << int(c.mode);
    }
}

TEST_F(ShapeRendering, InvisibleLineShowsOnlyWhenSelectedOrMoved) {
    const struct {
        DrawMode mode;
        size_t runs; // along the 100-pixel line
        ScreenColor colour;
    } cases[] = {
        {DrawMode::Normal, 0, White},
        {DrawMode::Selected, 17, 0x0000FF}, // dotted: 3 on, 3 off
        {DrawMode::Moving, 1, 0xFF0000},    // solid
    };
    for (const auto& c : cases) {
        canvas.resize(200, 200);
        draw(makeShape(ShapeKind::Line, {{100, 1000}, {1100, 1000}}, PenWidth::Thin,
                       PenType::Invisible),
             c.mode);
        EXPECT_EQ(rowRuns(canvas, 100).size(), c.runs) << "mode " << int(c.mode);
        EXPECT_EQ(canvas.pixel(10, 100), c.colour) << "mode " << int(c.mode);
    }
    // A painted invisible outline stays invisible when selected: the fill shows it.
    canvas.resize(200, 200);
    draw(makeShape(ShapeKind::Rectangle, {{500, 500}, {1500, 1500}}, PenWidth::Thin,
                   PenType::Invisible, Paint::Dark),
         DrawMode::Selected);
    EXPECT_EQ(canvas.pixel(100, 100), 0x0000FF);
}

TEST_F(ShapeRendering, QuarterArcFromThreeOClockToTwelve) {
    // Centre (100, 100) px, radius 15 px, from straight right to straight up.
    draw(makeShape(ShapeKind::Circle, {{1000, 1000}, {1150, 1000}, {1300, 1000}, {1000, 700}}));
    EXPECT_GT(inkIn(canvas, 114, 98, 117, 101), 0); // starts at 3 o'clock
    EXPECT_GT(inkIn(canvas, 99, 84, 102, 87), 0);   // ends at 12 o'clock
    EXPECT_GT(inkIn(canvas, 108, 87, 114, 93), 0);  // 45 degrees, upper right
    EXPECT_EQ(inkIn(canvas, 80, 95, 96, 120), 0);   // left and lower half: nothing
    EXPECT_EQ(inkIn(canvas, 95, 104, 120, 120), 0);
    EXPECT_EQ(canvas.pixel(100, 100), White); // no guide on a finished circle
}

TEST_F(ShapeRendering, PaintFillsByColourOutputAndMode) {
    const ScreenColor green = 0x00FF00;
    const struct {
        bool colorOutput;
        int paint;
        DrawMode mode;
        ScreenColor atEven, atOdd; // pixels (100,100) and (101,100)
    } cases[] = {
        {false, Paint::Dark, DrawMode::Normal, GrayColor, GrayColor},
        {false, Paint::Light, DrawMode::Normal, ButtonFaceColor, ButtonFaceColor},
        {true, Paint::Dark, DrawMode::Normal, green, green},
        {true, Paint::Light, DrawMode::Normal, green, White}, // checkerboard of backColor and white
        {true, Paint::White, DrawMode::Normal, White, White},
        {false, Paint::Light, DrawMode::Selected, 0x0000FF, 0x0000FF},
    };
    for (const auto& c : cases) {
        settings.colorOutput = c.colorOutput;
        canvas.resize(200, 200);
        canvas.setBrushColor(0x000000);
        canvas.fillRect(0, 0, 200, 200); // white paint must cover what lies below
        Shape box = makeShape(ShapeKind::Rectangle, {{500, 500}, {1500, 1500}}, PenWidth::Thin,
                              PenType::Solid, c.paint);
        box.backColor = green;
        draw(box, c.mode);
        EXPECT_EQ(canvas.pixel(100, 100), c.atEven)
            << "paint " << c.paint << " colour " << c.colorOutput;
        EXPECT_EQ(canvas.pixel(101, 100), c.atOdd)
            << "paint " << c.paint << " colour " << c.colorOutput;
        EXPECT_EQ(canvas.pixel(49, 100), 0); // outside the box: untouched
    }
}

TEST_F(ShapeRendering, StringBoxesByAlignmentAndCodeSixDrawsNothing) {
    const struct {
        int code;
        int x1, y1, x2, y2; // where the text must show, pixels; anchor at (100, 100)
    } cases[] = {
        {1, 100, 100, 200, 130}, // anchor top-left
        {3, 0, 70, 100, 100},    // bottom-right
        {2, 100, 70, 200, 100},  // bottom-left
        {6, 0, 0, 0, 0},         // nothing at all
    };
    for (const auto& c : cases) {
        canvas.resize(200, 200);
        Shape s = makeShape(ShapeKind::Text, {{1000, 900}, {1000, 1000}, {c.code, 0}, {0, 0}});
        s.text = "Kreslit";
        draw(s);
        const int total = inkIn(canvas, 0, 0, 200, 200);
        if (c.code == 6) {
            EXPECT_EQ(total, 0);
            continue;
        }
        EXPECT_GT(total, 20) << "code " << c.code;
        EXPECT_EQ(inkIn(canvas, c.x1, c.y1, c.x2, c.y2), total) << "code " << c.code;
    }
}

TEST_F(ShapeRendering, RotatedStringDrawsItsTurnedFrame) {
    // points[0] left of the anchor: the text's up points left, a quarter turn counterclockwise.
    Shape s = makeShape(ShapeKind::Text, {{900, 1000}, {1000, 1000}, {1, 0}, {0, 0}});
    s.text = "Kreslit";
    draw(s);
    // The text stays upright, right of and below the anchor ...
    EXPECT_GT(inkIn(canvas, 100, 100, 200, 130), 20);
    // ... and its box, turned, stands above the anchor, where the text never goes.
    EXPECT_GT(inkIn(canvas, 98, 30, 130, 98), 20);
    EXPECT_EQ(inkIn(canvas, 60, 30, 97, 98), 0);
}

TEST_F(ShapeRendering, ArrowHeadOnlyOnSegmentsWithLength) {
    draw(makeShape(ShapeKind::Arrow, {{1000, 1000}, {1000, 1000}}));
    EXPECT_FALSE(anyInk(canvas));
    draw(makeShape(ShapeKind::Arrow, {{200, 1000}, {1000, 1000}}));
    // The open head of about 6.7 pixels behind the tip, above and below the shaft.
    EXPECT_GT(inkIn(canvas, 92, 96, 99, 99), 0);
    EXPECT_GT(inkIn(canvas, 92, 101, 99, 104), 0);
}

TEST_F(ShapeRendering, GraphOfYEqualsXRunsAlongTheDiagonal) {
    Shape graph;
    initFunctionShape(graph, {0, 0}, {2000, 2000}, {1000, 1000}, 100, 100, false, false);
    graph.text = "x";
    graph.penType = PenType::Solid;
    graph.penWidth = PenWidth::Thin;
    draw(graph);
    for (int x = 10; x <= 190; x += 20)
        EXPECT_GT(inkIn(canvas, x - 1, 199 - x, x + 2, 202 - x), 0) << "x " << x;
    EXPECT_EQ(inkIn(canvas, 40, 40, 60, 60), 0); // the other diagonal stays empty
}

TEST_F(ShapeRendering, ExclusiveOrDrawnTwiceLeavesTheImage) {
    const int scales[] = {10, 2}; // open arrow heads at x1, filled at x5
    for (int unitsPerPixel : scales) {
        auto px = [unitsPerPixel](int x, int y) { return at(x, y, unitsPerPixel); };
        Shape str = makeShape(ShapeKind::Text, {px(20, 150), px(30, 170), {1, 0}, {0, 0}});
        str.text = "Move";
        Shape graph;
        initFunctionShape(graph, px(100, 100), px(190, 190), px(145, 145), 20 * unitsPerPixel,
                          20 * unitsPerPixel, false, false);
        graph.text = "x^2";
        const Shape shapes[] = {
            makeShape(ShapeKind::Arrow, {px(10, 10), px(90, 50)}, PenWidth::VeryThick,
                      PenType::Dashed),
            makeShape(ShapeKind::Rectangle, {px(20, 20), px(80, 80)}, PenWidth::Thick,
                      PenType::Solid, Paint::Dark),
            makeShape(ShapeKind::Circle, {px(100, 50), px(130, 50), px(130, 50), px(130, 50)},
                      PenWidth::VeryThick, PenType::Solid, Paint::Light),
            makeShape(ShapeKind::Dot, {px(50, 120), px(60, 120)}),
            makeShape(ShapeKind::Polygon, {px(10, 100), px(90, 100), px(50, 140)}, PenWidth::Thin,
                      PenType::Solid, Paint::Dark),
            makeShape(ShapeKind::Spline, {px(100, 120), px(130, 180), px(160, 120)},
                      PenWidth::Thick, PenType::Dotted),
            makeShape(ShapeKind::Polyline, {px(150, 10), px(190, 10), px(190, 90)},
                      PenWidth::VeryThick, PenType::DashDot),
            str,
            graph,
        };
        for (DrawMode mode : {DrawMode::Moving, DrawMode::RubberBand}) {
            for (const Shape& shape : shapes) {
                canvas.resize(200, 200);
                draw(makeShape(ShapeKind::Line, {px(0, 100), px(200, 100)}, PenWidth::VeryThick),
                     DrawMode::Normal, unitsPerPixel);
                const QImage before = canvas.image().copy();
                Shape drawn = shape;
                draw(drawn, mode, unitsPerPixel);
                EXPECT_NE(canvas.image(), before)
                    << "kind " << int(shape.kind) << " mode " << int(mode);
                draw(drawn, mode, unitsPerPixel);
                EXPECT_EQ(canvas.image(), before)
                    << "kind " << int(shape.kind) << " mode " << int(mode);
            }
        }
    }
}

TEST_F(ShapeRendering, MovedPaintedShapesShowWholeInTheMoveColour) {
    // Fill and outline overlap; with exclusive-or they must not cancel where they meet.
    const struct {
        Shape shape;
        int x1, y1, x2, y2; // pixels that must all take the move colour
    } cases[] = {
        {makeShape(ShapeKind::Rectangle, {{200, 200}, {800, 600}}, PenWidth::Thick, PenType::Solid,
                   Paint::Dark),
         20, 20, 81, 61},
        {makeShape(ShapeKind::Rectangle, {{200, 200}, {800, 600}}, PenWidth::Thin, PenType::Solid,
                   Paint::Light),
         20, 20, 81, 61},
        {makeShape(ShapeKind::Dot, {{1000, 1000}}), 99, 100, 102, 101}, // a small cross at x1
        {makeShape(ShapeKind::Dot, {{1000, 1000}}, PenWidth::Thin), 98, 99, 103, 102},
    };
    int i = 0;
    for (const auto& c : cases) {
        canvas.resize(200, 200);
        const int unitsPerPixel = i++ == 3 ? 1 : 10; // the last dot at x10, 8 pixels wide
        Shape shape = c.shape;
        if (unitsPerPixel == 1)
            for (Point& p : shape.points)
                p = {p.x / 10, p.y / 10};
        draw(shape, DrawMode::Moving, unitsPerPixel);
        for (int y = c.y1; y < c.y2; ++y)
            for (int x = c.x1; x < c.x2; ++x)
                ASSERT_EQ(canvas.pixel(x, y), settings.moveColor)
                    << "case " << i << " at " << x << "," << y;
    }
}

TEST_F(ShapeRendering, RubberBandsWriteTheCursorIntoMissingPoints) {
    view.cursorPoint = {1500, 700};
    view.unitsPerPixel = 10;
    ShapeRenderer renderer(canvas, settings, view);
    Shape line = makeShape(ShapeKind::Line, {{500, 700}});
    renderer.drawShape(line, DrawMode::RubberBand);
    EXPECT_EQ(line.points[1], view.cursorPoint);
    EXPECT_NE(canvas.pixel(100, 70), White); // the band runs to the cursor
    // Regular polygons take the cursor in every mode while they lack points.
    Shape polyn = makeShape(ShapeKind::RegularPolygon, {{500, 500}, {900, 500}});
    polyn.points[3] = {5, 0};
    renderer.drawShape(polyn, DrawMode::Normal);
    EXPECT_EQ(polyn.points[2], view.cursorPoint);
    // A finished line keeps its points.
    Shape fixed = makeShape(ShapeKind::Line, {{0, 0}, {100, 100}});
    renderer.drawShape(fixed, DrawMode::Normal);
    EXPECT_EQ(fixed.points[2], (Point{}));
}
