// Reading the command line.
#include "app/startup.h"

#include <filesystem>
#include <system_error>

// Arguments are read left to right. "--ini FILE" and "--ini=FILE" both set iniOverride, and a
// later one replaces an earlier one. Any other argument starting with "--", or "-" followed by
// more, is an error, while a lone "-" is taken as a file. For example, {"a.tex", "--ini", "k.ini",
// "b.tex"} gives file a.tex and iniOverride k.ini, and b.tex is ignored.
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

std::optional<std::string> versionOrUsage(const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // So `kreslit --ini --help` names a settings file called --help and prints nothing here.
        if (a == "--ini") ++i; // its file may be named anything
        if (a == "--version") return std::string("Kreslit ") + KRESLIT_VERSION + "\n";
        if (a == "--help" || a == "-h")
            return std::string(Usage) +
                   "\nA figure editor for TeX: opens FILE (a .tex picture) or an empty window.\n"
                   "  --ini FILE  use FILE as the settings file\n"
                   "  --version   print the version and exit\n"
                   "  --help      print this help and exit\n";
    }
    return std::nullopt;
}

std::string executableDir() {
    std::error_code e;
    // When the link cannot be read, the current folder is used instead. If that fails too, the
    // result is an empty string.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", e);
    if (e) return std::filesystem::current_path(e).string();
    return exe.parent_path().string();
}
