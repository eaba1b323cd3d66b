// The portable outputs: the format a file name asks for, the text, the preamble.
#include "portable/portable_output.h"

#include "portable/pict2e_writer.h"
#include "portable/tikz_writer.h"
#include "portable/tpic_translation.h"

#include <algorithm>
#include <cctype>

namespace {

bool endsWithIgnoringCase(std::string_view s, std::string_view suffix) {
    if (s.size() < suffix.size()) return false;
    return std::equal(suffix.begin(), suffix.end(), s.end() - long(suffix.size()),
                      [](char a, char b) {
                          return std::tolower(static_cast<unsigned char>(a)) ==
                                 std::tolower(static_cast<unsigned char>(b));
                      });
}

} // namespace

std::optional<PortableFormat> portableFormatOf(std::string_view path) {
    // Only the name counts, not the folders before it.
    const size_t slash = path.find_last_of('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (endsWithIgnoringCase(name, ".pict2e.tex") && name.size() > 11)
        return PortableFormat::Pict2e;
    if (endsWithIgnoringCase(name, ".tikz") && name.size() > 5) return PortableFormat::Tikz;
    return std::nullopt;
}

std::string portableText(const Figure& figure, const WriterContext& context,
                         PortableFormat format) {
    const PortablePicture picture = translateFigure(figure, context);
    return format == PortableFormat::Tikz ? tikzPicture(picture) : pict2ePicture(picture);
}

std::string portablePreamble(PortableFormat format) {
    // xcolor before TikZ, which would otherwise load it without dvipsnames.
    std::string s = "\\usepackage[dvipsnames]{xcolor}\n\\usepackage{graphicx}\n";
    s += format == PortableFormat::Tikz ? "\\usepackage{tikz}\n" : "\\usepackage{pict2e}\n";
    return s;
}
