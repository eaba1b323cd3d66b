// Tests of "kreslit-cli convert": the editor's saving of a read document, exit
// status, and that a broken document never leaves an output file behind.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using namespace cli_test;
namespace fs = std::filesystem;

namespace {

// The one-line document with the start settings (CR LF, code page 932).
const char* const OneLine = "%KreslitVersion4.32a\r\n"
                            "{\\unitlength 0.1in%\r\n"
                            "\\begin{picture}(4.0000,0.0000)(2.0000,-4.0000)%\r\n"
                            "% LINE 2 0 3 0 Black White  \r\n"
                            "% 2 200 400 600 400\r\n"
                            "% \r\n"
                            "\\special{pn 8}%\r\n"
                            "\\special{pa 200 400}%\r\n"
                            "\\special{pa 600 400}%\r\n"
                            "\\special{fp}%\r\n"
                            "\\end{picture}}%\r\n";

// Each test gets a folder of its own under the temporary directory, named with the process id and
// removed with its contents afterwards.
class CliConvert : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("kreslit-cli-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    std::string path(const char* name) const { return (dir / name).string(); }
    // Binary mode keeps CR LF and every other byte exactly as given, and get reads a whole file
    // back the same way.
    void put(const char* name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string get(const char* name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

} // namespace

// Read and written again with the start settings, the document must come out identical, CR LF line
// ends included.
TEST_F(CliConvert, ReproducesADocumentByteForByte) {
    put("in.tex", OneLine);
    const CliRun run = runCli({"convert", path("in.tex"), path("out.tex"), "--defaults"}, true);
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(get("out.tex"), OneLine);
}

TEST_F(CliConvert, OldDocumentsScaleByTheSettingsMagnification) {
    // No header line: points are screen pixels, times unitsPerPixel (10 at x1, 1 at x10).
    put("old.tex", "% LINE 2 0 3 0\r\n% 2 20 40 60 40\r\n% \r\n");
    put("x10.ini", "[General]\nMagnification=10\n");
    // Worked: at x1 each pixel is 10 units, so (20, 40) and (60, 40) become 200 400 600 400. The
    // x10 settings give one unit per pixel, so the numbers stay as read.
    ASSERT_EQ(runCli({"convert", path("old.tex"), path("a.tex"), "--defaults"}).status, 0);
    EXPECT_NE(get("a.tex").find("% 2 200 400 600 400\r\n"), std::string::npos);
    ASSERT_EQ(runCli({"convert", path("old.tex"), path("b.tex"), "--ini", path("x10.ini")}).status,
              0);
    EXPECT_NE(get("b.tex").find("% 2 20 40 60 40\r\n"), std::string::npos);
}

TEST_F(CliConvert, StringsAreMeasuredWithTheCanvasFontWhenTheFigureHasThem) {
    // A string of an older writer has one point; its anchor sits a text height (10 units a
    // pixel at x1) below it. The GUI that measures it starts only for such figures.
    put("old.tex",
        "% STR 2 0 3 0\r\n% 1 20 40\r\n% Label\r\n% LINE 2 0 3 0\r\n% 2 20 40 60 40\r\n% \r\n");
    put("lines.tex", OneLine);
    ASSERT_EQ(runCli({"convert", path("old.tex"), path("a.tex"), "--defaults"}).status, 0);
    int x0, y0, x1, y1;
    const std::string a = get("a.tex");
    // The "% 4 " line holds the converted string's two points. The first must be the read point
    // scaled by 10, and the second straight below it.
    const size_t at = a.find("% 4 ");
    ASSERT_NE(at, std::string::npos) << a;
    // "%%" in the format matches the literal percent sign that opens the line.
    ASSERT_EQ(std::sscanf(a.c_str() + at, "%% 4 %d %d %d %d", &x0, &y0, &x1, &y1), 4);
    EXPECT_EQ(x0, 200);
    EXPECT_EQ(y0, 400);
    EXPECT_EQ(x1, 200);
    EXPECT_GT(y1, 400 + 50) << "the canvas font is more than five pixels high";
    // The gap is a whole number of pixels, each 10 units.
    EXPECT_EQ((y1 - 400) % 10, 0);
    // Without strings, the same document as ever.
    ASSERT_EQ(runCli({"convert", path("lines.tex"), path("b.tex"), "--defaults"}).status, 0);
    // A figure without strings must be reproduced exactly, as in the first test.
    EXPECT_EQ(get("b.tex"), OneLine);
}

TEST_F(CliConvert, ABrokenDocumentNamesFileAndLineAndWritesNothing) {
    put("bad.tex",
        std::string(OneLine) + "% LINE 2 0 3 0 Black White  \r\n% 2 1 --2 3 4\r\n% \r\n");
    put("kept.tex", "old contents");
    const CliRun run = runCli({"convert", path("bad.tex"), path("kept.tex"), "--defaults"}, true);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("bad.tex:13: malformed number"), std::string::npos) << run.out;
    // The existing output keeps its old contents when reading fails.
    EXPECT_EQ(get("kept.tex"), "old contents");

    const CliRun missing =
        runCli({"convert", path("none.tex"), path("new.tex"), "--defaults"}, true);
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("none.tex"), std::string::npos);
    // A missing input leaves no new output file either.
    EXPECT_FALSE(fs::exists(dir / "new.tex"));
}

TEST_F(CliConvert, WritesThroughLinksAndRefusesSpecialAndReadOnlyFiles) {
    put("in.tex", OneLine);
    put("real.tex", "old");
    // The link is relative to its own folder. Writing through it must change real.tex and leave
    // link.tex a link.
    fs::create_symlink("real.tex", dir / "link.tex");
    const CliRun linked = runCli({"convert", path("in.tex"), path("link.tex"), "--defaults"}, true);
    ASSERT_EQ(linked.status, 0) << linked.out;
    EXPECT_TRUE(fs::is_symlink(dir / "link.tex"));
    EXPECT_EQ(get("real.tex"), OneLine);

    ASSERT_EQ(::mkfifo(path("pipe.tex").c_str(), 0644), 0);
    put("locked.tex", "old");
    // Mode 0444 makes the file read-only for everyone, its owner included.
    fs::permissions(dir / "locked.tex", fs::perms(0444));
    const struct {
        const char* in;
        const char* out;
        const char* message;
    } cases[] = {
        {"pipe.tex", "out.tex", "pipe.tex: not a regular file"}, // reading it would wait
        {"in.tex", "pipe.tex", "pipe.tex: not a regular file"},
        {"in.tex", "locked.tex", "locked.tex: the file is read-only"},
    };
    for (const auto& c : cases) {
        // The third argument is put before the command: a 20-second timeout, so that a run blocked
        // on the pipe still ends.
        const CliRun run =
            runCli({"convert", path(c.in), path(c.out), "--defaults"}, true, "timeout 20");
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    }
    // After the refusals the pipe is still a pipe, the read-only file is unchanged, and the pipe
    // input produced no output.
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.tex"));
    EXPECT_EQ(get("locked.tex"), "old");
    EXPECT_FALSE(fs::exists(dir / "out.tex"));
}

TEST_F(CliConvert, ColourProblemsAreListedButTheDocumentIsWritten) {
    // "Mint" with two values: the second is a clash. A predefined foreground with a
    // user background keeps its empty hex field.
    put("c.tex", "%KreslitVersion4.32a\r\n"
                 "% BOX 2 0 0 0 Black Mint  3DB38B\r\n% 2 0 0 100 100\r\n% \r\n"
                 "% BOX 2 0 0 0 Mint White 112233 \r\n% 2 0 0 100 100\r\n% \r\n");
    const CliRun run = runCli({"convert", path("c.tex"), path("c-out.tex"), "--defaults"}, true);
    // Colour problems do not fail the run: status 0, and the document is still written.
    EXPECT_EQ(run.status, 0);
    // The report names the clashing colour with its second value, and the predefined Black
    // foreground is not reported.
    EXPECT_NE(run.out.find("Mint       112233"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Black"), std::string::npos) << run.out;
    // The first box's header line is written exactly as read.
    EXPECT_NE(get("c-out.tex").find("% BOX 2 0 0 0 Black Mint  3DB38B\r\n"), std::string::npos);
}

TEST_F(CliConvert, OptionsMayComeAnywhereAndDoubleDashEndsThem) {
    // path() gives a full path, which begins with a slash and so is never taken for an option. The
    // bare "--in.tex" in the third run is taken for one.
    put("--in.tex", OneLine);
    put("x.ini", "[OutPut]\nCRLFFLG=0\n");
    ASSERT_EQ(runCli({"convert", "--defaults", "--", path("--in.tex"), path("a.tex")}).status, 0);
    EXPECT_EQ(get("a.tex"), OneLine);
    // The "--ini=FILE" form. With CRLFFLG=0 the lines end in a bare LF, so b.tex holds no CR.
    ASSERT_EQ(runCli({"convert", path("--in.tex"), "--ini=" + path("x.ini"), path("b.tex")}).status,
              0);
    EXPECT_EQ(get("b.tex").find('\r'), std::string::npos);
    // Without "--" a word that begins with "--" is an option.
    EXPECT_EQ(runCli({"convert", "--in.tex", path("c.tex"), "--defaults"}).status, 2);
    // --defaults takes no value, so "--defaults=1" is a usage error.
    EXPECT_EQ(runCli({"convert", "--defaults=1", path("--in.tex"), path("c.tex")}).status, 2);
    // Neither refused run created c.tex.
    EXPECT_FALSE(fs::exists(dir / "c.tex"));
}

TEST_F(CliConvert, FilesThatHoldNoFigureAreRefused) {
    // The first input has a picture and a comment but no header line of this program. The second
    // is built with an explicit length of 18 because its NUL bytes would otherwise end the string.
    // The third is empty.
    const std::pair<const char*, std::string> inputs[] = {
        {"paper.tex", "\\documentclass{article}\n% Kreslit figure\n\\begin{document}\n"
                      "\\begin{picture}(1,1)\\put(0,0){x}\\end{picture}\n\\end{document}\n"},
        {"image.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xD8", 18)},
        {"empty.tex", ""},
    };
    for (const auto& [name, bytes] : inputs) {
        SCOPED_TRACE(name);
        put(name, bytes);
        const CliRun run = runCli({"convert", path(name), path("out.tex"), "--defaults"}, true);
        EXPECT_EQ(run.status, 1);
        // Each refusal is exactly this one line naming the input, with status 1 and no output
        // file.
        EXPECT_EQ(run.out,
                  "kreslit-cli convert: " + path(name) + " holds no figure of this program\n");
        EXPECT_FALSE(fs::exists(dir / "out.tex"));
    }
    // The empty figure the writer writes is a figure.
    put("none.tex", "%KreslitVersion4.32a\r\n{\\unitlength 0.1in%\r\n"
                    "\\begin{picture}(0.0000,0.0000)(0.0000,0.0000)%\r\n\\end{picture}}%\r\n");
    // The empty figure converts to a byte-for-byte copy of itself.
    EXPECT_EQ(runCli({"convert", path("none.tex"), path("out.tex"), "--defaults"}).status, 0);
    EXPECT_EQ(get("out.tex"), get("none.tex"));
}

TEST_F(CliConvert, WhatShiftJisCannotHoldIsNamedAndNothingWritten) {
    // A UTF-8 document (its mark decides, whatever the settings) with "é" and "😀".
    const std::string doc = "\xEF\xBB\xBF%KreslitVersion4.32a\r\n"
                            "% STR 2 0 3 0 Black White  \r\n% 4 0 0 0 200 2 0 0 0\r\n% Café\r\n"
                            "% STR 2 0 3 0 Black White  \r\n% 4 0 0 0 200 2 0 0 0\r\n% 😀 é\r\n";
    put("u.tex", doc);
    put("kept.tex", "old contents");
    const CliRun run = runCli({"convert", path("u.tex"), path("kept.tex"), "--defaults"}, true);
    EXPECT_EQ(run.status, 1);
    // Shapes are numbered from 1. "é" is in both strings and the emoji only in the second, and
    // each character is listed once with its code point and the shapes that hold it.
    EXPECT_NE(run.out.find("é (U+00E9) in shapes 1, 2; 😀 (U+1F600) in shape 2"), std::string::npos)
        << run.out;
    // find('\n') equals the last index only when a single newline ends the output.
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out; // one line
    EXPECT_EQ(get("kept.tex"), "old contents");

    // UTF8FLG=1 selects UTF-8 output, which can hold both characters, so the same conversion now
    // succeeds and replaces kept.tex.
    put("utf8.ini", "[OutPut]\nUTF8FLG=1\n");
    ASSERT_EQ(
        runCli({"convert", path("u.tex"), path("kept.tex"), "--ini", path("utf8.ini")}).status, 0);
    // The output starts with the same three-byte mark as the input, followed by the header line.
    EXPECT_EQ(get("kept.tex").rfind("\xEF\xBB\xBF%KreslitVersion4.32a\r\n", 0), 0u);
    EXPECT_NE(get("kept.tex").find("% 😀 é\r\n"), std::string::npos);
}

TEST_F(CliConvert, UsageErrors) {
    // Each is a usage error with status 2: only one path, --ini without a file, --ini naming a
    // missing file, and --ini together with --defaults.
    EXPECT_EQ(runCli({"convert", path("x.tex")}).status, 2);
    EXPECT_EQ(runCli({"convert", "a", "b", "--ini"}).status, 2);
    EXPECT_EQ(runCli({"convert", "a", "b", "--ini", path("no.ini")}).status, 2);
    EXPECT_EQ(runCli({"convert", "a", "b", "--ini", "x", "--defaults"}).status, 2);
}
