// Tests of "kreslit-cli export" that need no TeX: wrong usage, unreadable input, and
// programs that cannot run or fail, each leaving no output and an old output untouched;
// the TikZ and pict2e outputs, written without any TeX program.
#include "cli_runner.h"

#include "document/reader.h"
#include "document/write_graph.h"
#include "portable/portable_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using cli_test::CliRun;
using cli_test::runCli;

class CliExport : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("kreslit-export-" + std::to_string(::getpid()));
    void SetUp() override {
        // Runs given environment() take this cache folder as XDG_CACHE_HOME, so any TeX work
        // folder would appear inside the test folder.
        fs::create_directories(dir / "cache");
        std::ofstream(dir / "in.tex") << "%KreslitVersion4.32a\n% BOX 0 0 3 0 Black White  \n"
                                         "% 2 0 0 400 300\n% \n";
        // kept.pdf is the output that most failing cases point at; its contents must survive each
        // one.
        std::ofstream(dir / "kept.pdf") << "old contents";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    std::string environment() const { return "XDG_CACHE_HOME=" + path("cache"); }
    std::string contents(const char* name) const {
        std::ifstream file(dir / name, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }
    // Writes a settings file that starts with the same General section, adds the given lines and
    // returns its path.
    std::string ini(const char* name, const std::string& lines) const {
        std::ofstream(dir / name) << "[General]\nLanguage=0\n" << lines;
        return path(name);
    }
};

TEST_F(CliExport, FailuresSayWhyAndLeaveTheOutputAlone) {
    // Three settings make the TeX chain fail at different steps: a TeX that does not exist, one
    // that exits with failure, and a script that makes the DVI file. The script lets the run get
    // as far as the dvipdfmx line with its unclosed quote.
    const std::string missingTex =
        ini("missing.ini", "[TeXPreview]\nTEXCOMPILER=" + path("nosuch") + "\n");
    const std::string failingTex = ini("failing.ini", "[TeXPreview]\nTEXCOMPILER=/bin/false\n");
    // A TeX that writes a DVI file, so that the chain reaches dvipdfmx's line.
    std::ofstream(dir / "tex") << "#!/bin/sh\necho dvi > _kresl001.dvi\n";
    fs::permissions(dir / "tex", fs::perms(0755));
    const std::string openQuote = ini("quote.ini", "[TeXPreview]\nTEXCOMPILER=" + path("tex") +
                                                       "\n[TexEPS]\nDVIPDFMXLINE=-o \"x\n");
    // Usage problems give 2: a wrong ending, a missing output and a missing settings file.
    // Failures while reading or typesetting give 1.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"export", path("in.tex"), path("out.png"), "--defaults"},
         2,
         "ends in none of .eps, .pdf, .tikz, .pict2e.tex"},
        {{"export", path("in.tex"), "--defaults"}, 2, "usage: kreslit-cli export IN"},
        {{"export", path("in.tex"), path("kept.pdf"), "--ini", path("none.ini")}, 2, "none.ini"},
        {{"export", path("missing.tex"), path("kept.pdf"), "--defaults"}, 1, "missing.tex"},
        {{"export", path("in.tex"), path("kept.pdf"), "--ini", missingTex},
         1,
         "kreslit-cli export: Typesetting with TeX: " + path("nosuch") + " can not execute\n"},
        {{"export", path("in.tex"), path("kept.pdf"), "--ini", failingTex},
         1,
         "kreslit-cli export: Typesetting with TeX: Illegal end of /bin/false. No "},
        {{"export", path("in.tex"), path("kept.pdf"), "--ini", openQuote},
         1,
         "A quote in DVIPDFMXLINE is not closed"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, true, environment());
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        // Each failure is one line, kept.pdf still holds its old contents, and out.png is never
        // made.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        std::ifstream kept(dir / "kept.pdf");
        std::stringstream bytes;
        bytes << kept.rdbuf();
        EXPECT_EQ(bytes.str(), "old contents");
        EXPECT_FALSE(fs::exists(dir / "out.png"));
    }
}

