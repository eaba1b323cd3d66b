// The real TeX tool chain through kreslit-cli export: documents of every kind, colour
// mode, encoding and size become PDF and EPS files that hold every string's characters,
// with no TeX error, no dvipdfmx warning and nothing outside the EPS bounding box.
#include "document/text_encoding.h"
#include "toolchain/tex_export.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status = -1;
    std::string output; // stdout and stderr
};

std::string quoted(const std::string& word) {
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

ProgramRun run(const std::vector<std::string>& words) {
    std::string command;
    for (const std::string& word : words)
        command += quoted(word) + " ";
    command += "2>&1";
    ProgramRun result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe))
        result.output.append(buffer, n);
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// "% KIND W T P M F B FH BH", the point line and the text line of one shape.
std::string shape(const std::string& head, const std::string& points,
                  const std::string& text = "") {
    return "% " + head + "\n% " + points + "\n% " + text + "\n";
}

std::string document(const std::string& shapes) {
    return "%KreslitVersion4.32a\n" + shapes;
}

// Named colours and user colours on shapes, dashed and dotted lines, dark and light
// paint, boxed and rotated strings in named colours.
const std::string Colours =
    document(shape("BOX 2 1 0 0 Red Blue  ", "2 0 0 400 300") +
             shape("CIRCLE 1 2 1 0 Black Green  ", "4 500 500 700 500 700 500 700 500") +
             shape("ELLIPSE 2 0 2 0 Mint White 3DB38B ", "4 900 500 1200 700 1200 500 1200 500") +
             shape("POLYGON 2 0 0 0 Black Sky  0080FF", "3 0 600 100 600 50 680") +
             shape("STR 2 0 3 0 RoyalBlue Yellow  ", "4 200 1300 200 1400 5 0 1 0", "BoxedText") +
             // Rotated a quarter turn, once plain and once boxed in colour.
             shape("STR 2 0 3 0 Black White  ", "4 1400 300 1500 300 2 0 0 0", "TurnedText") +
             shape("STR 2 0 3 0 Red Yellow  ", "4 1600 300 1700 300 2 0 1 0", "TurnedBox"));

// "None" on a shape and on a string, user colours on strings, plain and boxed.
const std::string NoneAndUserColours =
    document(shape("CIRCLE 1 2 1 0 None Green  ", "4 500 500 700 500 700 500 700 500") +
             shape("STR 2 0 3 0 None White  ", "4 200 1100 200 1200 2 0 0 0", "NoneText") +
             shape("STR 2 0 3 0 Mint White 3DB38B ", "4 200 900 200 1000 2 0 0 0", "MintText") +
             shape("STR 2 0 3 0 Black Sky  0080FF", "4 200 1300 200 1400 2 0 1 0", "SkyBox") +
             shape("STR 2 0 3 0 Mint White 3DB38B ", "4 1400 300 1500 300 2 0 0 0", "TurnedMint"));

const std::string JapaneseUtf8Text = "日本語ｶﾀｶﾅ";
// "⋅" (U+22C5) is left out: Adobe-Japan1 has no glyph for it, so the Japanese font
// cannot set it and dvipdfmx warns.
const std::string ForeignText = "éΩü∮";

const std::string Japanese =
    document(shape("STR 2 0 3 0 Black White  ", "4 200 100 200 200 2 0 0 0", JapaneseUtf8Text) +
             shape("STR 2 0 3 0 Black White  ", "4 200 400 200 500 2 0 0 0", ForeignText) +
             shape("STR 2 0 3 0 Black White  ", "4 1400 300 1500 300 2 0 0 0", "縦書き"));

const std::string JapaneseShiftJis =
    document(shape("STR 2 0 3 0 Black White  ", "4 200 100 200 200 2 0 0 0", JapaneseUtf8Text) +
             shape("STR 2 0 3 0 Black White  ", "4 200 400 200 500 2 0 0 0", "∮Ω"));

// 13 inches tall: more than an A4 page, with text above the picture's box.
const std::string Tall =
    document(shape("BOX 2 0 3 0 Black White  ", "2 0 0 1000 13000") +
             shape("STR 2 0 3 0 Black White  ", "4 200 -300 200 -200 2 0 0 0", "AboveTheBox"));

