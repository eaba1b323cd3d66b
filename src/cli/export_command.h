// kreslit-cli export IN OUT.eps|OUT.pdf [--ini FILE | --defaults] [--verbose]: typesets a
// document with the TeX tool chain of the settings and writes the EPS or PDF file.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* ExportUsage =
    "export IN OUT.eps|OUT.pdf [--ini FILE | --defaults] [--verbose]";
inline constexpr const char* ExportSummary =
    "Typesets a document with TeX, dvipdfmx and Ghostscript and writes an EPS or PDF file; "
    "--verbose shows what the programs wrote.";

int runExportCommand(const std::vector<std::string>& args);
