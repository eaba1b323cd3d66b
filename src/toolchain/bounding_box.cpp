/*
 * Adds a margin to the bounding box comments of an EPS and reads the resulting box back. Both
 * public functions walk the text one line at a time, cutting at each CR or LF, and both use
 * boxNumbers to read the four fields after a key. widenBoundingBox copies every line with its own
 * ending and rewrites the box lines up to and including the first hi-res line. After that line it
 * copies the rest verbatim. A box line that does not read empties the copy and is returned as
 * badLine. readBoundingBox returns the first integer box, rounded.
 */
#include "toolchain/bounding_box.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

namespace {

constexpr std::string_view BoundingBoxKey = "%%BoundingBox:";
constexpr std::string_view HiResBoundingBoxKey = "%%HiResBoundingBox:";
// Far beyond any page (a mile of points), small enough for an int.
constexpr double LargestCoordinate = 1e8;

// The four numbers after the key, or nothing when there are not exactly four numbers.
std::optional<std::array<double, 4>> boxNumbers(std::string_view fields) {
    // Zero-filled, so a rejected line never leaves stale values; callers only see it after all
    // four fields have read.
    std::array<double, 4> numbers{};
    size_t count = 0;
    size_t i = 0;
    // Blanks and tabs between fields are skipped, and each field runs to the next blank. A line
    // such as "   0  0\t100 100" therefore gives four fields.
    while (i < fields.size()) {
        if (fields[i] == ' ' || fields[i] == '\t') {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < fields.size() && fields[end] != ' ' && fields[end] != '\t')
            ++end;
        // A fifth field rejects the line before it is parsed. For example, "0 0 100 100 5" gives
        // nullopt.
        if (count == numbers.size()) return std::nullopt;
        const char* first = fields.data() + i;
        const char* last = fields.data() + end;
        if (*first == '+') ++first; // from_chars takes no plus sign
        double value = 0;
        const auto [stop, error] = std::from_chars(first, last, value);
        // Rejects text after the number, so "12pt" stops at 'p' and stop != last. The negated
        // comparison also rejects NaN and infinities, because every comparison with NaN is false.
        if (error != std::errc() || stop != last || !(std::fabs(value) < LargestCoordinate))
            return std::nullopt;
        numbers[count++] = value;
        i = end;
    }
    // Fewer than four fields, including an empty line after the key, is malformed too.
    if (count != numbers.size()) return std::nullopt;
    return numbers;
}

} // namespace

WidenedEps widenBoundingBox(std::string_view eps, int margin) {
    WidenedEps result;
    result.text.reserve(eps.size() + 64);
    size_t start = 0;
    while (start < eps.size()) {
        // A CR LF pair gives two lines: the text with ending "\r", then an empty line with ending
        // "\n". Both are copied back in order, so the line endings survive unchanged.
        size_t end = eps.find_first_of("\r\n", start);
        const size_t next = end == std::string_view::npos ? eps.size() : end + 1;
        // A last line without a line break gets an empty ending, and next equals eps.size(), which
        // ends the loop.
        if (end == std::string_view::npos) end = eps.size();
        const std::string_view line = eps.substr(start, end - start);
        const std::string_view ending = eps.substr(end, next - end);
        const bool hiRes = line.starts_with(HiResBoundingBoxKey);
        if (hiRes || line.starts_with(BoundingBoxKey)) {
            const std::string_view key = hiRes ? HiResBoundingBoxKey : BoundingBoxKey;
            const auto numbers = boxNumbers(line.substr(key.size()));
            // The partial copy is cleared so that a failed result cannot be taken for a good one;
            // a non-empty badLine is the sign of failure.
            if (!numbers) {
                result.text.clear();
                result.badLine = std::string(line);
                return result;
            }
            // The integer line rounds the numbers first, then adds the whole margin.
            std::array<double, 4> box = *numbers;
            // Worked example with margin 5 and "12.4 30.6 200.5 100". Rounding to nearest, ties to
            // even, gives 12 31 200 100, so the line is written as 7 26 205 105. A hi-res line
            // keeps the fractions instead, giving 7.400000 25.600000 205.500000 105.000000.
            if (!hiRes)
                for (double& value : box)
                    value = std::nearbyint(value);
            const double widened[4] = {box[0] - margin, box[1] - margin, box[2] + margin,
                                       box[3] + margin};
            result.text += key;
            char field[64];
            for (double value : widened) {
                if (hiRes)
                    std::snprintf(field, sizeof field, " %12.6f", value);
                else
                    std::snprintf(field, sizeof field, " %6d",
                                  static_cast<int>(std::nearbyint(value)));
                result.text += field;
            }
            result.text += ending;
            // Everything after the first hi-res line is copied untouched, so later box lines there
            // are neither widened nor checked.
            if (hiRes) {
                result.text += eps.substr(next);
                return result;
            }
        } else {
            result.text += line;
            result.text += ending;
        }
        start = next;
    }
    return result;
}

// Only the integer key matches here; "%%HiResBoundingBox:" does not start with "%%BoundingBox:".
std::optional<std::array<int, 4>> readBoundingBox(std::string_view eps) {
    size_t start = 0;
    while (start < eps.size()) {
        size_t end = eps.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = eps.size();
        const std::string_view line = eps.substr(start, end - start);
        if (line.starts_with(BoundingBoxKey)) {
            const auto numbers = boxNumbers(line.substr(BoundingBoxKey.size()));
            if (!numbers) return std::nullopt;
            std::array<int, 4> box{};
            for (size_t i = 0; i < box.size(); ++i)
                box[i] = static_cast<int>(std::nearbyint((*numbers)[i]));
            return box;
        }
        // Stepping one character past a CR of a CR LF pair yields an empty line, which matches no
        // key and is skipped.
        start = end + 1;
    }
    return std::nullopt;
}
