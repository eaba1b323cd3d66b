// A long run of random keys over every state, with the dialogs and questions answered at
// random: the lists stay consistent and nothing crashes or hangs.
#include "keyboard_fixture.h"

#include "../dialog_controls.h"
#include "dialogs/function_input_dialog.h"
#include "dialogs/string_input_dialog.h"

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <random>

namespace keyboard_test {
namespace {

struct Press {
    uint16_t key;
    TShiftState shift;
};

TEST_F(KeyTest, RandomKeysKeepTheListsConsistent) {
    std::mt19937 random(20240613);
    const std::vector<Press> presses = {
        {VK_LEFT, 0},
        {VK_RIGHT, 0},
        {VK_UP, 0},
        {VK_DOWN, 0},
        {VK_RIGHT, ssShift},
        {VK_RETURN, 0},
        {VK_RETURN, 0},
        {VK_RETURN, ssShift},
        {VK_ESCAPE, 0},
        {VK_BACK, 0},
        {VK_SPACE, 0},
        {VK_SPACE, ssShift},
        {VK_SPACE, ssCtrl},
        {VK_HOME, 0},
        {VK_INSERT, 0},
        {VK_DELETE, 0},
        {'B', 0},
        {'C', 0},
        {'E', 0},
        {'D', 0},
        {'F', 0},
        {'L', 0},
        {'V', 0},
        {'P', 0},
        {'S', 0},
        {'M', 0},
        {'R', 0},
        {'Z', 0},
        {'F', ssCtrl},
        {'T', ssCtrl},
        {'W', ssCtrl},
        {'P', ssCtrl},
    };
    form->showModal = [&](QDialog& d) {
        const bool ok = random() % 3 != 0;
        if (auto* s = dynamic_cast<TStrInputForm*>(&d)) {
            s->show();
            control<QLineEdit>(*s, "edit").setText(ok ? "a" : "");
            control<QPushButton>(*s, "OKButton").click();
        } else if (auto* f = dynamic_cast<TFuncinput*>(&d)) {
            f->show();
            control<QLineEdit>(*f, "funcedity").setText("x");
            control<QPushButton>(*f, ok ? "OKButton" : "CancelButton").click();
        }
    };
    prompter.whenShown = [&](const ScriptedPrompter::Shown&) {
        prompter.answers.push_back(random() % 2 ? Answer::Yes : Answer::No);
    };
    // Keys taken in each state: the run is only worth something if it reaches them all.
    int drawing = 0, building = 0, selecting = 0, transforming = 0, reEditing = 0;
    for (int i = 0; i < 6000; ++i) {
        if (movesShapes(form->mode()))
            ++transforming;
        else if (fig().DelFlg)
            ++selecting;
        else if (fig().REditNum > 0)
            ++reEditing;
        else if (cs().PtCount > 0)
            ++building;
        else
            ++drawing;
        const unsigned pick = random() % 100;
        // The state the step started from and what it did, for the failure messages.
        std::string last =
            "step " + std::to_string(i) + " from DelFlg " + std::to_string(fig().DelFlg) + " SLn " +
            std::to_string(fig().SLn) + " DelP " + std::to_string(fig().DelP) + " Kind " +
            std::to_string(cs().Kind) + " REditNum " + std::to_string(fig().REditNum) + ": ";
        // Now and then a command of the menus or the popups instead of a key.
        if (pick < 3) {
            last += "seleditClick";
            form->seleditClick();
        } else if (pick < 4 && fig().DelFlg && !movesShapes(form->mode())) {
            last += "upClick";
            form->upClick();
        } else if (pick < 5 && fig().DelFlg && !movesShapes(form->mode())) {
            last += "downClick";
            form->downClick();
        } else if (pick < 6 && !movesShapes(form->mode()) && fig().SLn > 12) {
            last += "Clear1Click";
            form->Clear1Click();
        } else if (pick < 7 && !fig().DelFlg && cs().PtCount == 0) {
            last += "DelLast1Click";
            form->DelLast1Click();
        } else {
            const Press p = presses[random() % presses.size()];
            last += "key " + std::to_string(p.key) + " shift " + std::to_string(p.shift);
            key(p.key, p.shift);
        }
        ASSERT_EQ(fig().SLn, fig().SList->Count()) << last;
        ASSERT_EQ(fig().DelNum, fig().DelList->Count()) << last;
        // 0 is no shape: the selection of an emptied list.
        for (int n = 1; n <= TSelect::Limit; ++n) {
            if (fig().ssel.contains(n)) {
                ASSERT_LE(n, std::min(fig().SLn, TSelect::Limit)) << last;
            }
        }
        if (fig().DelFlg) {
            ASSERT_GE(fig().DelP, 0) << last;
            ASSERT_LE(fig().DelP, fig().SLn) << last;
        }
        ASSERT_GE(cs().PtCount, 0) << last;
        ASSERT_LE(cs().PtCount, PointsPerShape) << last;
        ASSERT_TRUE(form->KeyPreview) << "keys left off after " << last;
    }
    EXPECT_GT(drawing, 100);
    EXPECT_GT(building, 100);
    EXPECT_GT(selecting, 100);
    EXPECT_GT(transforming, 50);
    EXPECT_GT(reEditing, 10);
    // The figure the run left is still a document.
    prompter.files.push_back(path("random.tex"));
    EXPECT_TRUE(form->SaveAs1Click()) << prompter.shown.back().text;
    std::printf("random keys: %d drawing, %d building, %d selecting, %d moving, %d re-editing; "
                "%d shapes, %d deleted\n",
                drawing, building, selecting, transforming, reEditing, fig().SLn, fig().DelNum);
}

} // namespace
} // namespace keyboard_test
