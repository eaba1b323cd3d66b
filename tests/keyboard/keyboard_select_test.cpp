// The selection state and the edit commands: walking, deleting and reviving, copying and
// moving with confirm and cancel, re-editing, attributes, z-order and clearing.
#include "keyboard_fixture.h"

#include "../dialog_controls.h"

#include "window/color_swatch.h"
#include "window/msg_table.h"

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <vector>

namespace keyboard_test {
namespace {

// Up from shape 1 wraps to the last, Down from the last wraps to 1, and each step makes the new
// shape both current and the whole selection. The cursor jumps to the current shape's first point.
TEST_F(KeyTest, UpAndDownWalkTheListAndWrap) {
    numberedLines(3);
    form->startSelectMode();
    ASSERT_TRUE(showsSelection(form->mode()));
    EXPECT_EQ(fig().current, 1);
    EXPECT_EQ(fig().selection, set({1}));
    key(Key::Up);
    EXPECT_EQ(fig().current, 3);
    EXPECT_EQ(fig().selection, set({3}));
    EXPECT_EQ(form->editor().cursorPoint, fig().shapeAt(3)->points[0]);
    key(Key::Down);
    EXPECT_EQ(fig().current, 1);
    key(Key::Down);
    EXPECT_EQ(fig().current, 2);
    EXPECT_NE(frame->controls().messageLabel->text().toStdString().find("2)(CutB0)"),
              std::string::npos);
    // Esc leaves select mode with the selection emptied and current reset to 0.
    key(Key::Esc);
    EXPECT_FALSE(showsSelection(form->mode()));
    EXPECT_TRUE(fig().selection.empty());
    EXPECT_EQ(fig().current, 0);
}

TEST_F(KeyTest, InsertWithNoCurrentShapeRevivesIntoPositionOne) {
    numberedLines(1);
    form->startSelectMode();
    // Deleting the only shape leaves current at 0; Insert must then revive into position 1 and
    // select it.
    key(Key::Delete);
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(fig().current, 0);
    key(Key::Insert);
    EXPECT_EQ(order(), (std::vector<int>{1}));
    EXPECT_EQ(fig().current, 1);
    EXPECT_EQ(fig().selection, set({1}));
}

TEST_F(KeyTest, CopyOfTwoShapesThenEscRemovesExactlyTheCopies) {
    numberedLines(6);
    form->enterSelectMode(set({3, 5}));
    ASSERT_TRUE(showsSelection(form->mode()));
    // C appends copies of 3 and 5 as shapes 7 and 8, selects only the copies and makes the last
    // copy current.
    key('C');
    ASSERT_TRUE(movesShapes(form->mode()));
    ASSERT_TRUE((form->mode() == EditorMode::Copy));
    EXPECT_EQ(form->editor().movedCount, 2);
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6, 3, 5}));
    EXPECT_EQ(fig().selection, set({7, 8}));
    EXPECT_EQ(fig().current, 8);
    key(Key::Right);
    // Only the copies move: shape 7 goes one grid step right, the original 3 stays at 300.
    EXPECT_EQ(fig().shapeAt(7)->points[0].x, 300 + grid());
    EXPECT_EQ(fig().shapeAt(3)->points[0].x, 300);
    // Esc removes exactly the appended copies and restores the earlier selection, with current
    // back on 3.
    key(Key::Esc);
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(fig().selection, set({3, 5}));
    EXPECT_EQ(fig().current, 3);
    EXPECT_TRUE(showsSelection(form->mode()));
}

TEST_F(KeyTest, CopyConfirmedKeepsTheMovedCopiesSelected) {
    numberedLines(2);
    form->enterSelectMode(set({1}));
    key('C');
    key(Key::Down);
    key(Key::Enter);
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_FALSE((form->mode() == EditorMode::Copy));
    ASSERT_EQ(fig().shapeCount, 3);
    // Down moved the copy one grid step in y; Enter keeps it as shape 3, still selected, and marks
    // the figure modified.
    EXPECT_EQ(fig().shapeAt(3)->points[0], (Point{100, 100 + grid()}));
    EXPECT_EQ(fig().selection, set({3}));
    EXPECT_TRUE(form->editor().modified);
}

