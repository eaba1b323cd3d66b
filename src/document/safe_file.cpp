#include "document/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Temporary files are named ".kreslit-<pid>-XXXXXX": a later save can then tell the
// leftovers of a killed writer from the files a live one is still writing.
constexpr const char* TemporaryPrefix = ".kreslit-";
constexpr size_t RandomSuffixLength = 6;
constexpr const char* RandomSuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Tries at a free random name before giving up, as mkstemp does.
constexpr int NameAttempts = 100;
// The kernel's own limit on the links one name may lead through.
constexpr int MaxLinkHops = 40;
constexpr size_t CopyChunk = 65536;

[[noreturn]] void fail(const std::string& path, int error) {
    throw DocumentError(path + ": " + std::strerror(error));
}

void check(int error, const std::string& path) {
    if (error != 0) fail(path, error);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

[[noreturn]] void refuseNonRegular(const std::string& path, mode_t mode) {
    throw FileRefusedError(path, FileRefusal::NotRegularFile,
                           S_ISDIR(mode) ? std::strerror(EISDIR)
                                         : "not a regular file (a FIFO, a device or a socket)");
}

// An open file descriptor, closed on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

// 0, or the errno of the failure.
int writeAll(int fd, const char* data, size_t size) {
    size_t written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        written += static_cast<size_t>(n);
    }
    return 0;
}

// A new name ".kreslit-<pid>-XXXXXX" in the folder; nothing is created.
std::string temporaryName(const std::string& folder) {
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<size_t> letter(0, std::strlen(RandomSuffixLetters) - 1);
    std::string name = folder + "/" + TemporaryPrefix + std::to_string(::getpid()) + "-";
    for (size_t i = 0; i < RandomSuffixLength; ++i)
        name += RandomSuffixLetters[letter(random)];
    return name;
}

// The pid in a temporary file's name; 0 when the name is not one of ours.
pid_t writerOfTemporary(const char* name) {
    const size_t prefix = std::strlen(TemporaryPrefix);
    if (std::strncmp(name, TemporaryPrefix, prefix) != 0) return 0;
    const char* p = name + prefix;
    long long pid = 0;
    int digits = 0;
    for (; *p >= '0' && *p <= '9'; ++p, ++digits)
        if (digits < 10) pid = pid * 10 + (*p - '0');
    if (digits == 0 || digits > 10 || *p != '-') return 0;
    ++p;
    if (std::strlen(p) != RandomSuffixLength) return 0;
    for (; *p; ++p)
        if (!std::strchr(RandomSuffixLetters, *p)) return 0;
    return pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}

