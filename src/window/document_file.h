// The file behind a drawing window's figure: its name, the bitmap file that goes with it, a
// read that stopped part-way and the encoding later saves keep.
#pragma once

#include <optional>
#include <string>

struct DocumentFile {
    // A document the reader stopped on part-way: the next save must not replace it with the
    // shorter figure unasked.
    struct PartialRead {
        std::string path;
        int line = 0;
        std::string reason;
    };

    std::string fileName; // empty until the figure is opened from or saved to a file
    std::string bitmapFileName;
    std::optional<PartialRead> partialRead;
    // The user chose UTF-8 for this document because Shift_JIS cannot hold some of its
    // characters: later saves keep it without asking again.
    bool savesInUtf8 = false;
};
