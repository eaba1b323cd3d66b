#include "document/text_encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <optional>
#include <set>
#include <stdexcept>

namespace {

const std::string Utf8Bom = "\xEF\xBB\xBF";
const std::string Replacement = "\xEF\xBF\xBD";

class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("no conversion from ") + from + " to " + to);
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts all of in; an input sequence that cannot be converted is replaced by
    // `substitute` and `unit` bytes are skipped.
    std::string convert(const std::string& in, const std::string& substitute, size_t unit) {
        return *run(in, [&](std::string& out, char*& src, size_t& srcLeft) {
            out += substitute;
            const size_t step = std::min(unit, srcLeft);
            src += step;
            srcLeft -= step;
            return true;
        });
    }

    // Converts all of in, or nothing when any part of it cannot be converted.
    std::optional<std::string> convertExactly(std::string_view in) {
        return run(in, [](std::string&, char*&, size_t&) { return false; });
    }

  private:
    // The conversion loop; at a sequence that cannot be converted (EILSEQ, or EINVAL for
    // one cut off at the end) `unconvertible` either steps over it and returns true, or
    // returns false and the result is nothing.
    template <class Unconvertible>
    std::optional<std::string> run(std::string_view in, Unconvertible unconvertible) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buffer[4096];
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        while (true) {
            char* dst = buffer;
            size_t dstLeft = sizeof buffer;
            const size_t r = iconv(cd_, srcLeft ? &src : nullptr, &srcLeft, &dst, &dstLeft);
            out.append(buffer, dst - buffer);
            if (r != static_cast<size_t>(-1)) {
                if (srcLeft == 0) return out;
                continue;
            }
            if (errno == E2BIG) continue;
            if (!unconvertible(out, src, srcLeft)) return std::nullopt;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            if (srcLeft == 0) return out;
        }
    }

    iconv_t cd_;
};

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

// Length of the UTF-8 sequence that starts with byte b (1 for a stray byte).
size_t utf8Length(unsigned char b) {
    if (b >= 0xF0) return 4;
    if (b >= 0xE0) return 3;
    if (b >= 0xC0) return 2;
    return 1;
}

// Length of the UTF-8 character at text[i]; 1 for a byte that starts no complete character.
size_t characterLength(std::string_view text, size_t i) {
    const size_t n = utf8Length(static_cast<unsigned char>(text[i]));
    if (n == 1 || i + n > text.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

std::string decodeWith(const char* from, const std::string& bytes, size_t skip) {
    return Iconv("UTF-8", from).convert(bytes, Replacement, skip);
}

} // namespace

bool isAscii(std::string_view bytes) {
    // Eight bytes at a time: no byte has its top bit set.
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & 0x8080808080808080u) return false;
    }
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
    return true;
}

std::vector<std::string> charactersOutsideCodePage932(std::string_view utf8) {
    std::vector<std::string> outside;
    if (isAscii(utf8)) return outside;
    std::optional<Iconv> toCodePage, back; // opened at the first character beyond ASCII
    std::set<std::string_view> tried;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = characterLength(utf8, i);
        const std::string_view c = utf8.substr(i, n);
        i += n;
        // ASCII is the same in code page 932, the backslash and the tilde included.
        if (static_cast<unsigned char>(c[0]) < 0x80 || !tried.insert(c).second) continue;
        if (!toCodePage) {
            toCodePage.emplace("CP932", "UTF-8");
            back.emplace("UTF-8", "CP932");
        }
        const auto bytes = toCodePage->convertExactly(c);
        if (!bytes || back->convertExactly(*bytes) != std::optional<std::string>(c))
            outside.emplace_back(c);
    }
    return outside;
}

std::string encodeDocumentText(std::string_view utf8, bool utf8WithBom) {
    if (utf8WithBom) return Utf8Bom + std::string(utf8);
    const std::vector<std::string> outside = charactersOutsideCodePage932(utf8);
    if (!outside.empty()) {
        std::string list;
        for (const std::string& c : outside)
            list += (list.empty() ? "" : " ") + c;
        throw std::runtime_error("Shift_JIS cannot hold the characters " + list);
    }
    auto bytes = Iconv("CP932", "UTF-8").convertExactly(utf8);
    if (!bytes) throw std::runtime_error("the text cannot be written in Shift_JIS");
    return std::move(*bytes);
}

namespace {

// Well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF): what
// the UTF-8 decoder passes on unchanged.
bool isWellFormedUtf8(std::string_view bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    for (size_t i = 0; i < n;) {
        if (b[i] < 0x80) {
            ++i;
            continue;
        }
        auto continuation = [&](size_t k) { return i + k < n && (b[i + k] & 0xC0) == 0x80; };
        unsigned char low = 0x80, high = 0xBF; // the range of the second byte
        size_t length;
        if (b[i] >= 0xC2 && b[i] <= 0xDF) {
            length = 2;
        } else if (b[i] >= 0xE0 && b[i] <= 0xEF) {
            length = 3;
            if (b[i] == 0xE0) low = 0xA0;
            if (b[i] == 0xED) high = 0x9F;
        } else if (b[i] >= 0xF0 && b[i] <= 0xF4) {
            length = 4;
            if (b[i] == 0xF0) low = 0x90;
            if (b[i] == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + 1 >= n || b[i + 1] < low || b[i + 1] > high) return false;
        for (size_t k = 2; k < length; ++k)
            if (!continuation(k)) return false;
        i += length;
    }
    return true;
}

} // namespace

std::string decodeDocumentBytes(const std::string& bytes, bool utf8) {
    return decodeDocumentBytes(std::string(bytes), utf8);
}

std::string decodeDocumentBytes(std::string&& bytes, bool utf8) {
    if (startsWith(bytes, Utf8Bom)) {
        if (isWellFormedUtf8(std::string_view(bytes).substr(3))) {
            bytes.erase(0, 3);
            return std::move(bytes);
        }
        return decodeWith("UTF-8", bytes.substr(3), 1);
    }
    if (startsWith(bytes, "\xFF\xFE")) return decodeWith("UTF-16LE", bytes.substr(2), 2);
    if (startsWith(bytes, "\xFE\xFF")) return decodeWith("UTF-16BE", bytes.substr(2), 2);
    // ASCII reads the same in both encodings.
    if (isAscii(bytes) || (utf8 && isWellFormedUtf8(bytes))) return std::move(bytes);
    if (utf8) return decodeWith("UTF-8", bytes, 1);
    return decodeWith("CP932", bytes, 1);
}
