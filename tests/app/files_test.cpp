// Documents through the frame and its windows: new, open, insert, save with a backup,
// save as, read and write failures, the recent files, and a document read only part-way.
#include "frame_fixture.h"

#include "document/safe_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace frame_test {
namespace {

using Files = FrameTest;
using Shown = ScriptedPrompter::Shown;

// Reads the menu text of history entry k. As the tests below show, a filled slot reads "&k:"
// followed by the full path, and an empty slot reads "&k:" alone.
std::string historyCaption(MainWindow& f, int k) {
    return f.controls().item(historyCommand(k))->text().toStdString();
}

// The three new documents are numbered 1 to 3. Closing the second frees number 2, and the next new
// document takes it instead of 4, so three windows remain.
TEST_F(Files, UntitledWindowsTakeTheFirstFreeNumber) {
    start();
    for (int i = 0; i < 3; ++i)
        frame->newDocument();
    DrawingWindow* second = frame->drawingWindows()[1];
    ASSERT_EQ(second->caption(), "Kreslit無題2");
    // The window is unmodified and no answer is scripted, so it closes without a question.
    ASSERT_TRUE(frame->closeDrawingWindow(*second));
    frame->newDocument();
    EXPECT_EQ(frame->activeDrawingWindow()->caption(), "Kreslit無題2");
    EXPECT_EQ(frame->drawingWindows().size(), 3u);
}

TEST_F(Files, SavingTwiceKeepsTheFirstVersionAsBackup) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {200, 0});
    prompter.files.push_back(path("fig.tex"));
    bool keysWhileAsked = true;
    // The hook runs while each prompt is up and records whether the window takes keys at that
    // moment. It is cleared at 530 so that later prompts don't overwrite the value it read.
    prompter.whenShown = [&](const Shown&) { keysWhileAsked = w.keysEnabled(); };
    frame->controls().item(Command::Save)->trigger(); // untitled: asks for a name
    EXPECT_FALSE(keysWhileAsked); // no key reaches the window while a dialog is up
    EXPECT_TRUE(w.keysEnabled());
    prompter.whenShown = nullptr;
    EXPECT_EQ(prompter.count(Shown::SaveDialog), 1);
    EXPECT_EQ(prompter.shown.back().request.defaultExt, "tex");
    EXPECT_EQ(w.caption(), "fig.tex"); // Save As shows the name without folder
    EXPECT_EQ(w.fileName(), path("fig.tex"));
    EXPECT_FALSE(w.editor().modified);
    const std::string first = readFile(path("fig.tex"));
    // No file existed before the first save, so there was nothing to back up.
    EXPECT_FALSE(std::filesystem::exists(path("fig.bak")));

    addLine(w, {0, 200}, {200, 200});
    frame->controls().item(Command::Save)->trigger();
    EXPECT_EQ(prompter.count(Shown::SaveDialog), 1); // named now: no dialog
    // The second save renames the previous content to the .bak file, so the backup matches the
    // first version byte for byte.
    EXPECT_EQ(readFile(path("fig.bak")), first);
    EXPECT_NE(readFile(path("fig.tex")), first);
    EXPECT_EQ(historyCaption(*frame, 0), "&0:" + path("fig.tex"));
    EXPECT_EQ(historyCaption(*frame, 1), "&1:");
}

TEST_F(Files, OpenShowsTheNameAndInsertAppends) {
    start();
    // From the points checked below, the i-th shape of a written document ends at x = 200*i. So
    // "two" ends at {400, 0}.
    const std::string two = writeDocument("two.tex", 2);
    const std::string three = writeDocument("three.tex", 3);
    ASSERT_TRUE(frame->openDrawingWindow(two));
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(w.caption(), "two.tex");
    EXPECT_EQ(w.editor().figure.shapeCount, 2);
    EXPECT_FALSE(w.editor().modified);
    EXPECT_EQ(w.documentFile().bitmapFileName, path("two.bmp"));
    EXPECT_EQ(w.editor().figure.shapeAt(2)->points[1], (Point{400, 0}));

    prompter.files.push_back(three);
    frame->controls().item(Command::InsertDocument)->trigger();
    // Inserting "three" after two shapes places its shapes at 3 to 5. Shape 5 is its third shape,
    // ending at {600, 0}.
    EXPECT_EQ(w.editor().figure.shapeCount, 5);
    EXPECT_TRUE(w.editor().modified);
    EXPECT_EQ(w.editor().figure.shapeAt(5)->points[1], (Point{600, 0}));
    EXPECT_EQ(w.fileName(), two); // inserting keeps the window's own document
    EXPECT_TRUE(frame->controls().item(Command::ExportPdf)->isEnabled());
}

