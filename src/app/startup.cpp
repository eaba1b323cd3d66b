// Reading the command line.
#include "app/startup.h"

#include <filesystem>
#include <system_error>

bool parseCommandLine(const std::vector<std::string>& args, StartOptions& options,
                      std::string& error) {
    bool haveFile = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--ini") {
            if (i + 1 >= args.size()) {
                error = "--ini needs a file name";
                return false;
            }
            options.iniOverride = args[++i];
        } else if (a.starts_with("--ini=")) {
            options.iniOverride = a.substr(6);
        } else if (a.starts_with("--") || (a.starts_with('-') && a.size() > 1)) {
            error = "unknown option " + a;
            return false;
        } else if (!haveFile) {
            // Only the first document is opened at start, as the shell passes it.
            options.file = a;
            haveFile = true;
        }
    }
    return true;
}

std::string executableDir() {
    std::error_code e;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", e);
    if (e) return std::filesystem::current_path(e).string();
    return exe.parent_path().string();
}
