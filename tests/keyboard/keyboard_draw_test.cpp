// Drawing from the keyboard through the window, end to end: the editor's questions, tool
// buttons, attribute boxes and string dialog reach the frame's widgets (the drawing rules
// themselves are tested on the editor core).
#include "keyboard_fixture.h"

#include "../dialog_controls.h"
#include "dialogs/string_input_dialog.h"
#include "window/msg_table.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace keyboard_test {
namespace {

TEST_F(KeyTest, EscWithDrawKeepsOnlyTheFinishedSegments) {
    const int g = grid();
    form->editor().cursorPoint = {10 * g, 10 * g};
    key('L');
    key(Key::Right);
    key(Key::Enter); // segment 1
    key(Key::Down);
    key(Key::Enter); // start of a second one
    key(Key::Right);
    // The Yes is queued before Esc so the prompter has an answer for the one yes/no question Esc
    // raises; with it the finished segment is kept and the unfinished one dropped.
    prompter.answers.push_back(Answer::Yes);
    key(Key::Esc);
    ASSERT_EQ(prompter.count(ScriptedPrompter::Shown::YesNo), 1);
    EXPECT_EQ(prompter.shown[0].text, msg(27, form->language()));
    // Only segment 1 survives, as a two-point shape ending one grid right of its start, and no
    // shape is left in progress.
    ASSERT_EQ(fig().shapeCount, 1);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 2);
    EXPECT_EQ(fig().shapeAt(1)->points[1], (Point{11 * g, 10 * g}));
    EXPECT_EQ(cs().kind, ShapeKind::None);
}

TEST_F(KeyTest, ToolKeysPutTheirButtonDown) {
    const struct {
        uint16_t key;
        const char* button;
    } cases[] = {
        {'B', "RectangleButton"}, {'C', "CircleButton"},  {'E', "EllipseButton"},
        {'D', "DotButton"},       {'F', "FuncButton"},    {'L', "LineButton"},
        {'V', "ArrowButton"},     {'P', "PolygonButton"},
    };
    // Esc ends each case before the next tool key is pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        key(c.key);
        QAbstractButton* down = nullptr;
        // The last checked tool button is taken as the one down; it must be the button named for
        // the key.
        for (QAbstractButton* b : frame->controls().toolButtons)
            if (b->isChecked()) down = b;
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->objectName().toStdString(), c.button);
        key(Key::Esc);
    }
}

TEST_F(KeyTest, PaintBoxCyclesWithCtrlFWhileDrawing) {
    QComboBox* paint = frame->controls().paintBox;
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->currentIndex(), Paint::None);
    // Starting from Paint::None, five presses of Ctrl+F step the box index through 0, 1, 2, 3 and
    // back to 0.
    for (int expected : {0, 1, 2, 3, 0}) {
        key('F', Modifier::Ctrl);
        EXPECT_EQ(paint->currentIndex(), expected);
    }
    EXPECT_EQ(cs().kind, ShapeKind::None); // Ctrl+F starts no graph
    // Ctrl+T and Ctrl+W set the line type and width boxes and the current shape's pen type and
    // width with them.
    key('T', Modifier::Ctrl);
    EXPECT_EQ(frame->controls().lineTypeBox->currentIndex(), 1);
    EXPECT_EQ(cs().penType, PenType::Dashed);
    key('W', Modifier::Ctrl);
    EXPECT_EQ(frame->controls().widthBox->currentIndex(), 3);
    EXPECT_EQ(cs().penWidth, PenWidth::VeryThin);
}

TEST_F(KeyTest, AltAndModifierKeysAreLeftAlone) {
    uint16_t k = 'L';
    // formKeyDown takes the key by reference: an Alt combination and the Shift key come back
    // unchanged, while an ordinary letter with no modifier comes back as 0.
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
    // The runner is called with each dialog the form opens: it types "$x^2$" the first time and
    // nothing the second, then presses OK both times.
    form->setModalRunner([&](QDialog& d) {
        auto& dialog = dynamic_cast<TextDialog&>(d);
        ++opened;
        dialog.show();
        control<QLineEdit>(dialog, "edit").setText(opened == 1 ? "$x^2$" : "");
        control<QPushButton>(dialog, "OKButton").click();
    });
    const int g = grid();
    form->editor().cursorPoint = {5 * g, 5 * g};
    key(Key::Space);
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& s = *fig().shapeAt(1);
    EXPECT_EQ(s.kind, ShapeKind::Text);
    EXPECT_EQ(s.text, "$x^2$");
    EXPECT_EQ(s.points[1], (Point{5 * g, 5 * g}));
    // The string's points[0] lies 10 pixels, 10 · unitsPerPixel figure units, above the cursor
    // point kept in points[1].
    EXPECT_EQ(s.points[0], (Point{5 * g, 5 * g - 10 * form->editor().unitsPerPixel}));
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
    // Each re-edit types other text, clicks a radio button and the background box, then confirms,
    // cancels or closes the dialog according to how.
    enum How { Confirm, Cancel, Close } how = Confirm;
    std::string shown;
    form->setModalRunner([&](QDialog& d) {
        d.show();
        auto& text = control<QLineEdit>(d, "edit");
        shown = text.text().toStdString();
        text.setText(how == Confirm ? "new" : "other");
        control<QRadioButton>(d, how == Confirm ? "RD" : "LU").click();
        control<QCheckBox>(d, "backgroundBoxCheck").click();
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
    // Select mode on shape 1, then E re-edits it through the dialog, which must first show the
    // stored text.
    form->enterSelectMode(set({1}));
    key('E');
    EXPECT_EQ(shown, "old");
    ASSERT_EQ(fig().shapeCount, 1);
    const Shape& s = *fig().shapeAt(1);
    EXPECT_EQ(s.text, "new");
    EXPECT_EQ(s.points[1], (Point{3000, 3000}));
    // The RD button gives AlignLowerRight, and the stored 1 in points[2].y and 7 in points[3].y
    // are reset to 0.
    EXPECT_EQ(s.points[2], (Point{AlignLowerRight, 0}));
    EXPECT_EQ(s.points[3], (Point{0, 0})); // the box unchecked
    EXPECT_EQ(s.pointCount, 4);
    EXPECT_TRUE(showsSelection(form->mode()));
    EXPECT_EQ(fig().reEdited, 0);

    // Cancel and Close must both keep the confirmed text, alignment and box, although the dialog's
    // controls were changed before leaving.
    for (const How next : {Cancel, Close}) {
        SCOPED_TRACE(next);
        how = next;
        key('E');
        ASSERT_EQ(fig().shapeCount, 1);
        const Shape& kept = *fig().shapeAt(1);
        EXPECT_EQ(kept.text, "new");
        EXPECT_EQ(kept.points[2], (Point{AlignLowerRight, 0}));
        EXPECT_EQ(kept.points[3], (Point{0, 0}));
        EXPECT_TRUE(showsSelection(form->mode()));
        EXPECT_EQ(fig().reEdited, 0);
    }
}

} // namespace
} // namespace keyboard_test