// Both outputs come without TeX (the settings' TeX cannot run), the same bytes each time and
// the same as the writer gives for the figure read; the name's ending chooses the format
// whatever its case.
TEST_F(CliExport, TikzAndPict2eAreWrittenWithoutTex) {
    // /bin/false as TeX would fail any TeX run, so a success shows that no TeX was called.
    const std::string noTex = ini("notex.ini", "[TeXPreview]\nTEXCOMPILER=/bin/false\n");
    Settings settings;
    TexColorTable colors;
    Figure figure;
    ColorProblems problems;
    // The same document, read in this process, gives the expected text: portableText with default
    // settings and the colours read.
    ASSERT_TRUE(readDocument(path("in.tex"), figure, colors, problems, {}).complete);
    const struct {
        const char* name;
        PortableFormat format;
    } cases[] = {
        {"out.tikz", PortableFormat::Tikz},
        {"OUT.TikZ", PortableFormat::Tikz},
        {"out.pict2e.tex", PortableFormat::Pict2e},
        {"Out.PICT2E.TEX", PortableFormat::Pict2e},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two rounds: the second overwrites the first output and must give the same bytes.
        for (int round = 0; round < 2; ++round) {
            const CliRun run =
                runCli({"export", path("in.tex"), path(c.name), "--ini", noTex}, true);
            EXPECT_EQ(run.status, 0) << run.out;
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(contents(c.name),
                      portableText(figure, documentWriterContext(settings, colors), c.format));
        }
    }
    EXPECT_FALSE(fs::exists(dir / "cache" / "kreslit")) << "a TeX run's work folder was made";
    // The help names the preamble each output needs.
    const std::string help = runCli({"export", "--help"}).out;
    // The help must contain the exact preamble text each format returns.
    for (PortableFormat format : {PortableFormat::Tikz, PortableFormat::Pict2e})
        EXPECT_NE(help.find(portablePreamble(format)), std::string::npos) << help;
}

TEST_F(CliExport, TikzAndPict2eFailuresLeaveEveryFileAsItWas) {
    // A folder with a .tikz ending, which must be refused as an output.
    fs::create_directories(dir / "folder.tikz");
    std::ofstream(dir / "kept.tikz") << "old contents";
    // broken.tex ends after a shape's header line, so reading fails with a message that begins
    // with the file name and a colon.
    std::ofstream(dir / "broken.tex") << "%KreslitVersion4.32a\n% BOX 0 0 3 0 Black White  \n";
    // A document whose own name asks for pict2e: exporting it onto itself would lose it.
    fs::copy_file(dir / "in.tex", dir / "self.pict2e.tex");
    const std::string document = contents("in.tex");
    // The last case ends in .tikz.tex, which is neither .tikz nor .pict2e.tex, so it is a usage
    // error with status 2.
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"export", path("missing.tex"), path("kept.tikz"), "--defaults"}, 1, "missing.tex"},
        {{"export", path("broken.tex"), path("kept.tikz"), "--defaults"}, 1, "broken.tex:"},
        {{"export", path("in.tex"), path("no/such/folder/out.tikz"), "--defaults"},
         1,
         "no/such/folder/out.tikz"},
        {{"export", path("in.tex"), path("folder.tikz"), "--defaults"}, 1, "folder.tikz"},
        {{"export", path("self.pict2e.tex"), path("self.pict2e.tex"), "--defaults"},
         1,
         "self.pict2e.tex is the document itself"},
        {{"export", path("in.tex"), path("out.tikz.tex"), "--defaults"}, 2, "ends in none of"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, true, environment());
        EXPECT_EQ(run.status, c.status) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        // After every case, each file the cases point at is as before, and no new output exists.
        EXPECT_EQ(contents("kept.tikz"), "old contents");
        EXPECT_EQ(contents("self.pict2e.tex"), document);
        EXPECT_TRUE(fs::is_directory(dir / "folder.tikz"));
        EXPECT_FALSE(fs::exists(dir / "out.tikz.tex"));
    }
    // Nothing but what the cases made: no temporary file left beside an output.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++files;
    EXPECT_EQ(files, 7) << "in.tex kept.pdf kept.tikz broken.tex self.pict2e.tex folder.tikz "
                           "cache and nothing else";
}

} // namespace
