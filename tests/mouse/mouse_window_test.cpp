// The mouse through the window, end to end: the image's events reaching the editor, the
// popups and their entries, and the wheel (the pointer rules are tested on the editor core).
#include "mouse_fixture.h"

#include "window/image_view.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using mouse_test::MouseTest;

ShapeSet setOf(std::initializer_list<int> numbers) {
    ShapeSet s;
    for (int n : numbers)
        s.insert(n);
    return s;
}

// Events go to the image view through QCoreApplication::sendEvent rather than to the form's
// handlers, so the view's own routing to the editor is what is tested. The expected points are ten
// times the widget positions: pixel (20, 40) becomes point (200, 400) at the scale the fixture
// starts with.
TEST_F(MouseTest, RealMouseEventsOfTheImageReachTheHandlers) {
    form->armTool(ShapeKind::Line);
    // Each event carries its local position and that position mapped to global coordinates, the
    // button that changed, and the buttons still held after the change, so a release passes
    // NoButton as held.
    const auto send = [this](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held,
                             Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(p), form->imageView()->mapToGlobal(QPointF(p)), b, held, mods);
        QCoreApplication::sendEvent(form->imageView(), &e);
    };
    // Each point gets a move before its press and release, the order in which a real mouse
    // delivers them.
    for (QPoint p : {QPoint(20, 40), QPoint(60, 40)}) {
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    // A Shift press at the last point finishes the line, and no release is needed before the shape
    // is counted.
    send(QEvent::MouseButtonPress, {60, 40}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(form->editor().figure.shapeCount, 1);
    EXPECT_EQ(form->editor().figure.shapeAt(1)->points[0], (Point{200, 400}));
    EXPECT_EQ(form->editor().figure.shapeAt(1)->points[1], (Point{600, 400}));
}

// A right press while a line is being drawn opens the drawing popup. Hiding the menu leaves the
// editor's popupOpen flag set, and the next left press is what clears it.
TEST_F(MouseTest, PopupWhileDrawingAndThePressThatOnlyClosesIt) {
    form->armTool(ShapeKind::Line);
    click(10, 10);
    // The move puts the cursor at (40, 10) before the popup is opened there.
    form->formMouseMove(0, 40, 10);
    form->formMouseDown(MouseButton::Right, Modifier::RightButton, 40, 10);
    EXPECT_TRUE(form->editor().popupOpen);
    EXPECT_TRUE(form->popupMenu(Menu::DrawingPopup)->isVisible());
    form->popupMenu(Menu::DrawingPopup)->hide();
    // The left press that takes the popup away fixes no point.
    click(40, 10);
    EXPECT_FALSE(form->editor().popupOpen);
    // The draft still holds only the point fixed by the first click.
    EXPECT_EQ(form->editor().figure.draft.pointCount, 1);
    // "Draw!" is Shift+Enter.
    click(40, 10);
    // The second click at (40, 10) fixed a real point, so the draft has its two ends when Confirm
    // is triggered.
    form->popupItem(Menu::DrawingPopup, Command::Confirm)->trigger();
    EXPECT_EQ(form->editor().figure.shapeCount, 1);
    EXPECT_FALSE(form->editor().popupOpen);
}

// All three crossing lines lie under the cursor at pixel (50, 50), so clicks there step through
// them. The drag in the test covers points 100 to 900 at ten units a pixel, which takes in the
// first three lines and not the fourth.
class MouseSelectTest : public MouseTest {
  protected:
    void SetUp() override {
        MouseTest::SetUp();
        // Three lines crossing at (500, 500), their boxes apart at the ends; a fourth far away.
        line({300, 500}, {700, 500});
        line({500, 300}, {500, 700});
        line({400, 450}, {600, 550});
        line({3000, 3000}, {3400, 3000});
    }
};

// Right after the drag, ReEdit is disabled because more than one shape is selected. One left click
// then both closes the popup and steps to shape 2, and with that single shape ReEdit is enabled.
TEST_F(MouseSelectTest, SelectionAndTransformPopups) {
    drag({10, 10}, {90, 90});
    form->formMouseDown(MouseButton::Right, Modifier::RightButton, 50, 50);
    EXPECT_TRUE(form->editor().popupOpen);
    EXPECT_TRUE(form->popupMenu(Menu::SelectionPopup)->isVisible());
    // Re-editing needs exactly the current shape.
    EXPECT_FALSE(form->popupItem(Menu::SelectionPopup, Command::ReEdit)->isEnabled());
    form->popupMenu(Menu::SelectionPopup)->hide();
    click(50, 50); // closes the popup, then steps to shape 2
    EXPECT_FALSE(form->editor().popupOpen);
    ASSERT_EQ(form->editor().figure.selection, setOf({2}));
    form->formMouseDown(MouseButton::Right, Modifier::RightButton, 50, 50);
    EXPECT_TRUE(form->popupItem(Menu::SelectionPopup, Command::ReEdit)->isEnabled());
    form->popupMenu(Menu::SelectionPopup)->hide();

    // Move with the mouse: the popup's "Draw!" confirms where the mouse left the shape.
    form->popupItem(Menu::SelectionPopup, Command::Move)->trigger();
    // Move is triggered with the popup already hidden, and it switches the mode to moving shapes
    // with the mouse.
    ASSERT_TRUE(movesShapes(form->mode()));
    form->formMouseMove(0, 50, 50);
    // start is read back from the editor, so the expected shift follows from where the cursor
    // actually went, not from the pixel sent.
    const Point start = form->editor().cursorPoint;
    form->formMouseMove(0, 70, 50);
    form->formMouseDown(MouseButton::Right, Modifier::RightButton, 70, 50);
    EXPECT_TRUE(form->popupMenu(Menu::TransformPopup)->isVisible());
    form->popupMenu(Menu::TransformPopup)->hide();
    form->popupItem(Menu::TransformPopup, Command::Confirm)->trigger();
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_FALSE(form->editor().popupOpen);
    // Shape 2 runs from (500, 300) to (500, 700). Moving the cursor from start to pixel 70, which
    // is x = 700, shifts the shape by 700 - start.x, so its first x becomes 500 + 700 - start.x.
    EXPECT_EQ(form->editor().figure.shapeAt(2)->points[0].x, 500 + 700 - start.x);
}

// Attribute entries chosen while drawing close the popup and apply to the draft, so the line
// finished later carries them.
TEST_F(MouseTest, PopupAttributesApplyToTheShapeBeingDrawn) {
    form->armTool(ShapeKind::Line);
    click(10, 10);
    form->formMouseDown(MouseButton::Right, Modifier::RightButton, 20, 10);
    ASSERT_TRUE(form->editor().popupOpen);
    form->popupItem(Menu::DrawingPopup, Command::WidthVeryThick)->trigger();
    form->popupItem(Menu::DrawingPopup, Command::LineDotted)->trigger();
    EXPECT_FALSE(form->editor().popupOpen);
    click(30, 10);
    // The first click fixes the second end and the Shift click finishes the line.
    click(30, 10, Modifier::Shift);
    ASSERT_EQ(form->editor().figure.shapeCount, 1);
    EXPECT_EQ(form->editor().figure.shapeAt(1)->penWidth, PenWidth::VeryThick);
    EXPECT_EQ(form->editor().figure.shapeAt(1)->penType, PenType::Dotted);
}

// Each wheel step moves the bar by delta / unitsPerPixel, using C++ integer division. For example,
// with magnification 5 there are 2 units a pixel, so a delta of -125 gives -62 and the bar goes
// from 300 to 362. Shift picks the horizontal bar instead of the vertical one.
TEST_F(MouseTest, WheelScrollsByDeltaOverScale) {
    struct Case {
        int magnification;
        int unitsPerPixel;
        Modifiers shift;
        int delta;
        int step;
    };
    const Case cases[] = {
        {1, 10, 0, 120, 12},  {1, 10, Modifier::Shift, -120, -12},
        {10, 1, 0, 120, 120}, {10, 1, Modifier::Shift, 120, 120},
        {5, 2, 0, -125, -62}, // division truncates towards zero
    };
    // The window is given a fixed size and its layout is settled with processEvents before any bar
    // is set, so that both bars have room around 300.
    form->resize(400, 300);
    processEvents();
    for (const Case& c : cases) {
        form->chooseMagnification(c.magnification);
        processEvents();
        ASSERT_EQ(form->editor().unitsPerPixel, c.unitsPerPixel);
        QScrollBar* bar = withShift(c.shift) ? form->scrollArea()->horizontalScrollBar()
                                             : form->scrollArea()->verticalScrollBar();
        QScrollBar* other = withShift(c.shift) ? form->scrollArea()->verticalScrollBar()
                                               : form->scrollArea()->horizontalScrollBar();
        // Each case starts its bar from 300, so the previous case does not affect the expected
        // value.
        bar->setValue(300);
        const int otherBefore = other->value();
        form->mouseWheel(c.shift, c.delta);
        EXPECT_EQ(bar->value(), 300 - c.step) << c.unitsPerPixel << " " << int(c.shift);
        // The bar that the modifier did not pick must stay where it was.
        EXPECT_EQ(other->value(), otherBefore);
    }
}

} // namespace
