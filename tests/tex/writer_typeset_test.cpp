// The writer's documents typeset by the real TeX tool chain: a table of figures (every
// kind, every line type and paint, named, "None" and user colours on shapes and strings,
// strings in every rotated and boxed form, Japanese text) under the settings that change
// the TeX lines must pass (u)pLaTeX without an error and dvipdfmx without a warning, and
// every string must come out of the PDF again.
#include "document/reader.h"
#include "document/text_encoding.h"
#include "document/write_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Text without blanks and line breaks, with the accented letters the figures use composed:
// LaTeX sets "é" as an accent over "e", which pdftotext gives back as two characters.
std::string comparable(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t' && c != '\f') out += c;
    const std::pair<const char*, const char*> composed[] = {{"e\xCC\x81", "é"}, {"u\xCC\x88", "ü"}};
    for (const auto& [decomposed, letter] : composed)
        for (size_t at; (at = out.find(decomposed)) != std::string::npos;)
            out.replace(at, std::string(decomposed).size(), letter);
    return out;
}

// A figure as the comment lines that carry its shape records; the reader builds the
// figure, and with it the user colours the records name.
class FigureText {
  public:
    // fore and back may carry a user colour's digits: "Sky 00FFFF".
    void add(const std::string& kind, int width, int type, int paint, const std::string& fore,
             const std::string& back, const std::vector<int>& points, const std::string& text = "",
             int member = 0) {
        auto name = [](const std::string& colour) { return colour.substr(0, colour.find(' ')); };
        auto digits = [](const std::string& colour) {
            const size_t blank = colour.find(' ');
            return blank == std::string::npos ? std::string() : colour.substr(blank + 1);
        };
        text_ += "% " + kind + " " + std::to_string(width) + " " + std::to_string(type) + " " +
                 std::to_string(paint) + " " + std::to_string(member) + " " + name(fore) + " " +
                 name(back) + " " + digits(fore) + " " + digits(back) + "\n% " +
                 std::to_string(points.size() / 2);
        for (int v : points)
            text_ += " " + std::to_string(v);
        text_ += "\n% " + text + "\n";
        if (kind == "STR") strings_.push_back(text);
    }
    const std::string& text() const { return text_; }
    const std::vector<std::string>& strings() const { return strings_; }

  private:
    std::string text_ = "%KreslitVersion4.32a\n";
    std::vector<std::string> strings_;
};

const char* const Sky = "Sky 00FFFF"; // user colours
const char* const Dusk = "Dusk 402060";

struct ColourPair {
    const char* fore;
    const char* back;
};
// dvipsnames names that exist in no other case (xcolor knows "red" too, as another colour).
// GreenYellow and Goldenrod exist only as dvipsnames names (xcolor knows "red" too, as
// another colour), so a name changed on the way shows as an undefined colour.
const ColourPair ColourPairs[] = {
    {"Black", "White"}, {"GreenYellow", "Goldenrod"}, {"None", "None"},
    {Sky, Dusk},        {"None", "RoyalBlue"},        {Dusk, "None"},
};

