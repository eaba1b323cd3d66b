// The function shape's definition checks, range texts, domain and axes.
#include "graph_test_shapes.h"
#include "graphs/function_shape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FunctionShape, SerchEqFindsTheTopLevelEquals) {
    struct Case {
        const char* text;
        int expected;
    };
    for (const Case c : {Case{"x^2+y^2=1", 8}, Case{"x+y", 0}, Case{"max(x,(y=1))", 0},
                         Case{"=1", 1}, Case{"x=y=1", -4}, Case{"(x=1)=y", 6},
                         Case{"a=b=c=d", -4}}) {
        EXPECT_EQ(serch_eq(c.text), c.expected) << c.text;
    }
}

TEST(FunctionShape, CheckFuncTextRejectsOnlySyntaxErrorsEverywhere) {
    EXPECT_EQ(CheckFuncText("sin(x)", VarX, -1, 1), 0);
    EXPECT_EQ(CheckFuncText("1/x", VarX, 0, 0), 0);   // an evaluation error is no rejection
    EXPECT_EQ(CheckFuncText("sqrt(t)", VarT, -5, -1), 0);
    EXPECT_EQ(CheckFuncText("2*)", VarX, -1, 1), 3); // the position of the syntax error
    EXPECT_EQ(CheckFuncText("sin(y", VarY, 1, -1), 6);
    EXPECT_EQ(CheckImplicitText("x^2+y^2-(1)", -2, 2, -2, 2), 0);
    EXPECT_EQ(CheckImplicitText("x^2+)", -2, 2, 2, 2), 5);
}

TEST(FunctionShape, SetRangeShowsTheDomainInUnits) {
    TTShape s = makeGraph(0, "x"); // frame 0..2000, origin 1000, unit 200
    RangeFields r = set_range(s, ftYofX, false, false, "", "");
    EXPECT_EQ(r.range1, "-5");
    EXPECT_EQ(r.range2, "5");

    s.Pts[5].X = 1000 - 400; // -2 units
    s.Pts[6].X = 1000 + 628; // 3.14 units: shortened to three decimals of its magnitude
    s.Pts[3].X = 1200;
    r = set_range(s, ftYofX, true, false, "", "");
    EXPECT_EQ(r.range1, "-2pi");
    EXPECT_EQ(r.range2, "3.14pi");

    // A small range keeps three decimals of its own magnitude.
    TTShape fine = makeGraph(0, "x");
    fine.Pts[3].X = fine.Pts[2].X + 100000;
    fine.Pts[5].X = 1000;
    fine.Pts[6].X = 1314; // 0.00314 units
    r = set_range(fine, ftYofX, false, false, "", "");
    EXPECT_EQ(r.range1, "0");
    EXPECT_EQ(r.range2, "0.00314");

    // x = f(y): the y axis points up, so the bottom of the frame is the low end.
    TTShape y = makeGraph(1, "y");
    r = set_range(y, ftXofY, false, true, "", "");
    EXPECT_EQ(r.range1, "-5pi");
    EXPECT_EQ(r.range2, "5pi");
}

TEST(FunctionShape, SetRangeShortensToThreeDecimalsOfTheLeadingMagnitude) {
    TTShape s = makeGraph(0, "x");
    s.Pts[3].X = s.Pts[2].X + 100000;
    s.Pts[5].X = 1000 - 314159; // -3.14159 units: set_range shows what is stored
    s.Pts[6].X = 1000 + 31;
    const RangeFields r = set_range(s, ftYofX, false, false, "", "");
    EXPECT_EQ(r.range1, "-3.141");
    EXPECT_EQ(r.range2, "0"); // 0.00031 cut at the magnitude of the low end
}

