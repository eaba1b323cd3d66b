// One drawing window in a frame on the offscreen platform, driven through its mouse
// handlers as the image's events would drive it.
#pragma once

#include "frame_fixture.h"
#include "window/drawing_window.h"

namespace mouse_test {

class MouseTest : public frame_test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        start();
        form = frame->createDrawingWindow("mouse");
        processEvents();
    }

    // Move there, press and release the left button (pixels of the image).
    void click(int x, int y, Modifiers mods = 0) {
        form->formMouseMove(mods, x, y);
        form->formMouseDown(MouseButton::Left, mods | Modifier::LeftButton, x, y);
        form->formMouseUp(MouseButton::Left, mods | Modifier::LeftButton, x, y);
    }
    void rightClick(int x, int y) {
        form->formMouseDown(MouseButton::Right, Modifier::RightButton, x, y);
        form->formMouseUp(MouseButton::Right, Modifier::RightButton, x, y);
    }
    void drag(Point from, Point to, Modifiers mods = 0) {
        form->formMouseMove(mods, from.x, from.y);
        form->formMouseDown(MouseButton::Left, mods | Modifier::LeftButton, from.x, from.y);
        form->formMouseMove(mods | Modifier::LeftButton, (from.x + to.x) / 2, (from.y + to.y) / 2);
        form->formMouseMove(mods | Modifier::LeftButton, to.x, to.y);
        form->formMouseUp(MouseButton::Left, mods | Modifier::LeftButton, to.x, to.y);
    }
    void key(uint16_t k, Modifiers shift = 0) { form->formKeyDown(k, shift); }
    // A line in figure units, entered with its extents as drawing it would.
    void line(Point a, Point b) {
        addLine(*form, a, b);
        form->editor().figure.recomputeExtents(form->editor().figure.shapeCount);
    }

    DrawingWindow* form = nullptr;
};

} // namespace mouse_test
