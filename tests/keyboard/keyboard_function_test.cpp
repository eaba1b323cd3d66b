// A function graph from the keyboard: the five points, the dialog, the axes, and the
// "OK?" and "another graph?" questions.
#include "keyboard_fixture.h"

#include "../dialog_controls.h"
#include "dialogs/function_input_dialog.h"
#include "window/msg_table.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace keyboard_test {
namespace {

class FunctionTest : public KeyTest {
  protected:
    void SetUp() override {
        KeyTest::SetUp();
        form->showModal = [this](QDialog& d) {
            auto& dialog = dynamic_cast<TFuncinput&>(d);
            dialog.show();
            ++opened;
            auto& equation = control<QLineEdit>(dialog, "funcedity");
            shownText.push_back(equation.text().toStdString());
            if (definitions.empty()) {
                control<QPushButton>(dialog, "CancelButton").click();
                return;
            }
            equation.setText(QString::fromStdString(definitions.front()));
            definitions.erase(definitions.begin());
            control<QCheckBox>(dialog, "JIKUButton").setChecked(axes);
            control<QPushButton>(dialog, "OKButton").click();
        };
    }
    // F, then the frame's corners, the origin, (1,0) and (0,1) as proposed.
    void placeGraph(TShiftState onePi = 0) {
        form->CurPt = {2000, 2000};
        key('F');
        repeat(VK_RIGHT, 10);
        repeat(VK_DOWN, 8);
        key(VK_RETURN);
        EXPECT_EQ(form->CurPt, (TPoint{3000, 2800})); // the grid point at the frame's centre
        key(VK_RETURN);
        EXPECT_EQ(form->CurPt, (TPoint{3200, 2800})); // (1,0) proposed
        key(VK_RETURN, onePi);
        EXPECT_EQ(form->CurPt, (TPoint{3000, 2600})); // (0,1) proposed
        key(VK_RETURN);
    }

    std::vector<std::string> definitions;
    std::vector<std::string> shownText;
    bool axes = false;
    int opened = 0;
};

TEST_F(FunctionTest, GraphWithAxesThroughTheDialog) {
    definitions = {"x"};
    axes = true;
    prompter.answers = {Answer::Yes, Answer::No}; // OK? yes; another graph? no
    placeGraph();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(fig().SLn, 6);
    const TTShape& graph = *fig().GSList(6);
    EXPECT_EQ(graph.Kind, dtFunc);
    EXPECT_EQ(graph.Str, "x");
    EXPECT_EQ(graph.Pts[0], (TPoint{2000, 2000}));
    EXPECT_EQ(graph.Pts[1], (TPoint{4000, 3600}));
    EXPECT_EQ(graph.Pts[2], (TPoint{3000, 2800}));
    EXPECT_EQ(graph.Pts[3], (TPoint{3200, 2800}));
    EXPECT_EQ(graph.Pts[4], (TPoint{3000, 2600}));
    EXPECT_EQ(fig().GSList(1)->Kind, dtStr); // "O", "$y$", "$x$", the axes
    EXPECT_EQ(fig().GSList(4)->Kind, dtArrow);
    EXPECT_EQ(prompter.shown.at(0).text, "OK?");
    EXPECT_EQ(prompter.shown.at(1).text, Msg(26, form->language()));
    EXPECT_EQ(cs().Kind, dtNon);
    EXPECT_EQ(form->CurPt, (TPoint{2000, 2000}));
    EXPECT_TRUE(form->TpicModified);
    EXPECT_TRUE(form->KeyPreview);
}

TEST_F(FunctionTest, FrameFromTheDomainPageGivesTheShapeItsExtents) {
    form->showModal = [this](QDialog& d) {
        d.show();
        ++opened;
        control<QTabWidget>(d, "FuncNotebook").setCurrentIndex(1);
        control<QLineEdit>(d, "p1x").setText("1000");
        control<QPushButton>(d, "Button1").click();
        control<QLineEdit>(d, "funcedity").setText("x");
        control<QPushButton>(d, "OKButton").click();
    };
    TTShape asked; // the window's shape when "OK?" is asked
    prompter.whenShown = [&](const ScriptedPrompter::Shown& shown) {
        if (shown.text == "OK?") asked = cs();
    };
    prompter.answers = {Answer::Yes, Answer::No};
    placeGraph();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(fig().SLn, 1);
    EXPECT_EQ(fig().GSList(1)->Pts[1], (TPoint{3000, 3600}));
    EXPECT_EQ(asked.Pts[1], (TPoint{3000, 3600}));
    EXPECT_EQ(asked.AreaMin, (TPoint{2000, 2000}));
    EXPECT_EQ(asked.AreaMax, (TPoint{3000, 3600}));
}

TEST_F(FunctionTest, NoToOkReopensWithTheSameTextAndCancelDropsIt) {
    definitions = {"x^2"};
    axes = true;
    prompter.answers = {Answer::No};
    placeGraph();
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(shownText.size(), 2u);
    EXPECT_EQ(shownText[1], "x^2");
    EXPECT_EQ(fig().SLn, 0); // the graph and its axes were taken back
    EXPECT_EQ(cs().Kind, dtNon);
}

TEST_F(FunctionTest, AnotherGraphOverTheSameArea) {
    definitions = {"x", "-x"};
    prompter.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
    placeGraph(ssShift);  // (pi,0)
    EXPECT_EQ(opened, 3); // the third opening is cancelled
    ASSERT_EQ(fig().SLn, 2);
    EXPECT_EQ(fig().GSList(1)->Pts[8].X, 1); // x counted in pi
    EXPECT_EQ(fig().GSList(2)->Str, "-x");
}

TEST_F(FunctionTest, ReEditOpensTheDialogAndReplacesTheGraph) {
    definitions = {"x"};
    prompter.answers = {Answer::Yes, Answer::No};
    placeGraph();
    ASSERT_EQ(fig().SLn, 1);
    form->seleditClick();
    definitions = {"2*x"};
    prompter.answers = {Answer::Yes};
    key('E');
    EXPECT_EQ(fig().SLn, 1);
    EXPECT_EQ(fig().GSList(1)->Str, "2*x");
    EXPECT_EQ(fig().GSList(1)->Kind, dtFunc);
    EXPECT_TRUE(fig().DelFlg);
    EXPECT_EQ(fig().REditNum, 0);
    EXPECT_FALSE(form->backupAlive());

    key('E'); // cancelled this time: the graph comes back unchanged
    EXPECT_EQ(fig().GSList(1)->Str, "2*x");
    EXPECT_EQ(fig().GSList(1)->Kind, dtFunc);
    EXPECT_TRUE(fig().DelFlg);
}

} // namespace
} // namespace keyboard_test
