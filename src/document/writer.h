// The document writer: a figure as a LaTeX picture drawn with tpic specials, each
// shape preceded by the three comment lines from which the reader rebuilds it.
#pragma once

#include "colors/color_table.h"
#include "document/safe_file.h"
#include "model/figure.h"
#include "settings/settings.h"

#include <functional>
#include <string>
#include <vector>

class DocumentWriter;

// Everything the writer reads besides the figure.
struct WriterContext {
    const Settings& settings;
    const TexColorTable& colors;
    Point offset{0, 0}; // the window's picture origin, in steps of 10 units
    // Writes the curve of a function shape; without it a function shape gets
    // only its pen and colour group.
    std::function<void(DocumentWriter&, const Shape&)> graphLines{};
    // The export's private copy, typeset by upLaTeX through dvipdfmx rather than read by
    // the user's own document: it is UTF-8 whatever UTF8FLG says (so that every character
    // reaches the PDF), rotates strings with \rotatebox even with USEGRAPHICX off (dvipdfmx
    // ignores the rt special), and defines its user colours even with USEDEFINECOLOR off
    // (no document around it defines them).
    bool typesettingCopy = false;
};

// p significant digits, exactly d decimals, "." as the decimal point.
std::string fixed(double value, int p, int d);
// fixed(value, p, d) appended to out.
void appendFixed(std::string& out, double value, int p, int d);
// The room formatFixed needs.
inline constexpr size_t MaxFixedChars = 64;
// fixed(value, p, d) written to out, which has room for MaxFixedChars, for the values
// that need no more (|value| below 2^63, d at most 17): the end of the text, else nullptr.
char* formatFixed(char* out, double value, int p, int d);

// The whole document as UTF-8 text, every line followed by the line end.
std::string documentText(const Figure& figure, const WriterContext& context);

// The document's bytes in pieces as writePiecesAtomically and savePiecesWithBackup take
// them: UTF-8 with a byte-order mark, or Shift_JIS. Whatever cannot be written in
// Shift_JIS throws std::runtime_error from the piece that holds it. Each call of the
// result writes the next part of the document, so that memory stays bounded whatever
// its size; the figure and the context's settings and colours must outlive it.
FilePieces documentFilePieces(const Figure& figure, const WriterContext& context, bool utf8);

// UTF-8 (with a byte-order mark) or Shift_JIS: what writeDocument writes.
bool writesUtf8(const WriterContext& context);

// Writes the document to path in the chosen encoding. The old file stays
// untouched when writing fails; throws DocumentError, also when memory runs out.
void writeDocument(const std::string& path, const Figure& figure, const WriterContext& context);

// "not enough memory to write FILE"
std::string notEnoughMemoryToWrite(const std::string& path);