// Picture rows that the cross-hair's horizontal line runs through.
std::vector<int> crossHairRows(DrawingWindow& form, ScreenColor cursorColor) {
    // A row counts when more than a quarter of its pixels match the cursor colour. Rows are
    // shifted by the image's origin so they compare with picture rows; the callers take
    // cursorPoint.y / 10 as that row.
    const QImage& image = form.image().image();
    const int top = form.image().origin().y; // the picture row of the image's first
    // ScreenColor keeps red in the low byte, green in the next and blue from bit 16 up.
    const QRgb colour = qRgb(cursorColor & 0xFF, (cursorColor >> 8) & 0xFF, cursorColor >> 16);
    std::vector<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int n = 0;
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
        if (n > image.width() / 4) rows.push_back(top + y); // a dotted line: every other pixel
    }
    return rows;
}

TEST_F(KeyTest, CopyNearTheEdgeOfTheViewShowsOneCrossHairAndTheMoveHelp) {
    // The line's start is 28 pixels above the bottom of the view: starting the copy there
    // scrolls the view.
    const int bottom = form->scrollArea()->viewport()->height();
    add(ShapeKind::Line, {{4000, (bottom - 28) * 10}, {4500, (bottom - 28) * 10}});
    fig().recomputeExtents(0);
    form->repaintFigure();
    form->startSelectMode();
    const ScreenColor cursor = frame->shared().settings.cursorColor;
    const std::string help = msg(25, form->language());
    key('C');
    ASSERT_TRUE((form->mode() == EditorMode::Copy));
    // Exactly one row: after the scroll no earlier cross-hair is left on the picture, and the help
    // message 25 stays through each step.
    EXPECT_EQ(crossHairRows(*form, cursor), std::vector<int>{form->editor().cursorPoint.y / 10});
    EXPECT_EQ(frame->controls().messageLabel->text().toStdString(), help);
    key(Key::Down);
    EXPECT_EQ(crossHairRows(*form, cursor), std::vector<int>{form->editor().cursorPoint.y / 10});
    EXPECT_EQ(frame->controls().messageLabel->text().toStdString(), help);
    key(Key::Up);
    key(Key::Up);
    EXPECT_EQ(crossHairRows(*form, cursor), std::vector<int>{form->editor().cursorPoint.y / 10});
    key(Key::Enter);
    EXPECT_TRUE(crossHairRows(*form, cursor).empty()) << "select mode shows no cross-hair";
}

TEST_F(KeyTest, TheFileMenuIsOffWhileShapesMove) {
    add(ShapeKind::Line, {{4000, 4000}, {4500, 4000}});
    form->startSelectMode();
    // Reads each command's enabled state straight from the frame's controls.
    const auto enabled = [&](Command c) { return frame->controls().item(c)->isEnabled(); };
    EXPECT_TRUE(enabled(Command::ExportPdf));
    key('M');
    ASSERT_EQ(form->mode(), EditorMode::Move);
    // While shapes move, export, New and Save are all off.
    for (Command c : {Command::ExportPdf, Command::ExportEps, Command::New, Command::Save})
        EXPECT_FALSE(enabled(c)) << int(c);
    key(Key::Right);
    EXPECT_FALSE(enabled(Command::ExportPdf)) << "a step of the move redraws, and stays off";
    key(Key::Enter);
    // Enter ends the move and turns them back on.
    EXPECT_TRUE(enabled(Command::ExportPdf));
    key(Key::Esc);
    EXPECT_TRUE(enabled(Command::New));
}

// A regular polygon whose fourth point (5,0) is a side count and a text whose third and fourth
// points are codes. Both are selected, moved with M, and shifted one grid step right and one down
// before each test.
class MoveTest : public KeyTest {
  protected:
    void SetUp() override {
        KeyTest::SetUp();
        Shape& p =
            add(ShapeKind::RegularPolygon, {{1000, 3000}, {2000, 3000}, {1500, 2500}, {5, 0}});
        (void)p;
        add(ShapeKind::Text, {{3000, 2900}, {3000, 3000}, {3, 0}, {1, 0}}).text = "A";
        fig().recomputeExtents(0);
        form->enterSelectMode(set({1, 2}));
        key('M');
        key(Key::Right);
        key(Key::Down);
    }
    int g() const { return grid(); }
};

