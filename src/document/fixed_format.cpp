// Fixed-point numbers of documents, independent of the process locale: the digits
// come from std::to_chars, which never consults the locale.
#include "document/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Enough to hold the exact decimal expansion of any double (at most 767
// significant digits), so that rounding below sees the true value.
constexpr int ExactDigits = 767;

} // namespace

// The value is rounded once, half away from zero, at the coarser of the p-th
// significant digit and the d-th decimal, and printed without exponent. A value
// whose integer part has more than p digits keeps p significant digits followed
// by zeros ("123456790.0000" for Fixed(123456789, 8, 4)). Non-finite values,
// which no figure produces, print as zero.
std::string fixed(double value, int p, int d) {
    p = std::max(p, 1);
    d = std::max(d, 0);
    if (!std::isfinite(value)) value = 0;

    char buffer[ExactDigits + 32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, ExactDigits);
    // buffer holds D.DDDD...e[+-]XX
    std::string digits;
    const char* c = buffer;
    for (; c != result.ptr && *c != 'e'; ++c)
        if (*c != '.') digits += *c;
    // The exponent is the place value of digits[0]; from_chars takes no '+'.
    const char* e = c + 1;
    if (e != result.ptr && *e == '+') ++e;
    int exponent = 0;
    std::from_chars(e, result.ptr, exponent);

    // Number of leading digits kept: p significant ones, none below 10^-d.
    const int keep = std::min(p, exponent + d + 1);
    std::string kept;
    int top = exponent; // place value exponent of kept[0]
    if (keep >= 0) {
        kept = digits.substr(0, static_cast<size_t>(keep));
        const bool roundUp = static_cast<size_t>(keep) < digits.size() && digits[keep] >= '5';
        if (roundUp) {
            int j = keep - 1;
            while (j >= 0 && kept[j] == '9')
                kept[j--] = '0';
            if (j >= 0) {
                ++kept[j];
            } else {
                kept.insert(kept.begin(), '1');
                ++top;
            }
        }
    }

    auto digitAt = [&](int place) {
        const int j = top - place;
        return j >= 0 && j < static_cast<int>(kept.size()) ? kept[j] : '0';
    };
    std::string text;
    for (int place = std::max(top, 0); place >= 0; --place)
        text += digitAt(place);
    if (d > 0) {
        text += '.';
        for (int place = -1; place >= -d; --place)
            text += digitAt(place);
    }
    const bool nonZero = text.find_first_of("123456789") != std::string::npos;
    if (value < 0 && nonZero) text.insert(text.begin(), '-');
    return text;
}
