// kreslit-cli runs the commands that draw through kreslit-cli-gui, found next to it or in
// ../libexec/kreslit/ (an installed kreslit-cli).
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace cli_test;
namespace fs = std::filesystem;

namespace {

// A copy of kreslit-cli in a folder of its own, as an installation would place it.
struct LoneCli {
    fs::path root = fs::temp_directory_path() / ("kreslit-hand-over-" + std::to_string(getpid()));
    fs::path cli = root / "bin" / "kreslit-cli";
    LoneCli() {
        fs::create_directories(cli.parent_path());
        fs::copy_file(KRESLIT_CLI, cli);
        std::ofstream(root / "lines.tex") << "% LINE 2 0 3 0\r\n% 2 20 40 60 40\r\n% \r\n";
    }
    ~LoneCli() { fs::remove_all(root); }
    CliRun render() const {
        return runProgram(
            cli.string(),
            {"render", (root / "lines.tex").string(), (root / "out.png").string(), "--defaults"},
            true);
    }
};

} // namespace

TEST(CliHandOver, AMissingGuiProgramIsNamedAndTheCommandFails) {
    LoneCli lone;
    const CliRun run = lone.render();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("cannot start"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("kreslit-cli-gui"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(lone.root / "out.png"));
}

TEST(CliHandOver, TheGuiProgramIsFoundInLibexecOfAnInstallation) {
    LoneCli lone;
    const fs::path libexec = lone.root / "libexec" / "kreslit";
    fs::create_directories(libexec);
    fs::copy_file(fs::path(KRESLIT_CLI).parent_path() / "kreslit-cli-gui",
                  libexec / "kreslit-cli-gui");
    const CliRun run = lone.render();
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(fs::exists(lone.root / "out.png"));
}
