// The editor's command line, `kreslit [FILE] [--ini FILE]`, and the folder of the program
// file, beside which a portable settings file may live.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct StartOptions {
    std::string file;        // opened at start; empty: a new untitled window
    std::string iniOverride; // --ini FILE
};

// False with a message when the arguments are not understood.
bool parseCommandLine(const std::vector<std::string>& args, StartOptions& options,
                      std::string& error);

// What `kreslit --version` or `kreslit --help` prints, before any window or display is
// needed; nothing for other command lines.
std::optional<std::string> versionOrUsage(const std::vector<std::string>& args);

inline constexpr const char* Usage = "usage: kreslit [FILE] [--ini FILE] [--version] [--help]";

// The folder of the running program (from /proc/self/exe).
std::string executableDir();
