// Tests of "kreslit-cli export" that need no TeX: wrong usage, unreadable input, and
// programs that cannot run or fail, each leaving no output and an old output untouched.
#include "cli_runner.h"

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
        fs::create_directories(dir / "cache");
        std::ofstream(dir / "in.tex") << "%KreslitVersion4.32a\n% BOX 0 0 3 0 Black White  \n"
                                         "% 2 0 0 400 300\n% \n";
        std::ofstream(dir / "kept.pdf") << "old contents";
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    std::string environment() const { return "XDG_CACHE_HOME=" + path("cache"); }
    std::string ini(const char* name, const std::string& lines) const {
        std::ofstream(dir / name) << "[General]\nLanguage=0\n" << lines;
        return path(name);
    }
};

TEST_F(CliExport, FailuresSayWhyAndLeaveTheOutputAlone) {
    const std::string missingTex =
        ini("missing.ini", "[TeXPreview]\nTEXCOMPILER=" + path("nosuch") + "\n");
    const std::string failingTex = ini("failing.ini", "[TeXPreview]\nTEXCOMPILER=/bin/false\n");
    // A TeX that writes a DVI file, so that the chain reaches dvipdfmx's line.
    std::ofstream(dir / "tex") << "#!/bin/sh\necho dvi > _kresl001.dvi\n";
    fs::permissions(dir / "tex", fs::perms(0755));
    const std::string openQuote = ini("quote.ini", "[TeXPreview]\nTEXCOMPILER=" + path("tex") +
                                                       "\n[TexEPS]\nDVIPDFMXLINE=-o \"x\n");
    const struct {
        std::vector<std::string> args;
        int status;
        std::string message;
    } cases[] = {
        {{"export", path("in.tex"), path("out.png"), "--defaults"},
         2,
         "ends neither in .eps nor in .pdf"},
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
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        std::ifstream kept(dir / "kept.pdf");
        std::stringstream bytes;
        bytes << kept.rdbuf();
        EXPECT_EQ(bytes.str(), "old contents");
        EXPECT_FALSE(fs::exists(dir / "out.png"));
    }
}

} // namespace