TEST_F(Files, OpeningAgainMovesTheEntryToTheTop) {
    start();
    std::vector<std::string> docs;
    // Eleven documents go into a history of ten slots, 0 to 9. The newest is at 0 and d0 is
    // dropped. Entry k then holds d(10-k), so entry 9 is d1.
    for (int i = 0; i < 11; ++i)
        docs.push_back(writeDocument("d" + std::to_string(i) + ".tex", 1));
    // Saving pushed each; the eleventh dropped the first.
    EXPECT_EQ(historyCaption(*frame, 0), "&0:" + docs[10]);
    EXPECT_EQ(historyCaption(*frame, 9), "&9:" + docs[1]);
    // Entry 7 is d3. Opening it moves d3 to slot 0 and shifts the entries that were above it down
    // by one, so d10 goes to slot 1. Entries below slot 7 stay where they were, which is why entry
    // 9 is still d1.
    frame->controls().item(Command::History7)->trigger(); // entry 7: d3
    EXPECT_EQ(frame->activeDrawingWindow()->fileName(), docs[3]);
    EXPECT_EQ(historyCaption(*frame, 0), "&0:" + docs[3]);
    EXPECT_EQ(historyCaption(*frame, 1), "&1:" + docs[10]);
    EXPECT_EQ(historyCaption(*frame, 9), "&9:" + docs[1]);

    std::filesystem::remove(docs[10]);
    const size_t windows = frame->drawingWindows().size();
    // After the move, entry 1 is d10, which was just deleted. No window opens, and the message
    // names the file without its folder.
    frame->controls().item(Command::History1)->trigger(); // the deleted file
    EXPECT_EQ(frame->drawingWindows().size(), windows);
    ASSERT_EQ(prompter.shown.back().kind, Shown::Message);
    EXPECT_EQ(prompter.shown.back().text, "ファイルがありません\nd10.tex");

    frame->controls().item(Command::ClearHistory)->trigger();
    EXPECT_EQ(historyCaption(*frame, 0), "&0:");
}

TEST_F(Files, CommandLineAndDroppedDocumentsOpenInWindows) {
    start();
    const std::string a = writeDocument("a.tex", 1);
    const std::string b = writeDocument("b.tex", 2);
    frame->formShow(a);
    ASSERT_EQ(frame->drawingWindows().size(), 1u);
    EXPECT_EQ(frame->activeDrawingWindow()->caption(), "a.tex");

    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(QString::fromStdString(b)),
                  QUrl::fromLocalFile(QString::fromStdString(path("absent.tex")))});
    // Qt delivers a drop to the widget that accepted the drag as it entered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The drop is only delivered after the enter event has been accepted, so acceptance is
    // asserted before sending it.
    QCoreApplication::sendEvent(frame.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // The drop carries two URLs. The existing b.tex opens in a second window, and the missing one
    // only adds a message.
    QCoreApplication::sendEvent(frame.get(), &drop);
    ASSERT_EQ(frame->drawingWindows().size(), 2u);
    EXPECT_EQ(frame->drawingWindows()[1]->caption(), "b.tex");
    EXPECT_EQ(frame->drawingWindows()[1]->editor().figure.shapeCount, 2);
    EXPECT_EQ(prompter.shown.back().text, "ファイルがありません\nabsent.tex");
}

TEST_F(Files, MissingFileAtStartOpensNoWindow) {
    start();
    frame->formShow(path("absent.tex"));
    EXPECT_TRUE(frame->drawingWindows().empty());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "ファイルがありません\nabsent.tex");
}

TEST_F(Files, FailedSaveKeepsTheWindowAndNamesTheFile) {
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {200, 0});
    const std::string caption = w.caption();
    // The folder does not exist, so the write fails. The window keeps its empty name, its caption,
    // its modified flag and its one shape, and the history stays empty.
    const std::string target = path("no-such-folder/fig.tex");
    prompter.files.push_back(target);
    EXPECT_FALSE(w.saveAs());
    EXPECT_TRUE(w.editor().modified);
    EXPECT_EQ(w.fileName(), "");
    EXPECT_EQ(w.caption(), caption);
    EXPECT_EQ(w.editor().figure.shapeCount, 1);
    ASSERT_EQ(prompter.shown.back().kind, Shown::Message);
    EXPECT_EQ(prompter.shown.back().messageKind, MessageKind::Error);
    EXPECT_NE(prompter.shown.back().text.find(target), std::string::npos);
    EXPECT_EQ(historyCaption(*frame, 0), "&0:");
}

