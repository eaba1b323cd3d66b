// The token reader under the document reader: words, integers, line ends and
// whole lines over a document text whose lines may end in LF, CR or CR LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DocumentScanner {
  public:
    explicit DocumentScanner(std::string_view text) : text_(text) {}

    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    static bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

    size_t position() const { return pos_; }
    bool atEnd() const { return pos_ >= text_.size(); }
    void skipBlanks();

    // The next character, consumed; a space at the end of the text.
    char readChar();
    // Blanks skipped, then the characters up to a blank, a line break or the end;
    // empty when the line (or the text) ends first.
    std::string_view word();

    struct Integer {
        std::optional<int32_t> value; // nothing when the digits do not form a 32-bit integer
        std::string_view digits;      // what was collected, for the message
        size_t at = 0;                // where the collected characters start
    };
    // Blanks skipped, then every following "+", "-" or digit. Nothing collected reads as 0.
    Integer integer();

    // Blanks skipped, then every following line-break character; true when one was skipped.
    bool lineEnd();
    // The characters up to the next line break (or the end), then lineEnd().
    std::string_view restOfLine();

    // 1-based line of a position, counting a CR LF pair as one line end.
    int lineOf(size_t position) const;
    // The line of the text's last character that is not a line break.
    int lastLine() const;
    // True when the text ends inside a line: its last character is no line break.
    bool endsInsideLine() const { return !text_.empty() && !isLineBreak(text_.back()); }

  private:
    static constexpr size_t Unknown = ~size_t(0);
    std::string_view text_;
    size_t pos_ = 0;
    size_t lineFeedAt_ = Unknown; // the first line feed at or after pos_ (or the end), once found
};
