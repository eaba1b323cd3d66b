#include "document/document_scanner.h"

#include <cstring>
#include <limits>

namespace {

bool isIntegerChar(char c) {
    return c == '+' || c == '-' || (c >= '0' && c <= '9');
}

// One optional sign, then at least one digit, within 32 bits.
std::optional<int32_t> convert(std::string_view s) {
    if (s.empty()) return 0;
    bool negative = false;
    size_t i = 0;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        i = 1;
    }
    if (i == s.size()) return std::nullopt;
    // Accumulated as a magnitude so that the most negative value still fits.
    constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
    int64_t magnitude = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (s[i] - '0');
        if (magnitude > limit) return std::nullopt;
    }
    if (!negative && magnitude == limit) return std::nullopt;
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

} // namespace

void DocumentScanner::skipBlanks() {
    while (pos_ < text_.size() && isBlank(text_[pos_]))
        ++pos_;
}

char DocumentScanner::readChar() {
    if (atEnd()) return ' ';
    return text_[pos_++];
}

std::string_view DocumentScanner::word() {
    skipBlanks();
    const size_t start = pos_;
    while (pos_ < text_.size() && !isBlank(text_[pos_]) && !isLineBreak(text_[pos_]))
        ++pos_;
    return text_.substr(start, pos_ - start);
}

DocumentScanner::Integer DocumentScanner::integer() {
    skipBlanks();
    const size_t start = pos_;
    while (pos_ < text_.size() && isIntegerChar(text_[pos_]))
        ++pos_;
    Integer result;
    result.at = start;
    result.digits = text_.substr(start, pos_ - start);
    result.value = convert(result.digits);
    return result;
}

bool DocumentScanner::lineEnd() {
    skipBlanks();
    const size_t start = pos_;
    while (pos_ < text_.size() && isLineBreak(text_[pos_]))
        ++pos_;
    return pos_ != start;
}

std::string_view DocumentScanner::restOfLine() {
    const size_t start = pos_;
    // memchr looks at many bytes at a time: the line feed first, then a carriage return
    // before it (or anywhere, in a document without line feeds).
    const char* from = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    // The line feed found is kept: in a document of carriage returns alone the search
    // would otherwise run to the end for every line.
    if (lineFeedAt_ < pos_ || lineFeedAt_ == Unknown) {
        const void* lf = std::memchr(from, '\n', size_t(end - from));
        lineFeedAt_ =
            lf != nullptr ? size_t(static_cast<const char*>(lf) - text_.data()) : text_.size();
    }
    const char* stop = text_.data() + lineFeedAt_;
    const char* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(stop - from)));
    pos_ = static_cast<size_t>((cr != nullptr ? cr : stop) - text_.data());
    const std::string_view rest = text_.substr(start, pos_ - start);
    lineEnd();
    return rest;
}

int DocumentScanner::lineOf(size_t position) const {
    int line = 1;
    const size_t end = position < text_.size() ? position : text_.size();
    for (size_t i = 0; i < end; ++i) {
        if (text_[i] == '\r' || (text_[i] == '\n' && (i == 0 || text_[i - 1] != '\r'))) ++line;
    }
    return line;
}

int DocumentScanner::lastLine() const {
    size_t end = text_.size();
    while (end > 0 && isLineBreak(text_[end - 1]))
        --end;
    return lineOf(end);
}