TEST_F(Files, ABackupThatCannotBeMadeAsksToSaveWithoutIt) {
    start();
    const std::string doc = writeDocument("fig.tex", 1);
    const std::string original = readFile(doc);
    // A non-empty folder takes the backup's name, so the backup cannot be made.
    std::filesystem::create_directories(path("fig.bak") + "/inner");
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 200}, {200, 200});
    // The open's prompts are cleared so that the save's question is the only one counted.
    prompter.shown.clear();

    prompter.answers.push_back(Answer::No);
    // With No, the save returns false, leaves the document file as it was and keeps the figure
    // modified.
    EXPECT_FALSE(w.save());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].kind, Shown::YesNo);
    EXPECT_EQ(prompter.shown[0].text, "バックアップ " + path("fig.bak") +
                                          " を作れません: Is a directory。\nバックアップなしで " +
                                          doc + " を保存しますか？");
    EXPECT_EQ(readFile(doc), original);
    EXPECT_TRUE(w.editor().modified);

    prompter.answers.push_back(Answer::Yes);
    // With Yes, the document is written without a backup and no error message follows. The folder
    // in the backup's place is left standing.
    EXPECT_TRUE(w.save());
    EXPECT_EQ(prompter.count(Shown::Message), 0);
    EXPECT_NE(readFile(doc), original);
    EXPECT_TRUE(std::filesystem::is_directory(path("fig.bak")));
    EXPECT_FALSE(w.editor().modified);
}

TEST_F(Files, ReadOnlyDocumentsAndSpecialFilesAreRefusedByName) {
    writeSettings("[General]\nLanguage=0\n");
    start();
    const std::string doc = writeDocument("fig.tex", 1);
    const std::string original = readFile(doc);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 200}, {200, 200});
    // Mode 0444 removes write permission. The save refuses with an error message and leaves the
    // file's content and the modified flag as they were.
    std::filesystem::permissions(doc, std::filesystem::perms(0444));
    prompter.shown.clear();
    EXPECT_FALSE(w.save());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].messageKind, MessageKind::Error);
    EXPECT_EQ(prompter.shown[0].text, doc + "\nis read-only and was not replaced.\n"
                                            "Allow writing it, or save under another name.");
    EXPECT_EQ(readFile(doc), original);
    EXPECT_TRUE(w.editor().modified);

    // Inserting from a FIFO would wait for a writer for ever. Should the read wait all
    // the same, a writer that comes and goes lets it go, and the test fails instead.
    const std::string fifo = path("pipe.tex");
    // Per POSIX, opening a FIFO for writing with O_NONBLOCK succeeds only while some reader has it
    // open. The helper thread's open can therefore only succeed if insertDocument is stuck
    // reading.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    std::atomic<bool> done = false;
    std::thread release([&] {
        // The thread first waits up to 100 × 50 ms = 5 s for the insert to finish. After that it
        // polls every 10 ms; opening and closing a writer gives the blocked reader end-of-file,
        // which releases it, and the test records a failure.
        for (int i = 0; i < 100 && !done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        for (; !done; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                ::close(fd);
                ADD_FAILURE() << "reading the FIFO waited";
                break;
            }
    });
    prompter.files.push_back(fifo);
    w.insertDocument();
    // The flag is set only after insertDocument returns, so the thread stops polling and join does
    // not hang.
    done = true;
    release.join();
    // The count is still 2, the read shape plus the added line, because nothing came from the
    // FIFO.
    EXPECT_EQ(w.editor().figure.shapeCount, 2);
    ASSERT_EQ(prompter.shown.back().kind, Shown::Message);
    EXPECT_EQ(prompter.shown.back().text,
              fifo + "\nis not a regular file (it is a folder, a FIFO, a device or a socket).\n"
                     "Documents are read and saved only as regular files.");
}

