// The wrapper documents of the export and the preview, and the programs and arguments
// that typeset them.
#include "toolchain/tex_programs.h"
#include "toolchain/wrapper_document.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Splits on '\n' with getline, so a final newline adds no empty last element, while a "\r" would
// stay at the end of its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The lines before \pagestyle: the class and the packages.
std::vector<std::string> preamble(const std::string& text) {
    // The "\pagestyle{empty}" line itself is left out; a text without it comes back whole.
    std::vector<std::string> result;
    for (const std::string& line : lines(text)) {
        if (line == "\\pagestyle{empty}") break;
        result.push_back(line);
    }
    return result;
}

TEST(WrapperDocument, ClassAndPackagesFollowTheSettings) {
    const struct {
        const char* name;
        WrapperPurpose purpose;
        std::string compiler;
        int language;
        bool useGraphicx;
        bool useXcolor;
        std::string packages;
        std::vector<std::string> expected;
    } cases[] = {
        {"export, start settings",
         WrapperPurpose::Export,
         "uplatex",
         1,
         true,
         false,
         "color",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{ujarticle}",
          "\\usepackage[dvipdfmx]{graphicx}", "\\usepackage[dvipdfmx]{color}"}},
        {"preview, start settings",
         WrapperPurpose::Preview,
         "platex",
         1,
         true,
         false,
         "color",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{jarticle}",
          "\\usepackage[dvipdfmx]{graphicx}", "\\usepackage[dvipdfmx]{color}"}},
        {"English interface",
         WrapperPurpose::Preview,
         "platex",
         0,
         true,
         false,
         "color",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{article}",
          "\\usepackage[dvipdfmx]{graphicx}", "\\usepackage[dvipdfmx]{color}"}},
        {"a TeX without Japanese",
         WrapperPurpose::Preview,
         "/opt/bin/latex",
         1,
         true,
         false,
         "",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{article}",
          "\\usepackage[dvipdfmx]{graphicx}", "\\usepackage[dvipdfmx]{color}"}},
        // xcolor knows the dvips names only with dvipsnames; the user's list loses what the
        // wrapper loads itself, keeps the case of the rest and drops empty entries.
        {"xcolor",
         WrapperPurpose::Export,
         "uplatex",
         1,
         true,
         true,
         " color, amsmath,,XColor ,bm ",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{ujarticle}",
          "\\usepackage[dvipdfmx]{graphicx}", "\\usepackage[dvipdfmx,dvipsnames]{xcolor}",
          "\\usepackage{amsmath,bm}"}},
        {"xcolor with color alone",
         WrapperPurpose::Preview,
         "platex",
         1,
         true,
         true,
         "color",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{jarticle}",
          "\\usepackage[dvipdfmx]{graphicx}", "\\usepackage[dvipdfmx,dvipsnames]{xcolor}"}},
        // Without USEGRAPHICX the preview draws rotated text with the rt special; the export
        // rotates with graphicx anyway, since dvipdfmx ignores that special.
        {"preview without graphicx",
         WrapperPurpose::Preview,
         "platex",
         1,
         false,
         false,
         "graphicx,color",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{jarticle}",
          "\\usepackage[dvipdfmx]{color}", "\\usepackage{graphicx}"}},
        {"export without graphicx",
         WrapperPurpose::Export,
         "uplatex",
         1,
         false,
         false,
         "graphicx,color",
         {"%KreslitVersion4.32a", "\\documentclass[a4paper,10pt]{ujarticle}",
          "\\usepackage[dvipdfmx]{graphicx}", "\\usepackage[dvipdfmx]{color}"}},
    };
    // Each case starts from a default Settings and changes only these four fields, so paper and
    // font size stay at their start values, a4paper and 10pt.
    for (const auto& c : cases) {
        Settings settings;
        settings.language = c.language;
        settings.useGraphicx = c.useGraphicx;
        settings.useXcolor = c.useXcolor;
        settings.packages = c.packages;
        // The file name is passed without a folder and ends up in \input as given.
        EXPECT_EQ(preamble(wrapperDocument(settings, c.purpose, c.compiler, "_kresl000.tex")),
                  c.expected)
            << c.name;
    }
}