struct Case {
    const char* name;
    std::string document;           // UTF-8; written in the encoding the settings choose
    std::string settings;           // INI lines beyond the start values
    std::vector<std::string> texts; // must come out of the PDF
    double minimumHeight = 0;       // points the EPS must at least span
};

class RealChain : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (const char* tool : {"uplatex", "dvipdfmx", "gs", "pdftotext"})
            if (run({"sh", "-c", std::string("command -v ") + tool}).status != 0)
                GTEST_SKIP() << tool << " is not installed (scripts/deps installs it)";
    }

    void SetUp() override {
        char pattern[] = "/tmp/kreslit-real-chain-XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        dir_ = pattern;
        setenv("XDG_CACHE_HOME", (dir_ / "cache").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir_); }

    void check(const Case& c) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "cache");
        const bool utf8 = c.settings.find("UTF8FLG=1") != std::string::npos;
        // A folder and a file name with characters TeX treats specially.
        const fs::path folder = dir_ / "my figures #1 ~_$&%";
        fs::create_directories(folder);
        const fs::path in = folder / "a figure #2.tex";
        writeFile(in, encodeDocumentText(c.document, utf8));
        const fs::path ini = dir_ / "kreslit.ini";
        writeFile(ini, "[TeXPreview]\nCOMPILEDELAY=600\n" + c.settings + "\n");

        for (const char* extension : {".pdf", ".eps"}) {
            SCOPED_TRACE(extension);
            const fs::path out = folder / (std::string("out put") + extension);
            const ProgramRun exported = run({KRESLIT_CLI, "export", in.string(), out.string(),
                                             "--ini", ini.string(), "--verbose"});
            ASSERT_EQ(exported.status, 0) << exported.output;
            ASSERT_TRUE(fs::is_regular_file(out));
            // dvipdfmx's part of the transcript: between its "$" line and the next one.
            const size_t dvipdfmx = exported.output.find("$ dvipdfmx\n");
            ASSERT_NE(dvipdfmx, std::string::npos) << exported.output;
            std::string converter = exported.output.substr(
                dvipdfmx, exported.output.find("\n$ ", dvipdfmx + 1) - dvipdfmx);
            for (char& ch : converter)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(converter.find("warning"), std::string::npos) << converter;
            EXPECT_EQ(exported.output.find("\n! "), std::string::npos) << exported.output;

            if (std::string(extension) == ".pdf") {
                const ProgramRun text = run({"pdftotext", out.string(), "-"});
                ASSERT_EQ(text.status, 0) << text.output;
                for (const std::string& expected : c.texts)
                    EXPECT_NE(text.output.find(expected), std::string::npos)
                        << expected << " is not in: " << text.output;
            } else {
                checkBoundingBox(out, c.minimumHeight);
            }
        }
        // Nothing stays in the cache after success.
        EXPECT_TRUE(fs::is_empty(dir_ / "cache" / "kreslit"));
    }

    // Ghostscript's own measure of what the EPS draws lies inside its bounding box.
    void checkBoundingBox(const fs::path& eps, double minimumHeight) {
        std::array<double, 4> declared{};
        const std::string text = readFile(eps);
        const size_t at = text.find("%%BoundingBox:");
        ASSERT_NE(at, std::string::npos);
        std::istringstream(text.substr(at + 14)) >> declared[0] >> declared[1] >> declared[2] >>
            declared[3];
        const ProgramRun drawn =
            run({"gs", "-q", "-dNOPAUSE", "-dBATCH", "-dSAFER", "-sDEVICE=bbox",
                 "-dDEVICEWIDTHPOINTS=4000", "-dDEVICEHEIGHTPOINTS=4000", eps.string()});
        ASSERT_EQ(drawn.status, 0) << drawn.output;
        const size_t box = drawn.output.find("%%BoundingBox:");
        ASSERT_NE(box, std::string::npos) << drawn.output;
        std::array<double, 4> marks{};
        std::istringstream(drawn.output.substr(box + 14)) >> marks[0] >> marks[1] >> marks[2] >>
            marks[3];
        if (marks[2] > marks[0]) { // an empty figure draws nothing
            EXPECT_GE(marks[0], declared[0] - 1) << drawn.output << text.substr(0, 300);
            EXPECT_GE(marks[1], declared[1] - 1) << drawn.output;
            EXPECT_LE(marks[2], declared[2] + 1) << drawn.output;
            EXPECT_LE(marks[3], declared[3] + 1) << drawn.output;
        }
        EXPECT_GE(declared[3] - declared[1], minimumHeight);
    }

    fs::path dir_;
};

