// Finding the figures a dead program left: only those whose writer no longer runs, with
// what their info files tell; a running program's files are left alone.
#include "../ended_process.h"
#include "recovery/recovery_files.h"

#include "document/safe_file.h"
#include "recovery_fixture.h"

#include <filesystem>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void writeLeftFiles(const std::string& folder, int windowId, const ProcessIdentity& writer,
                    std::time_t time, const std::string& title) {
    fs::create_directories(folder);
    const std::string figure = recoveryFigurePath(folder, writer.pid, windowId);
    RecoveryInfo info{writer, time, "/docs/" + title, title};
    writeFileAtomically(recoveryInfoPath(figure), infoText(info));
    writeFileAtomically(figure, "%figure\n");
}

} // namespace

TEST(RecoveryInfo, SurvivesItsLineFormatAndRefusesOtherText) {
    RecoveryInfo info{{4321, 99887766, "boot-1"}, 1700000000, "C:\\odd\\path\nwith line", "t=\\"};
    const auto back = parseInfoText(infoText(info));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->writer, info.writer);
    EXPECT_EQ(back->time, info.time);
    EXPECT_EQ(back->documentPath, info.documentPath);
    EXPECT_EQ(back->title, info.title);

    for (const std::string bad : {"", "hello\n", "Kreslit recovery 1\npid=12\n",
                                  "Kreslit recovery 1\npid=x\nstart=1\ntime=1\n",
                                  "Kreslit recovery 1\npid=1\nstart=1\ntime=1\ntitle=a\\q\n"})
        EXPECT_FALSE(parseInfoText(bad)) << bad;
}

using LeftRecoveries = RecoveryFolderTest;

TEST_F(LeftRecoveries, OnlyFilesOfProcessesThatNoLongerRunAreOffered) {
    const ProcessIdentity self = currentProcess();
    ASSERT_GT(self.startTicks, 0u);
    ProcessIdentity reused = self; // the pid now runs another program
    reused.startTicks += 1;
    ProcessIdentity otherBoot = self; // the same numbers before the last boot
    otherBoot.bootId = "another-boot";
    const ProcessIdentity ended{endedProcessPid(), self.startTicks, self.bootId};

    writeLeftFiles(folder, 1, self, 100, "running.tex");
    writeLeftFiles(folder, 2, reused, 300, "reused.tex");
    writeLeftFiles(folder, 3, otherBoot, 200, "boot.tex");
    writeLeftFiles(folder, 4, ended, 400, "ended.tex");

    const auto left = findLeftRecoveries(folder);
    ASSERT_EQ(left.size(), 3u);
    // Oldest first.
    EXPECT_EQ(left[0].info->title, "boot.tex");
    EXPECT_EQ(left[1].info->title, "reused.tex");
    EXPECT_EQ(left[2].info->title, "ended.tex");
    EXPECT_EQ(left[2].figurePath, recoveryFigurePath(folder, ended.pid, 4));

    // The running program's files are untouched; discarding removes both files of one.
    EXPECT_TRUE(fs::exists(recoveryFigurePath(folder, self.pid, 1)));
    discardRecovery(left[0]);
    EXPECT_FALSE(fs::exists(left[0].figurePath));
    EXPECT_FALSE(fs::exists(left[0].infoPath));
    EXPECT_EQ(findLeftRecoveries(folder).size(), 2u);
}

TEST_F(LeftRecoveries, AnUnreadableInfoIsOfferedWithItsProblemAndKeptAside) {
    fs::create_directories(folder);
    std::ofstream(folder + "/window-1-1.info") << "garbage";
    std::ofstream(folder + "/window-1-1.tex") << "%figure\n";
    // The writer died before the first figure: nothing to restore, nothing to keep.
    const ProcessIdentity gone{endedProcessPid(), 1, "b"};
    writeFileAtomically(recoveryInfoPath(recoveryFigurePath(folder, gone.pid, 5)),
                        infoText({gone, 1, "", "Untitled"}));

    const auto left = findLeftRecoveries(folder);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(left[0].info);
    EXPECT_FALSE(left[0].problem.empty());
    EXPECT_FALSE(fs::exists(recoveryInfoPath(recoveryFigurePath(folder, gone.pid, 5))));

    const std::string aside = keepAsideRecovery(folder, left[0]);
    EXPECT_EQ(aside, folder + "/unreadable/window-1-1.tex");
    EXPECT_EQ(readWholeFile(aside), "%figure\n");
    EXPECT_TRUE(fs::exists(folder + "/unreadable/window-1-1.info"));
    EXPECT_TRUE(findLeftRecoveries(folder).empty());
}

TEST(RecoveryFolderPlace, FollowsXdgStateHomeElseHome) {
    const std::string oldState = getenv("XDG_STATE_HOME") ? getenv("XDG_STATE_HOME") : "";
    const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    setenv("XDG_STATE_HOME", "/s/state", 1);
    setenv("HOME", "/h/user", 1);
    EXPECT_EQ(recoveryFolder(), "/s/state/kreslit");
    setenv("XDG_STATE_HOME", "relative", 1); // ignored, as every relative XDG value
    EXPECT_EQ(recoveryFolder(), "/h/user/.local/state/kreslit");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(recoveryFolder(), "/h/user/.local/state/kreslit");
    if (oldState.empty())
        unsetenv("XDG_STATE_HOME");
    else
        setenv("XDG_STATE_HOME", oldState.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

// A program killed a moment ago may not be reaped yet: its /proc entry stays while it is a
// zombie, and its figures must be offered all the same.
TEST(RunningProcess, AZombieDoesNotRun) {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    siginfo_t info{};
    // Waits for the end without reaping, so the child stays a zombie.
    ASSERT_EQ(waitid(P_PID, child, &info, WEXITED | WNOWAIT), 0);
    EXPECT_FALSE(runningProcess(child).has_value());
    int status = 0;
    waitpid(child, &status, 0);
}
