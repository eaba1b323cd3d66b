// The segment commands, the conversion to polylines and the crossing points through the
// frame's Edit menu and the selection popup of a window: each acts on the window's selection
// and marks the document modified only when it changes the figure.
#include "frame_fixture.h"

#include <QAction>

namespace frame_test {
namespace {

using SegmentCommands = FrameTest;

TEST_F(SegmentCommands, MenuAndPopupEntriesReachTheirCommands) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {1000, 1000}, {1400, 1400});
    addLine(w, {1000, 1400}, {1400, 1000});
    Shape box;
    box.kind = ShapeKind::Rectangle;
    box.pointCount = 2;
    box.points[0] = {3000, 3000};
    box.points[1] = {3400, 3200};
    box.foreColorName = "Black";
    box.backColorName = "White";
    Figure& f = w.editor().figure;
    ASSERT_TRUE(f.insertCopy(3, box));
    w.editor().modified = false;

    ShapeSet first;
    first.insert(1);
    w.editor().selectShapes(first);
    w.updateCommands();
    frame->controls().item(Command::Midpoint)->trigger();
    w.popupItem(Menu::SelectionPopup, Command::Trisection)->trigger();
    const Shape* line = f.shapeAt(1);
    ASSERT_NE(line->next, nullptr);
    EXPECT_EQ(line->next->pointCount, 2); // the trisection, newer, directly behind the line
    ASSERT_NE(line->next->next, nullptr);
    EXPECT_EQ(line->next->next->points[0], (Point{1200, 1200}));
    EXPECT_TRUE(w.editor().modified);

    // The crossings of the current pack with the second line: the line's segment meets it at
    // (1200, 1200), and so does the trisection dot's pair of points, read as a path; the
    // midpoint dot has a single point and no segment.
    w.editor().modified = false;
    w.popupItem(Menu::SelectionPopup, Command::CrossingPoints)->trigger();
    ASSERT_EQ(w.editor().controlPointCount, 2);
    EXPECT_EQ(w.editor().controlPoints[0], (Point{1200, 1200}));
    EXPECT_EQ(w.editor().controlPoints[1], (Point{1200, 1200}));
    EXPECT_FALSE(w.editor().modified);

    ShapeSet third;
    third.insert(3);
    w.editor().selectShapes(third);
    w.updateCommands();
    ASSERT_TRUE(frame->controls().item(Command::ToPolyline)->isEnabled());
    frame->controls().item(Command::ToPolyline)->trigger();
    EXPECT_EQ(f.shapeCount, 3);
    EXPECT_EQ(f.shapeAt(3)->kind, ShapeKind::Polyline);
    EXPECT_TRUE(f.selection.contains(3));
    EXPECT_TRUE(w.editor().modified);
    EXPECT_EQ(w.mode(), EditorMode::Select);
}

} // namespace
} // namespace frame_test
