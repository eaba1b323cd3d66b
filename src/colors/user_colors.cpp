// Registering the user colours a document names, and the problems found doing so.
#include "colors/user_colors.h"

#include <cctype>

namespace {

// Names are UTF-8; the check dialog lines them up by characters, not bytes.
size_t codePoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

std::string upper(std::string s) {
    for (char& ch : s)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

} // namespace

std::vector<std::string> ColorProblems::lines(ColorProblem::Kind kind) const {
    constexpr size_t NameWidth = 10;
    std::vector<std::string> out;
    for (const ColorProblem& p : list_) {
        if (p.kind != kind) continue;
        std::string line = p.name;
        const size_t width = codePoints(p.name);
        if (width < NameWidth) line.append(NameWidth - width, ' ');
        line += ' ';
        line += p.hex;
        out.push_back(std::move(line));
    }
    return out;
}

void registerUserColor(TexColorTable& table, ColorProblems& problems, const std::string& name,
                       const std::string& hex) {
    const int n = table.colorIndex(name);
    if (n < 0) {
        for (int k = 1; k <= UserColorCount; ++k) {
            if (!table.isUserColorFree(k)) continue;
            const CMYK v = cmykFromScreenColor(screenColorFromHex("$" + hex));
            table.userColor(k) = {name, v.c, v.m, v.y, v.k};
            return;
        }
        problems.add({name, hex, ColorProblem::NoSpace});
        return;
    }
    // Our own writer emits upper-case digits, but a document edited by hand may not; the
    // same value in lower case is not a different colour.
    if (table.hexOf(n) != upper(hex)) problems.add({name, hex, ColorProblem::NameCollision});
}
