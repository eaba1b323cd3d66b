/*
 * Works out from a compiler's path which TeX family it belongs to, maps pLaTeX to upLaTeX for the
 * export, and builds the argument lists for TeX and for Ghostscript's crop. Every name test looks
 * only at the part after the last '/'.
 */
#include "toolchain/tex_programs.h"

#include <algorithm>
#include <string_view>

namespace {

std::string_view baseName(std::string_view path) {
    const size_t slash = path.rfind('/');
    // For "/usr/bin/platex" this gives "platex"; a path without '/' is returned whole.
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Ghostscript reads "%d" in an output name as the page number; "%%" is a "%".
std::string escapedOutputFile(const std::string& path) {
    std::string escaped;
    for (char c : path) {
        escaped += c;
        // For "out%1.pdf" this gives "out%%1.pdf", which Ghostscript writes as that literal name.
        if (c == '%') escaped += '%';
    }
    return escaped;
}

} // namespace

bool isUpTex(const std::string& program) {
    const std::string_view name = baseName(program);
    return name.starts_with("uplatex") || name.starts_with("uptex") || name.starts_with("euptex");
}

bool isJapaneseTex(const std::string& program) {
    const std::string_view name = baseName(program);
    return isUpTex(program) || name.starts_with("platex") || name.starts_with("ptex") ||
           name.starts_with("eptex");
}

std::string exportCompiler(const std::string& texCompiler) {
    const std::string_view name = baseName(texCompiler);
    if (name != "platex" && name != "platex-dev") return texCompiler;
    const size_t folderLength = texCompiler.size() - name.size();
    // With "/opt/tex/bin/platex-dev", name has 10 characters and the folder part is the first 13,
    // which gives "/opt/tex/bin/uplatex-dev".
    return texCompiler.substr(0, folderLength) + "u" + std::string(name);
}

std::string documentClass(const std::string& compiler, int language) {
    // For example ("uplatex", 1) gives "ujarticle", ("platex", 1) gives "jarticle" and ("uplatex",
    // 0) gives "article".
    if (language != 1 || !isJapaneseTex(compiler)) return "article";
    return isUpTex(compiler) ? "ujarticle" : "jarticle";
}

std::vector<std::string> texArguments(const std::string& compiler, bool utf8,
                                      const std::string& workFolder, const std::string& file) {
    std::vector<std::string> arguments = {"-interaction=nonstopmode", "-halt-on-error"};
    // utf8 matters only here: a compiler outside pTeX and upTeX gets no -kanji option.
    if (isJapaneseTex(compiler)) arguments.push_back(utf8 ? "-kanji=utf8" : "-kanji=sjis");
    arguments.push_back("-output-directory=" + workFolder);
    arguments.push_back(file);
    return arguments;
}

std::vector<std::string> pdfCropArguments(const std::array<int, 4>& box, const std::string& input,
                                          const std::string& output) {
    // An empty figure has an empty box; Ghostscript needs a page of at least a point.
    const int width = std::max(1, box[2] - box[0]);
    // With box {10, 20, 110, 70} the page is 100 by 50 points, and the offset [-10 -20] moves the
    // box's lower left corner to the page's origin. -dFIXEDMEDIA keeps that size instead of the
    // input's, and the -c code runs before -f reads the input.
    const int height = std::max(1, box[3] - box[1]);
    return {"-q",
            "-dNOPAUSE",
            "-dBATCH",
            "-dSAFER",
            "-sDEVICE=pdfwrite",
            "-dDEVICEWIDTHPOINTS=" + std::to_string(width),
            "-dDEVICEHEIGHTPOINTS=" + std::to_string(height),
            "-dFIXEDMEDIA",
            "-sOutputFile=" + escapedOutputFile(output),
            "-c",
            "<</PageOffset [" + std::to_string(-box[0]) + " " + std::to_string(-box[1]) +
                "]>> setpagedevice",
            "-f",
            input};
}