TEST_F(Files, OpenAsksAgainForAMissingDocument) {
    start();
    const std::string doc = writeDocument("fig.tex", 2);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    std::filesystem::create_directories(path("folder.tex")); // not a document
    prompter.files.push_back(path("folder.tex"));
    // With no name given, the window asks through the open dialog. The folder is refused and the
    // dialog is shown again. No second file is scripted, so that dialog is cancelled and the
    // window keeps its document.
    EXPECT_FALSE(w.loadDocument(std::nullopt));
    EXPECT_EQ(prompter.count(Shown::OpenDialog), 2); // the second one was cancelled
    EXPECT_EQ(w.editor().figure.shapeCount, 2);
    EXPECT_EQ(w.fileName(), doc);
}

TEST_F(Files, UnreadableDocumentKeepsWhatTheWindowHad) {
    // The test is skipped when running as root.
    if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
    start();
    const std::string doc = writeDocument("fig.tex", 2);
    const std::string locked = writeDocument("locked.tex", 1);
    // With every permission removed, reading the file fails for any non-root user.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_FALSE(w.loadDocument(locked));
    EXPECT_EQ(w.editor().figure.shapeCount, 2);
    EXPECT_EQ(w.fileName(), doc);
    EXPECT_EQ(w.caption(), "fig.tex");
    ASSERT_EQ(prompter.shown.back().kind, Shown::Message);
    EXPECT_EQ(prompter.shown.back().messageKind, MessageKind::Error);
    EXPECT_NE(prompter.shown.back().text.find(locked), std::string::npos);

    // A new window for such a file is not left behind empty.
    const size_t windows = frame->drawingWindows().size();
    // The open still returns true, but the window created for the unreadable file is not kept, so
    // the count is unchanged.
    EXPECT_TRUE(frame->openDrawingWindow(locked));
    EXPECT_EQ(frame->drawingWindows().size(), windows);
}

// A document whose second shape has a point count beyond 32 bits: the reader keeps the first.
std::string writePartialDocument(const std::string& whole, const std::string& target) {
    // The second "% LINE" header is located. The numbers start on the line after it, and the
    // single character after that line's first space is replaced by an 11-digit count. The altered
    // text is written to the target and returned, so tests can check later that the file was not
    // rewritten.
    std::string text = readFile(whole);
    const auto second = text.find("% LINE", text.find("% LINE") + 1);
    const auto numbers = text.find('\n', second) + 1;
    text.replace(text.find(' ', numbers) + 1, 1, "99999999999");
    std::ofstream(target, std::ios::binary) << text;
    return text;
}

TEST_F(Files, PartlyReadDocumentIsNotReplacedUnasked) {
    start();
    const std::string whole = writeDocument("whole.tex", 3);
    const std::string partial = path("partial.tex");
    const std::string original = writePartialDocument(whole, partial);
    prompter.shown.clear();

    // Only the first shape is read, and one message names the file and the line where reading
    // stopped.
    ASSERT_TRUE(frame->openDrawingWindow(partial));
    DrawingWindow& w = *frame->activeDrawingWindow();
    EXPECT_EQ(w.editor().figure.shapeCount, 1);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_NE(prompter.shown[0].text.find(partial), std::string::npos);
    // The reason in the interface's language, Japanese by default.
    EXPECT_NE(prompter.shown[0].text.find("が読めません"), std::string::npos);
    ASSERT_TRUE(w.documentFile().partialRead);
    const std::string line = std::to_string(w.documentFile().partialRead->line);
    EXPECT_NE(prompter.shown[0].text.find(line), std::string::npos);

    // Save goes through Save As, prefilled; the original name needs a Yes naming the loss.
    prompter.files.push_back(partial);
    prompter.answers.push_back(Answer::No);
    // shown[0] is the read message, so shown[1] is the Save As dialog, prefilled with the same
    // name, and shown[2] is the Yes/No question about the loss. No leaves the partial file exactly
    // as it was written.
    EXPECT_FALSE(w.save());
    ASSERT_EQ(prompter.count(Shown::SaveDialog), 1);
    EXPECT_EQ(prompter.shown[1].request.fileName, partial);
    ASSERT_EQ(prompter.shown[2].kind, Shown::YesNo);
    EXPECT_NE(prompter.shown[2].text.find("は " + line + " 行目までしか読めませんでした"),
              std::string::npos);
    EXPECT_EQ(readFile(partial), original);

    // Another name: saved there without a question; the original stays as it is.
    w.editor().modified = true;
    prompter.files.push_back(path("copy.tex"));
    EXPECT_TRUE(w.save());
    // Saving under a new name adds no second question and clears the partial-read mark.
    EXPECT_EQ(prompter.count(Shown::YesNo), 1);
    EXPECT_EQ(readFile(partial), original);
    EXPECT_FALSE(w.documentFile().partialRead);
}

