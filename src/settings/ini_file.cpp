/*
 * Keeps a settings file as its own lines, so that reading and writing keys leaves comments, blank
 * lines and unrecognised entries as they were. The constructor splits the text into a preamble and
 * a list of sections, each keeping its header line verbatim, and text() joins them again with a
 * newline after each line. Lookups and writes match section and key names case-insensitively in
 * ASCII, and only the first matching section and key count. save writes text() to a fresh
 * temporary file beside the target and renames it over the target.
 */
#include "settings/ini_file.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace {

// Only spaces and tabs count as blanks. An all-blank string gives an empty view, and the result
// points into s.
std::string_view trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

char asciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case folds only A to Z, so any other byte, including UTF-8, must match exactly.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    return true;
}

// "[name]" gives name; anything after the closing bracket is ignored.
std::optional<std::string_view> sectionNameOf(std::string_view line) {
    line = trimBlanks(line);
    if (!line.starts_with('[')) return std::nullopt;
    const auto close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return trimBlanks(line.substr(1, close - 1));
}

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// Comment lines (";" or "#") and lines without "=" carry no key and are kept as they are.
std::optional<KeyLine> keyLineOf(std::string_view line) {
    const std::string_view trimmed = trimBlanks(line);
    // A line starting with "[" but lacking "]" is not a header either; it stays a plain line and
    // is never read as a key.
    if (trimmed.empty() || trimmed[0] == ';' || trimmed[0] == '#' || trimmed[0] == '[')
        return std::nullopt;
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view key = trimBlanks(trimmed.substr(0, equals));
    if (key.empty()) return std::nullopt;
    return KeyLine{key, trimBlanks(trimmed.substr(equals + 1))};
}

// A line break inside a value would split it into two lines of the file.
std::string singleLine(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

bool isBlankLine(const std::string& line) {
    return trimBlanks(line).empty();
}

bool writeAll(std::FILE* file, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
           std::fflush(file) == 0;
}

} // namespace

// Takes an optional sign, then a decimal number, or a hexadecimal one after "$" or "0x". Decimals
// must fit a 32-bit int: "-2147483648" passes against the limit of 2^31, but "2147483648" fails.
// Hexadecimal wraps, so "$FFFFFFFF" and "-$1" both give -1.
std::optional<int> parseIniInteger(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    int base = 10;
    if (text.starts_with('$')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    // Unsigned parsing refuses a second sign, and from_chars refuses blanks inside.
    std::uint64_t magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude, base);
    if (error != std::errc() || stop != end) return std::nullopt;
    if (base == 16) {
        // Colour values such as $FFFFFFFF are bit patterns: they wrap like a 32-bit integer.
        if (magnitude > UINT32_MAX) return std::nullopt;
        std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
        if (negative) bits = 0u - bits;
        return static_cast<int>(bits);
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : INT32_MAX;
    if (magnitude > limit) return std::nullopt;
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<int>(value);
}

// Strips a UTF-8 byte order mark and the "\r" before each "\n", so a CRLF file is saved back with
// LF only. A final newline adds no empty line, since the loop ends when the text runs out.
IniFile::IniFile(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Lines before the first header go to the preamble. A header is kept whole, so any text
        // after its "]" survives a save.
        if (const auto name = sectionNameOf(line))
            sections_.push_back({std::string(*name), std::string(line), {}});
        else
            (sections_.empty() ? preamble_ : sections_.back().lines).emplace_back(line);
    }
}

// On a read failure the object is reset to an empty file and false is returned, so no contents
// from an earlier load remain.
bool IniFile::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    if (in) content << in.rdbuf();
    if (!in || in.bad()) {
        *this = IniFile();
        return false;
    }
    *this = IniFile(content.str());
    return true;
}

