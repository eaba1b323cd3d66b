// Drawing from the keyboard: tool keys, Enter, Shift+Enter, Backspace and Esc for each
// kind of finishing rule, the point limits, strings and regular polygons.
#include "keyboard_fixture.h"

#include "../dialog_controls.h"
#include "dialogs/string_input_dialog.h"
#include "window/msg_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace keyboard_test {
namespace {

TEST_F(KeyTest, LineOfThreePointsFinishedAtTheCursor) {
    const int g = grid();
    form->cursorPoint = {10 * g, 10 * g};
    key('L');
    ASSERT_EQ(cs().kind, ShapeKind::Line);
    key(Key::Right);
    key(Key::Enter);
    key(Key::Down);
    key(Key::Enter); // a pending start
    key(Key::Right);
    EXPECT_EQ(cs().pointCount, 3); // L fixed the first point
    key(Key::Enter, Modifier::Shift);
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& line = *fig().shapeAt(1);
    EXPECT_EQ(line.kind, ShapeKind::Line);
    ASSERT_EQ(line.pointCount, 4);
    EXPECT_EQ(line.points[2], (Point{11 * g, 11 * g}));
    EXPECT_EQ(line.points[3], (Point{12 * g, 11 * g}));
    EXPECT_EQ(cs().kind, ShapeKind::None);
    EXPECT_TRUE(form->modified);
}

TEST_F(KeyTest, EscWithDrawKeepsOnlyTheFinishedSegments) {
    const int g = grid();
    form->cursorPoint = {10 * g, 10 * g};
    key('L');
    key(Key::Right);
    key(Key::Enter); // segment 1
    key(Key::Down);
    key(Key::Enter); // start of a second one
    key(Key::Right);
    prompter.answers.push_back(Answer::Yes);
    key(Key::Esc);
    ASSERT_EQ(prompter.count(ScriptedPrompter::Shown::YesNo), 1);
    EXPECT_EQ(prompter.shown[0].text, msg(27, form->language()));
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 2);
    EXPECT_EQ(fig().shapeAt(1)->points[1], (Point{11 * g, 10 * g}));
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

TEST_F(KeyTest, EscWithCancelDropsTheLine) {
    key('L');
    key(Key::Right);
    key(Key::Enter);
    prompter.answers.push_back(Answer::No);
    key(Key::Esc);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

TEST_F(KeyTest, EscOnALoneStartPointAsksNothingAndAddsNothing) {
    for (char tool : {'L', 'V'}) {
        key(tool);
        key(Key::Right);
        key(Key::Esc);
        EXPECT_EQ(fig().shapeCount, 0);
        EXPECT_EQ(cs().kind, ShapeKind::None);
    }
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(KeyTest, DotsStopAtNinetyNine) {
    key('D');
    for (int i = 0; i < 120; ++i) {
        key(Key::Enter);
        key(Key::Right, Modifier::Shift);
    }
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Dot);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 99);
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

TEST_F(KeyTest, EscOnDotsKeepsThemAfterDraw) {
    key('D');
    key(Key::Enter);
    key(Key::Right);
    key(Key::Enter);
    key(Key::Right);
    prompter.answers.push_back(Answer::Yes);
    key(Key::Esc);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 2); // the dot under the cursor is not added
}

TEST_F(KeyTest, LineOfAHundredPoints) {
    key('L');
    for (int i = 0; i < 98; ++i) {
        key(Key::Right, Modifier::Shift);
        key(Key::Enter);
    }
    ASSERT_EQ(cs().pointCount, 99);
    const Point cursorAt99 = form->cursorPoint;
    EXPECT_EQ(cs().points[98], cursorAt99);
    key(Key::Down);
    key(Key::Enter); // replaces point 99
    EXPECT_EQ(cs().pointCount, 99);
    EXPECT_EQ(cs().points[98], (Point{cursorAt99.x, cursorAt99.y + grid()}));
    key(Key::Down);
    key(Key::Enter, Modifier::Shift); // point 100
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 100); // 50 segments
    EXPECT_EQ(fig().shapeAt(1)->points[99], (Point{cursorAt99.x, cursorAt99.y + 2 * grid()}));
}