FigureText lineTypes() {
    FigureText f;
    for (int type = PenType::Solid; type <= PenType::Invisible; ++type)
        for (int width = PenWidth::VeryThick; width <= PenWidth::VeryThin; ++width) {
            const int y = (type * 4 + width) * 300, x = 0;
            auto at = [&](std::vector<int> p) {
                for (size_t i = 0; i < p.size(); i += 2) {
                    p[i] += x;
                    p[i + 1] += y;
                }
                return p;
            };
            f.add("LINE", width, type, 3, "Black", "White", at({0, 0, 400, 200}));
            f.add("VECTOR", width, type, 3, "Black", "White", at({500, 0, 800, 200}));
            f.add("BOX", width, type, 3, "Black", "White", at({900, 0, 1200, 200}));
            f.add("CIRCLE", width, type, 3, "Black", "White",
                  at({1400, 100, 1500, 100, 1500, 100, 1500, 100}));
            f.add("CIRCLE", width, type, 3, "Black", "White", // an arc
                  at({1700, 100, 1800, 100, 1800, 100, 1700, 0}));
            f.add("ELLIPSE", width, type, 3, "Black", "White",
                  at({2100, 100, 2300, 200, 2300, 100, 2300, 100}));
            f.add("POLYGON", width, type, 3, "Black", "White",
                  at({2500, 0, 2700, 0, 2600, 200, 2500, 0}));
            f.add("POLYLINE", width, type, 3, "Black", "White",
                  at({2800, 0, 3000, 0, 3000, 200, 2900, 100}));
            f.add("SPLINE", width, type, 3, "Black", "White",
                  at({3100, 0, 3200, 200, 3300, 0, 3400, 200}));
            f.add("SPLINE", width, type, 3, "Black", "White",
                  at({3500, 0, 3700, 0, 3600, 200, 3500, 0}));
            f.add("POLYN", width, type, 3, "Black", "White",
                  at({3800, 100, 3900, 100, 0, 0, 5, 0}));
            f.add("DOT", width, type, 3, "Black", "White", at({4000, 0, 4100, 100, 4200, 200}));
            // A pack of two lines that meet: the dashes run on from one into the next.
            f.add("LINE", width, type, 3, "Black", "White", at({4300, 0, 4500, 100}));
            f.add("LINE", width, type, 3, "Red", "White", at({4500, 100, 4700, 0}), "", 1);
        }
    return f;
}

FigureText paintsAndColours() {
    FigureText f;
    int y = 0;
    for (const ColourPair& c : ColourPairs)
        for (int paint = Paint::Dark; paint <= Paint::None; ++paint, y += 300) {
            f.add("BOX", 2, 0, paint, c.fore, c.back, {0, y, 300, y + 200});
            f.add("CIRCLE", 2, 0, paint, c.fore, c.back,
                  {500, y + 100, 600, y + 100, 600, y + 100, 600, y + 100});
            f.add("ELLIPSE", 2, 1, paint, c.fore, c.back,
                  {800, y + 100, 1000, y + 200, 1000, y + 100, 1000, y + 100});
            f.add("POLYGON", 2, 2, paint, c.fore, c.back,
                  {1100, y, 1300, y, 1200, y + 200, 1100, y});
            f.add("SPLINE", 2, 0, paint, c.fore, c.back,
                  {1400, y, 1600, y, 1500, y + 200, 1400, y});
            f.add("POLYN", 2, 0, paint, c.fore, c.back, {1800, y + 100, 1900, y + 100, 0, 0, 6, 0});
            f.add("LINE", 2, 3, paint, c.fore, c.back, {2000, y, 2300, y + 200});
            f.add("DOT", 2, 0, paint, c.fore, c.back, {2400, y, 2500, y + 100});
            f.add("FUNC", 2, 0, 3, c.fore, c.back,
                  {2600, y, 3200, y + 200, 2900, y + 100, 3000, y + 100, 2900, y, 2600, y, 3200,
                   y + 200, 0, 2, 0, 0},
                  "sin(x)");
        }
    return f;
}

// Every alignment, upright and turned, boxed or not, in every colour pair.
FigureText strings(const std::string& text) {
    FigureText f;
    const int ups[][2] = {{0, -100}, {-100, 0}, {100, 0}, {-100, -100}};
    int y = 200, align = 1;
    for (const ColourPair& c : ColourPairs)
        for (const auto& up : ups)
            for (int boxed : {0, 1}) {
                f.add("STR", 2, 0, 3, c.fore, c.back,
                      {1000 + up[0], y + up[1], 1000, y, align, 0, boxed, 0}, text);
                align = align % 5 + 1;
                y += 150;
            }
    return f;
}

struct FigureCase {
    std::string name;
    std::string documentText;
    std::vector<std::string> strings;
    bool beyondShiftJis = false; // only UTF-8 holds it, only upLaTeX sets it
};

FigureCase fromText(const std::string& name, const FigureText& figure, bool beyond = false) {
    return {name, figure.text(), figure.strings(), beyond};
}

std::vector<FigureCase> figureTable() {
    return {
        {"every-kind",
         decodeDocumentBytes(readFile(fs::path(KRESLIT_TEST_DATA) / "reader_every_kind.tex"),
                             false),
         {"Hello world"}},
        fromText("line-types", lineTypes()),
        fromText("paints-and-colours", paintsAndColours()),
        fromText("strings", strings("図形 Kreslit")),
        fromText("beyond-jis", strings("ｶﾀｶﾅ é∮ü·"), true),
        fromText("empty", FigureText{}),
    };
}

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