TEST(FunctionShape, SetRangeOfCurvesKeepsValidTexts) {
    const TTShape s = makeGraph(2, "");
    RangeFields r = set_range(s, ftParametric, false, false, "-pi", "2pi");
    EXPECT_EQ(r.range1, "-pi");
    EXPECT_EQ(r.range2, "2pi");
    EXPECT_EQ(r.parstep, "0");
    r = set_range(s, ftPolar, false, false, "(1", "0");
    EXPECT_EQ(r.range1, "0");
    EXPECT_EQ(r.range2, "2pi");
    r = set_range(s, ftImplicit, false, false, "", "");
    EXPECT_EQ(r.range2, "10");
}

TEST(FunctionShape, DomainIsClampedToTheFrame) {
    TTShape s = makeGraph(0, "x");
    ApplyFunctionDomain(s, ftYofX, -10, 10);
    EXPECT_EQ(s.Pts[5].X, 0);
    EXPECT_EQ(s.Pts[6].X, 2000);
    ApplyFunctionDomain(s, ftYofX, 2, -1);
    EXPECT_EQ(s.Pts[5].X, 800);
    EXPECT_EQ(s.Pts[6].X, 1400);

    TTShape left = makeGraph(0, "x");
    left.Pts[3].X = left.Pts[2].X - 200; // x axis pointing left
    ApplyFunctionDomain(left, ftYofX, -1, 2);
    EXPECT_EQ(left.Pts[5].X, 600);
    EXPECT_EQ(left.Pts[6].X, 1200);

    TTShape y = makeGraph(1, "y"); // y axis up: u = Pts[4].Y - Pts[2].Y < 0
    ApplyFunctionDomain(y, ftXofY, -1, 2);
    EXPECT_EQ(y.Pts[5].Y, 600);
    EXPECT_EQ(y.Pts[6].Y, 1200);
    ApplyFunctionDomain(y, ftXofY, -100, 100);
    EXPECT_EQ(y.Pts[5].Y, 0);
    EXPECT_EQ(y.Pts[6].Y, 2000);
}

TEST(FunctionShape, StepMustCoverTheFrame) {
    const TTShape s = makeGraph(2, ""); // larger side 2000
    EXPECT_TRUE(CheckStepText("50", s).ok);
    EXPECT_TRUE(CheckStepText("2", s).ok);
    const StepCheck small = CheckStepText("1", s);
    EXPECT_FALSE(small.ok);
    EXPECT_EQ(small.corrected, "3");
    EXPECT_FALSE(CheckStepText("0", s).ok);
    EXPECT_FALSE(CheckStepText("-5", s).ok);
    const StepCheck bad = CheckStepText("5a", s);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.selectFrom, 1);
    EXPECT_FALSE(CheckStepText("", s).ok);
}

TEST(FunctionShape, DefinitionText) {
    EXPECT_EQ(FunctionDefinition(ftYofX, "", " sin( x ) ", "", ""), "sin(x)");
    EXPECT_EQ(FunctionDefinition(ftXofY, "y^2", "", "", ""), "y^2");
    EXPECT_EQ(FunctionDefinition(ftParametric, "cos(t)", "sin(t)", "0", "2 pi"),
              "cos(t)///sin(t)///0///2pi");
    EXPECT_EQ(FunctionDefinition(ftPolar, "ignored", "1", "0", "2pi"), "///1///0///2pi");
    EXPECT_EQ(FunctionDefinition(ftImplicit, "", "x^2 + y^2 = 1", "0", "10"),
              "///x^2+y^2=1///0///10");
}

TEST(FunctionShape, NewShapeLayout) {
    TTShape s;
    InitFunctionShape(s, {100, 200}, {900, 800}, {500, 500}, 100, 50, true, false);
    EXPECT_EQ(s.PtCount, 9);
    EXPECT_EQ(XUnitLength(s), 100);
    EXPECT_EQ(YUnitLength(s), 50);
    EXPECT_EQ(PiFlags(s), PiX);
    EXPECT_EQ(FuncType(s), ftYofX);
    EXPECT_EQ(FuncStep(s), 50);
    EXPECT_EQ(OutStyle(s), osDashed);
    EXPECT_FALSE(SplineInterpolation(s));
    EXPECT_EQ(s.Pts[5], s.Pts[0]);
    EXPECT_EQ(s.Pts[6], s.Pts[1]);
    EXPECT_FALSE(AxesWanted(s));
}

