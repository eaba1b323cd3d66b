// Saves a document with a backup so that save_kill.sh can kill the save at any moment.
//   save_kill_driver save PATH   one save of the version PATH does not hold now
//   save_kill_driver loop PATH   such saves until it is killed
//   save_kill_driver which PATH  prints A or B (a whole version), missing or damaged
// KRESLIT_KILL_AFTER=n kills the process with SIGKILL right after the n-th file-system
// step of the save (a write step writes half its bytes first); KRESLIT_NO_HARD_LINKS=1
// makes link() fail as on a file system without hard links. The steps are caught by
// linking with --wrap for each function below.
#include "document/document_error.h"
#include "document/safe_file.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

extern "C" {
int __real_mkostemp(char* name, int flags);
ssize_t __real_write(int fd, const void* data, size_t size);
int __real_fchmod(int fd, mode_t mode);
int __real_fchown(int fd, uid_t owner, gid_t group);
int __real_fsync(int fd);
int __real_flock(int fd, int operation);
int __real_link(const char* from, const char* to);
int __real_rename(const char* from, const char* to);
int __real_unlink(const char* name);
int __real_close(int fd);
}

namespace {

long killAfter = 0; // 0: never
long steps = 0;     // counted only while saveWithBackup runs
bool counting = false;
bool noHardLinks = false;

void step() {
    if (counting && killAfter > 0 && ++steps == killAfter) std::raise(SIGKILL);
}

// Two versions of different sizes, large enough for a kill to land inside a write.
constexpr size_t LineLength = 15;
int versionLines(char which) {
    return which == 'A' ? 60000 : 45000;
}
size_t versionSize(char which) {
    return static_cast<size_t>(versionLines(which)) * LineLength;
}
std::string version(char which) {
    const int lines = versionLines(which);
    std::string text;
    text.reserve(versionSize(which));
    char line[32];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(line, sizeof line, "%c line %07d\n", which, i);
        text += line;
    }
    return text;
}

// "A", "B", "missing" or "damaged".
std::string which(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    try {
        const std::string bytes = readWholeFile(path);
        for (const char v : {'A', 'B'})
            if (bytes.size() == versionSize(v) && bytes == version(v)) return std::string(1, v);
    } catch (const DocumentError&) {
    }
    return "damaged";
}

void saveNext(const std::string& path) {
    const std::string bytes = version(which(path) == "A" ? 'B' : 'A');
    counting = true;
    saveWithBackup(path, bytes);
    counting = false;
}

} // namespace

extern "C" {
int __wrap_mkostemp(char* name, int flags) {
    const int fd = __real_mkostemp(name, flags);
    step();
    return fd;
}
ssize_t __wrap_write(int fd, const void* data, size_t size) {
    if (counting && killAfter > 0 && steps + 1 == killAfter) __real_write(fd, data, size / 2);
    const ssize_t n = __real_write(fd, data, size);
    step();
    return n;
}
int __wrap_fchmod(int fd, mode_t mode) {
    const int r = __real_fchmod(fd, mode);
    step();
    return r;
}
int __wrap_fchown(int fd, uid_t owner, gid_t group) {
    const int r = __real_fchown(fd, owner, group);
    step();
    return r;
}
int __wrap_fsync(int fd) {
    const int r = __real_fsync(fd);
    step();
    return r;
}
int __wrap_flock(int fd, int operation) {
    const int r = __real_flock(fd, operation);
    step();
    return r;
}
int __wrap_link(const char* from, const char* to) {
    if (noHardLinks) {
        errno = EPERM;
        return -1;
    }
    const int r = __real_link(from, to);
    step();
    return r;
}
int __wrap_rename(const char* from, const char* to) {
    const int r = __real_rename(from, to);
    step();
    return r;
}
int __wrap_unlink(const char* name) {
    const int r = __real_unlink(name);
    step();
    return r;
}
int __wrap_close(int fd) {
    const int r = __real_close(fd);
    step();
    return r;
}
}

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: save_kill_driver save|loop|which PATH\n", stderr);
        return 2;
    }
    const std::string command = argv[1];
    const std::string path = argv[2];
    if (command == "which") {
        std::puts(which(path).c_str());
        return 0;
    }
    if (const char* n = std::getenv("KRESLIT_KILL_AFTER")) killAfter = std::atol(n);
    noHardLinks = std::getenv("KRESLIT_NO_HARD_LINKS") != nullptr;
    try {
        if (command == "save") {
            saveNext(path);
            return 0;
        }
        if (command == "loop")
            while (true)
                saveNext(path);
    } catch (const DocumentError& e) {
        std::fprintf(stderr, "save_kill_driver: %s\n", e.what());
        return 1;
    }
    std::fputs("usage: save_kill_driver save|loop|which PATH\n", stderr);
    return 2;
}
