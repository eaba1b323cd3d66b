// Status line texts: number formats, distances in the three grid lengths, and what the
// labels show in each state of the window.
#include "window/msg_table.h"
#include "window/status_text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

TEST(NumberFormats, FixedDecimalsGeneralAndWidth) {
    const struct {
        std::string got, expected;
    } cases[] = {
        {Fix1(40), "40.0"},       {Fix1(-0.5), "-0.5"},
        {Fix1(123.45), "123.5"},  {Fix1(0.04), "0.0"},
        {Fix1(-0.04), "0.0"},     {Fix3(0.2), "0.200"},
        {Fix3(2.0 / 3), "0.667"}, {Deg(90), "90"},
        {Deg(45.3), "45.3"},      {Deg(0), "0"},
        {F52(45), "45.00"},       {F52(1.5), " 1.50"},
        {F52(-1.5), "-1.50"},     {F52(1234.567), "1234.57"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(Distance, TwoGridStepsAreFourTenthsInchOrOneCentimetre) {
    // A line of one grid (200 units) at x1, and the same line seen at x2.
    const struct {
        int seido, gridLength;
        const char* expected;
    } cases[] = {
        {10, 0, "0.200inch"},
        {10, 1, "0.500cm"},
        {10, 2, "1.000cm"},
        {5, 2, "2.000cm"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KyoriText({0, 0}, {200, 0}, c.seido, c.gridLength), c.expected) << c.gridLength;
    EXPECT_EQ(Kyori2({0, 0}, {3, -4}), 25);
}

class CursorStatusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        in.CurPt = {400, 400};
        in.CShape = &shape;
    }
    CursorStatus status() { return cursorStatus(in); }
    TTShape shape;
    CursorStatusInput in;
};

TEST_F(CursorStatusTest, PositionAtStart) {
    EXPECT_EQ(status().LabelCurX, "(40.0,40.0)");
}

TEST_F(CursorStatusTest, LineFromOriginShowsOffsetsAngleAndDistance) {
    shape.Kind = dtLine;
    shape.PtCount = 1;
    shape.Pts[0] = {0, 0};
    in.CurPt = {200, 0};
    const CursorStatus s = status();
    EXPECT_EQ(s.Label4, "dx=20.0dy=0.0");
    EXPECT_EQ(s.LabelKakudo, "0");
    EXPECT_EQ(s.LabelKyori, "0.200inch");
    EXPECT_EQ(s.Label3, Msg(6, 1)); // the end point is asked for next
    EXPECT_EQ(s.look, Label3Look::White);

    in.CurPt = {0, -200}; // straight above on paper
    EXPECT_EQ(status().LabelKakudo, "90");
    in.CurPt = {0, 200};
    EXPECT_EQ(status().LabelKakudo, "270");
}

TEST_F(CursorStatusTest, CircleMeasuresFromItsCentre) {
    shape.Kind = dtCircle;
    shape.Pts[0] = {1000, 1000};
    shape.PtCount = 1;
    in.CurPt = {1000, 800};
    CursorStatus s = status();
    EXPECT_EQ(s.LabelKakudo, "");
    EXPECT_EQ(s.LabelKyori, "0.200inch");
    shape.PtCount = 2;
    s = status();
    EXPECT_EQ(s.LabelKakudo, "90");
    EXPECT_EQ(s.LabelKyori, "");
    EXPECT_EQ(s.Label3, Msg(9, 1));
}

TEST_F(CursorStatusTest, ToolWithoutPointsAndNoTool) {
    shape.Kind = dtCircle; // an armed tool keeps asking for its first point
    CursorStatus s = status();
    EXPECT_EQ(s.Label3, Msg(28, 1));
    EXPECT_EQ(s.look, Label3Look::White);
    EXPECT_EQ(s.LabelKakudo, "");
    EXPECT_EQ(s.Label4, "");

    shape.Kind = dtNon;
    s = status();
    EXPECT_EQ(s.Label3, "");
    EXPECT_EQ(s.look, Label3Look::ButtonFace);
}

TEST_F(CursorStatusTest, RotationAndZoomReplaceTheMessageLine) {
    in.Rotflg = true;
    in.RotAngle = -std::numbers::pi / 2;
    in.language = 0;
    CursorStatus s = status();
    EXPECT_EQ(s.Label3, "Angle=-90.00");
    EXPECT_EQ(s.Label4, "");
    EXPECT_FALSE(s.LabelKakudo);    // the drawing labels are left alone
    in.singleStringSelected = true; // a string's turn shows as a direction
    EXPECT_EQ(status().Label3, "Angle=270.00");

    in.Rotflg = false;
    in.ZoomMflg = true;
    in.ZoomRatioX = 2;
    in.ZoomRatioY = 0.5;
    s = status();
    EXPECT_EQ(s.Label4, "Magnification:x 2.00:y 0.50");
    EXPECT_EQ(s.Label3, Msg(3, 0));
    EXPECT_EQ(s.look, Label3Look::Unchanged);
}

TEST_F(CursorStatusTest, MoveInSelectModeShowsOffsetsFromItsStartAndItsHelp) {
    in.DelFlg = in.MoveFlg = true;
    in.oldoldCurPt = {400, 400};
    in.CurPt = {600, 300};
    const CursorStatus s = status();
    EXPECT_EQ(s.Label4, "dx=20.0dy=-10.0");
    EXPECT_EQ(s.Label3, Msg(25, 1)); // the move and copy help stays
    EXPECT_EQ(s.look, Label3Look::Unchanged);
}

TEST(Prompts, ByKindAndPointCount) {
    const struct {
        TDrawingTool kind;
        int count, message;
    } cases[] = {
        {dtLine, 0, 5},     {dtArrow, 3, 6},   {dtRectangle, 0, 11}, {dtRectangle, 1, 12},
        {dtCircle, 0, 28},  {dtCircle, 3, 10}, {dtEllipse, 1, 8},    {dtStr, 0, 4},
        {dtStr, 1, 0},      {dtFunc, 1, 20},   {dtFunc, 4, 23},      {dtFunc, 5, 0},
        {dtPolyn, 1, 14},   {dtPolyn, 2, 15},  {dtSPaint, 1, 0},     {dtDiag, 7, 18},
        {dtSpline2, 2, 17}, {dtDot, 9, 19},    {dtNon, 0, 0},        {dtAngle, 1, 0},
        {dtFunc, 0, 29},    {dtVAngle, 0, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PromptFor(c.kind, c.count), c.message) << int(c.kind);
}

TEST(SelectModeLine, HelpCurrentShapeAndDeletedCount) {
    EXPECT_EQ(Label3SelectText(3, 2, 0),
              "ArrowKey=Select Del=Delete Ins=Revive ESC=End M)ove C)opy E)dit R)otate(3)(CutB2)");
}

} // namespace