TEST(FunctionShape, FrameFieldsRoundTrip) {
    GraphLayout l;
    l.topLeft = {100, 300};
    l.bottomRight = {1600, 1300};
    l.origin = {400, 1100};
    l.xUnit = -150; // x axis pointing left
    l.yUnit = 250;
    TTShape s = makeGraph(0, "x", l);
    const GraphFrameFields f = FrameFields(s);
    EXPECT_EQ(f, (GraphFrameFields{1500, 1000, 300, 800, -150, 250}));

    TTShape moved = makeGraph(0, "x");
    moved.Pts[0] = l.topLeft;
    SetFrameFields(moved, f);
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(moved.Pts[i], s.Pts[i]) << i;
    EXPECT_EQ(moved.Pts[5], (TPoint{0, 0})); // the domain is not the frame's business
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
    for (const Case c : {
             Case{ftYofX, "sin (x)", "", "sin(x)", false, "", ""},
             Case{ftXofY, "y^2", "y^2", "", false, "", ""},
             Case{7, "x", "", "x", false, "", ""}, // an unknown type reads as y = f(x)
             Case{ftParametric, "cos(t)///sin(t)///0///2pi", "cos(t)", "sin(t)", true, "0", "2pi"},
             Case{ftPolar, "///1+cos(t)///-pi///pi", "", "1+cos(t)", true, "-pi", "pi"},
             Case{ftImplicit, "///x^2+y^2=1///0///", "", "x^2+y^2=1", true, "0", ""},
             Case{ftParametric, "cos(t)///sin(t)///0", "cos(t)", "sin(t)", false, "", ""},
             Case{ftParametric, "cos(t)///sin(t)", "cos(t)", "", false, "", ""},
             Case{ftParametric, "cos(t)", "", "", false, "", ""},
         }) {
        const DefinitionEdits e = SplitDefinitionEdits(c.type, c.str);
        EXPECT_EQ(e.xText, c.x) << c.str;
        EXPECT_EQ(e.yText, c.y) << c.str;
        EXPECT_EQ(e.hasRange, c.hasRange) << c.str;
        EXPECT_EQ(e.range1, c.r1) << c.str;
        EXPECT_EQ(e.range2, c.r2) << c.str;
    }
}

TEST(FunctionShape, CheckImplicitDefinitionPointsIntoTheTypedText) {
    const TTShape s = makeGraph(4, "");
    struct Case {
        const char* text;
        int expected;
    };
    for (const Case c : {Case{"x^2+y^2=1", 0}, Case{"x^2+y^2", 0}, // no "=": not tested
                         Case{"x=y=)", 0},                         // two: not tested
                         Case{"x#=y", 2},      // left of "=": the same position
                         Case{"x=y#", 4},      // right of it: shifted back by one
                         Case{"x=(", 4},       // a missing operand: the end of the text
                         Case{"sqrt(x-5)=y", 0}}) { // evaluation errors are no rejection
        EXPECT_EQ(CheckImplicitDefinition(c.text, s), c.expected) << c.text;
    }
}

class AxesTest : public ::testing::Test {
protected:
    Figure fig;
    AxisColors colors{0x0000FF, 0xFFFFFF, "Red", "White"};

    AxesTest() {
        fig.extents.seido = 10;
        fig.extents.measureText = [](const std::string&) { return TextSize{8, 12}; };
    }
    int addGraph(const GraphLayout& l) {
        TTShape other;
        other.Kind = dtLine;
        other.PtCount = 2;
        EXPECT_TRUE(fig.insCS(1, other));
        EXPECT_TRUE(fig.insCS(2, makeGraph(0, "x", l)));
        return 2;
    }
};

