// A function graph from the keyboard in the editor core: the five points, the function
// dialog as a value call, the axes, and the "OK?" and "another graph?" questions.
#include "editing/editor.h"
#include "fake_editor_surroundings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FunctionTest : public testing::Test {
  protected:
    void SetUp() override {
        // The dialog takes the next definition with OK, or is cancelled when none is left.
        frame.editGraphAs = [this](const GraphDefinition& graph,
                                   const AxisColors& colors) -> std::optional<GraphDefinition> {
            if (definitions.empty()) return std::nullopt;
            GraphDefinition edited = graph;
            edited.text = definitions.front();
            definitions.erase(definitions.begin());
            edited.points[9].x = axes ? 1 : 0;
            edited.colors = colors;
            return edited;
        };
    }
    void key(uint16_t k, Modifiers shift = 0) {
        uint16_t copy = k;
        editor.key(copy, shift);
    }
    void repeat(uint16_t k, int n, Modifiers shift = 0) {
        for (int i = 0; i < n; ++i)
            key(k, shift);
    }
    // F, then the frame's corners, the origin, (1,0) and (0,1) as proposed.
    void placeGraph(Modifiers onePi = 0) {
        editor.cursorPoint = {2000, 2000};
        key('F');
        repeat(Key::Right, 10);
        repeat(Key::Down, 8);
        key(Key::Enter);
        EXPECT_EQ(editor.cursorPoint, (Point{3000, 2800})); // the grid point at the frame's centre
        EXPECT_EQ(view.pointer, editor.cursorPoint);        // the mouse goes on from there
        key(Key::Enter);
        EXPECT_EQ(editor.cursorPoint, (Point{3200, 2800})); // (1,0) proposed
        EXPECT_EQ(view.pointer, editor.cursorPoint);
        key(Key::Enter, onePi);
        EXPECT_EQ(editor.cursorPoint, (Point{3000, 2600})); // (0,1) proposed
        EXPECT_EQ(view.pointer, editor.cursorPoint);
        key(Key::Enter);
    }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> v;
        for (const FakeFrame::GraphInput& in : frame.graphInputs)
            v.push_back(in.graph.text);
        return v;
    }
    Figure& fig() { return editor.figure; }
    Shape& cs() { return editor.figure.draft; }

    FakeView view;
    FakeFrame frame;
    Editor editor{view, frame};
    std::vector<std::string> definitions;
    bool axes = false;
};

TEST_F(FunctionTest, GraphWithAxesThroughTheDialog) {
    frame.attributes.foreground = {0x0000FF, "Blue"};
    definitions = {"x"};
    axes = true;
    frame.answers = {Answer::Yes, Answer::No}; // OK? yes; another graph? no
    placeGraph();
    ASSERT_EQ(frame.graphInputs.size(), 1u);
    EXPECT_FALSE(frame.graphInputs[0].reEditing);
    EXPECT_EQ(frame.graphInputs[0].colors, (AxisColors{0x0000FF, 0xFFFFFF, "Blue", "White"}));
    EXPECT_EQ(frame.graphInputs[0].graph.text, "");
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
    EXPECT_EQ(fig().shapeAt(4)->foreColorName, "Blue");
    EXPECT_EQ(frame.questions,
              (std::vector{DrawingQuestion::GraphOk, DrawingQuestion::AnotherGraph}));
    EXPECT_GE(view.paintsShown, 1); // the graph was on screen when OK? was asked
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_EQ(editor.cursorPoint, (Point{2000, 2000}));
    EXPECT_TRUE(editor.modified);
}

TEST_F(FunctionTest, FrameFromTheDomainPageGivesTheShapeItsExtents) {
    frame.editGraphAs = [](const GraphDefinition& graph, const AxisColors& colors) {
        GraphDefinition edited = graph;
        edited.points[1].x = 3000; // the domain page narrowed the frame
        edited.text = "x";
        edited.colors = colors;
        return std::optional{edited};
    };
    Shape asked; // the draft when "OK?" is asked
    frame.whenAsked = [&](DrawingQuestion q) {
        if (q == DrawingQuestion::GraphOk) asked = cs();
    };
    frame.answers = {Answer::Yes, Answer::No};
    placeGraph();
    EXPECT_EQ(frame.graphInputs.size(), 1u);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->points[1], (Point{3000, 3600}));
    EXPECT_EQ(asked.points[1], (Point{3000, 3600}));
    EXPECT_EQ(asked.areaMin, (Point{2000, 2000}));
    EXPECT_EQ(asked.areaMax, (Point{3000, 3600}));
}

TEST_F(FunctionTest, NoToOkReopensWithTheSameTextAndCancelDropsIt) {
    definitions = {"x^2"};
    axes = true;
    frame.answers = {Answer::No};
    placeGraph();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"", "x^2"}));
    EXPECT_EQ(fig().shapeCount, 0); // the graph and its axes were taken back
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_FALSE(editor.modified);
}

TEST_F(FunctionTest, AnotherGraphOverTheSameArea) {
    definitions = {"x", "-x"};
    frame.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
    placeGraph(Modifier::Shift);             // (pi,0)
    EXPECT_EQ(frame.graphInputs.size(), 3u); // the third opening is cancelled
    ASSERT_EQ(fig().shapeCount, 2);
    EXPECT_EQ(fig().shapeAt(1)->points[8].x, 1); // x counted in pi
    EXPECT_EQ(fig().shapeAt(2)->text, "-x");
    EXPECT_EQ(fig().shapeAt(2)->points[0], fig().shapeAt(1)->points[0]);
    EXPECT_EQ(fig().shapeAt(2)->points[1], fig().shapeAt(1)->points[1]);
}

TEST_F(FunctionTest, ReEditOpensTheDialogAndReplacesTheGraph) {
    definitions = {"x"};
    frame.answers = {Answer::Yes, Answer::No};
    placeGraph();
    ASSERT_EQ(fig().shapeCount, 1);
    ShapeSet first;
    first.insert(1);
    editor.enterSelectMode(first);
    definitions = {"2*x"};
    frame.answers = {Answer::Yes};
    key('E');
    ASSERT_EQ(frame.graphInputs.size(), 2u);
    EXPECT_TRUE(frame.graphInputs[1].reEditing);
    EXPECT_EQ(frame.graphInputs[1].graph.text, "x");
    ASSERT_EQ(view.graphFrames.size(), 1u); // the frame shown while the points are retaken
    EXPECT_EQ(view.graphFrames[0], (std::pair{Point{2000, 2000}, Point{4000, 3600}}));
    EXPECT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->text, "2*x");
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Function);
    EXPECT_TRUE(showsSelection(editor.mode()));
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_FALSE(editor.backup.alive());

    key('E'); // cancelled this time: the graph comes back unchanged
    EXPECT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->text, "2*x");
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Function);
    EXPECT_TRUE(showsSelection(editor.mode()));
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_FALSE(editor.backup.alive());
}

} // namespace
