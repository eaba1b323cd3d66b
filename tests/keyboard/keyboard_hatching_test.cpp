// The hatching tools in a drawing window: the stripes tool on the raster of the window's own
// picture at two magnifications, its message outside any closed area, and a polygon shaded
// through the real dialogs, with the keys back on after each dialog.
#include "keyboard_fixture.h"

#include "../dialog_controls.h"
#include "dialogs/shading_dialog.h"
#include "dialogs/stripes_dialog.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <string>
#include <vector>

namespace keyboard_test {
namespace {

// Each test's modal runner records every dialog's object name in order and notes whether keys were
// on while any dialog ran. For the stripes and shading dialogs it picks pattern "dpat5" and
// presses OK; any other dialog is shown but gets no click.
class HatchingTest : public KeyTest {
  protected:
    void SetUp() override {
        KeyTest::SetUp();
        form->setModalRunner([this](QDialog& d) {
            d.show();
            dialogs.push_back(d.objectName().toStdString());
            // Sticky flag: once any dialog sees the keys enabled it stays true, so one check at
            // the end covers every dialog of the test.
            keysDuringDialog = keysDuringDialog || form->keysEnabled();
            if (auto* stripes = dynamic_cast<StripesDialog*>(&d)) {
                control<QRadioButton>(*stripes, "dpat5").click(); // horizontal
                control<QPushButton>(*stripes, "OKButton").click();
            } else if (auto* shading = dynamic_cast<ShadingDialog*>(&d)) {
                control<QRadioButton>(*shading, "dpat5").click(); // horizontal
                control<QPushButton>(*shading, "OKButton").click();
            }
        });
    }
    // A box of 10 × 6 grid steps from the cursor at (20, 20) grid steps.
    void drawBox() {
        // grid() is 20 × unitsPerPixel, so the box runs from 20 to 30 grid steps in x and 20 to 26
        // in y, and the cursor ends on its far corner (30, 26).
        form->editor().cursorPoint = {20 * grid(), 20 * grid()};
        key('B');
        repeat(Key::Right, 10);
        repeat(Key::Down, 6);
        key(Key::Enter);
        // This fails unless the figure was empty, so loops clear it before each call.
        ASSERT_EQ(fig().shapeCount, 1);
    }
    std::vector<Point> stripeEnds(int n) {
        std::vector<Point> ends;
        // Follows the next chain from shape n and collects every point of every link, so a hatch
        // made of several linked lines gives all its stripe ends in order.
        for (const Shape* s = fig().shapeAt(n); s != nullptr; s = s->next)
            for (int i = 0; i < s->pointCount; ++i)
                ends.push_back(s->points[i]);
        return ends;
    }

    std::vector<std::string> dialogs;
    bool keysDuringDialog = false;
};

TEST_F(HatchingTest, StripesToolFillsABoxAtOneAndFive) {
    for (const int magnification : {1, 5}) {
        SCOPED_TRACE(magnification);
        form->editor().clearAllShapes();
        // grid() is read after the magnification is chosen, so the box and the bounds below scale
        // with it.
        form->chooseMagnification(magnification);
        drawBox();
        // From the corner (30, 26), 5 left and 3 up is (25, 23), inside the box.
        repeat(Key::Left, 5); // inside the box
        repeat(Key::Up, 3);
        key('S');
        ASSERT_EQ(fig().shapeCount, 2);
        const std::vector<Point> ends = stripeEnds(2);
        // At least 20 ends means at least 10 stripes.
        ASSERT_GE(ends.size(), 20u);
        const int g = grid();
        for (const Point p : ends) { // on the box's outline or inside
            EXPECT_GE(p.x, 20 * g);
            EXPECT_LE(p.x, 30 * g);
            EXPECT_GE(p.y, 20 * g);
            EXPECT_LE(p.y, 26 * g);
        }
        // Horizontal stripes, a spacing of 4 pixels taken up to 6 on the raster.
        std::vector<int> ys;
        // Ends come in pairs (0,1), (2,3)…, each pair one stripe with a single y.
        for (size_t i = 0; i + 1 < ends.size(); i += 2) {
            EXPECT_EQ(ends[i].y, ends[i + 1].y);
            ys.push_back(ends[i].y);
        }
        // Repeated heights are dropped so only distinct rows are compared; a repeat would give a
        // difference of 0.
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        for (size_t i = 1; i < ys.size(); ++i)
            EXPECT_EQ(ys[i] - ys[i - 1], 6 * form->editor().unitsPerPixel);
        EXPECT_EQ(fig().shapeAt(2)->kind, ShapeKind::Line);
        EXPECT_TRUE(form->editor().modified);
        EXPECT_EQ(cs().kind, ShapeKind::None);
    }
    // One stripes dialog per pass, since the runner's list is not cleared between magnifications.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Diag2Form", "Diag2Form"}));
    EXPECT_FALSE(keysDuringDialog);
    EXPECT_TRUE(form->keysEnabled());
}

TEST_F(HatchingTest, StripesToolOutsideAnyAreaSaysSoAndAddsNothing) {
    drawBox();
    // Cleared so that the check below shows the failed tool itself left the figure unmodified.
    form->editor().modified = false;
    // From (30, 26), 5 right is (35, 26), outside the box.
    repeat(Key::Right, 5); // right of the box, in the open
    key('S');
    EXPECT_EQ(fig().shapeCount, 1);
    EXPECT_FALSE(form->editor().modified);
    ASSERT_EQ(prompter.count(ScriptedPrompter::Shown::Message), 1);
    // The message is compared as literal text, so the language must be checked first.
    ASSERT_EQ(form->language(), 1); // the fixture's frame speaks Japanese
    EXPECT_EQ(prompter.shown.back().text, "閉じた領域ではないので斜線を引きませんでした。");
    EXPECT_TRUE(form->keysEnabled());
}

TEST_F(HatchingTest, PolygonShadedThroughTheDialogsAndOk) {
    prompter.answers = {Answer::Yes};
    // Corners at (20,20), (25,20) and (25,25) grid steps; Shift+Enter at (20,25) ends the polygon,
    // opens the shading dialog, then "OK?" takes the one scripted Yes. Four corners give
    // pointCount 5, so the shape holds one point beyond its corners.
    form->editor().cursorPoint = {20 * grid(), 20 * grid()};
    key('P');
    repeat(Key::Right, 5);
    key(Key::Enter);
    repeat(Key::Down, 5);
    key(Key::Enter);
    repeat(Key::Left, 5);
    key(Key::Enter, Modifier::Shift);
    EXPECT_EQ(dialogs, std::vector<std::string>{"DiagForm"});
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "OK?");
    ASSERT_EQ(fig().shapeCount, 2);
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Polygon);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 5);
    const std::vector<Point> ends = stripeEnds(2);
    ASSERT_FALSE(ends.empty());
    // Only y is checked: the stripes must stay within the polygon's rows 20 to 25.
    for (const Point p : ends) {
        EXPECT_GE(p.y, 20 * grid());
        EXPECT_LE(p.y, 25 * grid());
    }
    EXPECT_FALSE(keysDuringDialog);
    EXPECT_TRUE(form->keysEnabled());
    EXPECT_TRUE(form->editor().modified);
}

