#include "document/safe_file.h"

#include "document/document_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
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

void writeFileAtomically(const std::string& path, const std::string& bytes) {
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
    if (error == 0 && std::rename(temp.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(temp.c_str());
        fail(path, error);
    }
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path, errno ? errno : ENOENT);
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) fail(path, EIO);
    return content.str();
}