enum class Target {
    ShiftJisDocument, // platex -kanji=sjis reads the user's document
    Utf8Document,     // platex -kanji=utf8
    TypesettingCopy,  // uplatex reads the export's copy
};

struct Combination {
    bool colour, xcolor, graphicx, defineColor;
};

class WriterTypeset : public ::testing::Test {
  protected:
    fs::path work;

    void SetUp() override {
        for (const char* tool : {"platex", "uplatex", "dvipdfmx", "pdftotext"})
            ASSERT_EQ(std::system(("command -v " + std::string(tool) + " >/dev/null").c_str()), 0)
                << tool << " is not installed (scripts/deps installs it)";
        char name[] = "/tmp/kreslit-typeset-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        work = name;
    }
    void TearDown() override { fs::remove_all(work); }

    // Runs a command in the work folder; its output goes to NAME.out.
    int run(const std::string& command, const std::string& name) {
        return std::system(("cd '" + work.string() + "' && timeout 120 " + command + " >" + name +
                            ".out 2>&1 </dev/null")
                               .c_str());
    }

    // The first TeX error of the log with the figure being read when it happened.
    std::string firstError(const std::string& log) {
        std::istringstream in(log);
        std::string line, figure = "(none)", error;
        while (std::getline(in, line)) {
            if (line.rfind("FIGURE ", 0) == 0) figure = line.substr(7);
            if (line.rfind("!", 0) == 0) {
                error = line;
                for (int i = 0; i < 4 && std::getline(in, line); ++i)
                    error += "\n" + line;
                return "in figure " + figure + ": " + error;
            }
        }
        return {};
    }

    void typesetAll(Target target, const Combination& c) {
        SCOPED_TRACE(::testing::Message()
                     << "colour " << c.colour << " xcolor " << c.xcolor << " graphicx "
                     << c.graphicx << " definecolor " << c.defineColor);
        Settings settings;
        settings.colorOutput = c.colour;
        settings.useXcolor = c.xcolor;
        settings.useGraphicx = c.graphicx;
        settings.useDefineColor = c.defineColor;
        settings.utf8 = target == Target::Utf8Document;
        const bool copy = target == Target::TypesettingCopy;

        std::string body;
        std::vector<std::string> strings;
        for (const FigureCase& fc : figureTable()) {
            if (fc.beyondShiftJis && !copy) continue;
            Figure figure;
            TexColorTable colors;
            ColorProblems problems;
            const ReadOutcome read =
                readDocumentText(fc.documentText, figure, colors, problems, {});
            ASSERT_TRUE(read.complete) << fc.name << ": " << read.reason;
            WriterContext context = documentWriterContext(settings, colors);
            context.typesettingCopy = copy;
            const std::string file = fc.name + ".tex";
            ASSERT_NO_THROW(writeDocument((work / file).string(), figure, context)) << fc.name;
            body += "\\typeout{^^JFIGURE " + fc.name + "}\\input{" + file + "}\\par\\newpage\n";
            strings.insert(strings.end(), fc.strings.begin(), fc.strings.end());
        }

        const std::string colourPackage = c.xcolor ? "\\usepackage[dvipdfmx,dvipsnames]{xcolor}\n"
                                                   : "\\usepackage[dvipdfmx]{color}\n";
        writeFile(work / "wrap.tex", std::string("\\documentclass{") +
                                         (copy ? "ujarticle" : "jarticle") + "}\n" +
                                         "\\usepackage[dvipdfmx]{graphicx}\n" + colourPackage +
                                         "\\begin{document}\n" + body + "\\end{document}\n");
        const std::string tex = copy                             ? "uplatex"
                                : target == Target::Utf8Document ? "platex -kanji=utf8"
                                                                 : "platex -kanji=sjis";
        const int texStatus = run(tex + " -interaction=nonstopmode -halt-on-error wrap.tex", "tex");
        const std::string log = readFile(work / "wrap.log");
        const std::string error = firstError(log);
        ASSERT_TRUE(texStatus == 0 && error.empty()) << tex << " failed " << error << "\n"
                                                     << readFile(work / "tex.out").substr(0, 2000);

        ASSERT_EQ(run("dvipdfmx -f ptex-haranoaji.map wrap.dvi", "dvipdfmx"), 0)
            << readFile(work / "dvipdfmx.out");
        const std::string driver = readFile(work / "dvipdfmx.out");
        // The rotation special is for drivers that know it; dvipdfmx is not one, so only the
        // user's document written for such a driver may make it complain.
        if (settings.useGraphicx || copy) {
            EXPECT_EQ(driver.find("arning"), std::string::npos) << driver;
        }

        ASSERT_EQ(run("pdftotext -raw -enc UTF-8 wrap.pdf wrap.txt", "pdftotext"), 0);
        const std::string pdfText = comparable(readFile(work / "wrap.txt"));
        std::vector<std::string> distinct = strings;
        std::sort(distinct.begin(), distinct.end());
        distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
        for (const std::string& text : distinct)
            EXPECT_GE(occurrences(pdfText, comparable(text)),
                      size_t(std::count(strings.begin(), strings.end(), text)))
                << "\"" << text << "\" is missing from the PDF:\n"
                << readFile(work / "wrap.txt").substr(0, 3000);
    }

