// A function graph from the keyboard through the window, end to end: the function dialog
// and the "OK?" and "another graph?" questions as the user sees them (the sequence itself is
// tested on the editor core).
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
        form->setModalRunner([this](QDialog& d) {
            auto& dialog = dynamic_cast<FunctionDialog&>(d);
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
        });
    }
    // F, then the frame's corners, the origin, (1,0) and (0,1) as proposed.
    void placeGraph(Modifiers onePi = 0) {
        form->editor().cursorPoint = {2000, 2000};
        key('F');
        repeat(Key::Right, 10);
        repeat(Key::Down, 8);
        key(Key::Enter);
        EXPECT_EQ(form->editor().cursorPoint,
                  (Point{3000, 2800})); // the grid point at the frame's centre
        key(Key::Enter);
        EXPECT_EQ(form->editor().cursorPoint, (Point{3200, 2800})); // (1,0) proposed
        key(Key::Enter, onePi);
        EXPECT_EQ(form->editor().cursorPoint, (Point{3000, 2600})); // (0,1) proposed
        key(Key::Enter);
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
    ASSERT_EQ(fig().shapeCount, 6);
    const Shape& graph = *fig().shapeAt(6);
    EXPECT_EQ(graph.kind, ShapeKind::Function);
    EXPECT_EQ(graph.text, "x");
    EXPECT_EQ(graph.points[0], (Point{2000, 2000}));
    EXPECT_EQ(graph.points[1], (Point{4000, 3600}));
    EXPECT_EQ(graph.points[2], (Point{3000, 2800}));
    EXPECT_EQ(graph.points[3], (Point{3200, 2800}));
    EXPECT_EQ(graph.points[4], (Point{3000, 2600}));
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Text); // "O", "$y$", "$x$", the axes
    EXPECT_EQ(fig().shapeAt(4)->kind, ShapeKind::Arrow);
    EXPECT_EQ(prompter.shown.at(0).text, "OK?");
    EXPECT_EQ(prompter.shown.at(1).text, msg(26, form->language()));
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_EQ(form->editor().cursorPoint, (Point{2000, 2000}));
    EXPECT_TRUE(form->editor().modified);
    EXPECT_TRUE(form->keysEnabled());
}

TEST_F(FunctionTest, FrameFromTheDomainPageGivesTheShapeItsExtents) {
    form->setModalRunner([this](QDialog& d) {
        d.show();
        ++opened;
        control<QTabWidget>(d, "FuncNotebook").setCurrentIndex(1);
        control<QLineEdit>(d, "p1x").setText("1000");
        control<QPushButton>(d, "applyFrameButton").click();
        control<QLineEdit>(d, "funcedity").setText("x");
        control<QPushButton>(d, "OKButton").click();
    });
    Shape asked; // the window's shape when "OK?" is asked
    prompter.whenShown = [&](const ScriptedPrompter::Shown& shown) {
        if (shown.text == "OK?") asked = cs();
    };
    prompter.answers = {Answer::Yes, Answer::No};
    placeGraph();
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->points[1], (Point{3000, 3600}));
    EXPECT_EQ(asked.points[1], (Point{3000, 3600}));
    EXPECT_EQ(asked.areaMin, (Point{2000, 2000}));
    EXPECT_EQ(asked.areaMax, (Point{3000, 3600}));
}

} // namespace
} // namespace keyboard_test
