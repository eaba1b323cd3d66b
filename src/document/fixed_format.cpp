// Fixed-point numbers of documents, independent of the process locale: the digits
// come from integer arithmetic or std::to_chars, neither of which consults the locale.
#include "document/writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Enough to hold the exact decimal expansion of any double (at most 767
// significant digits), so that rounding below sees the true value.
constexpr int ExactDigits = 767;
// The longest text appendFixed writes on its fast path: 20 integer digits, a sign,
// a point and MaxFastDecimals decimals.
constexpr int MaxFastDecimals = 17;

using Wide = unsigned __int128;

// The decimal digits of |value| down to the place 10^-(d+1), truncated, exactly: the
// double is m * 2^e, and m * 10^(d+1) shifted right by -e needs no more than 128 bits
// while |value| < 2^63. Returns the digit count (0 when the digits are all zero), or -1
// when the value is too large for the integer arithmetic.
int truncatedDigits(double magnitude, int d, char* digits) {
    int e = 0;
    const double fraction = std::frexp(magnitude, &e); // magnitude = fraction * 2^e
    if (e > 63) return -1;
    const uint64_t m = static_cast<uint64_t>(std::ldexp(fraction, 53)); // exact
    e -= 53;                                                            // magnitude = m * 2^e
    Wide scale = 1;
    for (int k = 0; k <= d; ++k)
        scale *= 10;
    Wide n;
    if (e >= 0) {
        n = (Wide(m) << e) * scale;
    } else if (-e >= 128) {
        n = 0;
    } else {
        // m < 2^53 and scale < 10^19 < 2^64: the product fits in 128 bits.
        n = (Wide(m) * scale) >> (-e);
    }
    char reversed[48];
    int count = 0;
    for (; n != 0; n /= 10)
        reversed[count++] = static_cast<char>('0' + static_cast<int>(n % 10));
    for (int k = 0; k < count; ++k)
        digits[k] = reversed[count - 1 - k];
    return count;
}

} // namespace

namespace {

// The value from its exact decimal expansion, for values beyond the fast path.
std::string fixedFromExactExpansion(double value, int p, int d) {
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

} // namespace

// The value is rounded once, half away from zero, at the coarser of the p-th
// significant digit and the d-th decimal, and printed without exponent. A value
// whose integer part has more than p digits keeps p significant digits followed
// by zeros ("123456790.0000" for Fixed(123456789, 8, 4)). Non-finite values,
// which no figure produces, print as zero.
char* formatFixed(char* out, double value, int p, int d) {
    p = std::max(p, 1);
    d = std::max(d, 0);
    if (!std::isfinite(value)) value = 0;
    char digits[48];
    const int count = d <= MaxFastDecimals ? truncatedDigits(std::fabs(value), d, digits) : -1;
    if (count < 0) return nullptr;
    // digits[0] has the place value 10^top; the last one 10^-(d+1).
    int top = count - 1 - (d + 1);
    // Number of leading digits kept: p significant ones, none below 10^-d. With no
    // digits at all the value is below 10^-(d+1) and nothing is kept.
    const int keep = count == 0 ? -1 : std::min(p, top + d + 1);
    char kept[48];
    int keptCount = 0;
    if (keep >= 0) {
        std::memcpy(kept + 1, digits, static_cast<size_t>(keep));
        keptCount = keep;
        if (digits[keep] >= '5') { // keep < count: the rounding digit is there
            int j = keep;          // kept[1..keep] holds the digits
            while (j >= 1 && kept[j] == '9')
                kept[j--] = '0';
            if (j >= 1) {
                ++kept[j];
            } else {
                kept[0] = '1';
                ++keptCount;
                ++top;
            }
        }
    }
    const char* first = keptCount > keep ? kept : kept + 1;

    // The sign goes first, when a digit that is not zero follows.
    char* t = out + 1;
    bool nonZero = false;
    auto put = [&](int place) {
        const int j = top - place;
        const char c = j >= 0 && j < keptCount ? first[j] : '0';
        nonZero |= c != '0';
        *t++ = c;
    };
    for (int place = std::max(top, 0); place >= 0; --place)
        put(place);
    if (d > 0) {
        *t++ = '.';
        for (int place = -1; place >= -d; --place)
            put(place);
    }
    if (value < 0 && nonZero) {
        out[0] = '-';
        return t;
    }
    std::memmove(out, out + 1, static_cast<size_t>(t - out - 1));
    return t - 1;
}

void appendFixed(std::string& out, double value, int p, int d) {
    char text[MaxFixedChars];
    if (const char* end = formatFixed(text, value, p, d)) {
        out.append(text, static_cast<size_t>(end - text));
        return;
    }
    out += fixedFromExactExpansion(value, std::max(p, 1), std::max(d, 0));
}

std::string fixed(double value, int p, int d) {
    std::string text;
    appendFixed(text, value, p, d);
    return text;
}
