// Redraws of a whole figure or of what changed: the grid image, modes by selection
// state, the overlap closure, area redraws and the selection frame.
#include "model/figure.h"
#include "render/figure_painter.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace render_test;

namespace {

class FigureRedraw : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeGridImage(IM0, 200, 200);
        painter.setEnableSet([this] { ++enableSets; });
    }

    // Adds a shape with its extents; returns its number.
    int add(const TTShape& shape) {
        figure.insCS(figure.SLn + 1, shape);
        figure.RecomputeExtents(figure.SLn);
        return figure.SLn;
    }
    void select(std::initializer_list<int> numbers) {
        figure.DelFlg = true;
        for (int n : numbers)
            figure.ssel.insert(n);
        figure.DelP = *numbers.begin();
        figure.UpdateSelArea();
    }
    void whiteOut() {
        IM.setBrushColor(White);
        IM.fillRect(0, 0, IM.width(), IM.height());
    }

    Figure figure;
    DrawingSettings settings;
    ViewState view;
    Canvas IM{200, 200}, IM0;
    FigurePainter painter{figure, IM, IM0, settings, view};
    int enableSets = 0;
};

TTShape box(int x1, int y1, int x2, int y2) {
    return makeShape(dtRectangle, {{x1 * 10, y1 * 10}, {x2 * 10, y2 * 10}});
}

} // namespace

TEST(GridImage, RedDotsEveryTwentyPixelsFromTheCorner) {
    Canvas IM0;
    MakeGridImage(IM0, 1000, 1000);
    int red = 0, other = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x) {
            const TColor c = IM0.pixel(x, y);
            if (c == GridColor)
                red += x % 20 == 0 && y % 20 == 0;
            else
                other += c != White;
        }
    EXPECT_EQ(red, 50 * 50);
    EXPECT_EQ(other, 0);
}

TEST_F(FigureRedraw, FullRedrawModesFollowTheSelectionState) {
    add(box(30, 30, 70, 70));
    const int selected = add(box(110, 30, 150, 70));
    const struct {
        bool selectMode, transform;
        TColor selectedShape;
    } cases[] = {
        {false, false, 0}, // selection kept but not in select mode
        {true, false, settings.SelectColor},
        {true, true, White}, // a running move draws it itself
    };
    for (const auto& c : cases) {
        figure.ssel.clear();
        select({selected});
        figure.DelFlg = c.selectMode;
        view.transformRunning = c.transform;
        enableSets = 0;
        painter.SaiByouga();
        EXPECT_EQ(IM.pixel(110, 50), c.selectedShape);
        EXPECT_EQ(IM.pixel(30, 50), 0);           // the other shape, normal
        EXPECT_EQ(IM.pixel(100, 100), GridColor); // from the grid image
        EXPECT_EQ(enableSets, 1);
    }
}

TEST_F(FigureRedraw, SolidRedrawIsBlackOnWhiteWithoutStringsOrGrid) {
    TTShape red = box(30, 30, 70, 70);
    red.Fcolor = 0x0000FF;
    add(red);
    TTShape label = makeShape(dtStr, {{1000, 1400}, {1000, 1500}, {1, 0}, {0, 0}});
    label.Str = "label";
    add(label);
    painter.SaiByougaSolid();
    EXPECT_EQ(IM.pixel(30, 50), 0);
    EXPECT_EQ(IM.pixel(100, 100), White);
    EXPECT_EQ(inkIn(IM, 90, 140, 200, 200), 0);
}

