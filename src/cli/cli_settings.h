// The settings a command works with: the editor's settings file when one exists
// (never written), another file given with --ini, or the start values (--defaults).
#pragma once

#include "cli/command_arguments.h"
#include "colors/color_table.h"
#include "settings/settings.h"

#include <string>
#include <vector>

struct CliSettings {
    Settings settings;
    TexColorTable colors;
};

// The options that choose the settings: --ini FILE, --defaults.
inline constexpr CommandOption SettingsOptions[] = {{"ini", true}, {"defaults", false}};

// Loads the settings the options choose. Returns false with a message when the options
// exclude each other or the file cannot be read.
bool loadCliSettings(const CommandArguments& args, CliSettings& out, std::string& error);
