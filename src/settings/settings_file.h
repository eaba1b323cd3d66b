// Reading and writing every setting, the recent files and the user colours from and to
// kreslit.ini, and where that file lives.
#pragma once

#include "colors/color_table.h"
#include "settings/ini_file.h"
#include "settings/settings.h"

#include <optional>
#include <string>
#include <string_view>

// Reads every key, applying the checks and defaults; keys marked "keep" leave the current value.
void readSettings(const IniFile& ini, Settings& settings, TexColorTable& colors);
// The file a first start writes: start values, fuller comments, no history, no custom colours.
void writeFirstSettings(IniFile& ini, const Settings& settings, const TexColorTable& colors);
// The file written at exit from the current values.
void writeSettings(IniFile& ini, const Settings& settings, const TexColorTable& colors);

// override when given; else kreslit.ini beside the executable when it exists (a portable
// install); else $XDG_CONFIG_HOME/kreslit/kreslit.ini, by default ~/.config/kreslit/kreslit.ini.
std::string settingsFilePath(const std::string& executableDir, const std::string& override);

// Saves ini to path, creating the folder first; false when the file could not be written.
bool saveSettingsFile(const std::string& path, const IniFile& ini);

// Start of the program: reads the file when it exists, otherwise writes the first file from
// the values in memory, which the program then keeps (the first file's values are not read
// back). False when the file could be neither read nor created; the values then stay as
// they were.
bool loadSettingsAtStart(const std::string& path, Settings& settings, TexColorTable& colors);
// End of the program: rewrites the file from the current values, keeping the lines of the
// existing file that no setting owns. False when the file could not be written.
bool saveSettingsAtExit(const std::string& path, const Settings& settings,
                        const TexColorTable& colors);

// The names of the screen colours of the [Color] section. Reading is exact and
// case-sensitive, an unknown name giving green; a colour without a name is written "Green".
ScreenColor screenColorFromName(std::string_view name);
std::string screenColorName(ScreenColor color);

// "%5.3f" with "." as decimal point whatever the locale.
std::string formatSettingReal(double value);
// Optional sign, "." decimals, optional exponent; nullopt when malformed or not finite.
std::optional<double> parseSettingReal(std::string_view text);
