// Keys as the user types them, through Qt's shortcut handling to the widget with the focus:
// the keyboard machine's keys win over menu shortcuts and the subwindow's own Ctrl+W, menu
// shortcuts keep the keys the machine does not use, and a letter with Ctrl that neither
// takes does nothing.
#include "frame_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>

#include <functional>

namespace frame_test {
namespace {

class KeyRouting : public FrameTest {
  protected:
    // Every key test starts with the frame shown, one drawing window open and the frame active.
    // Without an active window Qt would not apply the shortcuts.
    void SetUp() override {
        FrameTest::SetUp();
        start();
        form = frame->createDrawingWindow("keys");
        frame->activateWindow();
        processEvents();
        ASSERT_TRUE(frame->isActiveWindow());
    }

    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        // The key goes to the focused widget, as a typed key would, and falls back to the frame
        // when nothing has focus. Pumping events lets queued effects of the shortcut land before
        // the test checks.
        QTest::keyClick(focus ? focus : frame.get(), key, modifiers);
        processEvents();
    }
    // A saved figure with one line: closing the window would ask nothing.
    void savedLine() {
        addLine(*form, {400, 400}, {1200, 400});
        // The extents are recomputed and the window repainted as after drawing. Clearing modified
        // means a close would ask nothing, so a stray close shows only as a missing window.
        form->editor().figure.recomputeExtents(0);
        form->editor().modified = false;
        form->repaintFigure();
    }
    int boxIndex(QComboBox* box) const { return box->currentIndex(); }
    // True only while exactly the one window of SetUp is open.
    bool windowOpen() const { return frame->drawingWindows().size() == 1; }

    DrawingWindow* form = nullptr;
};

TEST_F(KeyRouting, CtrlWCyclesTheWidthInEveryStateAndNeverClosesTheWindow) {
    savedLine();
    QComboBox* width = frame->controls().widthBox;
    const struct {
        const char* state;
        std::function<void()> enter;
        bool cycles;
    } states[] = {
        {"drawing", [] {}, true},
        {"select", [&] { type(Qt::Key_E, Qt::ControlModifier); }, true},
        {"move", [&] { type(Qt::Key_M); }, false},
    };
    for (const auto& s : states) {
        s.enter();
        const int before = boxIndex(width);
        type(Qt::Key_W, Qt::ControlModifier);
        ASSERT_TRUE(windowOpen()) << "Ctrl+W closed the window in the " << s.state << " state";
        // The width box cycles through four entries, so from index 3 it wraps to 0.
        EXPECT_EQ(boxIndex(width), s.cycles ? (before + 1) % 4 : before) << s.state;
    }
    // The last state entered, move, must still hold after Ctrl+W.
    EXPECT_TRUE(movesShapes(form->mode()));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(KeyRouting, CtrlPCyclesThePaintInSelectModeAndIsThePreviewOtherwise) {
    savedLine();
    QAction* preview = frame->controls().item(Command::TexPreview);
    int previews = 0;
    QObject::connect(preview, &QAction::triggered, [&] { ++previews; });
    QComboBox* paint = frame->controls().paintBox;

    type(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(previews, 1) << "the drawing state leaves Ctrl+P to its menu item";
    // The draft stays empty, so Ctrl+P armed no tool in the drawing state.
    EXPECT_EQ(form->editor().figure.draft.kind, ShapeKind::None)
        << "Ctrl+P is not the polygon tool";

    type(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(showsSelection(form->mode()));
    const int before = boxIndex(paint);
    type(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(previews, 1);
    // In select mode Ctrl+P belongs to the machine, so the paint box advances and the preview
    // count stays at one.
    EXPECT_EQ(boxIndex(paint), (before + 1) % 4);
}

TEST_F(KeyRouting, LettersWithCtrlThatTheStateDoesNotDefineDoNothing) {
    // An empty window: Select (Ctrl+E) is disabled, the clipboard commands too.
    for (Qt::Key letter : {Qt::Key_E, Qt::Key_C, Qt::Key_V, Qt::Key_B, Qt::Key_L, Qt::Key_D}) {
        type(letter, Qt::ControlModifier);
        EXPECT_EQ(form->editor().figure.draft.kind, ShapeKind::None)
            << "Ctrl+" << char(letter) << " armed a tool";
        EXPECT_FALSE(showsSelection(form->mode()));
    }
    // Ctrl+Shift+W is taken by neither the machine nor a shortcut, so the window must stay open.
    type(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(windowOpen());

    savedLine();
    type(Qt::Key_E, Qt::ControlModifier); // now the menu's Select
    ASSERT_TRUE(showsSelection(form->mode()));
    for (Qt::Key letter : {Qt::Key_E, Qt::Key_C, Qt::Key_M, Qt::Key_R, Qt::Key_Z}) {
        type(letter, Qt::ControlModifier);
        // With a shape selected these letters must neither start re-editing nor start a move.
        EXPECT_EQ(form->editor().figure.reEdited, 0) << "Ctrl+" << char(letter);
        EXPECT_FALSE(movesShapes(form->mode())) << "Ctrl+" << char(letter);
        EXPECT_TRUE(showsSelection(form->mode())) << "Ctrl+" << char(letter);
    }
    EXPECT_EQ(form->editor().figure.shapeCount, 1);
}

TEST_F(KeyRouting, PlainKeysStillReachTheMachine) {
    savedLine();
    type(Qt::Key_E, Qt::ControlModifier);
    // Delete removes the selected line, Insert brings it back, Escape leaves select mode, and a
    // plain C arms the circle tool.
    type(Qt::Key_Delete); // the machine's Delete (and the menu item's)
    EXPECT_EQ(form->editor().figure.shapeCount, 0);
    type(Qt::Key_Insert);
    EXPECT_EQ(form->editor().figure.shapeCount, 1);
    type(Qt::Key_Escape);
    type(Qt::Key_C);
    EXPECT_EQ(form->editor().figure.draft.kind, ShapeKind::Circle);
}

TEST_F(KeyRouting, AfterAMenuClosedWithEscTheNextLetterReachesTheWindow) {
    // Alt+F opens the File menu as a popup.
    type(Qt::Key_F, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "Alt+F opened no menu";
    // Escape is sent to the popup itself, as it would go while the menu is open.
    QTest::keyClick(menu, Qt::Key_Escape);
    processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // D is the dot tool, and the mnemonic of the Display menu.
    type(Qt::Key_D);
    EXPECT_EQ(form->editor().figure.draft.kind, ShapeKind::Dot)
        << "the letter went to the menu bar";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(KeyRouting, AfterTheWindowsPopupMenuTheKeysGoToTheWindow) {
    savedLine();
    type(Qt::Key_E, Qt::ControlModifier);
    // Focus is put on the paint box, so the test checks that the keys go back to the window after
    // the popup closes.
    frame->controls().paintBox->setFocus();
    form->popupMenu(Menu::SelectionPopup)->popup(QPoint(100, 100));
    processEvents();
    form->popupMenu(Menu::SelectionPopup)->hide();
    processEvents();
    type(Qt::Key_Delete);
    EXPECT_EQ(form->editor().figure.shapeCount, 0);
}

} // namespace
} // namespace frame_test
