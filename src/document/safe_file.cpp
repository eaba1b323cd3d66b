#include "document/safe_file.h"

#include "document/document_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const std::string& path, int error) {
    throw DocumentError(path + ": " + std::strerror(error));
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

namespace {
// Writes bytes to a new temporary file beside path; returns its name.
std::string writeTemporaryBeside(const std::string& path, const std::string& bytes);
} // namespace

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    const std::string temp = writeTemporaryBeside(path, bytes);
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temp.c_str());
        fail(path, error);
    }
}

std::string backupName(const std::string& path) {
    const auto slash = path.rfind('/');
    const auto dot = path.rfind('.');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const bool hasExtension = dot != std::string::npos && dot > nameStart;
    return (hasExtension ? path.substr(0, dot) : path) + ".bak";
}

void saveWithBackup(const std::string& path, const std::string& bytes) {
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) fail(path, EISDIR); // only a document is backed up
    const std::string temp = writeTemporaryBeside(path, bytes);
    if (exists && std::rename(path.c_str(), backupName(path).c_str()) != 0) {
        const int error = errno;
        std::remove(temp.c_str());
        fail(path, error);
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temp.c_str());
        fail(path, error);
    }
}

namespace {
std::string writeTemporaryBeside(const std::string& path, const std::string& bytes) {
    std::string temp = folderOf(path) + "/.kreslit-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) fail(path, errno);
    size_t written = 0;
    int error = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        written += static_cast<size_t>(n);
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    // A new file gets the permissions a plain create would give it.
    if (error == 0) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat st;
        const mode_t mode = ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~mask);
        ::chmod(temp.c_str(), mode);
    }
    if (error != 0) {
        std::remove(temp.c_str());
        fail(path, error);
    }
    return temp;
}
} // namespace

std::string readWholeFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(path, errno);
    std::string content;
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
