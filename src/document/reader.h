// The document reader: rebuilds shapes from the comment lines the writer puts
// before every shape; every other line is skipped.
#pragma once

#include "colors/user_colors.h"
#include "model/figure.h"

#include <cstdint>
#include <string>

// Coordinates beyond this many figure units from the origin (100 times the picture the
// editor shows) cannot come from any figure; the reader refuses them.
inline constexpr int32_t CoordinateLimit = 1000000;

struct ReadOptions {
    bool utf8 = false;       // documents without a byte-order mark are UTF-8, else code page 932
    int unitsPerPixel = 10;  // scales documents of older writers, which carry no header line
    TextMeasure measureText; // pixel size of a text on the window's canvas
};

// Where and why a read stopped part-way; complete when it read to the end.
struct ReadOutcome {
    bool complete = true;
    // The text is a figure of this program: it has the header line the writer puts first,
    // or at least one shape record (older writers put no header line). Any other text
    // (a hand-written LaTeX file, an image) holds none, and must not be taken for an
    // empty figure that a save may replace.
    bool holdsFigure = false;
    int line = 0;               // 1-based line of the document where reading stopped
    std::string reason;         // English
    std::string reasonJapanese; // the same in Japanese
    int shapesRead = 0;         // list entries and pack members appended

    // The reason in the interface's language (0 English, 1 Japanese).
    const std::string& reasonText(int language) const {
        return language == 0 || reasonJapanese.empty() ? reason : reasonJapanese;
    }
};

// Appends the shapes of a document text (UTF-8) to the figure. When memory runs out it
// takes back what it appended, restores the colour table and throws std::bad_alloc.
ReadOutcome readDocumentText(const std::string& text, Figure& figure, TexColorTable& colors,
                             ColorProblems& problems, const ReadOptions& options);

// Reads and decodes the file, then readDocumentText. Throws DocumentError when
// the file cannot be read, also when memory runs out (the figure is then unchanged).
ReadOutcome readDocument(const std::string& path, Figure& figure, TexColorTable& colors,
                         ColorProblems& problems, const ReadOptions& options);

// Whether a file holds a figure of this program (ReadOutcome::holdsFigure); it is read into
// a figure of its own. Throws DocumentError when the file cannot be read.
bool fileHoldsFigure(const std::string& path, bool utf8);
// "not enough memory to read FILE"
std::string notEnoughMemoryToRead(const std::string& path);
