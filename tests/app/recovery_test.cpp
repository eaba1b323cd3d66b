// Recovery through the frame: a window's unsaved figure kept in the state folder and gone
// when the window closes; at start the figures of a dead program offered, restored as unsaved
// windows of their documents, discarded or kept for later; unreadable ones kept aside.
#include "../ended_process.h"
#include "frame_fixture.h"

#include "app/recovery_offer.h"
#include "document/reader.h"
#include "document/safe_file.h"
#include "recovery/recovery_writer.h"

#include <QMessageBox>
#include <QPushButton>

#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace frame_test {
namespace {

namespace fs = std::filesystem;
using Shown = ScriptedPrompter::Shown;

class Recovery : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        recoveryFolder = path("state/kreslit");
    }

    // The input that changed the window's figure ends: the history records the change.
    static void changed(DrawingWindow& form) { form.settle(); }
    void flush() { frame->shared().recovery->flush(); }

    // The files in the recovery folder now, as a program that was killed leaves them: their
    // info files name a process that no longer runs.
    void killProgram() {
        flush();
        const int64_t dead = endedProcessPid();
        for (const auto& e : fs::directory_iterator(recoveryFolder)) {
            if (e.path().extension() != ".info") continue;
            auto info = parseInfoText(readWholeFile(e.path().string()));
            ASSERT_TRUE(info);
            info->writer.pid = dead;
            writeFileAtomically(e.path().string(), infoText(*info));
            fs::copy_file(e.path(), fs::path(e.path()).replace_extension(".keep"));
            fs::copy_file(fs::path(e.path()).replace_extension(".tex"),
                          fs::path(e.path()).replace_extension(".figure"));
        }
        // Taking the frame down closes its windows as a normal exit does: it deletes the
        // files, which a kill would have left.
        frame.reset();
        for (const auto& e : fs::directory_iterator(recoveryFolder)) {
            fs::path p = e.path();
            if (p.extension() == ".keep") fs::rename(p, fs::path(p).replace_extension(".info"));
            if (p.extension() == ".figure") fs::rename(p, fs::path(p).replace_extension(".tex"));
        }
    }

    // Starts again; the offer is answered with the button of that caption (none: closed).
    void restart(const std::string& button) {
        start();
        frame->setModalRunner([this, button](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            offers.push_back(box->text().toStdString());
            for (QPushButton* b : box->findChildren<QPushButton*>())
                if (b->text().toStdString() == button) b->click();
        });
        frame->formShow("");
    }

    size_t filesInFolder(const std::string& extension) const {
        size_t n = 0;
        std::error_code missing; // no folder before the first write
        for (const auto& e : fs::directory_iterator(recoveryFolder, missing))
            n += e.path().extension() == extension;
        return n;
    }

    // The shapes of the one recovery figure in the folder.
    int readBackShapes() const {
        for (const auto& e : fs::directory_iterator(recoveryFolder)) {
            if (e.path().extension() != ".tex") continue;
            Figure figure;
            TexColorTable colors;
            ColorProblems problems;
            readDocument(e.path().string(), figure, colors, problems, {});
            return figure.shapeCount;
        }
        return -1;
    }

    std::vector<std::string> offers;
};

