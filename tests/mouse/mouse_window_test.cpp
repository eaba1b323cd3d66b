// Clicks as keys, the right button, area selection with click-through and Shift, the
// keyboard and mouse modes, popups and the wheel.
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

TSelect setOf(std::initializer_list<int> numbers) {
    TSelect s;
    for (int n : numbers)
        s.insert(n);
    return s;
}

TEST_F(MouseTest, LineDrawnWithClicksEndsInTheList) {
    form->ToolButtonClick(dtLine);
    ASSERT_TRUE(form->MouseModeflg);
    click(10, 10);
    click(30, 10);
    EXPECT_EQ(form->figure.CShape.PtCount, 2);
    // Shift+click is Shift+Enter: the shape is finished where the second click left it.
    click(30, 10, ssShift);
    ASSERT_EQ(form->figure.SLn, 1);
    const TTShape& s = *form->figure.GSList(1);
    EXPECT_EQ(s.Kind, dtLine);
    ASSERT_EQ(s.PtCount, 2);
    EXPECT_EQ(s.Pts[0], (TPoint{100, 100}));
    EXPECT_EQ(s.Pts[1], (TPoint{300, 100}));
    EXPECT_TRUE(form->TpicModified);
}

TEST_F(MouseTest, RealMouseEventsOfTheImageReachTheHandlers) {
    form->ToolButtonClick(dtLine);
    const auto send = [this](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held,
                             Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QMouseEvent e(type, QPointF(p), form->IMView->mapToGlobal(QPointF(p)), b, held, mods);
        QCoreApplication::sendEvent(form->IMView, &e);
    };
    for (QPoint p : {QPoint(20, 40), QPoint(60, 40)}) {
        send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    }
    send(QEvent::MouseButtonPress, {60, 40}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(form->figure.SLn, 1);
    EXPECT_EQ(form->figure.GSList(1)->Pts[0], (TPoint{200, 400}));
    EXPECT_EQ(form->figure.GSList(1)->Pts[1], (TPoint{600, 400}));
}

TEST_F(MouseTest, RightClickWithNoPointGoesToTheNearestGridPoint) {
    form->ToolButtonClick(dtLine);
    rightClick(29, 11); // (290, 110) units
    EXPECT_EQ(form->CurPt, (TPoint{200, 200}));
    EXPECT_FALSE(form->Popupflg);
    EXPECT_EQ(form->figure.CShape.PtCount, 0);
}

TEST_F(MouseTest, KeyboardModeIgnoresMovesUntilTheRightButton) {
    key('L'); // the line tool from the keyboard, its start point fixed
    ASSERT_EQ(form->figure.CShape.PtCount, 1);
    ASSERT_FALSE(form->MouseModeflg);
    const TPoint before = form->CurPt;
    form->FormMouseMove(0, 70, 80);
    EXPECT_EQ(form->CurPt, before);
    // With a point fixed the right button only switches to the mouse.
    rightClick(70, 80);
    EXPECT_TRUE(form->MouseModeflg);
    EXPECT_FALSE(form->keymodeflg);
    EXPECT_FALSE(form->Popupflg);
    form->FormMouseMove(0, 70, 80);
    EXPECT_EQ(form->CurPt, (TPoint{700, 800}));
}

TEST_F(MouseTest, PopupWhileDrawingAndThePressThatOnlyClosesIt) {
    form->ToolButtonClick(dtLine);
    click(10, 10);
    form->FormMouseMove(0, 40, 10);
    form->FormMouseDown(TMouseButton::mbRight, ssRight, 40, 10);
    EXPECT_TRUE(form->Popupflg);
    EXPECT_TRUE(form->PopupMenu3->isVisible());
    form->PopupMenu3->hide();
    // The left press that takes the popup away fixes no point.
    click(40, 10);
    EXPECT_FALSE(form->Popupflg);
    EXPECT_EQ(form->figure.CShape.PtCount, 1);
    // "Draw!" is Shift+Enter.
    click(40, 10);
    form->popupItem(Menu::DrawingPopup, Command::Confirm)->trigger();
    EXPECT_EQ(form->figure.SLn, 1);
    EXPECT_FALSE(form->Popupflg);
}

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

TEST_F(MouseSelectTest, DragEitherWaySelectsTheSameShapes) {
    drag({20, 20}, {80, 60});
    const TSelect forward = form->figure.ssel;
    ASSERT_TRUE(form->figure.DelFlg);
    key(VK_ESCAPE);
    ASSERT_FALSE(form->figure.DelFlg);
    drag({80, 60}, {20, 20});
    EXPECT_EQ(form->figure.ssel, forward);
    EXPECT_EQ(forward, setOf({1, 2, 3}));
}

TEST_F(MouseSelectTest, ClickingInsideTheSelectionCyclesThroughOverlappingShapes) {
    drag({10, 10}, {90, 90});
    ASSERT_EQ(form->figure.ssel, setOf({1, 2, 3}));
    ASSERT_EQ(form->figure.DelP, 1);
    // Shape 4 is not under the click: after 3 the cycle wraps to 1.
    for (int expected : {2, 3, 1, 2}) {
        click(50, 50);
        EXPECT_EQ(form->figure.ssel, setOf({expected}));
        EXPECT_EQ(form->figure.DelP, expected);
    }
}

TEST_F(MouseSelectTest, ShiftDragAddsToTheSelection) {
    drag({295, 295}, {345, 305}); // around line 4 only
    ASSERT_EQ(form->figure.ssel, setOf({4}));
    drag({28, 48}, {32, 52}, ssShift); // the left end of line 1
    EXPECT_EQ(form->figure.ssel, setOf({1, 4}));
    // Without Shift a drag replaces it.
    drag({28, 48}, {32, 52});
    EXPECT_EQ(form->figure.ssel, setOf({1}));
}

TEST_F(MouseSelectTest, SelectionAndTransformPopups) {
    drag({10, 10}, {90, 90});
    form->FormMouseDown(TMouseButton::mbRight, ssRight, 50, 50);
    EXPECT_TRUE(form->Popupflg);
    EXPECT_TRUE(form->PopupMenu1->isVisible());
    // Re-editing needs exactly the current shape.
    EXPECT_FALSE(form->popupItem(Menu::SelectionPopup, Command::ReEdit)->isEnabled());
    form->PopupMenu1->hide();
    click(50, 50); // closes the popup, then steps to shape 2
    EXPECT_FALSE(form->Popupflg);
    ASSERT_EQ(form->figure.ssel, setOf({2}));
    form->FormMouseDown(TMouseButton::mbRight, ssRight, 50, 50);
    EXPECT_TRUE(form->popupItem(Menu::SelectionPopup, Command::ReEdit)->isEnabled());
    form->PopupMenu1->hide();

    // Move with the mouse: the popup's "Draw!" confirms where the mouse left the shape.
    form->popupItem(Menu::SelectionPopup, Command::Move)->trigger();
    ASSERT_TRUE(movesShapes(form->mode()));
    form->FormMouseMove(0, 50, 50);
    const TPoint start = form->CurPt;
    form->FormMouseMove(0, 70, 50);
    form->FormMouseDown(TMouseButton::mbRight, ssRight, 70, 50);
    EXPECT_TRUE(form->PopupMenu2->isVisible());
    form->PopupMenu2->hide();
    form->popupItem(Menu::TransformPopup, Command::Confirm)->trigger();
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_FALSE(form->Popupflg);
    EXPECT_EQ(form->figure.GSList(2)->Pts[0].X, 500 + 700 - start.X);
}

TEST_F(MouseTest, PopupAttributesApplyToTheShapeBeingDrawn) {
    form->ToolButtonClick(dtLine);
    click(10, 10);
    form->FormMouseDown(TMouseButton::mbRight, ssRight, 20, 10);
    ASSERT_TRUE(form->Popupflg);
    form->popupItem(Menu::DrawingPopup, Command::WidthVeryThick)->trigger();
    form->popupItem(Menu::DrawingPopup, Command::LineDotted)->trigger();
    EXPECT_FALSE(form->Popupflg);
    click(30, 10);
    click(30, 10, ssShift);
    ASSERT_EQ(form->figure.SLn, 1);
    EXPECT_EQ(form->figure.GSList(1)->PenWidth, pwFUTO);
    EXPECT_EQ(form->figure.GSList(1)->PenType, psDot);
}

TEST_F(MouseSelectTest, EmptyDragLeavesTheSelectionState) {
    drag({10, 10}, {90, 90});
    ASSERT_TRUE(form->figure.DelFlg);
    drag({150, 150}, {200, 200});
    EXPECT_FALSE(form->figure.DelFlg);
    EXPECT_FALSE(form->OnSelectflg);
}

TEST_F(MouseTest, WheelScrollsByDeltaOverScale) {
    struct Case {
        int magnification;
        int seido;
        TShiftState shift;
        int delta;
        int step;
    };
    const Case cases[] = {
        {1, 10, 0, 120, 12},        {1, 10, ssShift, -120, -12}, {10, 1, 0, 120, 120},
        {10, 1, ssShift, 120, 120}, {5, 2, 0, -125, -62}, // division truncates towards zero
    };
    form->resize(400, 300);
    processEvents();
    for (const Case& c : cases) {
        form->chooseMagnification(c.magnification);
        processEvents();
        ASSERT_EQ(form->SEIDO, c.seido);
        QScrollBar* bar = withShift(c.shift) ? form->ScrollBox1->horizontalScrollBar()
                                             : form->ScrollBox1->verticalScrollBar();
        QScrollBar* other = withShift(c.shift) ? form->ScrollBox1->verticalScrollBar()
                                               : form->ScrollBox1->horizontalScrollBar();
        bar->setValue(300);
        const int otherBefore = other->value();
        form->ScrollBox1MouseWheel(c.shift, c.delta);
        EXPECT_EQ(bar->value(), 300 - c.step) << c.seido << " " << int(c.shift);
        EXPECT_EQ(other->value(), otherBefore);
    }
}

} // namespace
