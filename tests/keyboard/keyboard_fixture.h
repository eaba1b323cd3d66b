// One drawing window in a frame on the offscreen platform, driven through FormKeyDown as the
// keyboard, the menus and the mouse drive it, with scripted answers to its questions.
#pragma once

#include "frame_fixture.h"
#include "window/tform1.h"

#include <string_view>

namespace keyboard_test {

class KeyTest : public frame_test::FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        start();
        form = frame->CreateMDIChild("keys");
        processEvents();
    }

    void key(uint16_t k, TShiftState shift = 0) {
        uint16_t copy = k;
        form->FormKeyDown(copy, shift);
    }
    void keys(std::string_view letters) {
        for (char c : letters)
            key(static_cast<uint16_t>(c));
    }
    void repeat(uint16_t k, int n, TShiftState shift = 0) {
        for (int i = 0; i < n; ++i)
            key(k, shift);
    }
    // A shape entered with its extents, as drawing it would.
    TTShape& add(TDrawingTool kind, std::initializer_list<TPoint> points) {
        TTShape s = form->figure.CShape;
        s.Kind = kind;
        s.PtCount = static_cast<int>(points.size());
        int i = 0;
        for (TPoint p : points)
            s.Pts[i++] = p;
        s.Next = nullptr;
        EXPECT_TRUE(form->figure.insCS(form->figure.SLn + 1, s));
        return *form->figure.GSList(form->figure.SLn);
    }
    // A line whose first point tells the shapes apart.
    void numberedLines(int n) {
        for (int i = 1; i <= n; ++i)
            add(dtLine, {{100 * i, 100}, {100 * i, 900}});
    }
    // The shapes' first x coordinates in list order, divided by 100.
    std::vector<int> order() {
        std::vector<int> v;
        for (int i = 1; i <= form->figure.SLn; ++i)
            v.push_back(form->figure.GSList(i)->Pts[0].X / 100);
        return v;
    }
    static TSelect set(std::initializer_list<int> numbers) {
        TSelect s;
        for (int n : numbers)
            s.insert(n);
        return s;
    }
    Figure& fig() { return form->figure; }
    TTShape& cs() { return form->figure.CShape; }
    int grid() const { return 20 * form->SEIDO; }

    TForm1* form = nullptr;
};

} // namespace keyboard_test
