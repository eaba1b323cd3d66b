// The function shape's definition checks, range texts, domain and axes.
#include "graph_test_shapes.h"
#include "graphs/function_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Positions are one-based and count only an "=" outside every parenthesis; 0 means none. A second
// top-level "=" gives the negated position of that second sign: in "x=y=1" it sits at index 3, so
// -4, and in "a=b=c=d" the third sign never changes that.
TEST(FunctionShape, FindEqualsSignFindsTheTopLevelEquals) {
    struct Case {
        const char* text;
        int expected;
    };
    for (const Case c :
         {Case{"x^2+y^2=1", 8}, Case{"x+y", 0}, Case{"max(x,(y=1))", 0}, Case{"=1", 1},
          Case{"x=y=1", -4}, Case{"(x=1)=y", 6}, Case{"a=b=c=d", -4}}) {
        EXPECT_EQ(findEqualsSign(c.text), c.expected) << c.text;
    }
}

// The arguments after the variable are the range ends, and a reversed range such as 1, -1 is still
// accepted. A syntax error returns its one-based position; "sin(y" reports 6, one past its five
// characters.
TEST(FunctionShape, CheckFuncTextRejectsOnlySyntaxErrorsEverywhere) {
    EXPECT_EQ(checkFuncText("sin(x)", VarX, -1, 1), 0);
    EXPECT_EQ(checkFuncText("1/x", VarX, 0, 0), 0); // an evaluation error is no rejection
    EXPECT_EQ(checkFuncText("sqrt(t)", VarT, -5, -1), 0);
    EXPECT_EQ(checkFuncText("2*)", VarX, -1, 1), 3); // the position of the syntax error
    EXPECT_EQ(checkFuncText("sin(y", VarY, 1, -1), 6);
    EXPECT_EQ(checkImplicitText("x^2+y^2-(1)", -2, 2, -2, 2), 0);
    EXPECT_EQ(checkImplicitText("x^2+)", -2, 2, 2, 2), 5);
}

// With the frame from 0 to 2000 and the origin at 1000, each end is (pixel - origin) / unit: (0 -
// 1000) / 200 = -5 and (2000 - 1000) / 200 = 5.
TEST(FunctionShape, RangeFieldsShowTheDomainInUnits) {
    Shape s = makeGraph(0, "x"); // frame 0..2000, origin 1000, unit 200
    RangeFields r = rangeFieldsFor(s, FunctionType::YOfX, false, false, "", "");
    EXPECT_EQ(r.rangeStart, "-5");
    EXPECT_EQ(r.rangeEnd, "5");

    s.points[5].x = 1000 - 400; // -2 units
    s.points[6].x = 1000 + 628; // 3.14 units: shortened to three decimals of its magnitude
    s.points[3].x = 1200;
    // The pi flag only appends "pi" to the same unit numbers: -400 / 200 gives "-2pi" and 628 /
    // 200 gives "3.14pi".
    r = rangeFieldsFor(s, FunctionType::YOfX, true, false, "", "");
    EXPECT_EQ(r.rangeStart, "-2pi");
    EXPECT_EQ(r.rangeEnd, "3.14pi");

    // A small range keeps three decimals of its own magnitude.
    Shape fine = makeGraph(0, "x");
    fine.points[3].x = fine.points[2].x + 100000;
    fine.points[5].x = 1000;
    fine.points[6].x = 1314; // 0.00314 units
    // Moving points[3] sets the unit to 100000, so 314 pixels give 0.00314 units.
    r = rangeFieldsFor(fine, FunctionType::YOfX, false, false, "", "");
    EXPECT_EQ(r.rangeStart, "0");
    EXPECT_EQ(r.rangeEnd, "0.00314");

    // x = f(y): the y axis points up, so the bottom of the frame is the low end.
    Shape y = makeGraph(1, "y");
    // The second flag marks the y axis in pi, so both ends carry the suffix.
    r = rangeFieldsFor(y, FunctionType::XOfY, false, true, "", "");
    EXPECT_EQ(r.rangeStart, "-5pi");
    EXPECT_EQ(r.rangeEnd, "5pi");
}