TEST_F(KeyTest, RectangleCircleAndEllipseFinishThemselves) {
    const int g = grid();
    form->cursorPoint = {5 * g, 5 * g};
    key('B');
    key(Key::Enter); // zero size: dropped
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);
    key('B');
    key(Key::Right);
    key(Key::Down);
    key(Key::Enter);
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Rectangle);
    EXPECT_EQ(fig().shapeAt(1)->points[1], (Point{6 * g, 6 * g}));

    for (char tool : {'C', 'E'}) {
        form->cursorPoint = {5 * g, 5 * g};
        key(tool);
        key(Key::Right);
        key(Key::Enter);
        key(Key::Enter);
        EXPECT_EQ(cs().pointCount, 3);
        key(Key::Down);
        key(Key::Enter);
        EXPECT_EQ(cs().kind, ShapeKind::None);
        EXPECT_EQ(form->cursorPoint, (Point{5 * g, 5 * g})); // back at the centre
    }
    ASSERT_EQ(fig().shapeCount, 3);
    EXPECT_EQ(fig().shapeAt(2)->kind, ShapeKind::Circle);
    EXPECT_EQ(fig().shapeAt(3)->kind, ShapeKind::Ellipse);
    EXPECT_EQ(fig().shapeAt(3)->pointCount, 4);
}

TEST_F(KeyTest, BackspaceTakesPointsBack) {
    const int g = grid();
    form->cursorPoint = {5 * g, 5 * g};
    key('L');
    key(Key::Right);
    key(Key::Enter);
    key(Key::Right);
    key(Key::Backspace);
    EXPECT_EQ(cs().pointCount, 1);
    EXPECT_EQ(form->cursorPoint, (Point{6 * g, 5 * g}));
    key(Key::Backspace);
    EXPECT_EQ(cs().kind, ShapeKind::None); // the tool is dropped with its last point
    key(Key::Backspace);
    EXPECT_EQ(fig().shapeCount, 0);
}

TEST_F(KeyTest, ToolKeysWorkOnlyBetweenShapes) {
    key('L');
    key(Key::Right);
    key('B'); // a line is being drawn
    EXPECT_EQ(cs().kind, ShapeKind::Line);
    key(Key::Esc);
    key('P');
    EXPECT_EQ(cs().kind, ShapeKind::ShadedPolygon);
    EXPECT_EQ(cs().points[99], cs().points[0]);
}

TEST_F(KeyTest, ShadedPolygonEndsAsEscUntilTheShadingDialogExists) {
    key('P');
    key(Key::Right);
    key(Key::Enter);
    key(Key::Down);
    key(Key::Enter, Modifier::Shift);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);
    key('S'); // stripes: the same
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

TEST_F(KeyTest, PaintBoxCyclesWithCtrlFWhileDrawing) {
    QComboBox* paint = frame->controls().paintBox;
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->currentIndex(), Paint::None);
    for (int expected : {0, 1, 2, 3, 0}) {
        key('F', Modifier::Ctrl);
        EXPECT_EQ(paint->currentIndex(), expected);
    }
    EXPECT_EQ(cs().kind, ShapeKind::None); // Ctrl+F starts no graph
    key('T', Modifier::Ctrl);
    EXPECT_EQ(frame->controls().lineTypeBox->currentIndex(), 1);
    EXPECT_EQ(cs().penType, PenType::Dashed);
    key('W', Modifier::Ctrl);
    EXPECT_EQ(frame->controls().widthBox->currentIndex(), 3);
    EXPECT_EQ(cs().penWidth, PenWidth::VeryThin);
}

TEST_F(KeyTest, AltAndModifierKeysAreLeftAlone) {
    uint16_t k = 'L';
    form->formKeyDown(k, Modifier::Alt);
    EXPECT_EQ(k, 'L');
    EXPECT_EQ(cs().kind, ShapeKind::None);
    k = Key::Shift;
    form->formKeyDown(k, Modifier::Shift);
    EXPECT_EQ(k, Key::Shift);
    k = 'Q';
    form->formKeyDown(k, 0);
    EXPECT_EQ(k, 0);
}

