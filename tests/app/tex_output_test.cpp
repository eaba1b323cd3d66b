// The File menu's EPS and PDF export and the TeX preview of a drawing window, with fake
// tool programs: the question, the save of a titled window, the result's save dialog,
// Cancel, closing the window during a run, and failures in the message box.
#include "tex_output_fixture.h"

#include "dialogs/tool_progress_dialog.h"
#include "toolchain/tex_export.h"
#include "window/file_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

namespace frame_test {
namespace {

using Shown = ScriptedPrompter::Shown;
using TexOutput = TexOutputTest;

// The confirmation text every export shows first when the language is Japanese; the preview asks
// nothing.
constexpr const char* Question =
    "\\special{papersize=***}があると正しく処理されません．\n処理を続けますか(確認)？";

void trigger(MainWindow& frame, Command command) {
    frame.controls().item(command)->trigger();
}

// Counts every start of part in text; the next search begins one past the last match, so
// overlapping matches count too.
int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The kinds of prompts shown so far, in order, so a test compares the whole sequence at once.
std::vector<Shown::Kind> kinds(const ScriptedPrompter& p) {
    std::vector<Shown::Kind> k;
    for (const Shown& s : p.shown)
        k.push_back(s.kind);
    return k;
}

// The three cases share one frame with the fake tools; after each one the window is closed so the
// next opens its own document.
TEST_F(TexOutput, NothingRunsWithoutShapesAfterCancelOrAFailedSave) {
    const struct {
        const char* name;
        bool withShape;
        bool readOnlyDocument;
        Answer answer;
        std::vector<Shown::Kind> shown;
    } cases[] = {
        {"a window without shapes", false, false, Answer::Yes, {}},
        {"the question cancelled", true, false, Answer::Cancel, {Shown::OkCancel}},
        // The titled window is saved first; a save that fails ends the command.
        {"the save refused", true, true, Answer::Yes, {Shown::OkCancel, Shown::Message}},
    };
    startWithFakeTools();
    for (const auto& c : cases) {
        const std::string doc = writeDocument(std::string(c.name) + ".tex", c.withShape ? 1 : 0);
        ASSERT_TRUE(frame->openDrawingWindow(doc));
        DrawingWindow& w = *frame->activeDrawingWindow();
        if (c.withShape) addShape(w, {0, 200}, {200, 200});
        const std::string original = readFile(doc);
        // A read-only document makes the save that precedes the run fail.
        if (c.readOnlyDocument) std::filesystem::permissions(doc, std::filesystem::perms(0444));
        prompter.shown.clear();
        prompter.answers = {c.answer};
        trigger(*frame, Command::ExportEps);
        EXPECT_EQ(kinds(prompter), c.shown) << c.name;
        if (!prompter.shown.empty()) {
            EXPECT_EQ(prompter.shown[0].text, Question) << c.name;
            EXPECT_EQ(prompter.shown[0].title, "Kreslit確認") << c.name;
        }
        EXPECT_FALSE(w.toolRunning()) << c.name;
        EXPECT_FALSE(w.toolProgress()) << c.name;
        EXPECT_EQ(readFile(doc), original) << c.name;
        EXPECT_FALSE(fileExists(withExtension(doc, ".bak"))) << c.name;
        EXPECT_FALSE(fileExists(path("figure.copy"))) << c.name << ": TeX ran";
        // No answers any question about unsaved changes, so the window closes without writing the
        // document.
        prompter.answers = {Answer::No};
        ASSERT_TRUE(frame->closeDrawingWindow(w));
    }
}

TEST_F(TexOutput, ATitledWindowIsSavedFirstAndTheResultGoesWhereTheUserSays) {
    startWithFakeTools();
    const std::string doc = writeDocument("fig.tex", 1);
    const std::string original = readFile(doc);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    addShape(w, {0, 200}, {200, 200});
    std::filesystem::create_directories(path("out"));
    prompter.shown.clear();
    prompter.answers = {Answer::Yes};
    prompter.files = {path("out/chosen.eps")};
    trigger(*frame, Command::ExportEps);
    // The figure went to its file before anything ran, the old one to the backup.
    EXPECT_FALSE(w.editor().modified);
    // The backup holds the document as it was before the new line was added.
    EXPECT_EQ(readFile(withExtension(doc, ".bak")), original);
    EXPECT_NE(readFile(doc), original);
    // The chain runs in the background: the command has returned, the window is usable.
    EXPECT_TRUE(w.toolRunning());
    ASSERT_TRUE(w.toolProgress());
    EXPECT_TRUE(w.toolProgress()->isVisible());
    ASSERT_TRUE(waitUntilDone(w));
    EXPECT_FALSE(w.toolProgress());

    // The question, the result's save dialog and the success message, in that order; the
    // document's own save asks nothing, since the window has a title.
    ASSERT_EQ(kinds(prompter), (std::vector{Shown::OkCancel, Shown::SaveDialog, Shown::Message}));
    const FileDialogRequest& dialog = prompter.shown[1].request;
    EXPECT_EQ(dialog.filter, "EPSファイル(*.EPS)|*.eps|すべてのファイル(*.*)|*.*");
    EXPECT_EQ(dialog.defaultExt, "eps");
    EXPECT_EQ(dialog.initialDir, dir.string()); // DEFPDFPATH empty: the document's folder
    EXPECT_EQ(dialog.fileName, path("fig.eps"));
    EXPECT_EQ(prompter.shown[2].text, "正常に終了しました(EPS)");
    // The fake gs wrote its bounding box as '10 20 110 220'; the exported file holds the same
    // numbers in padded columns, so that line was rewritten on its way to the chosen file.
    EXPECT_EQ(readFile(path("out/chosen.eps")),
              "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox:     10     20    110    220\n"
              "%%EndComments\n");
    // TeX typeset the figure as saved: both lines.
    EXPECT_EQ(occurrences(readFile(path("figure.copy")), "\\special{fp}"), 2);
    EXPECT_TRUE(leftWorkFolders().empty());

    // DEFPDFPATH follows the chosen folder for the session; the settings file only gives it.
    EXPECT_EQ(frame->shared().settings.exportFolder, path("out"));
    // Closing writes the settings file; the session's export folder must not be saved into it.
    frame->close();
    EXPECT_EQ(readFile(settingsFile).find("DEFPDFPATH"), std::string::npos)
        << readFile(settingsFile);
}

// Two cases on one untitled window: a folder that exists is used as is, a missing one falls back
// to the open dialog's folder and replaces the export folder.
TEST_F(TexOutput, AnUntitledWindowIsExportedUnsavedAndItsDialogOpensInDefpdfpath) {
    writeSettings("[General]\nLanguage=0\n");
    startWithFakeTools();
    Settings& s = frame->shared().settings;
    std::filesystem::create_directories(path("pdfs"));
    std::filesystem::create_directories(path("docs"));
    s.initialDir = path("docs");
    const struct {
        std::string exportFolder;
        std::string dialogFolder;
    } cases[] = {
        {path("pdfs"), path("pdfs")},
        // Not a folder: an untitled figure has none of its own, the open dialog's is taken.
        {path("missing"), path("docs")},
    };
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addShape(w, {0, 0}, {400, 0});
    for (const auto& c : cases) {
        s.exportFolder = c.exportFolder;
        prompter.shown.clear();
        prompter.answers = {Answer::Yes};
        trigger(*frame, Command::ExportPdf);
        // No file is queued for the result's save dialog, so it is cancelled and the run ends with
        // the interruption notice.
        ASSERT_TRUE(waitUntilDone(w));
        // No save dialog of the document: only the result's, then the cancel notice.
        ASSERT_EQ(kinds(prompter),
                  (std::vector{Shown::OkCancel, Shown::SaveDialog, Shown::Message}));
        EXPECT_EQ(prompter.shown[0].title, "Kreslit Confirmation");
        EXPECT_EQ(prompter.shown[0].text, "\\special{papersize=***} is not processed correctly.\n"
                                          "Do you want to continue (confirmation)?");
        const FileDialogRequest& dialog = prompter.shown[1].request;
        EXPECT_EQ(dialog.filter, "PDF files (*.pdf)|*.pdf|All files (*)|*");
        EXPECT_EQ(dialog.defaultExt, "pdf");
        EXPECT_EQ(dialog.initialDir, c.dialogFolder);
        // The proposed name is the work file's name, _kresl000, in the dialog's folder, with the
        // extension in capitals.
        EXPECT_EQ(dialog.fileName, c.dialogFolder + "/_kresl000.PDF");
        EXPECT_EQ(prompter.shown[2].text, "Interrupted (PDF)");
        EXPECT_EQ(s.exportFolder, c.dialogFolder);
        // The export neither names nor saves the window.
        EXPECT_TRUE(w.fileName().empty());
        EXPECT_TRUE(w.editor().modified);
        // Nothing was written to the folder the dialog opened in.
        EXPECT_TRUE(std::filesystem::is_empty(c.dialogFolder));
        EXPECT_TRUE(leftWorkFolders().empty());
    }
}

// The slow fake keeps the export running while the window is saved under a name; the export still
// uses the untitled name and the folder it started with.
TEST_F(TexOutput, AFigureSavedDuringItsExportIsStillExportedAsUntitled) {
    startWithFakeTools();
    fakeProgram("platex", "sleep 0.5\necho dvi > _kresl001.dvi\n");
    std::filesystem::create_directories(path("docs"));
    frame->shared().settings.initialDir = path("docs");
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addShape(w, {0, 0}, {400, 0});
    prompter.answers = {Answer::Yes};
    trigger(*frame, Command::ExportEps);
    prompter.files = {path("named.tex")};
    ASSERT_TRUE(w.saveAs());
    // Cleared after saveAs, so the one save dialog counted below is the export's.
    prompter.shown.clear();
    ASSERT_TRUE(waitUntilDone(w));
    ASSERT_EQ(prompter.count(Shown::SaveDialog), 1);
    EXPECT_EQ(prompter.shown[0].request.fileName, path("docs") + "/_kresl000.eps");
}

TEST_F(TexOutput, CancelKillsTheRunningProgramAndLeavesNothing) {
    startWithFakeTools();
    // The fake records its process number, then exec keeps that number for sleep, so processEnds
    // watches the very process the run started.
    fakeProgram("platex", "echo $$ > '" + path("tex.pid") + "'\nexec sleep 60\n");
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addShape(w, {0, 0}, {400, 0});
    // The frame is made active so the keyboard check below sees it as the active window while TeX
    // runs.
    frame->activateWindow();
    processEvents();
    prompter.answers = {Answer::Yes};
    trigger(*frame, Command::ExportPdf);
    ASSERT_TRUE(waitForStep(w, "TeXで組版しています"));
    ASSERT_TRUE(waitForFile(path("tex.pid")));
    // The window keeps working while TeX runs, and keeps the keyboard: an Enter meant for
    // the drawing must not press Cancel.
    EXPECT_EQ(QApplication::activeWindow(), frame.get());
    const Point before = w.editor().cursorPoint;
    // A key sent to whatever holds the focus moves the cursor, so the progress window took neither
    // the focus nor the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_NE(w.editor().cursorPoint, before);

    prompter.shown.clear();
    // Cancel takes the progress window away at once; the run's end is still waited for, and the
    // killed TeX must be gone.
    w.toolProgress()->cancelButton()->click();
    EXPECT_FALSE(w.toolProgress());
    ASSERT_TRUE(waitUntilDone(w, 5000));
    EXPECT_TRUE(processEnds(path("tex.pid")));
    EXPECT_TRUE(prompter.shown.empty()); // no save dialog, no message
    EXPECT_TRUE(leftWorkFolders().empty());

    // The window exports again after a cancel.
    fakeProgram("platex", "echo dvi > _kresl001.dvi\n");
    // The replaced fake finishes at once, so this run reaches the save dialog and writes
    // again.pdf.
    prompter.answers = {Answer::Yes};
    prompter.files = {path("again.pdf")};
    trigger(*frame, Command::ExportPdf);
    ASSERT_TRUE(waitUntilDone(w));
    EXPECT_EQ(readFile(path("again.pdf")), "%PDF-1.4 fake\n");
}

TEST_F(TexOutput, ClosingTheWindowCancelsItsExportOrPreview) {
    startWithFakeTools();
    fakeProgram("platex", "echo $$ > '" + path("tex.pid") + "'\nexec sleep 60\n");
    for (const Command command : {Command::ExportEps, Command::TexPreview}) {
        // The number file is removed each round so the wait sees the new TeX's number, not the
        // last one.
        std::filesystem::remove(path("tex.pid"));
        frame->newDocument();
        DrawingWindow* w = frame->activeDrawingWindow();
        addShape(*w, {0, 0}, {400, 0});
        w->editor().modified = false; // no save question on closing
        // Only the export asks its question; the preview runs without one.
        if (command == Command::ExportEps) prompter.answers = {Answer::Yes};
        trigger(*frame, command);
        ASSERT_TRUE(waitForStep(*w, "TeXで組版しています"));
        ASSERT_TRUE(waitForFile(path("tex.pid")));
        prompter.shown.clear();
        // Closing the window mid-run ends the TeX process, shows nothing and leaves no work
        // folder; the viewer never starts.
        ASSERT_TRUE(frame->closeDrawingWindow(*w));
        processEvents();
        EXPECT_TRUE(processEnds(path("tex.pid"))) << static_cast<int>(command);
        EXPECT_TRUE(prompter.shown.empty()) << static_cast<int>(command);
        EXPECT_TRUE(leftWorkFolders().empty()) << static_cast<int>(command);
        EXPECT_FALSE(fileExists(path("viewer.args")));
    }
}

TEST_F(TexOutput, AFailingProgramsMessageReachesTheMessageBox) {
    // TeX's 'l.7' line in the log reaches the message as '(7行目)' after the error text; messages
    // are checked only by how they start and how they end.
    const struct {
        const char* name;
        Command command;
        const char* program; // the fake replaced, or removed with an empty body
        std::string body;
        std::string messageStart;
        std::string messageEnd;
    } cases[] = {
        {"TeX stops at an error", Command::ExportPdf, "platex",
         "printf 'This is TeX\\n! Undefined control sequence.\\nl.7 \\\\foo\\n' > _kresl001.log\n"
         "exit 1\n",
         "Illegal end of ", "がありません\n! Undefined control sequence. (7行目)"},
        {"dvipdfmx is missing", Command::ExportEps, "dvipdfmx", "", "",
         "/dvipdfmx can not execute"},
        {"the preview's TeX stops at an error", Command::TexPreview, "platex",
         "printf '! Missing $ inserted.\\n<inserted text>\\nl.4 x^\\n' > _kresl01.log\nexit 1\n",
         "Illegal end of compiler. No dvi file.\n! Missing $ inserted. (4行目)", ""},
        {"the viewer is missing", Command::TexPreview, "viewer", "", "", "/viewer can not execute"},
    };
    for (const auto& c : cases) {
        // Each case after the first gets a fresh folder, fakes and frame: TearDown and SetUp run
        // again, and the first case is the array's first element.
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        // An empty body removes the fake, so that program cannot be executed at all.
        if (c.body.empty())
            std::filesystem::remove(bin + "/" + c.program);
        else
            fakeProgram(c.program, c.body);
        startWithFakeTools();
        frame->newDocument();
        DrawingWindow& w = *frame->activeDrawingWindow();
        addShape(w, {0, 0}, {400, 0});
        prompter.shown.clear();
        prompter.answers = {Answer::Yes};
        // A file is queued for a save dialog that must never open; the file must not appear.
        prompter.files = {path("never.pdf")};
        trigger(*frame, c.command);
        ASSERT_TRUE(waitUntilDone(w)) << c.name;
        ASSERT_FALSE(prompter.shown.empty()) << c.name;
        const Shown& last = prompter.shown.back();
        EXPECT_EQ(last.kind, Shown::Message) << c.name;
        EXPECT_EQ(last.messageKind, MessageKind::Error) << c.name;
        EXPECT_TRUE(last.text.starts_with(c.messageStart)) << c.name << ": " << last.text;
        EXPECT_TRUE(last.text.ends_with(c.messageEnd)) << c.name << ": " << last.text;
        EXPECT_EQ(prompter.count(Shown::SaveDialog), 0) << c.name;
        EXPECT_FALSE(fileExists(path("never.pdf"))) << c.name;
        EXPECT_FALSE(w.toolProgress()) << c.name;
    }
}

// Without shapes the preview does nothing; with one it asks nothing, runs TeX and hands the viewer
// the DVI file, which stays until the window closes.
TEST_F(TexOutput, ThePreviewAsksNothingAndOpensTheViewerOnTheTypesetFigure) {
    startWithFakeTools();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    trigger(*frame, Command::TexPreview); // no shapes: nothing
    EXPECT_FALSE(w.toolRunning());
    addShape(w, {0, 0}, {400, 0});
    prompter.shown.clear();
    trigger(*frame, Command::TexPreview);
    ASSERT_TRUE(waitUntilDone(w));
    EXPECT_TRUE(prompter.shown.empty());
    QElapsedTimer clock;
    clock.start();
    // The viewer may still be starting when the run has ended, so its file is awaited for up to 5
    // s.
    while (!fileExists(path("viewer.args")) && clock.elapsed() < 5000)
        processEvents();
    // The viewer's last line, minus its newline, is the DVI path; that file must still exist after
    // the run ended.
    const std::string args = readFile(path("viewer.args"));
    EXPECT_TRUE(args.ends_with("/_kresl01.dvi\n")) << args;
    // The viewer reads the DVI file after the preview ended: it stays.
    EXPECT_TRUE(fileExists(args.substr(0, args.size() - 1)));
    EXPECT_TRUE(w.fileName().empty());
    // Until the window goes.
    prompter.answers = {Answer::No};
    ASSERT_TRUE(frame->closeDrawingWindow(w));
    // Closing the window removed the preview's work folder.
    EXPECT_TRUE(leftWorkFolders().empty());
}

} // namespace
} // namespace frame_test