TEST_F(FigureRedraw, OverlapClosureReachesNeighboursOfNeighbours) {
    const int a = add(box(10, 10, 30, 30));
    const int b = add(box(25, 25, 50, 50));     // overlaps a
    const int c = add(box(45, 45, 70, 70));     // overlaps b only
    const int d = add(box(70, 80, 90, 90));     // touches c's corner column at x = 70? no: below it
    const int e = add(box(150, 150, 190, 190)); // far away
    TSelect start;
    start.insert(a);
    const TSelect closed = painter.OverlapClosure(start);
    for (int n : {a, b, c})
        EXPECT_TRUE(closed.contains(n)) << n;
    EXPECT_FALSE(closed.contains(e));
    EXPECT_FALSE(closed.contains(d));

    // Touching counts as meeting.
    const int f = add(box(70, 20, 80, 45)); // its left edge on c's right edge, rows overlap
    EXPECT_TRUE(painter.OverlapClosure(start).contains(f));

    whiteOut();
    painter.Saibyouga3(start);
    EXPECT_EQ(IM.pixel(45, 60), 0);       // c drawn
    EXPECT_EQ(IM.pixel(150, 170), White); // e not
}

TEST_F(FigureRedraw, AreaRedrawRestoresWhatAFullRedrawShows) {
    add(box(30, 30, 70, 70));
    add(box(60, 60, 120, 90));
    add(makeShape(dtLine, {{100, 1500}, {1900, 1500}}, pwFUTO, psDash));
    painter.SaiByouga();
    const QImage full = IM.image().copy();

    painter.AreaClear({500, 500}, {1100, 1600});
    EXPECT_EQ(IM.pixel(60, 75), White);     // a side of the second box went
    EXPECT_EQ(IM.pixel(60, 60), GridColor); // the grid came back
    EXPECT_EQ(IM.pixel(30, 50), 0);         // outside: untouched
    painter.AreaSaibyouga({500, 500}, {1100, 1600});
    EXPECT_EQ(IM.image(), full);

    select({2});
    painter.AreaClear(figure.selA1, figure.selA2);
    figure.DelFlg = false; // drawn normally again
    painter.selAreaSaibyouga();
    EXPECT_EQ(IM.image(), full);
}

TEST_F(FigureRedraw, SelectionFrameTogglesAndIsDrawnOnlyForASelection) {
    add(box(50, 50, 100, 100));
    TTShape label = makeShape(dtStr, {{1500, 1400}, {1500, 1500}, {1, 0}, {0, 0}});
    label.Str = "x";
    const int text = add(label);
    painter.SaiByouga();
    const QImage clean = IM.image().copy();

    painter.DrawFocusR(); // nothing selected
    EXPECT_EQ(IM.image(), clean);

    const struct {
        int shape;
        bool rotating;
    } cases[] = {{1, false}, {1, true}, {text, true}};
    for (const auto& c : cases) {
        figure.ssel.clear();
        select({c.shape});
        view.rotating = view.transformRunning = c.rotating;
        view.RotAngle = 0.5;
        view.ZoomCenter = figure.selA1;
        painter.DrawFocusR();
        EXPECT_NE(IM.image(), clean) << c.shape << " " << c.rotating;
        painter.DrawFocusR();
        EXPECT_EQ(IM.image(), clean) << c.shape << " " << c.rotating;
    }
    // At x1 the frame lies 15 units outside the selection area, every other pixel inverted.
    figure.ssel.clear();
    select({1});
    view.rotating = view.transformRunning = false;
    const TPoint corner = UnitToPixel(Moved(figure.selA1, -15, -15), 10);
    const int x = corner.X + (corner.X + corner.Y) % 2; // a dotted pixel of the top edge
    const TColor before = IM.pixel(x, corner.Y);
    painter.DrawFocusR();
    EXPECT_EQ(IM.pixel(x, corner.Y), before ^ 0xFFFFFF);
    EXPECT_EQ(IM.pixel(x + 1, corner.Y), clean.pixel(x + 1, corner.Y) & 0xFFFFFF);
}

TEST_F(FigureRedraw, ScratchImageClearsToWhite) {
    Canvas scratch(30, 30);
    scratch.setBrushColor(0);
    scratch.fillRect(0, 0, 30, 30);
    painter.setScratch(&scratch);
    painter.IMtmpClear();
    EXPECT_FALSE(anyInk(scratch));
}
