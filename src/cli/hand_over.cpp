/*
 * Finds kreslit-cli-gui and replaces this process with it through execv, passing the command name
 * and the arguments unchanged. fullProgram reads the running executable from /proc/self/exe and
 * tries beside it, then in ../libexec/kreslit/. It takes the first candidate that is executable,
 * and if neither is, it still returns the path beside this program, so the failure message names a
 * concrete path.
 */
#include "cli/hand_over.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* FullProgram = "kreslit-cli-gui";

fs::path fullProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    // Without the /proc link, the bare name is returned; execv does not search PATH, so that name
    // resolves against the current directory.
    if (error) return FullProgram;
    const fs::path here = self.parent_path();
    for (const fs::path& candidate :
         {here / FullProgram, here.parent_path() / "libexec" / "kreslit" / FullProgram})
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    return here / FullProgram;
}

} // namespace

int handOver(std::string_view command, const std::vector<std::string>& args) {
    const std::string program = fullProgram().string();
    const std::string name(command);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(name.c_str())};
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // Flushed first, because output still buffered in stdout is lost when execv replaces the
    // process image.
    std::fflush(stdout);
    ::execv(program.c_str(), argv.data());
    std::fprintf(stderr, "kreslit-cli %s: cannot start %s: %s\n", name.c_str(), program.c_str(),
                 std::strerror(errno));
    return 1;
}
