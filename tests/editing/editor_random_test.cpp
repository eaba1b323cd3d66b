// A long run of random keys over every state of the editor core, with the dialogs and
// questions answered at random: the lists stay consistent and nothing crashes or hangs.
#include "../random_key_presses.h"
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using random_keys::Press;
using random_keys::Presses;

TEST(EditorRandomKeys, KeepTheListsConsistent) {
    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
    Figure& fig = editor.figure;
    const Shape& cs = fig.draft;
    std::mt19937 random(20240613);
    frame.editGraphAs = [&](const GraphDefinition& graph,
                            const AxisColors& colors) -> std::optional<GraphDefinition> {
        if (random() % 3 == 0) return std::nullopt;
        GraphDefinition edited = graph;
        edited.text = "x";
        edited.points[9].x = int(random() % 2);
        edited.colors = colors;
        return edited;
    };
    frame.whenAsked = [&](DrawingQuestion) {
        frame.answers.push_back(random() % 2 ? Answer::Yes : Answer::No);
    };
    // The window's commands put a re-edited shape back first, as Esc does.
    const auto endReEdit = [&] {
        if (fig.reEdited > 0 && !showsSelection(editor.mode())) editor.sendKey(Key::Esc);
    };
    // Keys taken in each state: the run is only worth something if it reaches them all.
    int drawing = 0, building = 0, selecting = 0, transforming = 0, reEditing = 0;
    for (int i = 0; i < 20000; ++i) {
        if (frame.typedTexts.empty())
            frame.typedTexts.push_back(random() % 3 != 0 ? std::optional{TextInput{"a"}}
                                                         : std::nullopt);
        if (movesShapes(editor.mode()))
            ++transforming;
        else if (showsSelection(editor.mode()))
            ++selecting;
        else if (fig.reEdited > 0)
            ++reEditing;
        else if (cs.pointCount > 0)
            ++building;
        else
            ++drawing;
        const unsigned pick = random() % 100;
        // The state the step started from and what it did, for the failure messages.
        std::string last = "step " + std::to_string(i) + " from mode " +
                           std::to_string(int(editor.mode())) + " shapeCount " +
                           std::to_string(fig.shapeCount) + " current " +
                           std::to_string(fig.current) + " kind " + std::to_string(cs.kind) +
                           " reEdited " + std::to_string(fig.reEdited) + ": ";
        // Now and then a command of the menus or the popups instead of a key.
        if (pick < 3 && !movesShapes(editor.mode())) {
            last += "select the first shape";
            endReEdit();
            ShapeSet first;
            first.insert(1);
            editor.enterSelectMode(first);
        } else if (pick < 4 && showsSelection(editor.mode()) && !movesShapes(editor.mode())) {
            last += "raiseSelection";
            editor.raiseSelection();
        } else if (pick < 5 && showsSelection(editor.mode()) && !movesShapes(editor.mode())) {
            last += "lowerSelection";
            editor.lowerSelection();
        } else if (pick < 6 && !movesShapes(editor.mode()) && fig.shapeCount > 12) {
            last += "clearAllShapes";
            endReEdit();
            editor.clearAllShapes();
        } else if (pick < 7 && !showsSelection(editor.mode()) && cs.pointCount == 0) {
            last += "deleteLastShape";
            endReEdit();
            editor.deleteLastShape();
        } else {
            const Press p = Presses[random() % Presses.size()];
            last += "key " + std::to_string(p.key) + " shift " + std::to_string(p.shift);
            uint16_t k = p.key;
            editor.key(k, p.shift);
        }
        ASSERT_EQ(fig.shapeCount, fig.shapes->count()) << last;
        ASSERT_EQ(fig.deletedCount, fig.deleted->count()) << last;
        // 0 is no shape: the selection of an emptied list.
        for (int n = 1; n <= ShapeSet::Limit; ++n) {
            if (fig.selection.contains(n)) {
                ASSERT_LE(n, std::min(fig.shapeCount, ShapeSet::Limit)) << last;
            }
        }
        if (showsSelection(editor.mode())) {
            ASSERT_GE(fig.current, 0) << last;
            ASSERT_LE(fig.current, fig.shapeCount) << last;
        }
        if (fig.reEdited > 0) {
            ASSERT_LE(fig.reEdited, fig.shapeCount) << last;
        }
        ASSERT_GE(cs.pointCount, 0) << last;
        ASSERT_LE(cs.pointCount, PointsPerShape) << last;
    }
    EXPECT_GT(drawing, 300);
    EXPECT_GT(building, 300);
    EXPECT_GT(selecting, 300);
    EXPECT_GT(transforming, 150);
    EXPECT_GT(reEditing, 30);
    std::printf("random keys: %d drawing, %d building, %d selecting, %d moving, %d re-editing; "
                "%d shapes, %d deleted\n",
                drawing, building, selecting, transforming, reEditing, fig.shapeCount,
                fig.deletedCount);
}

} // namespace
