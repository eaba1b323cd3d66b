// kreslit-cli bitmap IN OUT.bmp|OUT.png [--ini FILE | --defaults]: the pixels the editor's
// bitmap export writes for a document just opened, as a BMP or a PNG file.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* BitmapUsage = "bitmap IN OUT.bmp|OUT.png [--ini FILE | --defaults]";
inline constexpr const char* BitmapSummary =
    "Writes the figure at one pixel per unit, cut to its shapes with a margin of 10 pixels, "
    "as a BMP or PNG image (the format from the extension).";

int runBitmapCommand(const std::vector<std::string>& args);