TEST_F(KeyTest, SpaceStartsAStringThroughTheDialog) {
    int opened = 0;
    form->setModalRunner([&](QDialog& d) {
        auto& dialog = dynamic_cast<TextDialog&>(d);
        ++opened;
        dialog.show();
        control<QLineEdit>(dialog, "edit").setText(opened == 1 ? "$x^2$" : "");
        control<QPushButton>(dialog, "OKButton").click();
    });
    const int g = grid();
    form->cursorPoint = {5 * g, 5 * g};
    key(Key::Space);
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& s = *fig().shapeAt(1);
    EXPECT_EQ(s.kind, ShapeKind::Text);
    EXPECT_EQ(s.text, "$x^2$");
    EXPECT_EQ(s.points[1], (Point{5 * g, 5 * g}));
    EXPECT_EQ(s.points[0], (Point{5 * g, 5 * g - 10 * form->unitsPerPixel}));
    EXPECT_EQ(s.points[2].x, AlignLowerLeft); // StrAlign 6
    EXPECT_EQ(cs().kind, ShapeKind::None);    // one string per Space
    key(Key::Space);                          // an empty text is a cancel
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(fig().shapeCount, 1);
}

TEST_F(KeyTest, ReEditedStringTakesTheDialogsTextOrStaysAsItWas) {
    // A document may hold other values than 0 in the codes a finished string keeps at 0.
    add(ShapeKind::Text, {{3000, 2900}, {3000, 3000}, {AlignCenter, 1}, {1, 7}}).text = "old";
    fig().recomputeExtents(0);
    enum How { Confirm, Cancel, Close } how = Confirm;
    std::string shown;
    form->setModalRunner([&](QDialog& d) {
        d.show();
        auto& text = control<QLineEdit>(d, "edit");
        shown = text.text().toStdString();
        text.setText(how == Confirm ? "new" : "other");
        control<QRadioButton>(d, how == Confirm ? "RD" : "LU").click();
        control<QCheckBox>(d, "CheckBox1").click();
        switch (how) {
        case Confirm:
            control<QPushButton>(d, "OKButton").click();
            break;
        case Cancel:
            control<QPushButton>(d, "CancelButton").click();
            break;
        case Close:
            d.close();
            break;
        }
    });
    form->enterSelectMode(set({1}));
    key('E');
    EXPECT_EQ(shown, "old");
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& s = *fig().shapeAt(1);
    EXPECT_EQ(s.text, "new");
    EXPECT_EQ(s.points[1], (Point{3000, 3000}));
    EXPECT_EQ(s.points[2], (Point{AlignLowerRight, 0}));
    EXPECT_EQ(s.points[3], (Point{0, 0})); // the box unchecked
    EXPECT_EQ(s.pointCount, 4);
    EXPECT_TRUE(fig().selectMode);
    EXPECT_EQ(fig().reEdited, 0);

    for (const How next : {Cancel, Close}) {
        SCOPED_TRACE(next);
        how = next;
        key('E');
        ASSERT_EQ(fig().shapeCount, 1);
        const Shape& kept = *fig().shapeAt(1);
        EXPECT_EQ(kept.text, "new");
        EXPECT_EQ(kept.points[2], (Point{AlignLowerRight, 0}));
        EXPECT_EQ(kept.points[3], (Point{0, 0}));
        EXPECT_TRUE(fig().selectMode);
        EXPECT_EQ(fig().reEdited, 0);
    }
}

TEST_F(KeyTest, RegularPolygonFromTwoEndsAndASide) {
    const int g = grid();
    form->polygonSides = 6;
    cs().kind = ShapeKind::RegularPolygon;
    cs().points[3] = {6, 0};
    form->cursorPoint = {5 * g, 5 * g};
    key(Key::Enter);
    key(Key::Enter); // zero-length side: dropped
    key(Key::Enter);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(cs().kind, ShapeKind::None);

    cs().kind = ShapeKind::RegularPolygon;
    cs().points[3] = {6, 0};
    key(Key::Enter);
    key(Key::Right);
    key(Key::Enter);
    key(Key::Right); // on the side's line: the left normal stands in
    key(Key::Enter);
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& p = *fig().shapeAt(1);
    EXPECT_EQ(p.kind, ShapeKind::RegularPolygon);
    EXPECT_EQ(p.pointCount, 4);
    EXPECT_EQ(p.points[3].x, 6);
    EXPECT_EQ(p.points[2], (Point{5 * g, 5 * g + g}));
}

} // namespace
} // namespace keyboard_test
