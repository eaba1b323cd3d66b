/*
 * Finds the characters in a figure's shapes that code page 932 cannot hold, then turns them into
 * short lines a user can act on. charactersShiftJisCannotHold walks the first shapeCount entries
 * and each entry's chain. It checks the text and both colour names of each shape, and uses a map
 * from character to its index in the result so that first-appearance order is kept.
 * describeUnencodable formats up to five of those records with shown and shapeList, then adds a
 * count of the rest. Language 0 gives English and any other value gives Japanese.
 */
#include "document/unencodable_characters.h"

#include "document/text_encoding.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

// Enough for the user to find the shapes; the rest is counted.
constexpr size_t ListedCharacters = 5;
constexpr size_t ListedShapes = 3;
// Code points below this (ASCII and the C1 controls) are shown by their number alone.
constexpr char32_t FirstPrintableBeyondAscii = 0xA0; // C1 control characters come before

// The code point of one UTF-8 character; nothing for a stray byte.
std::optional<char32_t> codePointOf(const std::string& c) {
    // The byte count alone selects the decoding, so each string must hold one whole character;
    // e.g. "é" is 0xC3 0xA9: (0x03 << 6) | 0x29 = 0xE9.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(c[i]); };
    switch (c.size()) {
    case 2:
        return char32_t(b(0) & 0x1F) << 6 | (b(1) & 0x3F);
    case 3:
        return char32_t(b(0) & 0x0F) << 12 | char32_t(b(1) & 0x3F) << 6 | (b(2) & 0x3F);
    case 4:
        return char32_t(b(0) & 0x07) << 18 | char32_t(b(1) & 0x3F) << 12 |
               char32_t(b(2) & 0x3F) << 6 | (b(3) & 0x3F);
    // A single byte, or any longer length, has no code point here.
    default:
        return std::nullopt;
    }
}

// "é (U+00E9)"; a control character or a stray byte by its number alone.
std::string shown(const std::string& c) {
    // Room for "U+10FFFF" or "0x" with two digits, plus the terminator.
    char code[16];
    const std::optional<char32_t> cp = codePointOf(c);
    if (!cp) {
        std::snprintf(code, sizeof code, "0x%02X", static_cast<unsigned char>(c[0]));
        return code;
    }
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*cp));
    return *cp < FirstPrintableBeyondAscii ? code : c + " (" + code + ")";
}

std::string shapeList(const std::vector<int>& shapes, int language) {
    std::string list;
    for (size_t i = 0; i < std::min(shapes.size(), ListedShapes); ++i)
        list += (i == 0 ? "" : ", ") + std::to_string(shapes[i]);
    // E.g. five shapes list the first three: "in shapes 1, 2, 3 and 2 more".
    const size_t more = shapes.size() - std::min(shapes.size(), ListedShapes);
    if (language == 0) {
        list = (shapes.size() == 1 ? "in shape " : "in shapes ") + list;
        if (more) list += " and " + std::to_string(more) + " more";
    } else {
        list = "図形 " + list;
        if (more) list += " ほか " + std::to_string(more) + " 個";
    }
    return list;
}

} // namespace

std::vector<UnencodableCharacter> charactersShiftJisCannotHold(const Figure& figure) {
    std::vector<UnencodableCharacter> found;
    std::unordered_map<std::string, size_t> index; // character -> its place in found
    // i is the 1-based list number of the entry; entries past shapeCount are not examined.
    int i = 0;
    for (const Shape* entry : figure.entries()) {
        if (++i > figure.shapeCount) break;
        // Members chained through next are checked under their entry's number i.
        for (const Shape* s = entry; s != nullptr; s = s->next) {
            for (const std::string* text : {&s->text, &s->foreColorName, &s->backColorName}) {
                for (std::string& c : charactersOutsideCodePage932(*text)) {
                    // The insert happens only for a new character, and found.size() is then the
                    // index the record is about to take.
                    const auto [at, added] = index.emplace(c, found.size());
                    if (added)
                        found.push_back({std::move(c), {i}});
                    else if (found[at->second].shapes.back() != i)
                        found[at->second].shapes.push_back(i);
                }
            }
        }
    }
    return found;
}

std::vector<std::string> describeUnencodable(const std::vector<UnencodableCharacter>& found,
                                             int language) {
    std::vector<std::string> lines;
    // E.g. seven characters give five lines plus "and 2 more characters"; with six, the last line
    // is singular.
    for (size_t i = 0; i < std::min(found.size(), ListedCharacters); ++i)
        lines.push_back(shown(found[i].character) + " " + shapeList(found[i].shapes, language));
    if (found.size() > ListedCharacters) {
        const std::string more = std::to_string(found.size() - ListedCharacters);
        const bool one = found.size() == ListedCharacters + 1;
        lines.push_back(language == 0
                            ? "and " + more + (one ? " more character" : " more characters")
                            : "ほか " + more + " 文字");
    }
    return lines;
}