TEST_F(Files, PartlyReadDocumentIsReplacedAfterYes) {
    start();
    const std::string partial = path("partial.tex");
    const std::string original = writePartialDocument(writeDocument("whole.tex", 3), partial);
    ASSERT_TRUE(frame->openDrawingWindow(partial));
    prompter.shown.clear();
    DrawingWindow& w = *frame->activeDrawingWindow();
    prompter.files.push_back(partial);
    prompter.answers.push_back(Answer::Yes);
    EXPECT_TRUE(w.save());
    // After Yes, the original partial text survives under the backup name and the file holds the
    // full figure. The next save goes in place, so one Save As dialog stays the total.
    EXPECT_EQ(readFile(backupName(partial)), original);
    EXPECT_NE(readFile(partial), original);
    EXPECT_FALSE(w.documentFile().partialRead);
    EXPECT_TRUE(w.save()); // a complete document now: saved in place
    EXPECT_EQ(prompter.count(Shown::SaveDialog), 1);
}

// A string shape as the string dialog enters it.
void addText(DrawingWindow& form, const std::string& text) {
    // Copying the draft gives the string the window's current attributes. Inserting at shapeCount
    // + 1 appends it as the last shape.
    Shape s = form.editor().figure.draft;
    s.kind = ShapeKind::Text;
    s.pointCount = 4;
    s.points[0] = {0, 0};
    s.points[1] = {0, 200};
    s.points[2] = {2, 0};
    s.text = text;
    ASSERT_TRUE(form.editor().figure.insertCopy(form.editor().figure.shapeCount + 1, s));
    form.editor().modified = true;
}

TEST_F(Files, FilesThatHoldNoFigureAreNeitherOpenedNorReplacedUnasked) {
    start();
    const std::string paper = path("paper.tex");
    // The LaTeX text holds no figure of this program, and the .png file starts with binary bytes.
    // Both must be refused as documents.
    const std::string paperText = "\\documentclass{article}\n% Kreslit figure below\n"
                                  "\\begin{document}\\input{fig}\\end{document}\n";
    std::ofstream(paper, std::ios::binary) << paperText;
    const std::string image = path("image.png");
    std::ofstream(image, std::ios::binary) << std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);

    // Opened from the frame: a message and no window.
    EXPECT_TRUE(frame->openDrawingWindow(paper));
    EXPECT_TRUE(frame->drawingWindows().empty());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, paper + " にはこのプログラムの図形がありません");
    EXPECT_EQ(prompter.shown[0].messageKind, MessageKind::Error);

    // Opened or inserted in a window: the window keeps its own document.
    const std::string doc = writeDocument("fig.tex", 2);
    ASSERT_TRUE(frame->openDrawingWindow(doc));
    DrawingWindow& w = *frame->activeDrawingWindow();
    prompter.shown.clear();
    EXPECT_FALSE(w.loadDocument(image));
    EXPECT_EQ(w.fileName(), doc);
    EXPECT_EQ(w.editor().figure.shapeCount, 2);
    prompter.files.push_back(paper);
    // Inserting the paper leaves the shape count and the modified flag unchanged. That makes two
    // messages since the clear: one for the image and one for the paper.
    frame->controls().item(Command::InsertDocument)->trigger();
    EXPECT_EQ(w.editor().figure.shapeCount, 2);
    EXPECT_FALSE(w.editor().modified);
    ASSERT_EQ(prompter.count(Shown::Message), 2);
    EXPECT_EQ(prompter.shown.back().text, paper + " にはこのプログラムの図形がありません");

    // Saving under such a name asks first; No keeps the file as it was.
    prompter.shown.clear();
    prompter.files.push_back(paper);
    prompter.answers.push_back(Answer::No);
    // Saving over the paper asks first. No returns false, leaves the paper's text as it was and
    // keeps the window on its own file.
    EXPECT_FALSE(w.saveAs());
    ASSERT_EQ(prompter.count(Shown::YesNo), 1);
    EXPECT_NE(prompter.shown.back().text.find(paper + " にはこのプログラムの図形がありません。"),
              std::string::npos);
    EXPECT_EQ(readFile(paper), paperText);
    EXPECT_EQ(w.fileName(), doc);
    prompter.files.push_back(paper);
    prompter.answers.push_back(Answer::Yes);
    // With Yes, the paper's text is kept as the backup and the window takes the paper's name.
    EXPECT_TRUE(w.saveAs());
    EXPECT_EQ(readFile(backupName(paper)), paperText);
    EXPECT_EQ(w.fileName(), paper);

    // A figure of this program is replaced without a question, the empty one too.
    frame->newDocument();
    DrawingWindow& empty = *frame->activeDrawingWindow();
    prompter.shown.clear();
    prompter.files.push_back(doc);
    // The target holds a figure of this program, so it is replaced without a question even by a
    // figure with zero shapes.
    EXPECT_TRUE(empty.saveAs());
    EXPECT_EQ(prompter.count(Shown::YesNo), 0);
    ASSERT_TRUE(frame->closeDrawingWindow(empty));
    // The reopen shows zero shapes, which confirms the empty figure was written.
    EXPECT_TRUE(frame->openDrawingWindow(doc));
    EXPECT_EQ(frame->activeDrawingWindow()->fileName(), doc);
    EXPECT_EQ(frame->activeDrawingWindow()->editor().figure.shapeCount, 0);
}

