/*
 * Resolves --ini and --defaults into the settings a command uses, reading a settings file found
 * from the executable's directory and the given name.
 */
#include "cli/cli_settings.h"

#include "settings/ini_file.h"
#include "settings/settings_file.h"

#include <filesystem>
#include <system_error>

namespace {

std::string executableDir() {
    std::error_code ec;
    // When /proc/self/exe cannot be read, the current directory "." stands in.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

} // namespace

bool loadCliSettings(const CommandArguments& args, CliSettings& out, std::string& error) {
    const bool defaults = args.has("defaults");
    const std::string* given = args.value("ini");
    const std::string iniPath = given ? *given : "";
    // "--ini=" yields an empty value, which is rejected rather than treated as no file.
    if (given && iniPath.empty()) {
        error = "--ini needs a file name";
        return false;
    }
    if (defaults && given) {
        error = "--ini and --defaults exclude each other";
        return false;
    }
    // Leaves out at its default-constructed start values.
    if (defaults) return true;

    const bool explicitFile = !iniPath.empty();
    const std::string path = settingsFilePath(executableDir(), iniPath);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Only a file named with --ini must exist.
        if (!explicitFile) return true; // no settings file yet: the start values
        error = path + ": no such settings file";
        return false;
    }
    IniFile ini;
    if (!ini.load(path)) {
        error = path + ": cannot read the settings file";
        return false;
    }
    readSettings(ini, out.settings, out.colors);
    return true;
}