TEST(FunctionShape, RangeFieldsShortenToThreeDecimalsOfTheLeadingMagnitude) {
    Shape s = makeGraph(0, "x");
    s.points[3].x = s.points[2].x + 100000;
    s.points[5].x = 1000 - 314159; // -3.14159 units: rangeFieldsFor shows what is stored
    s.points[6].x = 1000 + 31;
    const RangeFields r = rangeFieldsFor(s, FunctionType::YOfX, false, false, "", "");
    // The digits are cut, not rounded: 3.14159 becomes 3.141, not 3.142.
    EXPECT_EQ(r.rangeStart, "-3.141");
    EXPECT_EQ(r.rangeEnd, "0"); // 0.00031 cut at the magnitude of the low end
}

TEST(FunctionShape, RangeFieldsOfCurvesKeepValidTexts) {
    const Shape s = makeGraph(2, "");
    // A valid curve range is kept as typed, and the step field reads "0" here.
    RangeFields r = rangeFieldsFor(s, FunctionType::Parametric, false, false, "-pi", "2pi");
    EXPECT_EQ(r.rangeStart, "-pi");
    EXPECT_EQ(r.rangeEnd, "2pi");
    EXPECT_EQ(r.step, "0");
    // A start that does not parse resets both ends to 0 and 2pi, including the valid "0" that was
    // given as the end.
    r = rangeFieldsFor(s, FunctionType::Polar, false, false, "(1", "0");
    EXPECT_EQ(r.rangeStart, "0");
    EXPECT_EQ(r.rangeEnd, "2pi");
    r = rangeFieldsFor(s, FunctionType::Implicit, false, false, "", "");
    EXPECT_EQ(r.rangeEnd, "10");
}

TEST(FunctionShape, DomainIsClampedToTheFrame) {
    Shape s = makeGraph(0, "x");
    // -10 and 10 units would lie at -1000 and 3000 pixels, so both ends are clamped to the frame's
    // 0 and 2000.
    applyFunctionDomain(s, FunctionType::YOfX, -10, 10);
    EXPECT_EQ(s.points[5].x, 0);
    EXPECT_EQ(s.points[6].x, 2000);
    // Reversed ends are stored in ascending pixel order: 2 units gives 1400 and -1 gives 800.
    applyFunctionDomain(s, FunctionType::YOfX, 2, -1);
    EXPECT_EQ(s.points[5].x, 800);
    EXPECT_EQ(s.points[6].x, 1400);

    Shape left = makeGraph(0, "x");
    left.points[3].x = left.points[2].x - 200; // x axis pointing left
    // With a unit of -200, -1 maps to 1200 and 2 maps to 600, so point 5 receives the smaller
    // pixel.
    applyFunctionDomain(left, FunctionType::YOfX, -1, 2);
    EXPECT_EQ(left.points[5].x, 600);
    EXPECT_EQ(left.points[6].x, 1200);

    Shape y = makeGraph(1, "y"); // y axis up: u = points[4].y - points[2].y < 0
    applyFunctionDomain(y, FunctionType::XOfY, -1, 2);
    EXPECT_EQ(y.points[5].y, 600);
    EXPECT_EQ(y.points[6].y, 1200);
    applyFunctionDomain(y, FunctionType::XOfY, -100, 100);
    EXPECT_EQ(y.points[5].y, 0);
    EXPECT_EQ(y.points[6].y, 2000);
}

