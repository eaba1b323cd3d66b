#include "toolchain/tex_log.h"

#include <cctype>

namespace {

// How far after the "!" line TeX's context lines and "l.N" come at most.
constexpr int ContextLines = 12;
// Keeps the number an int whatever the log says.
constexpr int LargestLineNumber = 100000000;

std::string_view trimEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.remove_suffix(1);
    return line;
}

} // namespace

TexError firstTexError(std::string_view log) {
    TexError error;
    size_t start = 0;
    int linesAfter = -1; // counting lines after the "!" line
    while (start < log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string_view::npos) end = log.size();
        const std::string_view line = trimEnd(log.substr(start, end - start));
        start = end + 1;
        if (linesAfter < 0) {
            if (line.starts_with("! ")) {
                error.message = std::string(line.substr(2));
                linesAfter = 0;
            }
            continue;
        }
        if (++linesAfter > ContextLines) break;
        if (line.starts_with("l.") && line.size() > 2 &&
            std::isdigit(static_cast<unsigned char>(line[2]))) {
            int number = 0;
            for (size_t i = 2; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]));
                 ++i)
                if (number < LargestLineNumber) number = number * 10 + (line[i] - '0');
            error.line = number;
            break;
        }
    }
    return error;
}