bool processIsAlive(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Removes the temporary files that killed saves left in the folder: only files named as
// ours, only regular files, only when their writer is no longer running and nobody holds
// their lock (a writer on another machine sharing the folder holds it). A file that cannot
// be checked stays where it is: cleaning up never stops a save.
void removeStaleTemporaries(const std::string& folder) {
    DIR* listing = ::opendir(folder.c_str());
    if (!listing) return;
    const int dir = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const pid_t writer = writerOfTemporary(entry->d_name);
        if (writer <= 0 || (writer != ::getpid() && processIsAlive(writer))) continue;
        // Looked at before opening: opening a device can have effects of its own.
        struct stat named;
        if (::fstatat(dir, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(named.st_mode))
            continue;
        FileDescriptor file(
            ::openat(dir, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened;
        if (file.get() < 0 || ::fstat(file.get(), &opened) != 0 || opened.st_dev != named.st_dev ||
            opened.st_ino != named.st_ino || ::flock(file.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        ::unlinkat(dir, entry->d_name, 0);
    }
    ::closedir(listing);
}

// Makes a rename just done survive a power cut; the rename itself has already succeeded,
// so a folder that cannot be synchronised is no reason to report a failed save.
void syncFolder(const std::string& folder) {
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

// A temporary file beside a target. It holds an exclusive lock for as long as it is open,
// so that no other save takes it for the leftover of a killed one, and it is removed
// unless it took the target's name. Each step returns 0 or the errno of its failure.
class TemporaryFile {
  public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        fd_.reset();
        if (!name_.empty()) ::unlink(name_.c_str());
    }

    const std::string& name() const { return name_; }

    int create(const std::string& folder) {
        std::string name = folder + "/" + TemporaryPrefix + std::to_string(::getpid()) + "-XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return errno;
        fd_.reset(fd);
        name_ = name;
        // Between mkostemp and the lock the name carries a live pid, which protects it
        // just as well; so does it on a file system without locks, and the lock is never
        // waited for.
        ::flock(fd, LOCK_EX | LOCK_NB);
        return 0;
    }

    int write(std::string_view bytes) { return writeAll(fd_.get(), bytes.data(), bytes.size()); }

    int copyFrom(const std::string& source) {
        FileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
        if (in.get() < 0) return errno;
        char buffer[CopyChunk];
        while (true) {
            const ssize_t n = ::read(in.get(), buffer, sizeof buffer);
            if (n == 0) return 0;
            if (n < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            if (const int error = writeAll(fd_.get(), buffer, static_cast<size_t>(n))) return error;
        }
    }

    // The file takes the permissions and, where allowed, the owner and group of the file
    // it replaces, or the permissions a plain create would give it; then it reaches the disk.
    int finish(const std::optional<struct stat>& replaced) {
        mode_t mode;
        if (replaced) {
            mode = replaced->st_mode & 07777;
            const bool ownerKept = ::fchown(fd_.get(), replaced->st_uid, replaced->st_gid) == 0;
            const bool groupKept =
                ownerKept || ::fchown(fd_.get(), static_cast<uid_t>(-1), replaced->st_gid) == 0;
            // A set-id bit never passes to another owner or group than the one it was for.
            if (!ownerKept && replaced->st_uid != ::geteuid()) mode &= ~S_ISUID;
            if (!groupKept && replaced->st_gid != ::getegid()) mode &= ~S_ISGID;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd_.get(), mode) != 0) return errno;
        if (::fsync(fd_.get()) != 0) return errno;
        return 0;
    }

    // The file takes the target's name; the lock goes with the descriptor only then.
    int renameOnto(const std::string& target) {
        // Everything that allocates comes first: once the rename is done, the save has
        // succeeded and nothing may throw.
        const std::string folder = folderOf(target);
        if (::rename(name_.c_str(), target.c_str()) != 0) return errno;
        name_.clear();
        // The bytes are on the disk since finish(): closing cannot lose them.
        fd_.reset();
        syncFolder(folder);
        return 0;
    }

  private:
    FileDescriptor fd_;
    std::string name_;
};

// The file a name leads to through symbolic links; the name itself when it is no link.
// A link to a missing file leads to that file, which the save then creates.
std::string resolveLinks(const std::string& path) {
    std::string current = path;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        if (hops == MaxLinkHops) fail(path, ELOOP);
        std::string target(256, '\0');
        while (true) {
            const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
            if (n < 0) fail(path, errno);
            if (static_cast<size_t>(n) < target.size()) {
                target.resize(static_cast<size_t>(n));
                break;
            }
            target.resize(target.size() * 2);
        }
        current = target.starts_with('/') ? target : folderOf(current) + "/" + target;
    }
}

// Root passes the kernel's access check for every file, so for root only the mode bits
// tell whether the owner meant the file to stay as it is. Everyone else gets the kernel's
// answer, access control lists included.
bool writableByUs(const std::string& path, const struct stat& st) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
        (errno == EACCES || errno == EROFS || errno == EPERM))
        return false;
    return ::geteuid() != 0 || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// What stands at the target (not a link): nothing, or a regular file the user may write.
std::optional<struct stat> replaceableTarget(const std::string& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt; // a new file; a missing folder fails later
        fail(target, errno);
    }
    if (!S_ISREG(st.st_mode)) refuseNonRegular(target, st.st_mode);
    if (!writableByUs(target, st))
        throw FileRefusedError(target, FileRefusal::ReadOnly,
                               "the file is read-only; nothing was written");
    return st;
}

// The new bytes, piece after piece until an empty one, in a complete temporary file beside
// the target.
void writeTemporary(TemporaryFile& temp, const std::string& target, const FilePieces& next,
                    const std::optional<struct stat>& replaced) {
    const std::string folder = folderOf(target);
    if (const int error = temp.create(folder))
        throw DocumentError(target + ": no file can be made in the folder " + folder + ": " +
                            std::strerror(error));
    for (std::string_view piece = next(); !piece.empty(); piece = next())
        check(temp.write(piece), target);
    check(temp.finish(replaced), target);
}

// The whole file as one piece.
FilePieces onePiece(const std::string& bytes) {
    return [&bytes, given = false]() mutable -> std::string_view {
        if (given) return {};
        given = true;
        return bytes;
    };
}

bool linksImpossible(int error) {
    return error == EPERM || error == EMLINK || error == EXDEV || error == ENOTSUP ||
           error == EOPNOTSUPP || error == ENOSYS;
}

// The old document gets the backup name as a second name (a hard link, or a copy where
// the file system has no links) while it keeps its own: at no moment does the document's
// name stand empty. The second name is made under a temporary name and renamed, so that
// an older backup is replaced in one step.
void makeBackup(const std::string& target, const struct stat& old) {
    const std::string backup = backupName(target);
    const std::string folder = folderOf(target);
    std::string linked;
    for (int attempt = 0; attempt < NameAttempts && linked.empty(); ++attempt) {
        const std::string name = temporaryName(folder);
        if (::link(target.c_str(), name.c_str()) == 0)
            linked = name;
        else if (linksImpossible(errno))
            break;
        else if (errno != EEXIST)
            throw BackupError(backup, std::strerror(errno));
    }
    TemporaryFile copy;
    if (linked.empty()) {
        int error = copy.create(folder);
        if (error == 0) error = copy.copyFrom(target);
        if (error == 0) error = copy.finish(old);
        if (error != 0) throw BackupError(backup, std::strerror(error));
        const int renamed = copy.renameOnto(backup);
        if (renamed != 0) throw BackupError(backup, std::strerror(renamed));
        return;
    }
    const int renamed = ::rename(linked.c_str(), backup.c_str()) == 0 ? 0 : errno;
    // After a failure the link goes; after a success it is normally gone already, but a
    // rename onto another name of the same file (a backup that already was a hard link
    // of the document) does nothing and leaves it.
    ::unlink(linked.c_str());
    if (renamed != 0) throw BackupError(backup, std::strerror(renamed));
}

} // namespace

FileRefusedError::FileRefusedError(const std::string& path, FileRefusal refusal,
                                   const std::string& detail)
    : DocumentError(path + ": " + detail), path_(path), refusal_(refusal) {}

BackupError::BackupError(const std::string& backupPath, const std::string& reason)
    : DocumentError(backupPath + ": the backup cannot be made: " + reason), backupPath_(backupPath),
      reason_(reason) {}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    writePiecesAtomically(path, onePiece(bytes));
}

