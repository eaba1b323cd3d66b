// Saving onto whatever stands at the name: links, special files, read-only documents, the
// permissions and owner of the replaced file, a backup that cannot be made, temporary files
// that killed saves left behind, and input files that are not regular files.
#include "document/safe_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <new>
#include <string_view>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Save = std::function<void(const std::string&, const std::string&)>;
const struct {
    const char* name;
    Save save;
    bool backsUp;
} Savers[] = {{"saveWithBackup", saveWithBackup, true},
              {"writeFileAtomically", writeFileAtomically, false}};

class SaveTarget : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("kreslit-target-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string at(const fs::path& name) const { return (dir / name).string(); }
    void put(const fs::path& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string contents(const fs::path& name) const { return readWholeFile(at(name)); }
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    mode_t modeOf(const fs::path& name) const {
        struct stat st;
        EXPECT_EQ(::lstat(at(name).c_str(), &st), 0);
        return st.st_mode;
    }
    // The refusal a save of name gives, or nothing when it gives none.
    static std::optional<FileRefusal> refusalOf(const Save& save, const std::string& path) {
        try {
            save(path, "new");
        } catch (const FileRefusedError& e) {
            EXPECT_NE(std::string(e.what()).find(e.path()), std::string::npos);
            return e.refusal();
        }
        return std::nullopt;
    }
};

TEST_F(SaveTarget, ALinkedDocumentIsSavedThroughItsLinks) {
    for (const auto& saver : Savers) {
        SCOPED_TRACE(saver.name);
        SetUp();
        fs::create_directories(dir / "real");
        put("real/doc.tex", "old");
        fs::create_symlink("real/doc.tex", dir / "fig.tex");        // relative to its folder
        fs::create_symlink(dir / "fig.tex", dir / "chain.tex");     // a link to the link
        fs::create_symlink("real/fresh.tex", dir / "dangling.tex"); // leads to a new file
        saver.save(at("chain.tex"), "new");
        saver.save(at("dangling.tex"), "made");
        EXPECT_TRUE(fs::is_symlink(dir / "fig.tex"));
        EXPECT_TRUE(fs::is_symlink(dir / "chain.tex"));
        EXPECT_TRUE(fs::is_symlink(dir / "dangling.tex"));
        EXPECT_EQ(contents("real/doc.tex"), "new");
        EXPECT_EQ(contents("real/fresh.tex"), "made");
        // The backup lies beside the document itself; the links' folder gets nothing.
        if (saver.backsUp) {
            EXPECT_EQ(contents("real/doc.bak"), "old");
        }
        EXPECT_EQ(entries(),
                  (std::vector<std::string>{"chain.tex", "dangling.tex", "fig.tex", "real"}));
        fs::create_symlink("loop.tex", dir / "loop.tex");
        EXPECT_THROW(saver.save(at("loop.tex"), "x"), DocumentError);
    }
}

TEST_F(SaveTarget, SpecialFilesAreRefusedAndStayAsTheyAre) {
    ASSERT_EQ(::mkfifo(at("pipe.tex").c_str(), 0644), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = at("socket.tex");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    fs::create_directory(dir / "folder.tex");
    fs::create_symlink("pipe.tex", dir / "to-pipe.tex");
    for (const auto& saver : Savers) {
        SCOPED_TRACE(saver.name);
        for (const char* name : {"pipe.tex", "socket.tex", "folder.tex", "to-pipe.tex"})
            EXPECT_EQ(refusalOf(saver.save, at(name)), FileRefusal::NotRegularFile) << name;
    }
    ::close(sock);
    EXPECT_TRUE(S_ISFIFO(modeOf("pipe.tex")));
    EXPECT_TRUE(S_ISSOCK(modeOf("socket.tex")));
    EXPECT_TRUE(fs::is_symlink(dir / "to-pipe.tex"));
    EXPECT_EQ(entries(),
              (std::vector<std::string>{"folder.tex", "pipe.tex", "socket.tex", "to-pipe.tex"}));
}

// Root may write any file, so the mode bits decide, for root as for anyone.
TEST_F(SaveTarget, AReadOnlyDocumentIsRefused) {
    put("fig.tex", "old");
    fs::permissions(dir / "fig.tex", fs::perms(0444));
    for (const auto& saver : Savers)
        EXPECT_EQ(refusalOf(saver.save, at("fig.tex")), FileRefusal::ReadOnly) << saver.name;
    EXPECT_EQ(contents("fig.tex"), "old");
    EXPECT_EQ(modeOf("fig.tex") & 07777, 0444u);
    EXPECT_EQ(entries(), std::vector<std::string>{"fig.tex"});
}

TEST_F(SaveTarget, TheNewFileKeepsModeAndOwnerOfTheOldOne) {
    for (const auto& saver : Savers) {
        SCOPED_TRACE(saver.name);
        for (const mode_t mode : {0600, 0640, 0664, 0606}) {
            put("fig.tex", "old");
            ::chmod(at("fig.tex").c_str(), mode);
            saver.save(at("fig.tex"), "new");
            EXPECT_EQ(modeOf("fig.tex") & 07777, mode);
        }
        if (::geteuid() == 0) { // only root can give a file away
            ASSERT_EQ(::chown(at("fig.tex").c_str(), 65534, 65534), 0);
            saver.save(at("fig.tex"), "newer");
            struct stat st;
            ASSERT_EQ(::stat(at("fig.tex").c_str(), &st), 0);
            EXPECT_EQ(st.st_uid, 65534u);
            EXPECT_EQ(st.st_gid, 65534u);
        }
    }
}

TEST_F(SaveTarget, ErrorsNameTheFileOrFolderThatFails) {
    // The temporary file cannot be made: the folder is what fails.
    try {
        saveWithBackup(at("missing/fig.tex"), "new");
        FAIL() << "no error for a missing folder";
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find("the folder " + at("missing") + ": "),
                  std::string::npos)
            << e.what();
    }
    // The backup cannot be made: the backup is named, and nothing is touched.
    put("fig.tex", "old");
    fs::create_directories(dir / "fig.bak" / "inner");
    try {
        saveWithBackup(at("fig.tex"), "new");
        FAIL() << "no error for a folder at the backup name";
    } catch (const BackupError& e) {
        EXPECT_EQ(e.backupPath(), at("fig.bak"));
        EXPECT_NE(std::string(e.what()).find("fig.bak"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("fig.tex"), std::string::npos);
    }
    EXPECT_EQ(contents("fig.tex"), "old");
    EXPECT_EQ(entries(), (std::vector<std::string>{"fig.bak", "fig.tex"}));
    writeFileAtomically(at("fig.tex"), "new"); // saving without the backup still works
    EXPECT_EQ(contents("fig.tex"), "new");
}

TEST_F(SaveTarget, BackupsOfUnusualNames) {
    // A document named like its own backup has none, and no stray name is left.
    saveWithBackup(at("fig.bak"), "first");
    saveWithBackup(at("fig.bak"), "second");
    EXPECT_EQ(contents("fig.bak"), "second");
    // A backup that already is a second name of the document (a save killed after the
    // backup was made) is replaced by the old version once more.
    put("doc.tex", "old");
    fs::create_hard_link(dir / "doc.tex", dir / "doc.bak");
    saveWithBackup(at("doc.tex"), "new");
    EXPECT_EQ(contents("doc.tex"), "new");
    EXPECT_EQ(contents("doc.bak"), "old");
    // An older backup that is a link stays a link; it is only the backup name that changes.
    put("other.tex", "elsewhere");
    put("pic.tex", "old");
    fs::create_symlink("other.tex", dir / "pic.bak");
    saveWithBackup(at("pic.tex"), "new");
    EXPECT_EQ(contents("pic.bak"), "old");
    EXPECT_EQ(contents("other.tex"), "elsewhere");
    EXPECT_EQ(entries(), (std::vector<std::string>{"doc.bak", "doc.tex", "fig.bak", "other.tex",
                                                   "pic.bak", "pic.tex"}));
}

// The pid of a process that has ended.
pid_t deadPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(SaveTarget, TemporariesOfKilledSavesGoAtTheNextSaveIntoTheFolder) {
    const std::string dead = ".kreslit-" + std::to_string(deadPid()) + "-";
    const std::string live = ".kreslit-" + std::to_string(::getppid()) + "-";
    const std::string mine = ".kreslit-" + std::to_string(::getpid()) + "-";
    for (const auto& saver : Savers) {
        SCOPED_TRACE(saver.name);
        put(dead + "aB3xY9", std::string(1000, 'x')); // a killed writer's
        put(mine + "Qw12Er", "x");                    // a failed save of this process
        put(live + "Zz00Zz", "x");                    // a save still under way elsewhere
        put(mine + "Lock3d", "x");                    // being written, its lock held
        put(".kreslit-notes", "x");                   // not a name we make
        put(dead + "long-name", "x");
        ASSERT_EQ(::mkfifo(at(dead + "fifo00").c_str(), 0644), 0);
        const int locked = ::open(at(mine + "Lock3d").c_str(), O_RDONLY);
        ASSERT_EQ(::flock(locked, LOCK_EX), 0);
        saver.save(at("fig.tex"), "new");
        ::close(locked);
        std::vector<std::string> kept{dead + "fifo00", dead + "long-name", ".kreslit-notes",
                                      live + "Zz00Zz", mine + "Lock3d",    "fig.tex"};
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(entries(), kept);
        SetUp();
    }
}

TEST_F(SaveTarget, AFileWrittenInPiecesIsWholeOrNotThere) {
    put("image.bmp", "old");
    std::vector<std::string> pieces{"BM", std::string(3000, 'p'), "end"};
    size_t next = 0;
    writePiecesAtomically(at("image.bmp"), [&]() -> std::string_view {
        return next < pieces.size() ? std::string_view(pieces[next++]) : std::string_view();
    });
    EXPECT_EQ(contents("image.bmp"), "BM" + std::string(3000, 'p') + "end");

    // A producer that fails part-way leaves the old file and no temporary.
    int calls = 0;
    EXPECT_THROW(writePiecesAtomically(at("image.bmp"),
                                       [&]() -> std::string_view {
                                           if (++calls == 3) throw std::bad_alloc();
                                           return "new";
                                       }),
                 std::bad_alloc);
    EXPECT_EQ(contents("image.bmp"), "BM" + std::string(3000, 'p') + "end");
    EXPECT_EQ(entries(), std::vector<std::string>{"image.bmp"});
}

TEST_F(SaveTarget, InputThatIsNoRegularFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(at("pipe.tex").c_str(), 0644), 0);
    for (const char* name : {"pipe.tex", "."}) {
        auto reading = std::async(std::launch::async, [&] {
            try {
                readWholeFile(at(name));
            } catch (const FileRefusedError& e) {
                return e.refusal() == FileRefusal::NotRegularFile;
            }
            return false;
        });
        if (reading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the blocked reader go before failing: a writer that closes at once.
            ::close(::open(at(name).c_str(), O_WRONLY));
            ADD_FAILURE() << "reading " << name << " waits";
        }
        EXPECT_TRUE(reading.get()) << name;
    }
}

} // namespace
