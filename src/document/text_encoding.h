// Document bytes and text: UTF-8 with a byte-order mark, or Shift_JIS (code page 932).
// The core keeps text as UTF-8; conversion happens only when a file is read or written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// UTF-8 text to the bytes of a document: with a byte-order mark, or in code page 932.
// Nothing is ever replaced: text that code page 932 cannot hold throws std::runtime_error
// naming the characters.
std::string encodeDocumentText(std::string_view utf8, bool utf8WithBom);

// No byte of the text is beyond ASCII, which reads and writes the same in every encoding
// of documents.
bool isAscii(std::string_view bytes);

// The characters of a UTF-8 text that code page 932 cannot hold, each once, in the order
// they first appear: those it has no form for (é, emoji) and those that would read back as
// another character ("¥" as a backslash, "〜" as "～"). A byte that starts no UTF-8
// character counts as one character.
std::vector<std::string> charactersOutsideCodePage932(std::string_view utf8);

// The bytes of a document to UTF-8. A byte-order mark selects UTF-8 or UTF-16;
// without one the bytes are UTF-8 when utf8 is set, else code page 932.
// Bytes that do not decode become U+FFFD.
std::string decodeDocumentBytes(const std::string& bytes, bool utf8);
// The same, reusing the bytes' memory where they are already the text (ASCII, or valid
// UTF-8 read as UTF-8), so that a large document is not held twice.
std::string decodeDocumentBytes(std::string&& bytes, bool utf8);
