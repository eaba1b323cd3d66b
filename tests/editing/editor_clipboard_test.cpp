// The shape clipboard through the editor core: copying takes the selected entries with chains
// of their own, pasting appends independent copies where the originals were and selects what
// a selection can hold.
#include "../shape_with_points.h"
#include "editing/editor.h"
#include "fake_editor_surroundings.h"
#include "model/shape_clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

class ClipboardTest : public testing::Test {
  protected:
    Figure& fig() { return editor.figure; }
    void addLine(Point a, Point b) {
        ASSERT_TRUE(
            fig().insertCopy(fig().shapeCount + 1, shapeWithPoints(ShapeKind::Line, {a, b})));
    }
    // Lines numbered by their first x over 100.
    void numberedLines(int n) {
        for (int i = 1; i <= n; ++i)
            addLine({100 * i, 100}, {100 * i, 900});
    }
    void selectShapes(const ShapeSet& shapes) {
        editor.changeMode(ModeEvent::Select);
        fig().selection = shapes;
        fig().current = 1;
    }
    // Each entry as the first x of its chain's records, head first.
    static std::vector<std::vector<int>> chains(const ShapeList& list) {
        std::vector<std::vector<int>> v;
        for (const Shape* head : list) {
            v.emplace_back();
            for (const Shape* s = head; s != nullptr; s = s->next)
                v.back().push_back(s->points[0].x);
        }
        return v;
    }
    // Every record of the entries from..to of the figure.
    std::vector<const Shape*> records(int from, int to) {
        std::vector<const Shape*> v;
        for (int i = from; i <= to; ++i)
            for (const Shape* s = fig().shapeAt(i); s != nullptr; s = s->next)
                v.push_back(s);
        return v;
    }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
    ShapeClipboard clipboard;
};

using Chains = std::vector<std::vector<int>>;

TEST_F(ClipboardTest, CopyTakesTheSelectedEntriesInOrderAndLeavesTheFigure) {
    numberedLines(5);
    selectShapes(set({4, 2}));
    ASSERT_TRUE(clipboard.copySelection(fig()));
    EXPECT_EQ(chains(clipboard.entries()), (Chains{{200}, {400}}));
    EXPECT_EQ(fig().shapeCount, 5);
    EXPECT_EQ(fig().selection, set({2, 4}));
    EXPECT_FALSE(editor.modified);
    for (const Shape* s : clipboard.entries())
        for (const Shape* r : records(1, 5))
            EXPECT_NE(s, r) << "the clipboard shares a record with the figure";

    // A second copy replaces the first; with nothing selected the clipboard ends empty.
    selectShapes(set({5}));
    ASSERT_TRUE(clipboard.copySelection(fig()));
    EXPECT_EQ(chains(clipboard.entries()), (Chains{{500}}));
    selectShapes({});
    ASSERT_TRUE(clipboard.copySelection(fig()));
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(fig().shapeCount, 5);
}

TEST_F(ClipboardTest, PastingTwiceGivesIndependentPacksWhereTheOriginalsWere) {
    numberedLines(4);
    selectShapes(set({1, 3}));
    fig().packShapes(set({1, 3})); // entries {1, 3}, {2}, {4}
    selectShapes(set({1, 3}));     // the pack and line 4
    ASSERT_TRUE(clipboard.copySelection(fig()));
    ASSERT_EQ(chains(clipboard.entries()), (Chains{{100, 300}, {400}}));

    editor.changeMode(ModeEvent::LeaveSelection);
    editor.modified = false;
    editor.pasteShapes(clipboard);
    editor.pasteShapes(clipboard);
    ASSERT_EQ(fig().shapeCount, 7);
    EXPECT_TRUE(editor.modified);
    EXPECT_EQ(editor.mode(), EditorMode::Select);
    EXPECT_EQ(fig().selection, set({6, 7})) << "the second paste is selected";
    for (int first : {4, 6}) {
        SCOPED_TRACE(first);
        const Shape* pack = fig().shapeAt(first);
        ASSERT_NE(pack->next, nullptr) << "the pack lost its member";
        // Coordinates kept.
        EXPECT_EQ(pack->points[1], (Point{100, 900}));
        EXPECT_EQ(pack->next->points[0], (Point{300, 100}));
        EXPECT_EQ(fig().shapeAt(first + 1)->points[0], (Point{400, 100}));
    }
    // Changing and deleting one pasted set leaves the other and the clipboard alone.
    fig().shapeAt(4)->next->points[0] = {9999, 9999};
    fig().shapeAt(5)->points[0] = {8888, 8888};
    fig().discardShape(4);
    EXPECT_EQ(fig().shapeAt(5)->next->points[0], (Point{300, 100}));
    EXPECT_EQ(fig().shapeAt(6)->points[0], (Point{400, 100}));
    EXPECT_EQ(chains(clipboard.entries()), (Chains{{100, 300}, {400}}));
    std::vector<const Shape*> all = records(1, fig().shapeCount);
    for (const Shape* s : clipboard.entries())
        for (const Shape* member = s; member != nullptr; member = member->next)
            EXPECT_EQ(std::count(all.begin(), all.end(), member), 0);
}

TEST_F(ClipboardTest, OnlyNumbersASelectionCanHoldAreSelected) {
    struct Case {
        int before; // shapes in the figure
        ShapeSet selected;
        bool selectMode;
    };
    const Case cases[] = {
        {253, set({254, 255}), true},
        {254, set({255}), true},
        {255, {}, false}, // nothing to select: the select state ends as Esc ends it
        {300, {}, false},
    };
    numberedLines(2);
    selectShapes(set({1, 2}));
    ASSERT_TRUE(clipboard.copySelection(fig()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        fig().freeAllShapes();
        numberedLines(c.before);
        selectShapes(set({1}));
        editor.pasteShapes(clipboard);
        EXPECT_EQ(fig().shapeCount, c.before + 2) << "every shape is appended";
        EXPECT_EQ(fig().shapeAt(c.before + 2)->points[0], (Point{200, 100}));
        EXPECT_EQ(fig().selection, c.selected);
        EXPECT_EQ(showsSelection(editor.mode()), c.selectMode);
    }
}

TEST_F(ClipboardTest, PastingAnEmptyClipboardChangesNothing) {
    numberedLines(1);
    editor.pasteShapes(clipboard);
    EXPECT_EQ(fig().shapeCount, 1);
    EXPECT_FALSE(editor.modified);
    EXPECT_EQ(editor.mode(), EditorMode::Drawing);
}

} // namespace