// The step is checked against the frame's larger side, 2000 here: 2 passes, while 1 fails and 3 is
// offered as the corrected text.
TEST(FunctionShape, StepMustCoverTheFrame) {
    const Shape s = makeGraph(2, ""); // larger side 2000
    EXPECT_TRUE(checkStepText("50", s).ok);
    EXPECT_TRUE(checkStepText("2", s).ok);
    const StepCheck small = checkStepText("1", s);
    EXPECT_FALSE(small.ok);
    EXPECT_EQ(small.corrected, "3");
    EXPECT_FALSE(checkStepText("0", s).ok);
    EXPECT_FALSE(checkStepText("-5", s).ok);
    // Text that does not parse fails and reports a selection start of 1.
    const StepCheck bad = checkStepText("5a", s);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.selectFrom, 1);
    EXPECT_FALSE(checkStepText("", s).ok);
}

TEST(FunctionShape, DefinitionText) {
    // Spaces are stripped. y = f(x) takes the second text and x = f(y) the first.
    EXPECT_EQ(functionDefinition(FunctionType::YOfX, "", " sin( x ) ", "", ""), "sin(x)");
    EXPECT_EQ(functionDefinition(FunctionType::XOfY, "y^2", "", "", ""), "y^2");
    // Curves join x, y, range start and range end with "///". Polar and implicit curves drop the
    // first text and leave an empty leading field.
    EXPECT_EQ(functionDefinition(FunctionType::Parametric, "cos(t)", "sin(t)", "0", "2 pi"),
              "cos(t)///sin(t)///0///2pi");
    EXPECT_EQ(functionDefinition(FunctionType::Polar, "ignored", "1", "0", "2pi"),
              "///1///0///2pi");
    EXPECT_EQ(functionDefinition(FunctionType::Implicit, "", "x^2 + y^2 = 1", "0", "10"),
              "///x^2+y^2=1///0///10");
}

TEST(FunctionShape, NewShapeLayout) {
    Shape s;
    // The arguments are top-left, bottom-right, origin, x unit, y unit, and the pi flags for x and
    // y. The domain starts at the two frame corners.
    initFunctionShape(s, {100, 200}, {900, 800}, {500, 500}, 100, 50, true, false);
    EXPECT_EQ(s.pointCount, 9);
    EXPECT_EQ(xUnitLength(s), 100);
    EXPECT_EQ(yUnitLength(s), 50);
    EXPECT_EQ(piFlags(s), PiX);
    EXPECT_EQ(functionType(s), FunctionType::YOfX);
    EXPECT_EQ(graphSteps(s), 50);
    EXPECT_EQ(outOfDomainStyle(s), OutOfDomainStyle::Dashed);
    EXPECT_FALSE(splineInterpolation(s));
    EXPECT_EQ(s.points[5], s.points[0]);
    EXPECT_EQ(s.points[6], s.points[1]);
    EXPECT_FALSE(axesWanted(s));
}

TEST(FunctionShape, FrameFieldsRoundTrip) {
    GraphLayout l;
    l.topLeft = {100, 300};
    l.bottomRight = {1600, 1300};
    l.origin = {400, 1100};
    l.xUnit = -150; // x axis pointing left
    l.yUnit = 250;
    Shape s = makeGraph(0, "x", l);
    const GraphFrameFields f = frameFields(s);
    // The fields are width, height, the origin's offset from the top-left, and the two signed
    // units.
    EXPECT_EQ(f, (GraphFrameFields{1500, 1000, 300, 800, -150, 250}));

    Shape moved = makeGraph(0, "x");
    moved.points[0] = l.topLeft;
    // The fields are applied relative to the shape's existing top-left, so only points 0 to 4 have
    // to match the source graph.
    setFrameFields(moved, f);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(moved.points[i], s.points[i]) << i;
    EXPECT_EQ(moved.points[5], (Point{0, 0})); // the domain is not the frame's business
}

