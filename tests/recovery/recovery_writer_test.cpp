// The recovery writer: the newest figure of each window reaches its file whole, in the
// document format; a closed window's files go; a failure is told once and stops nothing.
#include "recovery/recovery_writer.h"

#include "document/safe_file.h"
#include "recovery_fixture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

RecoveryDocument untitled(const std::string& title = "Untitled") {
    RecoveryDocument d;
    d.title = title;
    return d;
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

using RecoveryWriterTest = RecoveryFolderTest;

TEST_F(RecoveryWriterTest, TheNewestFigureOfEachWindowIsWrittenWholeInThePrivateFolder) {
    std::vector<std::string> failures;
    RecoveryWriter writer(folder, [&](const std::string& r) { failures.push_back(r); });
    // Many changes in a row on two windows: whatever the writer skipped, each file ends with
    // the window's last figure, never an older one written after it.
    for (int n = 1; n <= 200; ++n) {
        writer.update(1, linesSnapshot(n), untitled());
        if (n <= 50) writer.update(2, linesSnapshot(n + 1000), untitled("Other"));
    }
    writer.flush();
    EXPECT_TRUE(failures.empty());

    const ReadBack one = readBack(writer.figurePath(1));
    EXPECT_TRUE(one.complete);
    EXPECT_EQ(one.shapes, 200);
    EXPECT_EQ(one.lastEnd, (Point{300, 2000}));
    const ReadBack two = readBack(writer.figurePath(2));
    EXPECT_EQ(two.shapes, 1050);
    EXPECT_EQ(two.lastEnd, (Point{1150, 10500}));

    // UTF-8 with its mark whatever the settings choose, so that no character is lost; no
    // temporary file is left beside the two windows' files; the folder is the user's alone.
    EXPECT_EQ(readWholeFile(writer.figurePath(1)).substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(filesIn(folder).size(), 4u);
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(RecoveryWriterTest, TheInfoFileNamesTheDocumentAndTheWriter) {
    RecoveryWriter writer(folder);
    RecoveryDocument doc;
    doc.documentPath = "/home/u/figs/a\nb.tex";
    doc.title = "a\nb.tex";
    writer.update(7, linesSnapshot(3), doc);
    writer.flush();
    const auto info = parseInfoText(readWholeFile(recoveryInfoPath(writer.figurePath(7))));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->documentPath, doc.documentPath);
    EXPECT_EQ(info->title, doc.title);
    EXPECT_EQ(info->writer, currentProcess());
    EXPECT_LE(std::abs(std::time(nullptr) - info->time), 60);
}

TEST_F(RecoveryWriterTest, RemoveDeletesTheWindowsFilesAndDropsAPendingWrite) {
    {
        RecoveryWriter writer(folder);
        writer.update(1, linesSnapshot(2), untitled());
        writer.update(2, linesSnapshot(2), untitled());
        writer.flush();
        writer.remove(1);
        writer.flush();
        EXPECT_FALSE(fs::exists(writer.figurePath(1)));
        EXPECT_FALSE(fs::exists(recoveryInfoPath(writer.figurePath(1))));
        EXPECT_TRUE(fs::exists(writer.figurePath(2)));
        // A window that closes right after a change leaves nothing, whatever ran first.
        writer.update(2, linesSnapshot(3), untitled());
        writer.remove(2);
        // The destructor finishes what was handed over.
    }
    EXPECT_TRUE(filesIn(folder).empty());
}

TEST_F(RecoveryWriterTest, AFailureIsToldOnceAndLaterChangesAreStillTaken) {
    // A file where the folder should be: nothing can be written below it.
    fs::create_directories(root + "/state");
    std::ofstream(root + "/state/kreslit") << "in the way";
    std::atomic<int> told = 0;
    std::string reason;
    RecoveryWriter writer(folder, [&](const std::string& r) {
        ++told;
        reason = r;
    });
    for (int n = 1; n <= 5; ++n) {
        writer.update(1, linesSnapshot(n), untitled());
        writer.flush();
        writer.update(2, linesSnapshot(n), untitled());
    }
    writer.flush();
    EXPECT_EQ(told, 1);
    EXPECT_NE(reason.find(folder), std::string::npos) << reason;

    // Once the way is free, the next change is written again.
    fs::remove(root + "/state/kreslit");
    writer.update(1, linesSnapshot(4), untitled());
    writer.flush();
    EXPECT_EQ(readBack(writer.figurePath(1)).shapes, 4);
    EXPECT_EQ(told, 1);
}
