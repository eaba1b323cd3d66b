// kreslit-cli convert IN OUT [--ini FILE | --defaults]: reads a document and
// writes it again as the editor would save it.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* ConvertUsage = "convert IN OUT [--ini FILE | --defaults]";
inline constexpr const char* ConvertSummary =
    "Reads a document and writes it again as the editor saves it.";

int runConvertCommand(const std::vector<std::string>& args);