TEST_F(RealChain, EveryDocumentBecomesPdfAndEps) {
    const std::string everyKind = readFile(KRESLIT_DATA "/reader_every_kind.tex");
    const Case cases[] = {
        {"every kind, start settings", everyKind, "", {"Hello", "world"}},
        {"colours, colour off", Colours, "", {"BoxedText", "TurnedText", "TurnedBox"}},
        {"colours, named",
         Colours,
         "[OutPut]\nCOLORFLG=1\nXCOLORFLG=0\n",
         {"BoxedText", "TurnedText", "TurnedBox"}},
        {"colours, xcolor",
         Colours,
         "[OutPut]\nCOLORFLG=1\nXCOLORFLG=1\n",
         {"BoxedText", "TurnedText", "TurnedBox"}},
        // The export's copy rotates with graphicx even when the settings ask for the rt
        // special, which dvipdfmx does not understand.
        {"colours, rt form asked for",
         Colours,
         "[OutPut]\nCOLORFLG=1\nXCOLORFLG=1\nUSEGRAPHICX=0\n",
         {"TurnedText", "TurnedBox"}},
        // The text font (OT1) sets an accented letter as a letter and an accent, which
        // pdftotext gives back decomposed. pdftotext drops a character whose em box
        // crosses the page's edge, as the last one of the rotated text does on a page cut
        // to the ink: a margin of two points keeps it.
        {"Japanese in UTF-8",
         Japanese,
         "[OutPut]\nUTF8FLG=1\n[TexEPS]\nBBMERGE=2\n",
         {JapaneseUtf8Text, "e\u0301", "Ω", "u\u0308", "∮", "縦書き"}},
        {"Japanese in Shift_JIS",
         JapaneseShiftJis,
         "[OutPut]\nUTF8FLG=0\n",
         {JapaneseUtf8Text, "∮Ω"}},
        {"Japanese, English interface",
         Japanese,
         "[General]\nLanguage=0\n[OutPut]\nUTF8FLG=1\n",
         {JapaneseUtf8Text, "Ω"}},
        {"None and user colours, colour off",
         NoneAndUserColours,
         "",
         {"NoneText", "MintText", "SkyBox", "TurnedMint"}},
        {"the empty figure", document(""), "", {}},
        {"taller than A4", Tall, "", {"AboveTheBox"}, 900},
    };
    for (const Case& c : cases)
        check(c);
}

