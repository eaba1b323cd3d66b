// Undo and redo in the frame on the offscreen platform: Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y typed
// to whatever has the focus and the Edit menu's items reach the window's history once the
// event loop has handled the input, in both languages; Del Last Shape keeps its own command.
#include "frame_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

namespace frame_test {
namespace {

// Each test runs once for each Language setting value, "0" and "1", as instantiated at the end of
// the file. GetParam() returns that string, and SetUp writes it into the settings.
class UndoCommands : public FrameTest, public testing::WithParamInterface<const char*> {
  protected:
    // The settings are written before start() so the frame reads the language when it starts. The
    // assertion stops the test if the frame did not become active, because the keys typed later go
    // to whichever widget has the focus.
    void SetUp() override {
        FrameTest::SetUp();
        writeSettings(std::string("[General]\nLanguage=") + GetParam() + "\n");
        start();
        form = frame->createDrawingWindow("undo");
        frame->activateWindow();
        idle();
        ASSERT_TRUE(frame->isActiveWindow());
    }
    // The event loop goes idle, as between two inputs of the user: there the window settles.
    void idle() {
        // processEvents handles what is already queued. The 10 ms single-shot timer then keeps a
        // nested loop running, so events posted while those were handled also get their turn.
        processEvents();
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Sends the key to the focus widget, or to the frame itself when nothing has the focus, as a
    // user's keystroke would arrive. idle() afterwards lets the result settle before the test
    // reads it.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : frame.get(), key, modifiers);
        idle();
    }
    // Fires the menu item as a click would. The assertion names the command when the item is
    // disabled.
    void choose(Command command) {
        QAction* item = frame->controls().item(command);
        ASSERT_TRUE(item->isEnabled()) << command;
        item->trigger();
        idle();
    }
    // The L key, two steps right and Shift+Return make one line shape: two calls leave a shape
    // count of 2 in the tests below.
    void drawLine() {
        type(Qt::Key_L);
        type(Qt::Key_Right);
        type(Qt::Key_Right);
        type(Qt::Key_Return, Qt::ShiftModifier);
    }
    int shapes() const { return form->editor().figure.shapeCount; }
    bool enabled(Command c) const { return frame->controls().item(c)->isEnabled(); }

    DrawingWindow* form = nullptr;
};

// A new window has nothing to undo or redo. Two drawn lines give two steps of history.
TEST_P(UndoCommands, KeysAndMenuItemsReachTheHistory) {
    EXPECT_FALSE(enabled(Command::Undo));
    EXPECT_FALSE(enabled(Command::Redo));
    drawLine();
    drawLine();
    ASSERT_EQ(shapes(), 2);
    EXPECT_TRUE(form->editor().modified);
    EXPECT_TRUE(enabled(Command::Undo));

    // Ctrl+Z takes back one shape (2 to 1). Ctrl+Shift+Z restores it (1 to 2) and leaves nothing
    // to redo. Two more undos reach 0 shapes, which clears the modified flag and disables Undo.
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shapes(), 1);
    EXPECT_TRUE(enabled(Command::Redo));
    type(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shapes(), 2);
    EXPECT_FALSE(enabled(Command::Redo));
    type(Qt::Key_Z, Qt::ControlModifier);
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shapes(), 0);
    EXPECT_FALSE(form->editor().modified) << "back to the new window's empty figure";
    EXPECT_FALSE(enabled(Command::Undo));
    // Ctrl+Y is the second redo key: 0 to 1.
    type(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(shapes(), 1);

    // The menu items act on the same history: undo goes 1 to 0, then two redos go 0 to 2.
    choose(Command::Undo);
    EXPECT_EQ(shapes(), 0);
    choose(Command::Redo);
    choose(Command::Redo);
    EXPECT_EQ(shapes(), 2);

    // With an attribute box holding the keyboard, Ctrl+Z is still the window's.
    frame->controls().widthBox->setFocus();
    // The focus change has to take effect first, so that the next keystroke starts at the width
    // box.
    idle();
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shapes(), 1);
    // No message box appeared, since the prompter records each one it shows.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_P(UndoCommands, UndoTakesBackAPointWhileDrawingAndWaitsForAMove) {
    drawLine();
    type(Qt::Key_L);
    type(Qt::Key_Right);
    type(Qt::Key_Return);
    // The point count of the line being drawn is recorded. Ctrl+Z should take one point off it and
    // leave the finished shape count at 1.
    const int points = form->editor().figure.draft.pointCount;
    ASSERT_GE(points, 2);
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form->editor().figure.draft.pointCount, points - 1);
    EXPECT_EQ(shapes(), 1);
    type(Qt::Key_Escape);
    type(Qt::Key_Escape);

    type(Qt::Key_E, Qt::ControlModifier); // select the line
    type(Qt::Key_M);
    ASSERT_TRUE(movesShapes(form->mode()));
    // While shapes are being moved, Undo is disabled, and Ctrl+Z leaves the moved point where it
    // is. Return ends the move and makes it one undoable step.
    EXPECT_FALSE(enabled(Command::Undo));
    type(Qt::Key_Right);
    const Point moved = form->editor().figure.shapeAt(1)->points[0];
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(movesShapes(form->mode()));
    EXPECT_EQ(form->editor().figure.shapeAt(1)->points[0], moved);
    type(Qt::Key_Return);
    EXPECT_TRUE(enabled(Command::Undo));
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(form->editor().figure.shapeAt(1)->points[0], moved) << "the move undone";
    EXPECT_EQ(form->mode(), EditorMode::Select) << "the same shapes: the selection stays";
}

TEST_P(UndoCommands, DelLastShapeHasNoKeyAndSavingMarksTheSavedStep) {
    QAction* delLast = frame->controls().item(Command::DeleteLast);
    EXPECT_TRUE(delLast->shortcuts().isEmpty());
    // The English caption is checked only for language "0".
    if (std::string(GetParam()) == "0") {
        EXPECT_EQ(delLast->text(), "Del Last Shape");
    }
    // Redo carries both keys, in this order.
    EXPECT_EQ(frame->controls().item(Command::Redo)->shortcuts(),
              (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));

    drawLine();
    // The queued file name answers the Save As dialog. The save then clears the modified flag.
    prompter.files.push_back(path("saved.tex"));
    choose(Command::SaveAs);
    EXPECT_FALSE(form->editor().modified);
    drawLine();
    EXPECT_TRUE(form->editor().modified);
    // One undo returns to the saved step, so the figure counts as unmodified. A second undo goes
    // past it, so the figure is modified again.
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(form->editor().modified) << "undone to what was saved";
    type(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(form->editor().modified);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, UndoCommands, testing::Values("0", "1"));

} // namespace
} // namespace frame_test
