// The tpic specials read as dvipdfmx draws them.
#include "portable/tpic_translation.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Feeds the lines in order to one new interpreter and returns its drawings, so pen, shade, colour
// and pending points from one call never reach another.
std::vector<Drawing> drawingsOf(std::initializer_list<const char*> lines) {
    TpicInterpreter interpreter;
    for (const char* line : lines)
        interpreter.readLine(line);
    return interpreter.takeDrawings();
}

// Lists the path's start and then each segment's end, leaving out curve control points, so a path
// of n segments gives n + 1 points.
std::vector<TpicPoint> pointsOf(const PortablePath& path) {
    std::vector<TpicPoint> points{path.start};
    for (const PathSegment& s : path.segments)
        points.push_back(s.end);
    return points;
}

// Table-driven: each case must give exactly one path drawing. Lengths are in thousandths of an
// inch, so "da 0.070" is expected as 70 on and 70 off, and "dt 0.045" with pen 13 as 13 on (the
// pen width) and 45 off.
TEST(TpicInterpreter, PathSpecialsPaintAsDvipdfmxDoes) {
    const struct {
        const char* name;
        std::vector<const char*> lines;
        bool stroked, filled, closed;
        StrokeStyle style;
        double on, off, shade;
    } cases[] = {
        {"fp open",
         {"\\special{pn 8}%", "\\special{pa 0 0}%", "\\special{pa 100 0}%", "\\special{fp}%"},
         true,
         false,
         false,
         StrokeStyle::Solid,
         0,
         0,
         0},
        // Only a closed path is shaded; shaded and stroked, it is closed first.
        {"sh then fp closed",
         {"\\special{pn 8}%", "\\special{sh 1.000}%", "\\special{pa 0 0}%", "\\special{pa 100 0}%",
          "\\special{pa 0 100}%", "\\special{pa 0 0}%", "\\special{fp}%"},
         true,
         true,
         true,
         StrokeStyle::Solid,
         0,
         0,
         1},
        {"sh then fp open",
         {"\\special{pn 8}%", "\\special{sh 0.300}%", "\\special{pa 0 0}%", "\\special{pa 100 0}%",
          "\\special{fp}%"},
         true,
         false,
         false,
         StrokeStyle::Solid,
         0,
         0,
         0},
        {"ip shaded",
         {"\\special{pn 0}%", "\\special{sh 0.300}%", "\\special{pa 0 0}%", "\\special{pa 100 0}%",
          "\\special{pa 0 100}%", "\\special{pa 0 0}%", "\\special{ip}%"},
         false,
         true,
         false,
         StrokeStyle::Solid,
         0,
         0,
         0.3},
        // sh without a level is half grey; white and black paint.
        {"sh default",
         {"\\special{sh}%", "\\special{pa 0 0}%", "\\special{pa 9 0}%", "\\special{pa 0 0}%",
          "\\special{ip}%"},
         false,
         true,
         false,
         StrokeStyle::Solid,
         0,
         0,
         0.5},
        {"wh",
         {"\\special{wh}%", "\\special{pa 0 0}%", "\\special{pa 9 0}%", "\\special{pa 0 0}%",
          "\\special{ip}%"},
         false,
         true,
         false,
         StrokeStyle::Solid,
         0,
         0,
         0},
        {"bk",
         {"\\special{bk}%", "\\special{pa 0 0}%", "\\special{pa 9 0}%", "\\special{pa 0 0}%",
          "\\special{ip}%"},
         false,
         true,
         false,
         StrokeStyle::Solid,
         0,
         0,
         1},
        // da: dashes and gaps of the given inches; dt: dots as long as the pen is wide.
        {"da",
         {"\\special{pn 13}%", "\\special{pa 0 0}%", "\\special{pa 500 0}%",
          "\\special{da 0.070}%"},
         true,
         false,
         false,
         StrokeStyle::Dashed,
         70,
         70,
         0},
        {"dt",
         {"\\special{pn 13}%", "\\special{pa 0 0}%", "\\special{pa 500 0}%",
          "\\special{dt 0.045}%"},
         true,
         false,
         false,
         StrokeStyle::Dotted,
         13,
         45,
         0},
    };
    // A new interpreter for each case, so the pen and shade of one case cannot reach the next.
    for (const auto& c : cases) {
        TpicInterpreter interpreter;
        for (const char* line : c.lines)
            interpreter.readLine(line);
        const std::vector<Drawing> d = interpreter.takeDrawings();
        // ASSERT rather than EXPECT keeps d[0] from being read when nothing was drawn. A failure
        // ends the whole test, so the cases after it are not run.
        ASSERT_EQ(d.size(), 1u) << c.name;
        EXPECT_EQ(d[0].form, Drawing::Form::Path) << c.name;
        EXPECT_EQ(d[0].stroked, c.stroked) << c.name;
        EXPECT_EQ(d[0].filled, c.filled) << c.name;
        EXPECT_EQ(d[0].closed, c.closed) << c.name;
        EXPECT_EQ(d[0].style, c.style) << c.name;
        EXPECT_DOUBLE_EQ(d[0].dashOn, c.on) << c.name;
        EXPECT_DOUBLE_EQ(d[0].dashOff, c.off) << c.name;
        // Shade is compared only for filled cases. An unfilled case may still set a level, as "sh
        // then fp open" does with 0.300, and its listed 0 is never checked.
        if (c.filled) {
            EXPECT_DOUBLE_EQ(d[0].shade, c.shade) << c.name;
        }
    }
}

