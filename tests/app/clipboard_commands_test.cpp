// Copy and paste through the frame's clipboard as a user does it: Ctrl+C in one window and
// Ctrl+V in another, the popup's paste following the clipboard, and a cancelled exit that
// keeps what was copied.
#include "frame_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace frame_test {
namespace {

class ClipboardCommands : public FrameTest {
  protected:
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : frame.get(), key, modifiers);
        processEvents();
    }
    static ShapeSet numbers(std::initializer_list<int> list) {
        ShapeSet s;
        for (int n : list)
            s.insert(n);
        return s;
    }
    DrawingWindow& windowWithLines(const char* caption) {
        DrawingWindow& w = *frame->createDrawingWindow(caption);
        addLine(w, {400, 400}, {1200, 400});
        addLine(w, {400, 800}, {1200, 800});
        addLine(w, {400, 1200}, {1200, 1600});
        w.editor().modified = false;
        return w;
    }
    bool pasteEnabled(DrawingWindow& w) const {
        return frame->controls().item(Command::ClipboardPaste)->isEnabled() &&
               w.popupItem(Menu::SelectionPopup, Command::ClipboardPaste)->isEnabled();
    }
};

TEST_F(ClipboardCommands, CtrlCInOneWindowAndCtrlVInAnother) {
    start();
    DrawingWindow& source = windowWithLines("source");
    frame->activateWindow();
    processEvents();
    source.select(numbers({1, 3}));
    source.updateCommands();
    EXPECT_FALSE(pasteEnabled(source));

    type(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(frame->shared().clipboard.count(), 2);
    EXPECT_TRUE(pasteEnabled(source));
    EXPECT_EQ(source.editor().figure.shapeCount, 3);
    EXPECT_FALSE(source.editor().modified);
    EXPECT_EQ(source.editor().figure.selection, numbers({1, 3}));

    DrawingWindow& target = *frame->createDrawingWindow("target");
    addLine(target, {0, 0}, {200, 0});
    processEvents();
    ASSERT_EQ(frame->activeDrawingWindow(), &target);
    type(Qt::Key_V, Qt::ControlModifier);
    Figure& f = target.editor().figure;
    ASSERT_EQ(f.shapeCount, 3);
    EXPECT_EQ(f.shapeAt(2)->points[1], (Point{1200, 400}));
    EXPECT_EQ(f.shapeAt(3)->points[1], (Point{1200, 1600}));
    EXPECT_EQ(f.selection, numbers({2, 3}));
    EXPECT_EQ(target.mode(), EditorMode::Select);
    EXPECT_TRUE(target.editor().modified);
    // The pasted shapes are on the picture in the selection colour.
    const ScreenColor red = frame->shared().settings.selectColor;
    EXPECT_EQ(target.image().pixel(80, 40), red);
    EXPECT_EQ(source.editor().figure.shapeCount, 3);

    // Pasting again from the popup gives a second set; the clipboard keeps its shapes.
    target.popupItem(Menu::SelectionPopup, Command::ClipboardPaste)->trigger();
    EXPECT_EQ(f.shapeCount, 5);
    EXPECT_EQ(f.selection, numbers({4, 5}));
    EXPECT_EQ(frame->shared().clipboard.count(), 2);

    // While the selection is being moved neither key copies or pastes.
    type(Qt::Key_M, Qt::NoModifier);
    ASSERT_TRUE(movesShapes(target.mode()));
    type(Qt::Key_Right, Qt::NoModifier);
    type(Qt::Key_C, Qt::ControlModifier);
    type(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.shapeCount, 5);
    const Shape* firstCopied = *frame->shared().clipboard.entries().begin();
    EXPECT_EQ(firstCopied->points[1], (Point{1200, 400}));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(ClipboardCommands, ACancelledExitKeepsTheClipboard) {
    start();
    DrawingWindow& w = windowWithLines("kept");
    w.select(numbers({2}));
    w.updateCommands();
    frame->controls().item(Command::ClipboardCopy)->trigger();
    w.editor().modified = true;

    prompter.answers.push_back(Answer::Cancel); // save the figure?
    EXPECT_FALSE(frame->close());
    ASSERT_EQ(frame->shared().clipboard.count(), 1);

    frame->controls().item(Command::ClipboardPaste)->trigger();
    EXPECT_EQ(w.editor().figure.shapeCount, 4);
    EXPECT_EQ(w.editor().figure.shapeAt(4)->points[0], (Point{400, 800}));
}

} // namespace
} // namespace frame_test