    void typesetEveryCombination(Target target) {
        for (bool colour : {false, true})
            for (bool xcolor : {false, true})
                for (bool graphicx : {true, false}) {
                    // The user's own document defines its user colours only when asked to;
                    // the export's copy defines them whatever the setting says.
                    const bool define = target != Target::TypesettingCopy || graphicx;
                    typesetAll(target, {colour, xcolor, graphicx, define});
                    if (HasFatalFailure()) return;
                }
    }
};

TEST_F(WriterTypeset, ShiftJisDocumentsTypesetWithPlatex) {
    typesetEveryCombination(Target::ShiftJisDocument);
}

TEST_F(WriterTypeset, Utf8DocumentsTypesetWithPlatex) {
    typesetEveryCombination(Target::Utf8Document);
}

TEST_F(WriterTypeset, TheExportCopyTypesetsEveryCharacterWithUplatex) {
    typesetEveryCombination(Target::TypesettingCopy);
}

TEST_F(WriterTypeset, TheRotationSpecialsFormStartsWhereTheUprightFormStarts) {
    // dvipdfmx ignores the rotation special and sets the text upright at its anchor: there
    // a line end left inside the box would show as a space before the text.
    FigureText text;
    text.add("STR", 2, 0, 3, "Black", "White", {1000, 900, 1000, 1000, 2, 0, 0, 0}, "Upright");
    text.add("STR", 2, 0, 3, "Black", "White", {900, 2000, 1000, 2000, 2, 0, 0, 0}, "Turned");
    for (bool colour : {false, true}) {
        Settings settings;
        settings.useGraphicx = false;
        settings.colorOutput = colour;
        Figure figure;
        TexColorTable colors;
        ColorProblems problems;
        ASSERT_TRUE(readDocumentText(text.text(), figure, colors, problems, {}).complete);
        writeDocument((work / "figure.tex").string(), figure,
                      documentWriterContext(settings, colors));
        writeFile(work / "wrap.tex", "\\documentclass{jarticle}\n\\usepackage[dvipdfmx]{color}\n"
                                     "\\begin{document}\n\\input{figure.tex}\n\\end{document}\n");
        ASSERT_EQ(run("platex -kanji=sjis -interaction=nonstopmode -halt-on-error wrap.tex", "tex"),
                  0)
            << firstError(readFile(work / "wrap.log"));
        ASSERT_EQ(run("dvipdfmx wrap.dvi", "dvipdfmx"), 0);
        ASSERT_EQ(run("pdftotext -bbox wrap.pdf wrap.html", "pdftotext"), 0);
        const std::string boxes = readFile(work / "wrap.html");
        auto left = [&](const std::string& word) {
            const std::regex pattern("<word xMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
            std::smatch m;
            return std::regex_search(boxes, m, pattern) ? std::stod(m[1]) : -1.0;
        };
        ASSERT_GT(left("Upright"), 0) << boxes;
        EXPECT_NEAR(left("Turned"), left("Upright"), 0.5) << "colour " << colour;
    }
}

} // namespace