// Each command runs with the cursor in the box's middle, then Enter. The stripes tool finishes
// there; the polygon tools take two more corners and Shift+Enter. Only the shaded polygon tool
// adds a hatch line, and the plain one opens no dialog.
TEST_F(HatchingTest, ToolButtonsAndShapeMenuEndInTheirSequences) {
    struct Case {
        const char* what;
        Command command;
        bool stripesTool;
        std::vector<std::string> dialogs;
        std::vector<ShapeKind> added; // after the box
    };
    const Case cases[] = {
        {"stripes button and menu", Command::StripesTool, true, {"Diag2Form"}, {ShapeKind::Line}},
        {"polygon button",
         Command::ShadedPolygonTool,
         false,
         {"DiagForm"},
         {ShapeKind::Polygon, ShapeKind::Line}},
        {"shape menu's plain polygon", Command::PolygonTool, false, {}, {ShapeKind::Polygon}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form->editor().clearAllShapes();
        // Both dialogs and answers are reset, since the runner and prompter keep state across
        // cases.
        dialogs.clear();
        prompter.answers = {Answer::Yes};
        drawBox();
        repeat(Key::Left, 5); // inside the box
        repeat(Key::Up, 3);
        form->runCommand(c.command);
        key(Key::Enter);
        if (!c.stripesTool) {
            repeat(Key::Right, 2);
            key(Key::Enter);
            repeat(Key::Down, 2);
            key(Key::Enter, Modifier::Shift);
        }
        EXPECT_EQ(dialogs, c.dialogs);
        std::vector<ShapeKind> added;
        // From 2 on, since shape 1 is the box.
        for (int i = 2; i <= fig().shapeCount; ++i)
            added.push_back(fig().shapeAt(i)->kind);
        EXPECT_EQ(added, c.added);
        EXPECT_TRUE(form->keysEnabled());
    }
}

TEST_F(HatchingTest, MouseClicksDrawBothTools) {
    prompter.answers = {Answer::Yes};
    drawBox(); // pixels (400, 400)-(600, 520) at x1
    // Move, press and release at one pixel; the left-button flag is added to the modifiers for
    // press and release.
    const auto click = [&](int x, int y, Modifiers mods = 0) {
        form->formMouseMove(mods, x, y);
        form->formMouseDown(MouseButton::Left, mods | Modifier::LeftButton, x, y);
        form->formMouseUp(MouseButton::Left, mods | Modifier::LeftButton, x, y);
    };
    form->runCommand(Command::StripesTool);
    click(500, 460); // inside the box
    ASSERT_EQ(fig().shapeCount, 2);
    EXPECT_EQ(fig().shapeAt(2)->kind, ShapeKind::Line);
    form->runCommand(Command::ShadedPolygonTool);
    // Three corners outside the box; the Shift on the third finishes it, giving pointCount 4 for
    // three corners.
    click(700, 400);
    click(800, 400);
    click(800, 500, Modifier::Shift); // the last corner finishes the polygon
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Diag2Form", "DiagForm"}));
    ASSERT_EQ(fig().shapeCount, 4);
    EXPECT_EQ(fig().shapeAt(3)->kind, ShapeKind::Polygon);
    EXPECT_EQ(fig().shapeAt(3)->pointCount, 4);
    EXPECT_EQ(fig().shapeAt(4)->kind, ShapeKind::Line);
    EXPECT_TRUE(form->keysEnabled());
}

} // namespace
} // namespace keyboard_test