TEST_F(AxesTest, InsertsFiveShapesBeforeTheGraph) {
    const int n = JIKUwrite(fig, addGraph({}), colors);
    ASSERT_EQ(n, 7);
    ASSERT_EQ(fig.SLn, 7);
    EXPECT_EQ(fig.GSList(1)->Kind, dtLine);
    EXPECT_EQ(fig.GSList(2)->Str, "O");
    EXPECT_EQ(fig.GSList(3)->Str, "$y$");
    EXPECT_EQ(fig.GSList(4)->Str, "$x$");
    const TTShape& yAxis = *fig.GSList(5);
    const TTShape& xAxis = *fig.GSList(6);
    EXPECT_EQ(fig.GSList(7)->Kind, dtFunc);

    EXPECT_EQ(xAxis.Kind, dtArrow);
    EXPECT_EQ(xAxis.Pts[0], (TPoint{0, 1000}));
    EXPECT_EQ(xAxis.Pts[1], (TPoint{2000, 1000}));
    EXPECT_EQ(yAxis.Pts[0], (TPoint{1000, 2000}));
    EXPECT_EQ(yAxis.Pts[1], (TPoint{1000, 0}));
    EXPECT_EQ(xAxis.Fcolorname, "Red");
    EXPECT_EQ(xAxis.PenWidth, pwHOSO);

    const TTShape& xLabel = *fig.GSList(4);
    EXPECT_EQ(xLabel.Pts[1], (TPoint{2000, 1040}));
    EXPECT_EQ(xLabel.Pts[2].X, 4);
    EXPECT_EQ(xLabel.Pts[0], (TPoint{2000, 1040 - 120})); // raised by the text height
    EXPECT_EQ(fig.GSList(3)->Pts[1], (TPoint{960, 0}));
    EXPECT_EQ(fig.GSList(2)->Pts[1], (TPoint{990, 1010}));
}

TEST_F(AxesTest, ReversedAxesSwapArrowEndsAndLabels) {
    GraphLayout l;
    l.xUnit = -200;
    l.yUnit = -200; // y axis pointing down
    const int n = JIKUwrite(fig, addGraph(l), colors);
    ASSERT_EQ(n, 7);
    EXPECT_EQ(fig.GSList(6)->Pts[0], (TPoint{2000, 1000}));
    EXPECT_EQ(fig.GSList(5)->Pts[0], (TPoint{1000, 0}));
    EXPECT_EQ(fig.GSList(4)->Pts[1], (TPoint{0, 1040}));
    EXPECT_EQ(fig.GSList(4)->Pts[2].X, 1);
    EXPECT_EQ(fig.GSList(3)->Pts[1], (TPoint{960, 2000}));
    EXPECT_EQ(fig.GSList(3)->Pts[2].X, 3);
}

TEST_F(AxesTest, ReEditMovesTheAxesInsteadOfAddingMore) {
    int n = JIKUwrite(fig, addGraph({}), colors);
    ASSERT_EQ(n, 7);
    TTShape* f = fig.GSList(n);
    for (int i = 0; i <= 6; ++i) f->Pts[i].X += 500; // the frame moved right
    colors.Fcolorname = "Blue";
    n = JIKUwrite(fig, n, colors);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(fig.SLn, 7);
    EXPECT_EQ(fig.GSList(6)->Pts[0], (TPoint{500, 1000}));
    EXPECT_EQ(fig.GSList(6)->Pts[1], (TPoint{2500, 1000}));
    EXPECT_EQ(fig.GSList(6)->Fcolorname, "Blue");
    EXPECT_EQ(fig.GSList(2)->Pts[1], (TPoint{1490, 1010}));
    EXPECT_EQ(fig.GSList(6)->AreaMax.X, 2500); // extents follow
}

TEST_F(AxesTest, NotAFunctionAddsNothing) {
    addGraph({});
    EXPECT_EQ(JIKUwrite(fig, 1, colors), 0);
    EXPECT_EQ(fig.SLn, 2);
}

} // namespace
