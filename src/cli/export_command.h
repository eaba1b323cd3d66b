// kreslit-cli export IN OUT.eps|OUT.pdf|OUT.tikz|OUT.pict2e.tex [--ini FILE | --defaults]
// [--verbose]: typesets a document with the TeX tool chain of the settings and writes the EPS
// or PDF file, or writes the figure as TikZ or pict2e code without running TeX.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* ExportUsage =
    "export IN OUT.eps|OUT.pdf|OUT.tikz|OUT.pict2e.tex [--ini FILE | --defaults] [--verbose]";
inline constexpr const char* ExportSummary =
    "Typesets a document with TeX, dvipdfmx and Ghostscript and writes an EPS or PDF file; "
    "--verbose shows what the programs wrote. OUT.tikz (a tikzpicture) and OUT.pict2e.tex "
    "(a picture for the pict2e package) run no TeX: they draw the figure without tpic "
    "specials, for papers typeset with pdfLaTeX, LuaLaTeX or upLaTeX + dvipdfmx.";

int runExportCommand(const std::vector<std::string>& args);
// The lines a paper's preamble needs for each of OUT.tikz and OUT.pict2e.tex.
void printExportDetails();
