// Closing windows and the program: the save question only for a modified figure, a
// cancelled question stopping the exit, the settings written only when all windows went.
#include "frame_fixture.h"

#include <QAction>
#include <QMdiSubWindow>

namespace frame_test {
namespace {

using Closing = FrameTest;
using Shown = ScriptedPrompter::Shown;

TEST_F(Closing, UnmodifiedWindowClosesWithoutAQuestion) {
    start();
    frame->newDocument();
    frame->controls().item(Command::Close)->trigger();
    EXPECT_TRUE(frame->drawingWindows().empty());
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(frame->shared().closeFlags.windowDestroyed);
    EXPECT_FALSE(frame->controls().item(Command::Save)->isEnabled());
}

TEST_F(Closing, YesThenCancelledDialogKeepsTheWindowAndStopsTheExit) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {200, 0});
    std::filesystem::remove(settingsFile);

    prompter.answers.push_back(Answer::Yes); // save it?
    // ... and the file dialog is cancelled (no file scripted)
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(frame->drawingWindows().size(), 1u);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(prompter.count(Shown::YesNoCancel), 1);
    EXPECT_EQ(prompter.shown[0].text,
              "ﾒﾓﾘｰの内容が消えます｡保存しますか？\n[ " + w.caption() + " ]");
    EXPECT_EQ(prompter.count(Shown::SaveDialog), 1);
    EXPECT_TRUE(frame->shared().closeFlags.closeAborted);
    EXPECT_FALSE(frame->shared().closeFlags.appClosing);
    EXPECT_FALSE(std::filesystem::exists(settingsFile)); // not written: the exit stopped

    // Yes and a name: saved, closed, and the program ends writing its settings.
    prompter.answers.push_back(Answer::Yes);
    prompter.files.push_back(path("fig.tex"));
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(frame->drawingWindows().empty());
    EXPECT_TRUE(std::filesystem::exists(path("fig.tex")));
    EXPECT_NE(readFile(settingsFile).find("History0=" + path("fig.tex")), std::string::npos);
}

TEST_F(Closing, CancelAtTheSecondWindowKeepsItAndTheProgram) {
    start();
    frame->newDocument();
    frame->newDocument();
    for (DrawingWindow* w : frame->drawingWindows())
        addLine(*w, {0, 0}, {200, 0});
    prompter.answers = {Answer::No, Answer::Cancel};
    EXPECT_FALSE(frame->close());
    ASSERT_EQ(frame->drawingWindows().size(), 1u);
    EXPECT_EQ(prompter.count(Shown::YesNoCancel), 2);
    EXPECT_TRUE(frame->drawingWindows()[0]->editor().modified);
    EXPECT_TRUE(frame->isVisible());
    // The first window asked was the active one, the second created.
    EXPECT_EQ(frame->drawingWindows()[0]->caption(), "Kreslit無題1");
}

TEST_F(Closing, ClosingTheWindowEndsWhatWasUnderWay) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {200, 0});
    w.changeMode(ModeEvent::Select);
    w.editor().figure.current = 1;
    w.editor().figure.selection.insert(1);
    w.updateCommands();
    prompter.answers.push_back(Answer::Cancel);
    EXPECT_FALSE(frame->closeDrawingWindow(w));
    EXPECT_FALSE(showsSelection(w.mode())); // select mode was left as Esc leaves it
    EXPECT_TRUE(frame->controls().item(Command::Save)->isEnabled());
    EXPECT_TRUE(w.keysEnabled());
}

TEST_F(Closing, ExitWithoutWindowsWritesTheSettings) {
    writeSettings("[General]\nLanguage=1\nMagnification=2\n");
    start();
    std::filesystem::remove(settingsFile);
    EXPECT_TRUE(frame->close());
    const std::string written = readFile(settingsFile);
    EXPECT_NE(written.find("Magnification=2"), std::string::npos);
}

} // namespace
} // namespace frame_test
