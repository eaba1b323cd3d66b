// A long run of random keys over every state, with the dialogs and questions answered at
// random: the lists stay consistent and nothing crashes or hangs.
#include "keyboard_fixture.h"

#include "../dialog_controls.h"
#include "../random_key_presses.h"
#include "dialogs/function_input_dialog.h"
#include "dialogs/string_input_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <random>

namespace keyboard_test {
namespace {

using random_keys::Press;

TEST_F(KeyTest, RandomKeysKeepTheListsConsistent) {
    std::mt19937 random(20240613);
    const std::vector<Press>& presses = random_keys::Presses;
    form->setModalRunner([&](QDialog& d) {
        const bool ok = random() % 3 != 0;
        if (auto* s = dynamic_cast<TextDialog*>(&d)) {
            s->show();
            control<QLineEdit>(*s, "edit").setText(ok ? "a" : "");
            control<QPushButton>(*s, "OKButton").click();
        } else if (auto* f = dynamic_cast<FunctionDialog*>(&d)) {
            f->show();
            control<QLineEdit>(*f, "funcedity").setText("x");
            control<QPushButton>(*f, ok ? "OKButton" : "CancelButton").click();
        }
    });
    prompter.whenShown = [&](const ScriptedPrompter::Shown&) {
        prompter.answers.push_back(random() % 2 ? Answer::Yes : Answer::No);
    };
    // Keys taken in each state: the run is only worth something if it reaches them all.
    int drawing = 0, building = 0, selecting = 0, transforming = 0, reEditing = 0;
    for (int i = 0; i < 6000; ++i) {
        if (movesShapes(form->mode()))
            ++transforming;
        else if (showsSelection(form->mode()))
            ++selecting;
        else if (fig().reEdited > 0)
            ++reEditing;
        else if (cs().pointCount > 0)
            ++building;
        else
            ++drawing;
        const unsigned pick = random() % 100;
        // The state the step started from and what it did, for the failure messages.
        std::string last = "step " + std::to_string(i) + " from selectMode " +
                           std::to_string(showsSelection(form->mode())) + " shapeCount " +
                           std::to_string(fig().shapeCount) + " current " +
                           std::to_string(fig().current) + " kind " + std::to_string(cs().kind) +
                           " reEdited " + std::to_string(fig().reEdited) + ": ";
        // Now and then a command of the menus or the popups instead of a key.
        if (pick < 3) {
            last += "startSelectMode";
            form->startSelectMode();
        } else if (pick < 4 && showsSelection(form->mode()) && !movesShapes(form->mode())) {
            last += "raiseSelection";
            form->editor().raiseSelection();
        } else if (pick < 5 && showsSelection(form->mode()) && !movesShapes(form->mode())) {
            last += "lowerSelection";
            form->editor().lowerSelection();
        } else if (pick < 6 && !movesShapes(form->mode()) && fig().shapeCount > 12) {
            last += "clearAllShapes";
            form->clearAllShapes();
        } else if (pick < 7 && !showsSelection(form->mode()) && cs().pointCount == 0) {
            last += "deleteLastShape";
            form->deleteLastShape();
        } else {
            const Press p = presses[random() % presses.size()];
            last += "key " + std::to_string(p.key) + " shift " + std::to_string(p.shift);
            key(p.key, p.shift);
        }
        ASSERT_EQ(fig().shapeCount, fig().shapes->count()) << last;
        ASSERT_EQ(fig().deletedCount, fig().deleted->count()) << last;
        // 0 is no shape: the selection of an emptied list.
        for (int n = 1; n <= ShapeSet::Limit; ++n) {
            if (fig().selection.contains(n)) {
                ASSERT_LE(n, std::min(fig().shapeCount, ShapeSet::Limit)) << last;
            }
        }
        if (showsSelection(form->mode())) {
            ASSERT_GE(fig().current, 0) << last;
            ASSERT_LE(fig().current, fig().shapeCount) << last;
        }
        ASSERT_GE(cs().pointCount, 0) << last;
        ASSERT_LE(cs().pointCount, PointsPerShape) << last;
        ASSERT_TRUE(form->keysEnabled()) << "keys left off after " << last;
    }
    EXPECT_GT(drawing, 100);
    EXPECT_GT(building, 100);
    EXPECT_GT(selecting, 100);
    EXPECT_GT(transforming, 50);
    EXPECT_GT(reEditing, 10);
    // The figure the run left is still a document.
    prompter.files.push_back(path("random.tex"));
    EXPECT_TRUE(form->saveAs()) << prompter.shown.back().text;
    std::printf("random keys: %d drawing, %d building, %d selecting, %d moving, %d re-editing; "
                "%d shapes, %d deleted\n",
                drawing, building, selecting, transforming, reEditing, fig().shapeCount,
                fig().deletedCount);
}

} // namespace
} // namespace keyboard_test