// Both ways of drawing nothing come in one sequence. If the unshaded ip kept its two points, the
// fp after it would still have a stroked path to draw, because pn 8 would be replaced only by pn
// 0.
TEST(TpicInterpreter, NothingIsPaintedWithoutPenOrShade) {
    // An invisible path, a zero pen, an unshaded ip: no drawing, and the next path
    // starts afresh.
    EXPECT_TRUE(drawingsOf({"\\special{pn 8}%", "\\special{pa 0 0}%", "\\special{pa 100 0}%",
                            "\\special{ip}%", "\\special{pn 0}%", "\\special{pa 0 0}%",
                            "\\special{pa 100 0}%", "\\special{fp}%"})
                    .empty());
}

// The second path reads back 3 points, (0,0), (10,0) and (0,0), so the first path's points were
// cleared. It is also unfilled although nothing reset the shade, while its pen width of 8 carries
// over.
TEST(TpicInterpreter, ShadingAndPointsLastForOnePathOnly) {
    const auto d = drawingsOf({"\\special{pn 8}%", "\\special{sh 1}%", "\\special{pa 0 0}%",
                               "\\special{pa 10 0}%", "\\special{pa 0 0}%", "\\special{fp}%",
                               "\\special{pa 0 0}%", "\\special{pa 10 0}%", "\\special{pa 0 0}%",
                               "\\special{fp}%"});
    ASSERT_EQ(d.size(), 2u);
    EXPECT_TRUE(d[0].filled);
    EXPECT_FALSE(d[1].filled);
    EXPECT_EQ(pointsOf(d[1].path).size(), 3u);
    EXPECT_DOUBLE_EQ(d[1].penWidth, 8); // the pen stays
}

// The first fp, with only (5,5), yields nothing. The second gives one path of (5,5) and (7,5), so
// the held point starts the next path.
TEST(TpicInterpreter, APathOfOnePointIsKeptForTheNext) {
    // dvipdfmx refuses to end a path of fewer than two points and keeps the point.
    const auto d = drawingsOf(
        {"\\special{pa 5 5}%", "\\special{fp}%", "\\special{pa 7 5}%", "\\special{fp}%"});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(pointsOf(d[0].path), (std::vector<TpicPoint>{{5, 5}, {7, 5}}));
}

// Guide points (0,0), (300,0), (300,300) and (600,300) have middles (150,0), (300,150) and
// (450,300). The path runs straight to the first middle, takes one quadratic about each inner
// guide point, then runs straight to the end. Raised to a cubic, the first quadratic has control
// points (150,0) + 2/3·(150,0) = (250,0) and (300,150) + 2/3·(0,−150) = (300,50).
TEST(TpicInterpreter, SplineRunsThroughTheMiddlesOfItsGuideLines) {
    const auto d =
        drawingsOf({"\\special{pn 8}%", "\\special{pa 0 0}%", "\\special{pa 300 0}%",
                    "\\special{pa 300 300}%", "\\special{pa 600 300}%", "\\special{sp -0.045}%"});
    ASSERT_EQ(d.size(), 1u);
    const PortablePath& p = d[0].path;
    ASSERT_EQ(p.segments.size(), 4u);
    EXPECT_EQ(p.start, (TpicPoint{0, 0}));
    EXPECT_FALSE(p.segments[0].curve);
    EXPECT_EQ(p.segments[0].end, (TpicPoint{150, 0}));
    // The quadratic curve from (150,0) about (300,0) to (300,150) as a cubic one.
    EXPECT_TRUE(p.segments[1].curve);
    EXPECT_EQ(p.segments[1].control1, (TpicPoint{250, 0}));
    EXPECT_EQ(p.segments[1].control2, (TpicPoint{300, 50}));
    EXPECT_EQ(p.segments[1].end, (TpicPoint{300, 150}));
    EXPECT_EQ(p.segments[2].end, (TpicPoint{450, 300}));
    EXPECT_FALSE(p.segments[3].curve);
    EXPECT_EQ(p.segments[3].end, (TpicPoint{600, 300}));
    // A negative length: dots this far apart.
    EXPECT_EQ(d[0].style, StrokeStyle::Dotted);
    EXPECT_DOUBLE_EQ(d[0].dashOff, 45);
}