TEST_F(Files, WhatShiftJisCannotHoldIsSavedInUtf8OrNotAtAll) {
    writeSettings("[General]\nLanguage=0\n");
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {200, 0});
    // The line is shape 1, so the string is shape 2. Two of its letters can't be held in
    // Shift_JIS, and the question lists them in the order they appear.
    addText(w, "Größe 図");
    const std::string fig = path("fig.tex");
    std::ofstream(fig, std::ios::binary) << "old";
    w.setFileName(fig);

    // No: nothing is written and the figure stays unsaved.
    prompter.answers.push_back(Answer::No);
    EXPECT_FALSE(w.save());
    ASSERT_EQ(prompter.count(Shown::YesNo), 1);
    EXPECT_EQ(prompter.shown.back().text,
              "Shift_JIS cannot hold these characters of the figure:\n"
              "  ö (U+00F6) in shape 2\n  ß (U+00DF) in shape 2\n"
              "Save this document in UTF-8 instead?\n(No cancels the save.)");
    // With No, the file keeps the "old" placed there first, and the figure stays modified.
    EXPECT_EQ(readFile(fig), "old");
    EXPECT_TRUE(w.editor().modified);

    // Yes: UTF-8 with its mark, for this document's later saves too.
    prompter.answers.push_back(Answer::Yes);
    EXPECT_TRUE(w.save());
    // rfind(prefix, 0) == 0 checks that the file starts with the UTF-8 byte-order mark.
    EXPECT_EQ(readFile(fig).rfind("\xEF\xBB\xBF%KreslitVersion", 0), 0u);
    addLine(w, {0, 200}, {200, 200});
    EXPECT_TRUE(w.save());
    // The count is still 2, No then Yes. The later save stays in UTF-8 without asking again.
    EXPECT_EQ(prompter.count(Shown::YesNo), 2);
    EXPECT_EQ(readFile(fig).rfind("\xEF\xBB\xBF", 0), 0u);

    // Read back with the settings still on Shift_JIS, the text is whole (in a second window
    // of the document, which the user asks for).
    prompter.answers.push_back(Answer::Yes);
    ASSERT_TRUE(frame->openDrawingWindow(fig));
    DrawingWindow& again = *frame->activeDrawingWindow();
    ASSERT_EQ(again.editor().figure.shapeCount, 3);
    EXPECT_EQ(again.editor().figure.shapeAt(2)->text, "Größe 図");
    // The UTF-8 choice belongs to the first window's document file and is not set on the window
    // that read the file.
    EXPECT_FALSE(again.documentFile().savesInUtf8);

    // A figure that Shift_JIS holds is written in it without a question.
    frame->newDocument();
    DrawingWindow& plain = *frame->activeDrawingWindow();
    addText(plain, "図形");
    prompter.files.push_back(path("plain.tex"));
    EXPECT_TRUE(plain.save());
    // The count stays at 3, so a string that Shift_JIS can hold is saved without a question. The
    // bytes searched for follow the "% " that starts the line.
    EXPECT_EQ(prompter.count(Shown::YesNo), 3);
    EXPECT_NE(readFile(path("plain.tex")).find("% \x90\x7D\x8C\x60"), std::string::npos);
}

} // namespace
} // namespace frame_test
