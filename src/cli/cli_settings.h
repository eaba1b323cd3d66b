// The settings a command works with: the editor's settings file when one exists
// (never written), another file given with --ini, or the start values (--defaults).
#pragma once

#include "colors/color_table.h"
#include "settings/settings.h"

#include <string>
#include <vector>

struct CliSettings {
    Settings settings;
    TexColorTable colors;
};

// Takes --ini FILE and --defaults out of args and loads the settings. Returns
// false with a message when the options are wrong or the file cannot be read.
bool loadCliSettings(std::vector<std::string>& args, CliSettings& out, std::string& error);