TEST(FunctionShape, SplitDefinitionEditsTakesOnlyCompleteFields) {
    struct Case {
        int type;
        const char* str;
        const char* x;
        const char* y;
        bool hasRange;
        const char* r1;
        const char* r2;
    };
    // A field is taken only when "///" closes it, and the range needs three separators. A trailing
    // empty range end still counts, while "cos(t)///sin(t)" yields the x text alone.
    for (const Case c : {
             Case{FunctionType::YOfX, "sin (x)", "", "sin(x)", false, "", ""},
             Case{FunctionType::XOfY, "y^2", "y^2", "", false, "", ""},
             Case{7, "x", "", "x", false, "", ""}, // an unknown type reads as y = f(x)
             Case{FunctionType::Parametric, "cos(t)///sin(t)///0///2pi", "cos(t)", "sin(t)", true,
                  "0", "2pi"},
             Case{FunctionType::Polar, "///1+cos(t)///-pi///pi", "", "1+cos(t)", true, "-pi", "pi"},
             Case{FunctionType::Implicit, "///x^2+y^2=1///0///", "", "x^2+y^2=1", true, "0", ""},
             Case{FunctionType::Parametric, "cos(t)///sin(t)///0", "cos(t)", "sin(t)", false, "",
                  ""},
             Case{FunctionType::Parametric, "cos(t)///sin(t)", "cos(t)", "", false, "", ""},
             Case{FunctionType::Parametric, "cos(t)", "", "", false, "", ""},
         }) {
        const DefinitionEdits e = splitDefinitionEdits(c.type, c.str);
        EXPECT_EQ(e.xText, c.x) << c.str;
        EXPECT_EQ(e.yText, c.y) << c.str;
        EXPECT_EQ(e.hasRange, c.hasRange) << c.str;
        EXPECT_EQ(e.rangeStart, c.r1) << c.str;
        EXPECT_EQ(e.rangeEnd, c.r2) << c.str;
    }
}

TEST(FunctionShape, CheckImplicitDefinitionPointsIntoTheTypedText) {
    const Shape s = makeGraph(4, "");
    struct Case {
        const char* text;
        int expected;
    };
    // The result is a one-based position in the typed text, and 0 when nothing is rejected. A
    // missing operand points one past the end: 4 for the three characters of "x=(".
    for (const Case c : {Case{"x^2+y^2=1", 0}, Case{"x^2+y^2", 0}, // no "=": not tested
                         Case{"x=y=)", 0},                         // two: not tested
                         Case{"x#=y", 2},                          // left of "=": the same position
                         Case{"x=y#", 4},           // right of it: shifted back by one
                         Case{"x=(", 4},            // a missing operand: the end of the text
                         Case{"sqrt(x-5)=y", 0}}) { // evaluation errors are no rejection
        EXPECT_EQ(checkImplicitDefinition(c.text, s), c.expected) << c.text;
    }
}

// At 10 units per pixel, the fixed 8 by 12 pixel text measure makes every label 120 units high.
class AxesTest : public ::testing::Test {
  protected:
    Figure fig;
    AxisColors colors{0x0000FF, 0xFFFFFF, "Red", "White"};

    AxesTest() {
        fig.extents.unitsPerPixel = 10;
        fig.extents.measureText = [](const std::string&) { return TextSize{8, 12}; };
    }
    // Puts a line shape at index 1 ahead of the graph, so the graph sits at index 2 and the axes
    // must be inserted in the middle of the figure.
    int addGraph(const GraphLayout& l) {
        Shape other;
        other.kind = ShapeKind::Line;
        other.pointCount = 2;
        EXPECT_TRUE(fig.insertCopy(1, other));
        EXPECT_TRUE(fig.insertCopy(2, makeGraph(0, "x", l)));
        return 2;
    }
};