// Needs the writer to write no colour command for "None" and to define every user colour
// where strings can see it (the writer's fixes of the TeX output); enable after they merge.
TEST_F(RealChain, DISABLED_NoneAndUserColoursOnStrings) {
    const std::string everyKind = readFile(KRESLIT_DATA "/reader_every_kind.tex");
    const Case cases[] = {
        {"every kind, colour", everyKind, "[OutPut]\nCOLORFLG=1\n", {"Hello", "world"}},
        {"None and user colours, named",
         NoneAndUserColours,
         "[OutPut]\nCOLORFLG=1\n",
         {"NoneText", "MintText", "SkyBox", "TurnedMint"}},
        {"None and user colours, xcolor",
         NoneAndUserColours,
         "[OutPut]\nCOLORFLG=1\nXCOLORFLG=1\n",
         {"NoneText", "MintText", "SkyBox", "TurnedMint"}},
        {"None and user colours, no definecolor",
         NoneAndUserColours,
         "[OutPut]\nCOLORFLG=1\n[Color]\nUSEDEFINECOLOR=0\n",
         {"NoneText", "MintText", "SkyBox", "TurnedMint"}},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_F(RealChain, ATexErrorEndsWithTheStepAndTheErrorAndNoOutput) {
    const fs::path in = dir_ / "bad.tex";
    writeFile(in, document(shape("STR 2 0 3 0 Black White  ", "4 200 100 200 200 2 0 0 0",
                                 "\\undefinedmacro")));
    const fs::path out = dir_ / "kept.pdf";
    writeFile(out, "old contents");
    const fs::path ini = dir_ / "english.ini";
    writeFile(ini, "[General]\nLanguage=0\n");
    const ProgramRun exported =
        run({KRESLIT_CLI, "export", in.string(), out.string(), "--ini", ini.string()});
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(
        exported.output.find("kreslit-cli export: Typesetting with TeX: Illegal end of uplatex."),
        std::string::npos)
        << exported.output;
    EXPECT_NE(exported.output.find("! Undefined control sequence. (line "), std::string::npos)
        << exported.output;
    EXPECT_EQ(std::count(exported.output.begin(), exported.output.end(), '\n'), 1)
        << exported.output;
    EXPECT_EQ(readFile(out), "old contents");
}

// The preview with the real compiler of the start settings (platex, Shift_JIS) and a
// viewer that notes the file it was given.
TEST_F(RealChain, ThePreviewTypesetsWithPlatexAndOpensTheViewer) {
    int argc = 1;
    char name[] = "real-chain";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const fs::path viewer = dir_ / "viewer";
    const std::string viewed = (dir_ / "viewed").string();
    writeFile(viewer, "#!/bin/sh\necho \"$1\" > '" + viewed + ".tmp'\nmv '" + viewed + ".tmp' '" +
                          viewed + "'\n");
    fs::permissions(viewer, fs::perms(0755));

    TexPreviewRunner runner; // its work folder lives as long as it does
    const auto preview = [&](const std::string& figure, bool useGraphicx) {
        Settings settings;
        settings.dviViewer = viewer.string();
        settings.compileDelay = 600;
        settings.useGraphicx = useGraphicx;
        std::pair<ToolOutcome, QString> result{ToolOutcome::Failed, "never finished"};
        QEventLoop loop;
        QObject::connect(&runner, &TexPreviewRunner::finished,
                         [&](ToolOutcome outcome, const QString& message) {
                             result = {outcome, message};
                             loop.quit();
                         });
        QTimer::singleShot(90000, &loop, &QEventLoop::quit);
        runner.start({settings, figure});
        loop.exec();
        return std::make_tuple(result.first, result.second.toStdString(),
                               runner.workFolder().toStdString());
    };
    // The writer's output of a box and a rotated Japanese string, both rotation forms.
    const std::string figure =
        "{\\unitlength 0.1in%\n"
        "\\begin{picture}(4.0000,3.0000)(0.0000,-3.0000)%\n"
        "\\special{pn 8}%\n\\special{pa 0 0}%\n\\special{pa 400 300}%\n"
        "\\special{fp}%\n"
        "\\put(1.0000,-1.0000){\\rotatebox{90.0000}{\\makebox(0,0)[lb]{日本語}}}%\n"
        "\\put(2.0000,-1.0000){\\special{rt 0 0 4.7124}{\\makebox(0,0)[lb]{%\n"
        "回転}}}%\n"
        "\\end{picture}}%\n";
    for (const bool useGraphicx : {true, false}) {
        fs::remove(dir_ / "viewed");
        std::string usable = figure;
        if (!useGraphicx) { // no \rotatebox without graphicx
            const size_t at = usable.find("\\rotatebox{90.0000}");
            usable.replace(at, std::string("\\rotatebox{90.0000}").size(), "");
        }
        const auto [outcome, message, folder] = preview(usable, useGraphicx);
        ASSERT_EQ(outcome, ToolOutcome::Succeeded) << message;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(dir_ / "viewed") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(readFile(dir_ / "viewed"), folder + "/_kresl01.dvi\n");
    }

    // A TeX error: the log stays and its first error is shown.
    const auto [outcome, message, folder] = preview("\\undefinedmacro\n", true);
    EXPECT_EQ(outcome, ToolOutcome::Failed);
    EXPECT_EQ(message,
              "Illegal end of compiler. No dvi file.\n! Undefined control sequence. (1行目)");
    EXPECT_TRUE(fs::exists(folder + "/_kresl01.log"));
}

} // namespace