TEST_F(Recovery, KilledProgramsFiguresAreRestoredAsUnsavedWindowsOfTheirDocuments) {
    start();
    const std::string doc = writeDocument("fig.tex", 1);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& named = *frame->activeDrawingWindow();
    for (int i = 1; i <= 3; ++i) {
        addLine(named, {0, 100 * i}, {300, 100 * i});
        changed(named);
    }
    frame->newDocument();
    DrawingWindow& untitled = *frame->activeDrawingWindow();
    const std::string untitledCaption = untitled.caption();
    addLine(untitled, {0, 0}, {50, 50});
    changed(untitled);
    flush();
    EXPECT_EQ(filesInFolder(".tex"), 2u);
    killProgram();

    restart("復元");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NE(offers[0].find(doc), std::string::npos) << offers[0];
    EXPECT_NE(offers[0].find("無題"), std::string::npos) << offers[0];
    // The two restored windows and no empty one besides.
    ASSERT_EQ(frame->drawingWindows().size(), 2u);
    DrawingWindow* restoredNamed = nullptr;
    DrawingWindow* restoredUntitled = nullptr;
    for (DrawingWindow* w : frame->drawingWindows())
        (w->caption() == untitledCaption ? restoredUntitled : restoredNamed) = w;
    ASSERT_TRUE(restoredNamed && restoredUntitled);
    EXPECT_EQ(restoredNamed->caption(), "fig.tex");
    EXPECT_EQ(restoredNamed->editor().figure.shapeCount, 4);
    EXPECT_EQ(restoredUntitled->editor().figure.shapeCount, 1);
    EXPECT_TRUE(restoredNamed->editor().modified);
    EXPECT_TRUE(restoredUntitled->editor().modified);
    // Their titles say so before any input.
    EXPECT_TRUE(restoredNamed->isWindowModified());
    EXPECT_TRUE(restoredUntitled->isWindowModified());
    // Undo starts from the restored figure, which stays modified: it is not what the file holds.
    restoredNamed->editor().settle();
    EXPECT_FALSE(restoredNamed->editor().canUndo());
    EXPECT_TRUE(restoredNamed->editor().modified);

    // The old files went; the restored windows keep their figures in files of their own.
    flush();
    EXPECT_EQ(filesInFolder(".tex"), 2u);
    for (const auto& e : fs::directory_iterator(recoveryFolder)) {
        if (e.path().extension() == ".info") {
            EXPECT_TRUE(processRuns(parseInfoText(readWholeFile(e.path().string()))->writer));
        }
    }

    // Saving writes the document the figure came from, and its recovery files go.
    EXPECT_TRUE(restoredNamed->save());
    EXPECT_EQ(prompter.count(Shown::SaveDialog), 1); // only writeDocument's
    Figure saved;
    TexColorTable colors;
    ColorProblems problems;
    readDocument(doc, saved, colors, problems, {});
    EXPECT_EQ(saved.shapeCount, 4);
    flush();
    EXPECT_EQ(filesInFolder(".tex"), 1u);

    // The untitled one asks for a name when it closes.
    prompter.answers.push_back(Answer::No);
    EXPECT_TRUE(frame->closeDrawingWindow(*restoredUntitled));
    EXPECT_EQ(prompter.count(Shown::YesNoCancel), 1);
    flush();
    EXPECT_EQ(filesInFolder(".tex"), 0u);
    EXPECT_EQ(prompter.shown.size(), 2u) << prompter.shown.back().text;
}

TEST_F(Recovery, OnlyAFigureThatDiffersFromItsDocumentIsKept) {
    start();
    const std::string doc = writeDocument("fig.tex", 1);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    flush();
    EXPECT_EQ(filesInFolder(".tex"), 0u); // just opened
    addLine(w, {0, 100}, {300, 100});
    changed(w);
    flush();
    EXPECT_EQ(filesInFolder(".tex"), 1u);
    // Undone back to the document: nothing to lose; redone: kept again.
    w.undo();
    flush();
    EXPECT_FALSE(w.editor().modified);
    EXPECT_EQ(filesInFolder(".tex"), 0u);
    w.redo();
    flush();
    EXPECT_EQ(filesInFolder(".tex"), 1u);
    EXPECT_EQ(readBackShapes(), 2);
}

TEST_F(Recovery, DiscardDeletesTheFiguresAndClosingTheOfferKeepsThemForTheNextStart) {
    writeSettings("[General]\nLanguage=0\n");
    start();
    frame->newDocument();
    addLine(*frame->activeDrawingWindow(), {0, 0}, {50, 50});
    changed(*frame->activeDrawingWindow());
    killProgram();

    restart(""); // the offer closed without an answer
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_NE(offers[0].find("Untitled"), std::string::npos) << offers[0];
    // A fresh untitled window, and the figure still offered next time.
    ASSERT_EQ(frame->drawingWindows().size(), 1u);
    EXPECT_EQ(frame->activeDrawingWindow()->editor().figure.shapeCount, 0);
    frame.reset();

    offers.clear();
    restart("Discard");
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(frame->drawingWindows().size(), 1u);
    EXPECT_EQ(frame->activeDrawingWindow()->editor().figure.shapeCount, 0);
    EXPECT_EQ(filesInFolder(".tex"), 0u);
    EXPECT_EQ(filesInFolder(".info"), 0u);
    frame.reset();

    offers.clear();
    restart("Restore");
    EXPECT_TRUE(offers.empty());
}

