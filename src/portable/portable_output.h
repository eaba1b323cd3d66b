// Outputs that typeset with any LaTeX engine (pdfLaTeX, LuaLaTeX, upLaTeX + dvipdfmx):
// the figure drawn with TikZ or with pict2e in place of the document's tpic specials, at
// the same coordinates, in the same picture box.
#pragma once

#include "document/writer.h"
#include "model/figure.h"

#include <optional>
#include <string>
#include <string_view>

enum class PortableFormat { Tikz, Pict2e };

// The format an output file's name asks for: "NAME.tikz" is TikZ, "NAME.pict2e.tex" is
// pict2e (case-insensitive); nullopt for any other name.
std::optional<PortableFormat> portableFormatOf(std::string_view path);

// The figure as a tikzpicture or a pict2e picture: UTF-8 text ending with a line end, the
// same bytes for the same figure and context. User colours the figure uses are defined
// once, before the picture.
std::string portableText(const Figure& figure, const WriterContext& context, PortableFormat format);

// The lines a paper's preamble needs for portableText's output (\usepackage lines,
// TikZ libraries), one per line.
std::string portablePreamble(PortableFormat format);
