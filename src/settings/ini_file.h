// A small INI file kept as its lines, so that rewriting a value leaves the rest of a
// hand-edited file (comments, unknown keys, order) as the user left it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Section and key names compare case-insensitively (ASCII), as in Windows INI files,
// and are written as given. Values are read with the blanks around them removed.
// Text is UTF-8; lines are read with LF or CR LF ends and written with LF.
class IniFile {
  public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // Replaces the contents with the file's; false (and empty contents) when it cannot be read.
    bool load(const std::string& path);
    // Writes a temporary file beside the target and renames it over the target, so a
    // failed write never leaves a truncated file. False when any step fails.
    bool save(const std::string& path) const;
    std::string text() const;

    // The first occurrence of the key in the first section of that name.
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view fallback) const;
    // Decimal or "$"-hexadecimal; a missing, empty or malformed value gives fallback.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;

    // An existing key is rewritten in place; a new key goes to the end of its section,
    // a new section to the end of the file.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);

  private:
    struct Section {
        std::string name;
        std::string header; // the "[name]" line as it stands in the file
        std::vector<std::string> lines;
    };

    const std::string* findValueLine(std::string_view section, std::string_view key) const;

    std::vector<std::string> preamble_; // lines before the first section
    std::vector<Section> sections_;
};

// The integer text forms the INI reader accepts: optional sign, then decimal digits or
// "$" (or "0x") and up to eight hexadecimal digits; hexadecimal wraps to 32 bits.
std::optional<int> parseIniInteger(std::string_view text);