// The return value is the graph's new index, 2 plus the five inserted shapes. The order is the
// origin label, the y label, the x label, the y axis and then the x axis.
TEST_F(AxesTest, InsertsFiveShapesBeforeTheGraph) {
    const int n = addGraphAxes(fig, addGraph({}), colors);
    ASSERT_EQ(n, 7);
    ASSERT_EQ(fig.shapeCount, 7);
    EXPECT_EQ(fig.shapeAt(1)->kind, ShapeKind::Line);
    EXPECT_EQ(fig.shapeAt(2)->text, "O");
    EXPECT_EQ(fig.shapeAt(3)->text, "$y$");
    EXPECT_EQ(fig.shapeAt(4)->text, "$x$");
    const Shape& yAxis = *fig.shapeAt(5);
    const Shape& xAxis = *fig.shapeAt(6);
    EXPECT_EQ(fig.shapeAt(7)->kind, ShapeKind::Function);

    EXPECT_EQ(xAxis.kind, ShapeKind::Arrow);
    // The x axis crosses the frame at the origin's y of 1000. The y axis runs from the frame's
    // bottom at 2000 up to its top at 0, so both arrows point along their positive units.
    EXPECT_EQ(xAxis.points[0], (Point{0, 1000}));
    EXPECT_EQ(xAxis.points[1], (Point{2000, 1000}));
    EXPECT_EQ(yAxis.points[0], (Point{1000, 2000}));
    EXPECT_EQ(yAxis.points[1], (Point{1000, 0}));
    EXPECT_EQ(xAxis.foreColorName, "Red");
    EXPECT_EQ(xAxis.penWidth, PenWidth::Thin);

    const Shape& xLabel = *fig.shapeAt(4);
    EXPECT_EQ(xLabel.points[1], (Point{2000, 1040}));
    EXPECT_EQ(xLabel.points[2].x, 4);
    EXPECT_EQ(xLabel.points[0], (Point{2000, 1040 - 120})); // raised by the text height
    EXPECT_EQ(fig.shapeAt(3)->points[1], (Point{960, 0}));
    EXPECT_EQ(fig.shapeAt(2)->points[1], (Point{990, 1010}));
}

// Negative units turn both arrows around, move the x label to the frame's left end and the y label
// to its bottom, and change each label's points[2].x.
TEST_F(AxesTest, ReversedAxesSwapArrowEndsAndLabels) {
    GraphLayout l;
    l.xUnit = -200;
    l.yUnit = -200; // y axis pointing down
    const int n = addGraphAxes(fig, addGraph(l), colors);
    ASSERT_EQ(n, 7);
    EXPECT_EQ(fig.shapeAt(6)->points[0], (Point{2000, 1000}));
    EXPECT_EQ(fig.shapeAt(5)->points[0], (Point{1000, 0}));
    EXPECT_EQ(fig.shapeAt(4)->points[1], (Point{0, 1040}));
    EXPECT_EQ(fig.shapeAt(4)->points[2].x, 1);
    EXPECT_EQ(fig.shapeAt(3)->points[1], (Point{960, 2000}));
    EXPECT_EQ(fig.shapeAt(3)->points[2].x, 3);
}

// Calling again with the graph's own index finds the five existing shapes. It moves them 500 to
// the right and recolours them instead of inserting more, and the count stays at 7.
TEST_F(AxesTest, ReEditMovesTheAxesInsteadOfAddingMore) {
    int n = addGraphAxes(fig, addGraph({}), colors);
    ASSERT_EQ(n, 7);
    Shape* f = fig.shapeAt(n);
    for (int i = 0; i <= 6; ++i)
        f->points[i].x += 500; // the frame moved right
    colors.foreColorName = "Blue";
    n = addGraphAxes(fig, n, colors);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(fig.shapeCount, 7);
    EXPECT_EQ(fig.shapeAt(6)->points[0], (Point{500, 1000}));
    EXPECT_EQ(fig.shapeAt(6)->points[1], (Point{2500, 1000}));
    EXPECT_EQ(fig.shapeAt(6)->foreColorName, "Blue");
    EXPECT_EQ(fig.shapeAt(2)->points[1], (Point{1490, 1010}));
    EXPECT_EQ(fig.shapeAt(6)->areaMax.x, 2500); // extents follow
}

// Index 1 holds the line, so the call returns 0 and the figure keeps its two shapes.
TEST_F(AxesTest, NotAFunctionAddsNothing) {
    addGraph({});
    EXPECT_EQ(addGraphAxes(fig, 1, colors), 0);
    EXPECT_EQ(fig.shapeCount, 2);
}

} // namespace
