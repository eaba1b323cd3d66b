// One drawing window in a frame on the offscreen platform, driven through its mouse
// handlers as the image's events would drive it.
#pragma once

#include "frame_fixture.h"
#include "window/tform1.h"

namespace mouse_test {

class MouseTest : public frame_test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        start();
        form = frame->CreateMDIChild("mouse");
        processEvents();
    }

    // Move there, press and release the left button (pixels of the image).
    void click(int x, int y, TShiftState mods = 0) {
        form->FormMouseMove(mods, x, y);
        form->FormMouseDown(TMouseButton::mbLeft, mods | ssLeft, x, y);
        form->FormMouseUp(TMouseButton::mbLeft, mods | ssLeft, x, y);
    }
    void rightClick(int x, int y) {
        form->FormMouseDown(TMouseButton::mbRight, ssRight, x, y);
        form->FormMouseUp(TMouseButton::mbRight, ssRight, x, y);
    }
    void drag(TPoint from, TPoint to, TShiftState mods = 0) {
        form->FormMouseMove(mods, from.X, from.Y);
        form->FormMouseDown(TMouseButton::mbLeft, mods | ssLeft, from.X, from.Y);
        form->FormMouseMove(mods | ssLeft, (from.X + to.X) / 2, (from.Y + to.Y) / 2);
        form->FormMouseMove(mods | ssLeft, to.X, to.Y);
        form->FormMouseUp(TMouseButton::mbLeft, mods | ssLeft, to.X, to.Y);
    }
    void key(uint16_t k, TShiftState shift = 0) { form->FormKeyDown(k, shift); }
    // A line in figure units, entered with its extents as drawing it would.
    void line(TPoint a, TPoint b) {
        addLine(*form, a, b);
        form->figure.RecomputeExtents(form->figure.SLn);
    }

    TForm1* form = nullptr;
};

} // namespace mouse_test
