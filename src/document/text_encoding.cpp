#include "document/text_encoding.h"

#include <cerrno>
#include <algorithm>
#include <iconv.h>
#include <stdexcept>

namespace {

const std::string Utf8Bom = "\xEF\xBB\xBF";
const std::string Replacement = "\xEF\xBF\xBD";

size_t utf8Length(unsigned char b);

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
    // `substitute` and skipped: a whole UTF-8 character when the input is UTF-8,
    // else `unit` bytes.
    std::string convert(const std::string& in, const std::string& substitute, size_t unit,
                        bool utf8Input = false) {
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
                if (srcLeft == 0) break;
                continue;
            }
            if (errno == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut off at the end.
            out += substitute;
            const size_t skip = utf8Input ? utf8Length(static_cast<unsigned char>(*src)) : unit;
            const size_t step = std::min(skip, srcLeft);
            src += step;
            srcLeft -= step;
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            if (srcLeft == 0) break;
        }
        return out;
    }

private:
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

std::string decodeWith(const char* from, const std::string& bytes, size_t skip) {
    return Iconv("UTF-8", from).convert(bytes, Replacement, skip);
}

} // namespace

std::string encodeDocumentText(const std::string& utf8, bool utf8WithBom) {
    if (utf8WithBom) return Utf8Bom + utf8;
    return Iconv("CP932", "UTF-8").convert(utf8, "?", 1, true);
}

std::string decodeDocumentBytes(const std::string& bytes, bool utf8) {
    if (startsWith(bytes, Utf8Bom)) return decodeWith("UTF-8", bytes.substr(3), 1);
    if (startsWith(bytes, "\xFF\xFE")) return decodeWith("UTF-16LE", bytes.substr(2), 2);
    if (startsWith(bytes, "\xFE\xFF")) return decodeWith("UTF-16BE", bytes.substr(2), 2);
    if (utf8) return decodeWith("UTF-8", bytes, 1);
    return decodeWith("CP932", bytes, 1);
}
