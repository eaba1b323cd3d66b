#include "toolchain/wrapper_document.h"

#include "toolchain/tex_programs.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* VersionLine = "%KreslitVersion4.32a";

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::vector<std::string> userPackages(const std::string& packageFile,
                                      const std::vector<std::string>& loaded) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= packageFile.size()) {
        size_t comma = packageFile.find(',', start);
        if (comma == std::string::npos) comma = packageFile.size();
        const std::string name = trimmed(packageFile.substr(start, comma - start));
        const bool ours = std::any_of(loaded.begin(), loaded.end(), [&](const std::string& l) {
            return equalIgnoringCase(l, name);
        });
        if (!name.empty() && !ours) names.push_back(name);
        start = comma + 1;
    }
    return names;
}

std::string wrapperDocument(const Settings& settings, WrapperPurpose purpose,
                            const std::string& compiler, const std::string& figureFile) {
    std::string text;
    auto line = [&text](const std::string& content) { text += content + "\n"; };
    line(VersionLine);
    line("\\documentclass[" + settings.paperType + "," + settings.fontSize + "]{" +
         documentClass(compiler, settings.language) + "}");

    std::vector<std::string> loaded;
    if (purpose == WrapperPurpose::Export || settings.useGraphicx) {
        line("\\usepackage[dvipdfmx]{graphicx}");
        loaded.push_back("graphicx");
    }
    // The colour package is always there: COLORFLG writes \color whatever PACKAGEFILE says.
    // xcolor knows the dvips names that XCOLORFLG writes only with "dvipsnames".
    if (settings.useXcolor)
        line("\\usepackage[dvipdfmx,dvipsnames]{xcolor}");
    else
        line("\\usepackage[dvipdfmx]{color}");
    loaded.insert(loaded.end(), {"color", "xcolor"});
    std::string others;
    for (const std::string& name : userPackages(settings.packages, loaded))
        others += (others.empty() ? "" : ",") + name;
    if (!others.empty()) line("\\usepackage{" + others + "}");

    // The picture is set in a box first, so that the page can take its size: nothing is
    // cut off however large the figure, and a margin of an inch keeps text that reaches
    // beyond the picture's box on the page. The box's corner sits an inch from the page's
    // top left corner, where TeX puts every page.
    line("\\pagestyle{empty}");
    line("\\newsavebox{\\kreslitfigure}");
    line("\\begin{document}%");
    line("\\sbox{\\kreslitfigure}{\\input{" + figureFile + "}}%");
    line("\\shipout\\hbox{%");
    line("\\special{papersize=\\the\\dimexpr\\wd\\kreslitfigure+2in\\relax,"
         "\\the\\dimexpr\\ht\\kreslitfigure+\\dp\\kreslitfigure+2in\\relax}%");
    line("\\usebox{\\kreslitfigure}}%");
    line("\\end{document}");
    return text;
}
