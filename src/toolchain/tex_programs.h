// Which TeX program and document class a run uses, and the arguments it gets.
#pragma once

#include <array>
#include <string>
#include <vector>

// pTeX and upTeX (platex, uplatex, their -dev forms) read Japanese text and take -kanji.
bool isJapaneseTex(const std::string& program);
bool isUpTex(const std::string& program);

// The export typesets its UTF-8 copy with upLaTeX: "platex" (in any folder) becomes
// "uplatex" there; any other compiler stays as the settings name it.
std::string exportCompiler(const std::string& texCompiler);

// "ujarticle" or "jarticle" for a Japanese TeX and the Japanese interface, else "article".
std::string documentClass(const std::string& compiler, int language);

// TeX never waits for the terminal and stops at the first error; a Japanese TeX is told
// the encoding of its input. The file is a plain name inside workFolder.
std::vector<std::string> texArguments(const std::string& compiler, bool utf8,
                                      const std::string& workFolder, const std::string& file);

// Ghostscript's arguments that copy the PDF input to output with its page cut to box
// (left, bottom, right, top in points). The page's fonts and text stay as dvipdfmx wrote
// them, which a round trip through EPS would turn into outlines.
std::vector<std::string> pdfCropArguments(const std::array<int, 4>& box, const std::string& input,
                                          const std::string& output);
