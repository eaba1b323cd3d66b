#include "document/printable_text.h"

namespace {

// Length of the control character at text[i], 0 when there is none.
size_t controlLength(std::string_view text, size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) return 1;
    // C1 controls in UTF-8: C2 80 to C2 9F.
    if (c == 0xC2 && i + 1 < text.size()) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (next >= 0x80 && next <= 0x9F) return 2;
    }
    return 0;
}

} // namespace

bool hasControlCharacters(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i)
        if (controlLength(text, i) != 0) return true;
    return false;
}

std::string withoutControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = controlLength(text, i);
        if (n == 0) {
            out += text[i++];
            continue;
        }
        if (text[i] == '\t') out += ' ';
        i += n;
    }
    return out;
}