TEST_F(MoveTest, ConfirmShiftsPointsButNotCodes) {
    // Enter adds the offset to coordinate points only; code points keep their values, the backup
    // is dropped and the selection stays.
    key(Key::Enter);
    const Shape& polygon = *fig().shapeAt(1);
    EXPECT_EQ(polygon.points[0], (Point{1000 + g(), 3000 + g()}));
    EXPECT_EQ(polygon.points[2], (Point{1500 + g(), 2500 + g()}));
    EXPECT_EQ(polygon.points[3], (Point{5, 0})); // the side count
    const Shape& text = *fig().shapeAt(2);
    EXPECT_EQ(text.points[1], (Point{3000 + g(), 3000 + g()}));
    EXPECT_EQ(text.points[0], (Point{3000 + g(), 2900 + g()}));
    EXPECT_EQ(text.points[2], (Point{3, 0})); // alignment and box codes
    EXPECT_EQ(text.points[3], (Point{1, 0}));
    EXPECT_FALSE(form->backupAlive());
    EXPECT_EQ(fig().selection, set({1, 2}));
}

TEST_F(MoveTest, CancelRestoresFromTheBackup) {
    // The backup exists while moving; Esc copies the original points back from it, drops it and
    // returns to select mode.
    EXPECT_TRUE(form->backupAlive());
    key(Key::Esc);
    EXPECT_EQ(fig().shapeAt(1)->points[0], (Point{1000, 3000}));
    EXPECT_EQ(fig().shapeAt(2)->points[1], (Point{3000, 3000}));
    EXPECT_FALSE(form->backupAlive());
    EXPECT_FALSE(movesShapes(form->mode()));
    EXPECT_TRUE(showsSelection(form->mode()));
}

TEST_F(KeyTest, ReEditOfALineReplacesItAndReturnsToTheSelection) {
    numberedLines(2);
    form->enterSelectMode(set({2}));
    // E hides shape 2 (kind None) and edits a copy whose first point is fixed and whose end
    // follows the cursor; reEdited holds the shape's number.
    key('E');
    EXPECT_EQ(fig().reEdited, 2);
    EXPECT_FALSE(showsSelection(form->mode()));
    EXPECT_EQ(cs().kind, ShapeKind::Line);
    EXPECT_EQ(cs().pointCount, 1);
    EXPECT_EQ(form->editor().cursorPoint, (Point{200, 900})); // the end follows the cursor
    EXPECT_EQ(fig().shapeAt(2)->kind, ShapeKind::None);       // hidden while its copy is edited
    key(Key::Right);
    // Shift+Enter writes the edited copy back into position 2, so the count stays 2 and select
    // mode returns with it selected.
    key(Key::Enter, Modifier::Shift);
    EXPECT_EQ(fig().shapeCount, 2);
    EXPECT_EQ(fig().shapeAt(2)->kind, ShapeKind::Line);
    EXPECT_EQ(fig().shapeAt(2)->points[1], (Point{200 + grid(), 900}));
    EXPECT_TRUE(showsSelection(form->mode()));
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_EQ(fig().selection, set({2}));
    EXPECT_FALSE(form->backupAlive());
}

TEST_F(KeyTest, ReEditOfAPolygonResumesShadedAndShiftEnterShadesItAgain) {
    // Four points with the last repeating the first. E resumes it as a shaded polygon with two
    // points fixed and the cursor on the third vertex.
    add(ShapeKind::Polygon, {{1000, 1000}, {3000, 1000}, {2000, 2000}, {1000, 1000}});
    form->startSelectMode();
    key('E');
    EXPECT_EQ(cs().kind, ShapeKind::ShadedPolygon);
    EXPECT_EQ(cs().pointCount, 2);
    EXPECT_EQ(form->editor().cursorPoint,
              (Point{2000, 2000})); // the last vertex follows the cursor
    // One grid step down: (2000, 2000) becomes (2000, 2200), so a step is 200 units here.
    key(Key::Down);
    // Shift+Enter goes through the shading dialog: no stripes, the border kept, "OK?" Yes.
    int opened = 0;
    form->setModalRunner([&](QDialog& d) {
        d.show();
        ++opened;
        control<QRadioButton>(d, "dpat0").click();
        control<QPushButton>(d, "OKButton").click();
    });
    prompter.answers = {Answer::Yes};
    key(Key::Enter, Modifier::Shift);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fig().shapeCount, 1);
    const Shape& p = *fig().shapeAt(1);
    EXPECT_EQ(p.kind, ShapeKind::Polygon);
    EXPECT_EQ(p.pointCount, 4);
    EXPECT_EQ(p.points[2], (Point{2000, 2200})); // where the cursor went
    EXPECT_TRUE(showsSelection(form->mode()));
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_EQ(fig().selection, set({1}));
    EXPECT_FALSE(form->backupAlive());
}

