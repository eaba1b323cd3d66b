// One drawing window in a frame on the offscreen platform, driven through formKeyDown as the
// keyboard, the menus and the mouse drive it, with scripted answers to its questions.
#pragma once

#include "frame_fixture.h"
#include "window/drawing_window.h"

#include <string_view>

namespace keyboard_test {

class KeyTest : public frame_test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        start();
        form = frame->createDrawingWindow("keys");
        processEvents();
    }

    void key(uint16_t k, Modifiers shift = 0) {
        uint16_t copy = k;
        form->formKeyDown(copy, shift);
    }
    void keys(std::string_view letters) {
        for (char c : letters)
            key(static_cast<uint16_t>(c));
    }
    void repeat(uint16_t k, int n, Modifiers shift = 0) {
        for (int i = 0; i < n; ++i)
            key(k, shift);
    }
    // A shape entered with its extents, as drawing it would.
    Shape& add(ShapeKind kind, std::initializer_list<Point> points) {
        Shape s = form->editor().figure.draft;
        s.kind = kind;
        s.pointCount = static_cast<int>(points.size());
        int i = 0;
        for (Point p : points)
            s.points[i++] = p;
        s.next = nullptr;
        EXPECT_TRUE(form->editor().figure.insertCopy(form->editor().figure.shapeCount + 1, s));
        return *form->editor().figure.shapeAt(form->editor().figure.shapeCount);
    }
    // A line whose first point tells the shapes apart.
    void numberedLines(int n) {
        for (int i = 1; i <= n; ++i)
            add(ShapeKind::Line, {{100 * i, 100}, {100 * i, 900}});
    }
    // The shapes' first x coordinates in list order, divided by 100.
    std::vector<int> order() {
        std::vector<int> v;
        for (int i = 1; i <= form->editor().figure.shapeCount; ++i)
            v.push_back(form->editor().figure.shapeAt(i)->points[0].x / 100);
        return v;
    }
    static ShapeSet set(std::initializer_list<int> numbers) {
        ShapeSet s;
        for (int n : numbers)
            s.insert(n);
        return s;
    }
    Figure& fig() { return form->editor().figure; }
    Shape& cs() { return form->editor().figure.draft; }
    int grid() const { return 20 * form->editor().unitsPerPixel; }

    DrawingWindow* form = nullptr;
};

} // namespace keyboard_test