// The radians in the specials are rounded to seven places, hence the tolerance of 1e-5 degrees. In
// the last case 4.7123890 rad is 270°, which is above the 90° end, so the start moves down a turn
// to −90.
TEST(TpicInterpreter, ArcAnglesRunClockwiseFromTheStartBroughtBelowTheEnd) {
    const struct {
        const char* special;
        double start, end;
        bool full;
    } cases[] = {
        {"\\special{ar 400 400 100 50 0.0000000 6.2831853}%", 0, 360, true},
        {"\\special{ar 400 400 100 100 0.0000000 1.5707963}%", 0, 90, false},
        // The start is larger than the end: it goes a turn back.
        {"\\special{ar 400 400 100 100 4.7123890 1.5707963}%", -90, 90, false},
    };
    for (const auto& c : cases) {
        // The pen is set first, so each arc is stroked.
        const auto d = drawingsOf({"\\special{pn 8}%", c.special});
        ASSERT_EQ(d.size(), 1u) << c.special;
        EXPECT_EQ(d[0].form, Drawing::Form::Arc);
        EXPECT_NEAR(d[0].startDegrees, c.start, 1e-5) << c.special;
        EXPECT_NEAR(d[0].endDegrees, c.end, 1e-5) << c.special;
        EXPECT_EQ(d[0].fullEllipse(), c.full) << c.special;
    }
}

// Four arc specials give three drawings. The second ia has no sh of its own before it and adds
// nothing, so the 0.3 shade paints only the first ia.
TEST(TpicInterpreter, OnlyAWholeTurnIsFilledAndIaOnlyFills) {
    const auto d = drawingsOf(
        {"\\special{pn 3}%", "\\special{sh 1}%", "\\special{ar 0 0 10 10 0 6.2831853}%",
         "\\special{sh 1}%", "\\special{ar 0 0 10 10 0 3.1415927}%", "\\special{sh 0.3}%",
         "\\special{ia 0 0 10 10 0 6.2831853}%", "\\special{ia 0 0 10 10 0 6.2831853}%"});
    ASSERT_EQ(d.size(), 3u);
    // A full turn under sh and a pen is closed, filled and stroked.
    EXPECT_TRUE(d[0].filled && d[0].stroked && d[0].closed); // a dot
    EXPECT_TRUE(d[1].stroked);
    EXPECT_FALSE(d[1].filled); // half a turn
    EXPECT_TRUE(d[2].filled);
    EXPECT_FALSE(d[2].stroked);
    EXPECT_DOUBLE_EQ(d[2].shade, 0.3);
}

// Each "{\color{...}{%" opens a group and each "}}%" closes one. The colours go Red, then Blue
// (also given in the [named] form), back to Red when the inner group closes, and to no colour
// after the outer one closes.
TEST(TpicInterpreter, ColourGroupsColourWhatTheyHold) {
    const auto d = drawingsOf({"\\special{pn 8}%", "{\\color{Red}{%", "\\special{pa 0 0}%",
                               "\\special{pa 1 0}%", "\\special{fp}%", "{\\color[named]{Blue}{%",
                               "\\special{pa 0 0}%", "\\special{pa 1 0}%", "\\special{fp}%", "}}%",
                               "\\special{pa 0 0}%", "\\special{pa 1 0}%", "\\special{fp}%", "}}%",
                               "\\special{pa 0 0}%", "\\special{pa 1 0}%", "\\special{fp}%"});
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].color, "Red");
    EXPECT_EQ(d[1].color, "Blue");
    EXPECT_EQ(d[2].color, "Red");
    // Outside every group the colour name is left empty.
    EXPECT_EQ(d[3].color, "");
}

} // namespace
