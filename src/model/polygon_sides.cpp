#include "model/polygon_sides.h"

#include <charconv>

std::optional<int> parsePolygonSides(std::string_view text, int maxSides) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    // from_chars takes a minus but not a plus; "+5" is still a whole number to the user.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return {};
    if (n < MinPolygonSides || n > maxSides) return {};
    return n;
}
