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
        painter.setAfterRedraw([this] { ++enableSets; });
    }

    // Adds a shape with its extents; returns its number.
    int add(const Shape& shape) {
        figure.insertCopy(figure.shapeCount + 1, shape);
        figure.recomputeExtents(figure.shapeCount);
        return figure.shapeCount;
    }
    void select(std::initializer_list<int> numbers) {
        view.showsSelection = true;
        for (int n : numbers)
            figure.selection.insert(n);
        figure.current = *numbers.begin();
        figure.updateSelectionArea();
    }
    void whiteOut() {
        image.setBrushColor(White);
        image.fillRect(0, 0, image.width(), image.height());
    }

    Figure figure;
    DrawingSettings settings;
    ViewState view;
    Canvas image{200, 200};
    FigurePainter painter{figure, image, settings, view, PictureBackground::Grid};
    int enableSets = 0;
};

Shape box(int x1, int y1, int x2, int y2) {
    return makeShape(ShapeKind::Rectangle, {{x1 * 10, y1 * 10}, {x2 * 10, y2 * 10}});
}

} // namespace

TEST(GridImage, RedDotsEveryTwentyPixelsFromTheCorner) {
    Canvas gridImage;
    makeGridImage(gridImage, 1000, 1000);
    int red = 0, other = 0;
    for (int y = 0; y < 1000; ++y)
        for (int x = 0; x < 1000; ++x) {
            const ScreenColor c = gridImage.pixel(x, y);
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
        ScreenColor selectedShape;
    } cases[] = {
        {false, false, 0}, // selection kept but not in select mode
        {true, false, settings.selectColor},
        {true, true, White}, // a running move draws it itself
    };
    for (const auto& c : cases) {
        figure.selection.clear();
        select({selected});
        view.showsSelection = c.selectMode;
        view.transformRunning = c.transform;
        enableSets = 0;
        painter.redrawAll();
        EXPECT_EQ(image.pixel(110, 50), c.selectedShape);
        EXPECT_EQ(image.pixel(30, 50), 0);           // the other shape, normal
        EXPECT_EQ(image.pixel(100, 100), GridColor); // the grid
        EXPECT_EQ(enableSets, 1);
    }
}

TEST_F(FigureRedraw, SolidRedrawIsBlackOnWhiteWithoutStringsOrGrid) {
    Shape red = box(30, 30, 70, 70);
    red.foreColor = 0x0000FF;
    add(red);
    Shape label = makeShape(ShapeKind::Text, {{1000, 1400}, {1000, 1500}, {1, 0}, {0, 0}});
    label.text = "label";
    add(label);
    painter.redrawAllSolid();
    EXPECT_EQ(image.pixel(30, 50), 0);
    EXPECT_EQ(image.pixel(100, 100), White);
    EXPECT_EQ(inkIn(image, 90, 140, 200, 200), 0);
}

TEST_F(FigureRedraw, OverlapClosureReachesNeighboursOfNeighbours) {
    const int a = add(box(10, 10, 30, 30));
    const int b = add(box(25, 25, 50, 50));     // overlaps a
    const int c = add(box(45, 45, 70, 70));     // overlaps b only
    const int d = add(box(70, 80, 90, 90));     // touches c's corner column at x = 70? no: below it
    const int e = add(box(150, 150, 190, 190)); // far away
    ShapeSet start;
    start.insert(a);
    const ShapeSet closed = painter.overlapClosure(start);
    for (int n : {a, b, c})
        EXPECT_TRUE(closed.contains(n)) << n;
    EXPECT_FALSE(closed.contains(e));
    EXPECT_FALSE(closed.contains(d));

    // Touching counts as meeting.
    const int f = add(box(70, 20, 80, 45)); // its left edge on c's right edge, rows overlap
    EXPECT_TRUE(painter.overlapClosure(start).contains(f));

    whiteOut();
    painter.redrawOverlapping(start);
    EXPECT_EQ(image.pixel(45, 60), 0);       // c drawn
    EXPECT_EQ(image.pixel(150, 170), White); // e not
}

TEST_F(FigureRedraw, AreaRedrawRestoresWhatAFullRedrawShows) {
    add(box(30, 30, 70, 70));
    add(box(60, 60, 120, 90));
    add(makeShape(ShapeKind::Line, {{100, 1500}, {1900, 1500}}, PenWidth::VeryThick,
                  PenType::Dashed));
    painter.redrawAll();
    const QImage full = image.image().copy();

    painter.clearArea({500, 500}, {1100, 1600});
    EXPECT_EQ(image.pixel(60, 75), White);     // a side of the second box went
    EXPECT_EQ(image.pixel(60, 60), GridColor); // the grid came back
    EXPECT_EQ(image.pixel(30, 50), 0);         // outside: untouched
    painter.redrawArea({500, 500}, {1100, 1600});
    EXPECT_EQ(image.image(), full);

    select({2});
    painter.clearArea(figure.selectionMin, figure.selectionMax);
    view.showsSelection = false; // drawn normally again
    painter.redrawSelectionArea();
    EXPECT_EQ(image.image(), full);
}

TEST_F(FigureRedraw, SelectionFrameTogglesAndIsDrawnOnlyForASelection) {
    add(box(50, 50, 100, 100));
    Shape label = makeShape(ShapeKind::Text, {{1500, 1400}, {1500, 1500}, {1, 0}, {0, 0}});
    label.text = "x";
    const int text = add(label);
    painter.redrawAll();
    const QImage clean = image.image().copy();

    painter.toggleSelectionFrame(); // nothing selected
    EXPECT_EQ(image.image(), clean);

    const struct {
        int shape;
        bool rotating;
    } cases[] = {{1, false}, {1, true}, {text, true}};
    for (const auto& c : cases) {
        figure.selection.clear();
        select({c.shape});
        view.rotating = view.transformRunning = c.rotating;
        view.rotationAngle = 0.5;
        view.zoomCenter = figure.selectionMin;
        painter.toggleSelectionFrame();
        EXPECT_NE(image.image(), clean) << c.shape << " " << c.rotating;
        painter.toggleSelectionFrame();
        EXPECT_EQ(image.image(), clean) << c.shape << " " << c.rotating;
    }
    // At x1 the frame lies 15 units outside the selection area, every other pixel inverted.
    figure.selection.clear();
    select({1});
    view.rotating = view.transformRunning = false;
    const Point corner = unitToPixel(moved(figure.selectionMin, -15, -15), 10);
    const int x = corner.x + (corner.x + corner.y) % 2; // a dotted pixel of the top edge
    const ScreenColor before = image.pixel(x, corner.y);
    painter.toggleSelectionFrame();
    EXPECT_EQ(image.pixel(x, corner.y), before ^ 0xFFFFFF);
    EXPECT_EQ(image.pixel(x + 1, corner.y), clean.pixel(x + 1, corner.y) & 0xFFFFFF);
}

TEST_F(FigureRedraw, ScratchImageClearsToWhite) {
    Canvas scratch(30, 30);
    scratch.setBrushColor(0);
    scratch.fillRect(0, 0, 30, 30);
    painter.setScratch(&scratch);
    painter.clearScratchImage();
    EXPECT_FALSE(anyInk(scratch));
}
