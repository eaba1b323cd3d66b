// kreslit-cli render IN OUT.png [--magnification 1|2|5|10] [--ini FILE | --defaults]:
// draws a document as a drawing window shows it after opening, and saves the image.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* RenderUsage =
    "render IN OUT.png [--magnification 1|2|5|10] [--ini FILE | --defaults]";
inline constexpr const char* RenderSummary =
    "Draws a document as a drawing window shows it and writes a PNG image.";

int runRenderCommand(const std::vector<std::string>& args);
