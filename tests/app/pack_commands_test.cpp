// Packs and arrow heads through the frame's Edit menu and the selection popup: the commands
// reach the editor, and a selection they cannot work on is told in the user's language with
// the window's keys back afterwards.
#include "frame_fixture.h"

#include <QAction>

namespace frame_test {
namespace {

using PackCommands = FrameTest;

// Builds a ShapeSet from shape numbers, used both to select shapes and to compare against
// `figure.selection` after a command.
ShapeSet numbers(std::initializer_list<int> list) {
    ShapeSet s;
    for (int n : list)
        s.insert(n);
    return s;
}

TEST_F(PackCommands, PackFromTheMenuUnpackFromThePopup) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {1000, 1000}, {1400, 1000});
    addLine(w, {1000, 1200}, {1400, 1200});
    addLine(w, {1000, 1400}, {1400, 1400});
    // Cleared so that the later `modified` check can only pass if Pack set it.
    w.editor().modified = false;
    w.editor().selectShapes(numbers({1, 3}));
    // Refreshes the commands' enabled state for the new selection; Qt ignores `trigger()` on a
    // disabled QAction, so the command would never run without this.
    w.updateCommands();
    Figure& f = w.editor().figure;

    frame->controls().item(Command::Pack)->trigger();
    ASSERT_EQ(f.shapeCount, 2);
    // The packed line is reached through `next`; its first point (1000,1400) shows it is the
    // former third line.
    EXPECT_EQ(f.shapeAt(1)->next->points[0], (Point{1000, 1400}));
    EXPECT_EQ(f.selection, numbers({1}));
    EXPECT_TRUE(w.editor().modified);

    // The selection is now {1}, so the commands are refreshed again before the popup item is used.
    w.updateCommands();
    w.popupItem(Menu::SelectionPopup, Command::Unpack)->trigger();
    ASSERT_EQ(f.shapeCount, 3);
    EXPECT_EQ(f.shapeAt(1)->next, nullptr);
    // The unpacked line lands directly after its pack head, as shape 2 rather than at its old
    // place 3.
    EXPECT_EQ(f.shapeAt(2)->points[0], (Point{1000, 1400}));
    EXPECT_EQ(f.selection, numbers({1, 2}));
    EXPECT_EQ(w.mode(), EditorMode::Select);
}

// Each language starts a fresh frame over settings written first, with the prompter's record
// emptied so the message indices start from zero.
TEST_F(PackCommands, ArrowHeadsOnAWrongSelectionAreToldInTheUsersLanguage) {
    struct Case {
        const char* language;
        const char* curvesOnly;
        const char* singleOnly;
    };
    const Case cases[] = {
        {"0", "Only a single circle, ellipse, polyline or spline", "Only a single shape"},
        {"1", "単独の円･楕円･折れ線･自由曲線に限る", "単独図形に限る"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        frame.reset();
        prompter.shown.clear();
        writeSettings(std::string("[General]\nLanguage=") + c.language + "\n");
        start();
        frame->newDocument();
        DrawingWindow& w = *frame->activeDrawingWindow();
        addLine(w, {1000, 1000}, {1400, 1000});
        addLine(w, {1000, 1200}, {1400, 1200});
        w.editor().selectShapes(numbers({1}));
        w.updateCommands();

        // A straight line cannot take an arrow head: the curves-only message is shown, no head is
        // chained, and the window's keys are enabled again afterwards.
        frame->controls().item(Command::ArrowAtEnd)->trigger();
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_EQ(prompter.shown[0].text, c.curvesOnly);
        EXPECT_EQ(w.editor().figure.shapeAt(1)->next, nullptr);
        EXPECT_TRUE(w.keysEnabled());

        // With two shapes selected, DeleteArrowHeads is refused with the single-shape message. A
        // count of 2 also shows the first message was kept.
        w.editor().selectShapes(numbers({1, 2}));
        w.updateCommands();
        w.popupItem(Menu::SelectionPopup, Command::DeleteArrowHeads)->trigger();
        ASSERT_EQ(prompter.shown.size(), 2u);
        EXPECT_EQ(prompter.shown[1].text, c.singleOnly);
        EXPECT_TRUE(w.keysEnabled());
    }
}

// The polyline runs from (1000,1000) to (1000,2000). ArrowAtStart chains a head onto it instead of
// adding a shape: its tip is the start point and its base (1000,1040) lies 40 units along the
// line.
TEST_F(PackCommands, ArrowHeadFromThePopupJoinsThePolyline) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    Shape polyline;
    polyline.kind = ShapeKind::Polyline;
    polyline.pointCount = 2;
    polyline.points[0] = {1000, 1000};
    polyline.points[1] = {1000, 2000};
    Figure& f = w.editor().figure;
    ASSERT_TRUE(f.insertCopy(1, polyline));
    w.editor().selectShapes(numbers({1}));
    w.updateCommands();

    w.popupItem(Menu::SelectionPopup, Command::ArrowAtStart)->trigger();
    const Shape* head = f.shapeAt(1)->next;
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->kind, ShapeKind::ArrowHead);
    EXPECT_EQ(head->points[0], (Point{1000, 1040}));
    EXPECT_EQ(head->points[1], (Point{1000, 1000}));
    EXPECT_EQ(f.shapeCount, 1);
    // A curve that qualifies gets no message.
    EXPECT_TRUE(prompter.shown.empty());

    // The selection has not changed since the last refresh, so the menu item is still enabled and
    // removes the head.
    frame->controls().item(Command::DeleteArrowHeads)->trigger();
    EXPECT_EQ(f.shapeAt(1)->next, nullptr);
}

} // namespace
} // namespace frame_test