bool IniFile::save(const std::string& path) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    // A settings file kept as a link into a dotfiles folder stays a link: replace its target.
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::canonical(target, ec);
        if (ec) return false;
        target = resolved;
    }

    // "x" makes the open fail rather than reuse a name another process is writing.
    std::random_device random;
    fs::path temp;
    std::FILE* file = nullptr;
    // Up to eight random names are tried. Only a name that already exists leads to another try;
    // any other open failure ends the save.
    for (int attempt = 0; attempt < 8 && !file; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".tmp-%08x", static_cast<unsigned>(random()));
        temp = target;
        temp += suffix;
        file = std::fopen(temp.c_str(), "wbx");
        if (!file && errno != EEXIST) return false;
    }
    if (!file) return false;

    const bool written = writeAll(file, text());
    const bool closed = std::fclose(file) == 0;
    // The target is replaced only after every byte is written and the file is closed. A failed
    // save leaves the target untouched and removes the temporary file.
    if (written && closed) {
        fs::rename(temp, target, ec);
        if (!ec) return true;
    }
    fs::remove(temp, ec);
    return false;
}

std::string IniFile::text() const {
    std::string out;
    for (const auto& line : preamble_)
        out.append(line).push_back('\n');
    for (const auto& section : sections_) {
        out.append(section.header).push_back('\n');
        for (const auto& line : section.lines)
            out.append(line).push_back('\n');
    }
    return out;
}

// Returns a pointer into the section's lines, valid until those lines change. The line it returns
// always parses as a key line, which readString and readInteger rely on when they dereference
// keyLineOf.
const std::string* IniFile::findValueLine(std::string_view section, std::string_view key) const {
    for (const auto& s : sections_) {
        if (!sameName(s.name, section)) continue;
        // Only the first section of a name counts, as with the Windows profile functions.
        for (const auto& line : s.lines) {
            const auto parsed = keyLineOf(line);
            if (parsed && sameName(parsed->key, key)) return &line;
        }
        return nullptr;
    }
    return nullptr;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const std::string* line = findValueLine(section, key);
    if (!line) return std::string(fallback);
    return std::string(keyLineOf(*line)->value);
}

// A present key whose value does not parse, such as "12px", gives the fallback just as a missing
// key does.
int IniFile::readInteger(std::string_view section, std::string_view key, int fallback) const {
    const std::string* line = findValueLine(section, key);
    if (!line) return fallback;
    return parseIniInteger(keyLineOf(*line)->value).value_or(fallback);
}

// An existing key keeps its first spelling, but its line is rewritten as "key=value" with no
// blanks around "=". A missing section is appended, with its header built from the given name.
void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    Section* target = nullptr;
    for (auto& s : sections_)
        if (sameName(s.name, section)) {
            target = &s;
            break;
        }
    if (!target) {
        // A blank line before a new section keeps the file readable for people.
        std::vector<std::string>& last = sections_.empty() ? preamble_ : sections_.back().lines;
        const bool fileIsEmpty = sections_.empty() && preamble_.empty();
        // A blank line is added unless the file is empty or its last line is already blank. A last
        // section that has only a header also gets one.
        if (!fileIsEmpty && (last.empty() ? !sections_.empty() : !isBlankLine(last.back())))
            last.emplace_back();
        sections_.push_back({std::string(section), "[" + std::string(section) + "]", {}});
        target = &sections_.back();
    }

    const std::string clean = singleLine(value);
    for (auto& line : target->lines) {
        const auto parsed = keyLineOf(line);
        if (parsed && sameName(parsed->key, key)) {
            line = std::string(parsed->key) + "=" + clean;
            return;
        }
    }
    // New keys go before the blank lines that separate this section from the next.
    auto at = target->lines.end();
    // For example, lines {"a=1", ""} get "b=2" at index 1, giving {"a=1", "b=2", ""}.
    while (at != target->lines.begin() && isBlankLine(*(at - 1)))
        --at;
    target->lines.insert(at, std::string(key) + "=" + clean);
}

// The value is written in decimal, so a colour read from "$FFFFFFFF" is saved back as "-1".
void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}