TEST_F(Recovery, UntitledFiguresOfTwoProgramsGetCaptionsOfTheirOwn) {
    start();
    const std::string figure = writeDocument("two.tex", 2);
    frame.reset();
    fs::create_directories(recoveryFolder);
    // Two programs died, each with a window of the same untitled caption.
    for (int k = 1; k <= 2; ++k) {
        const int64_t dead = endedProcessPid();
        const std::string left = recoveryFigurePath(recoveryFolder, dead, 1);
        writeFileAtomically(recoveryInfoPath(left),
                            infoText({{dead, 1, "boot"}, 1000 + k, "", "Kreslit無題1"}));
        fs::copy_file(figure, left);
    }
    restart("復元");
    ASSERT_EQ(frame->drawingWindows().size(), 2u);
    EXPECT_EQ(frame->drawingWindows()[0]->caption(), "Kreslit無題1");
    EXPECT_EQ(frame->drawingWindows()[1]->caption(), "Kreslit無題2");
    for (DrawingWindow* w : frame->drawingWindows()) {
        EXPECT_EQ(w->editor().figure.shapeCount, 2);
        EXPECT_TRUE(w->editor().modified);
    }
}

TEST_F(Recovery, APartlyReadFigureIsRestoredAsFarAsItGoesAndItsFileKeptAside) {
    start();
    std::string text = readFile(writeDocument("two.tex", 2));
    frame.reset();
    // The second line's end beyond any figure: the reader stops there.
    const size_t at = text.find("% 2 0 0 400 0");
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, 13, "% 2 0 0 400 9999999");
    fs::create_directories(recoveryFolder);
    const int64_t dead = endedProcessPid();
    const std::string figure = recoveryFigurePath(recoveryFolder, dead, 1);
    writeFileAtomically(recoveryInfoPath(figure),
                        infoText({{dead, 1, "boot"}, 1000, path("two.tex"), "two.tex"}));
    writeFileAtomically(figure, text);

    restart("復元");
    ASSERT_EQ(frame->drawingWindows().size(), 1u);
    EXPECT_EQ(frame->activeDrawingWindow()->editor().figure.shapeCount, 1);
    EXPECT_TRUE(frame->activeDrawingWindow()->editor().modified);
    const std::string kept = recoveryFolder + "/unreadable/" + fs::path(figure).filename().string();
    EXPECT_EQ(readFile(kept), text);
    // The partial read named by the window, then where the file was kept.
    ASSERT_EQ(prompter.count(Shown::Message), 2);
    EXPECT_NE(prompter.shown.back().text.find(kept), std::string::npos);
}

TEST_F(Recovery, AFigureThatCannotBeReadIsReportedAndKeptAside) {
    fs::create_directories(recoveryFolder);
    const int64_t dead = endedProcessPid();
    const std::string figure = recoveryFigurePath(recoveryFolder, dead, 1);
    writeFileAtomically(recoveryInfoPath(figure),
                        infoText({{dead, 1, "boot"}, 1000, "", "Kreslit無題1"}));
    writeFileAtomically(figure, "no figure here\n");

    restart("復元");
    ASSERT_EQ(offers.size(), 1u);
    // Nothing restored: a fresh window; the user is told where the file was kept.
    ASSERT_EQ(frame->drawingWindows().size(), 1u);
    EXPECT_EQ(frame->activeDrawingWindow()->editor().figure.shapeCount, 0);
    const std::string kept = recoveryFolder + "/unreadable/" + fs::path(figure).filename().string();
    EXPECT_EQ(readFile(kept), "no figure here\n");
    ASSERT_GE(prompter.count(Shown::Message), 1);
    EXPECT_NE(prompter.shown.back().text.find(kept), std::string::npos)
        << prompter.shown.back().text;
    EXPECT_EQ(filesInFolder(".tex"), 0u);
}

TEST_F(Recovery, AWriteFailureIsToldOnceAndEditingGoesOn) {
    // A file stands where the folder should be.
    fs::create_directories(path("state"));
    std::ofstream(recoveryFolder) << "in the way";
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    for (int i = 1; i <= 3; ++i) {
        addLine(w, {0, 10 * i}, {50, 10 * i});
        changed(w);
        flush();
        processEvents();
    }
    ASSERT_EQ(prompter.count(Shown::Message), 1);
    EXPECT_NE(prompter.shown[0].text.find("復元用ファイルを書けません"), std::string::npos);
    EXPECT_EQ(w.editor().figure.shapeCount, 3);
}

} // namespace
} // namespace frame_test