TEST_F(KeyTest, ReEditRefusedForPacksAndSeveralShapes) {
    numberedLines(2);
    form->enterSelectMode(set({1, 2}));
    // E does nothing with two shapes selected, or with one shape that belongs to a pack.
    key('E');
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_TRUE(showsSelection(form->mode()));
    fig().packShapes(set({1, 2}));
    form->enterSelectMode(set({1}));
    key('E');
    EXPECT_EQ(fig().reEdited, 0);
    EXPECT_TRUE(showsSelection(form->mode()));
}

TEST_F(KeyTest, BackspaceEmptyingAReEditRestoresTheShape) {
    numberedLines(1);
    form->startSelectMode();
    key('E');
    // Backspace on the single fixed point ends the re-edit and brings back the hidden line
    // unchanged.
    key(Key::Backspace);
    EXPECT_TRUE(showsSelection(form->mode()));
    EXPECT_EQ(fig().shapeAt(1)->kind, ShapeKind::Line);
    EXPECT_EQ(fig().shapeAt(1)->pointCount, 2);
}

TEST_F(KeyTest, CtrlPCyclesPaintOfTheSelectionAndPlainPDrawsNothing) {
    add(ShapeKind::Rectangle, {{1000, 1000}, {2000, 2000}});
    form->startSelectMode();
    QComboBox* paint = frame->controls().paintBox;
    EXPECT_EQ(paint->currentIndex(), Paint::None);
    // Ctrl+P steps the selection's paint: the box moves from None to index 0 and the shape becomes
    // Dark, then Light. Plain P in select mode starts no shape.
    key('P', Modifier::Ctrl);
    EXPECT_EQ(paint->currentIndex(), 0);
    EXPECT_EQ(fig().shapeAt(1)->paint, Paint::Dark);
    key('P', Modifier::Ctrl);
    EXPECT_EQ(fig().shapeAt(1)->paint, Paint::Light);
    key('P');
    EXPECT_EQ(cs().kind, ShapeKind::None);
    // Ctrl+W gives the selection the width shown in the width box.
    key('W', Modifier::Ctrl);
    EXPECT_EQ(fig().shapeAt(1)->penWidth,
              static_cast<PenWidth>(frame->controls().widthBox->currentIndex()));
}

TEST_F(KeyTest, MixedAttributesShowTheEmptyItems) {
    add(ShapeKind::Line, {{0, 0}, {100, 0}});
    Shape& thick = add(ShapeKind::Line, {{0, 100}, {100, 100}});
    thick.penWidth = PenWidth::VeryThick;
    thick.foreColorName = "Red";
    // The two lines differ in width and colour but share a line type, so the test expects width
    // index 4, the swatch name "None", and line type 0.
    form->enterSelectMode(set({1, 2}));
    EXPECT_EQ(fig().current, 1);
    EXPECT_EQ(frame->controls().widthBox->currentIndex(), 4);
    EXPECT_EQ(frame->controls().lineTypeBox->currentIndex(), 0);
    EXPECT_EQ(frame->controls().foreSwatch->name(), "None");
    key(Key::Esc); // back to drawing: the swatch is a colour again
    EXPECT_EQ(frame->controls().foreSwatch->name(), "Black");
}

TEST_F(KeyTest, ClearThenReviveTopShapeFirst) {
    numberedLines(5);
    // Clearing moves all five shapes to the deleted list; revive brings back the last one first,
    // then each earlier one in front of it.
    form->clearAllShapes();
    EXPECT_EQ(fig().shapeCount, 0);
    EXPECT_EQ(fig().deletedCount, 5);
    form->startSelectMode();
    form->revive();
    EXPECT_EQ(order(), (std::vector<int>{5}));
    form->revive();
    EXPECT_EQ(order(), (std::vector<int>{4, 5}));
}

TEST_F(KeyTest, DeleteLastShape) {
    numberedLines(2);
    // The last shape in the list goes to the deleted list.
    form->deleteLastShape();
    EXPECT_EQ(order(), (std::vector<int>{1}));
    EXPECT_EQ(fig().deletedCount, 1);
}

} // namespace
} // namespace keyboard_test
