// What the titles say: a drawing window's name with the modified mark while its figure has
// unsaved changes, the same form of a document's name after Open and after Save As, and a
// document opened a second time only when the user asks for it.
#include "frame_fixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

namespace frame_test {
namespace {

using Shown = ScriptedPrompter::Shown;

class WindowTitles : public FrameTest {
  protected:
    // The frame's title as the desktop shows it; a maximized window's name is part of it.
    std::string shownTitle() {
        processEvents();
        return frame->windowHandle()->title().toStdString();
    }
    // A change as a command makes it, up to the end of its input.
    void change(DrawingWindow& w) {
        addLine(w, {0, 0}, {200, 0});
        w.settle();
    }
    void activate(DrawingWindow& w) {
        auto* sub = qobject_cast<QMdiSubWindow*>(w.parentWidget());
        ASSERT_TRUE(sub);
        sub->mdiArea()->setActiveSubWindow(sub);
        processEvents();
    }
};

TEST_F(WindowTitles, ModifiedMarkFollowsUnsavedChanges) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [Kreslit無題1]");

    change(w);
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [Kreslit無題1*]");
    EXPECT_EQ(w.caption(), "Kreslit無題1"); // the name itself has no mark

    prompter.files.push_back(path("fig.tex"));
    ASSERT_TRUE(w.save());
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [fig.tex]");

    w.undo(); // back before the saved figure
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [fig.tex*]");
    w.redo();
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [fig.tex]");

    // The frame shows the mark of the window it shows.
    change(w);
    frame->newDocument();
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [Kreslit無題1]");
    activate(w);
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [fig.tex*]");
}

TEST_F(WindowTitles, OpenAndSaveAsShowTheNameAlike) {
    start();
    const std::string doc = writeDocument("two.tex", 2);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(w.caption(), "two.tex");
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [two.tex]");

    // A name that holds Qt's mark placeholder is shown as it is.
    std::filesystem::create_directory(path("sub"));
    prompter.files.push_back(path("sub/odd[*].tex"));
    ASSERT_TRUE(w.saveAs());
    EXPECT_EQ(w.caption(), "odd[*].tex");
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [odd[*].tex]");
    change(w);
    EXPECT_EQ(shownTitle(), "Kreslit Version4.32a - [odd[*].tex*]");
}

TEST_F(WindowTitles, AnOpenDocumentIsShownAndOpensAgainOnlyWhenAsked) {
    const struct {
        int language;
        const char* question;
    } languages[] = {
        {0, "\nis already open. Open it in a second window?"},
        {1, "\nはすでに開いています。もう一つのウィンドウで開きますか？"},
    };
    for (const auto& l : languages) {
        writeSettings("[General]\nLanguage=" + std::to_string(l.language) + "\n");
        start();
        const std::string doc = writeDocument("a.tex", 1);
        ASSERT_TRUE(frame->openDrawingWindow(doc));
        DrawingWindow* first = frame->activeDrawingWindow();
        frame->newDocument();

        // Another way to the same file, as a drop or the command line may give it.
        std::filesystem::create_directory(path("sub"));
        prompter.answers.push_back(Answer::No);
        EXPECT_TRUE(frame->openDrawingWindow(path("sub/../a.tex")));
        EXPECT_EQ(frame->drawingWindows().size(), 2u);
        EXPECT_EQ(frame->activeDrawingWindow(), first);
        ASSERT_EQ(prompter.shown.back().kind, Shown::YesNo);
        EXPECT_EQ(prompter.shown.back().text, doc + l.question);

        prompter.answers.push_back(Answer::Yes);
        EXPECT_TRUE(frame->openDrawingWindow(doc));
        ASSERT_EQ(frame->drawingWindows().size(), 3u);
        EXPECT_NE(frame->activeDrawingWindow(), first);
        EXPECT_EQ(frame->activeDrawingWindow()->caption(), "a.tex");
        EXPECT_EQ(frame->activeDrawingWindow()->editor().figure.shapeCount, 1);

        frame.reset();
        prompter.shown.clear();
        std::filesystem::remove_all(path("sub"));
    }
}

} // namespace
} // namespace frame_test
