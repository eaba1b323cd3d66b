// kreslit-cli convert IN OUT [--ini FILE | --defaults]: reads a document and
// writes it again as the editor would save it.
#pragma once

#include "model/extents.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr const char* ConvertUsage = "convert IN OUT [--ini FILE | --defaults]";
inline constexpr const char* ConvertSummary =
    "Reads a document and writes it again as the editor saves it.";

// The text sizes of a figure read at a number of figure units per pixel.
using TextMeasureSource = std::function<TextMeasure(int unitsPerPixel)>;

int runConvert(const std::vector<std::string>& args, const TextMeasureSource& measureFor);