void writePiecesAtomically(const std::string& path, const FilePieces& next) {
    const std::string target = resolveLinks(path);
    const auto replaced = replaceableTarget(target);
    removeStaleTemporaries(folderOf(target));
    TemporaryFile temp;
    writeTemporary(temp, target, next, replaced);
    check(temp.renameOnto(target), target);
}

std::string backupName(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

void saveWithBackup(const std::string& path, const std::string& bytes) {
    savePiecesWithBackup(path, onePiece(bytes));
}

void savePiecesWithBackup(const std::string& path, const FilePieces& next) {
    const std::string target = resolveLinks(path);
    const auto replaced = replaceableTarget(target);
    removeStaleTemporaries(folderOf(target));
    TemporaryFile temp;
    writeTemporary(temp, target, next, replaced);
    // A document named like its own backup has none.
    if (replaced && backupName(target) != target) makeBackup(target, *replaced);
    check(temp.renameOnto(target), target);
}

std::string readWholeFile(const std::string& path) {
    // A FIFO or a device is refused before it is opened, and opened without waiting
    // (O_NONBLOCK) in case one took the name in between: reading it could wait for ever.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) fail(path, errno);
    if (!S_ISREG(st.st_mode)) refuseNonRegular(path, st.st_mode);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) fail(path, errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        ::close(fd);
        if (!S_ISREG(st.st_mode)) refuseNonRegular(path, st.st_mode);
        fail(path, error);
    }
    std::string content;
    // Room for the whole file at once: growing by doubling would hold it up to three times
    // over while a large document is read.
    content.reserve(
        std::min(static_cast<size_t>(std::max<off_t>(st.st_size, 0)), MaxDocumentBytes) + 1);
    char buffer[65536];
    // An error part-way (EIO, a folder at the name) must not pass as a shorter file.
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            if (content.size() + static_cast<size_t>(n) > MaxDocumentBytes) {
                ::close(fd);
                throw DocumentError(path + ": larger than " +
                                    std::to_string(MaxDocumentBytes >> 20) +
                                    " MB, too large for a figure document");
            }
            content.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            const int error = errno;
            ::close(fd);
            fail(path, error);
        }
    }
    ::close(fd);
    return content;
}