// The picture is set into a save box first, so its width, height and depth are known before the
// page size is written. The papersize special then adds 2in to the width and 2in to the height
// plus depth.
TEST(WrapperDocument, ThePageTakesThePictureWithAMarginAndInputsThePlainName) {
    Settings settings;
    settings.paperType = "b5paper";
    settings.fontSize = "12pt";
    const std::string text =
        wrapperDocument(settings, WrapperPurpose::Export, "uplatex", "_kresl000.tex");
    // all[1] is the class line, because the version comment comes first. The body check takes the
    // last eight lines and relies on the text having at least that many.
    const auto all = lines(text);
    EXPECT_EQ(all[1], "\\documentclass[b5paper,12pt]{ujarticle}");
    const std::vector<std::string> body(all.end() - 8, all.end());
    EXPECT_EQ(body, (std::vector<std::string>{
                        "\\pagestyle{empty}",
                        "\\newsavebox{\\kreslitfigure}",
                        "\\begin{document}%",
                        "\\sbox{\\kreslitfigure}{\\input{_kresl000.tex}}%",
                        "\\shipout\\hbox{%",
                        "\\special{papersize=\\the\\dimexpr\\wd\\kreslitfigure+2in\\relax,"
                        "\\the\\dimexpr\\ht\\kreslitfigure+\\dp\\kreslitfigure+2in\\relax}%",
                        "\\usebox{\\kreslitfigure}}%",
                        "\\end{document}",
                    }));
}

// Only the file name of the compiler path matters: a name starting with "platex" gets "up" in
// front, so "platex-dev" becomes "uplatex-dev". A "platex" folder higher in the path is left
// alone, as are names that already start with "uplatex" and names that do not start with "platex".
TEST(TexPrograms, TheExportTypesetsWithUpLatexAndTeXNeverWaitsForInput) {
    EXPECT_EQ(exportCompiler("platex"), "uplatex");
    EXPECT_EQ(exportCompiler("/usr/bin/platex"), "/usr/bin/uplatex");
    EXPECT_EQ(exportCompiler("platex-dev"), "uplatex-dev");
    EXPECT_EQ(exportCompiler("uplatex"), "uplatex");
    EXPECT_EQ(exportCompiler("latex"), "latex");
    EXPECT_EQ(exportCompiler("/opt/platex/bin/mytex"), "/opt/platex/bin/mytex");

    // The bool chooses -kanji=utf8 (true) or -kanji=sjis (false), and only for platex and uplatex;
    // latex gets no kanji option. The folder's blank stays inside its single element.
    EXPECT_EQ(texArguments("platex", false, "/w d", "_kresl01.tex"),
              (std::vector<std::string>{"-interaction=nonstopmode", "-halt-on-error", "-kanji=sjis",
                                        "-output-directory=/w d", "_kresl01.tex"}));
    EXPECT_EQ(texArguments("/usr/bin/uplatex", true, "/w", "f.tex"),
              (std::vector<std::string>{"-interaction=nonstopmode", "-halt-on-error", "-kanji=utf8",
                                        "-output-directory=/w", "f.tex"}));
    EXPECT_EQ(texArguments("latex", false, "/w", "f.tex"),
              (std::vector<std::string>{"-interaction=nonstopmode", "-halt-on-error",
                                        "-output-directory=/w", "f.tex"}));
}

// From the box {71, 84, 317, 159}, the width is 317 - 71 = 246 and the height is 159 - 84 = 75.
// The page is shifted by the negative of the lower left corner, and the '%' in the output path is
// doubled, since Ghostscript reads '%' in OutputFile as a format sign.
TEST(TexPrograms, TheCropOfThePdfPage) {
    EXPECT_EQ(
        pdfCropArguments({71, 84, 317, 159}, "/w/in.pdf", "/w/100%/out.pdf"),
        (std::vector<std::string>{"-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=pdfwrite",
                                  "-dDEVICEWIDTHPOINTS=246", "-dDEVICEHEIGHTPOINTS=75",
                                  "-dFIXEDMEDIA", "-sOutputFile=/w/100%%/out.pdf", "-c",
                                  "<</PageOffset [-71 -84]>> setpagedevice", "-f", "/w/in.pdf"}));
    // An empty figure's box still makes a page.
    const auto empty = pdfCropArguments({0, 0, 0, 0}, "i", "o");
    // A zero box still gives a page of one point by one point, taken from elements 5 and 6 of the
    // list.
    EXPECT_EQ(empty[5], "-dDEVICEWIDTHPOINTS=1");
    EXPECT_EQ(empty[6], "-dDEVICEHEIGHTPOINTS=1");
}

} // namespace
