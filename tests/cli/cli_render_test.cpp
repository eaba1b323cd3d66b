// Tests of "kreslit-cli render": the picture a window shows after opening a document,
// its size per magnification, and that a failure leaves no image behind.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace cli_test;
namespace fs = std::filesystem;

namespace {

// A thin line from (200, 400) to (600, 400) and a red dark-painted box.
const char* const TwoShapes = "%KreslitVersion4.32a\r\n"
                              "{\\unitlength 0.1in%\r\n"
                              "\\begin{picture}(4.0000,0.0000)(2.0000,-4.0000)%\r\n"
                              "% LINE 2 0 3 0 Black White  \r\n"
                              "% 2 200 400 600 400\r\n"
                              "% \r\n"
                              "% BOX 0 0 0 0 Red White  \r\n"
                              "% 2 1000 1000 1400 1200\r\n"
                              "% \r\n"
                              "\\end{picture}}%\r\n";

// Each test gets its own folder holding in.tex with TwoShapes, and TearDown removes the folder
// with everything the command left in it.
class CliRender : public ::testing::Test {
  protected:
    // The process id in the name keeps two runs started at the same time from sharing one folder.
    fs::path dir = fs::temp_directory_path() / ("kreslit-render-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        // Binary mode writes the CRLF line ends of TwoShapes byte for byte.
        std::ofstream(dir / "in.tex", std::ios::binary) << TwoShapes;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
};

QRgb rgb(const QImage& image, int x, int y) {
    // QImage::pixel returns 0xAARRGGBB, so masking off the alpha byte lets the checks compare
    // plain 0xRRGGBB values.
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST_F(CliRender, DrawsGridAndShapesAtEachMagnification) {
    const struct {
        const char* magnification;
        // size is the expected width and height in pixels, and unitsPerPixel turns a document
        // coordinate into a pixel: the line point (300, 400) is pixel (30, 40) at magnification 1
        // and (60, 80) at 2.
        int size, unitsPerPixel;
    } cases[] = {{"1", 1000, 10}, {"2", 2000, 5}};
    for (const auto& c : cases) {
        const CliRun run = runCli({"render", path("in.tex"), path("out.png"), "--defaults",
                                   "--magnification", c.magnification},
                                  true);
        ASSERT_EQ(run.status, 0) << run.out;
        const QImage image(QString::fromStdString(path("out.png")));
        ASSERT_EQ(image.width(), c.size);
        EXPECT_EQ(image.height(), c.size);
        // on the line
        EXPECT_EQ(rgb(image, 300 / c.unitsPerPixel, 400 / c.unitsPerPixel), 0x000000u);
        // dark paint, no colour
        EXPECT_EQ(rgb(image, 1200 / c.unitsPerPixel, 1100 / c.unitsPerPixel), 0x808080u);
        // red outline
        EXPECT_EQ(rgb(image, 1000 / c.unitsPerPixel, 1100 / c.unitsPerPixel), 0xFF0000u);
        // The grid is checked at the same pixels for both magnifications: a dot at (20, 20) and
        // plain white at (30, 30).
        EXPECT_EQ(rgb(image, 20, 20), 0xFF0000u); // grid dot
        EXPECT_EQ(rgb(image, 30, 30), 0xFFFFFFu);
    }
}

TEST_F(CliRender, MagnificationComesFromTheSettings) {
    std::ofstream(dir / "x5.ini") << "[General]\nMagnification=5\n";
    const CliRun run =
        runCli({"render", path("in.tex"), path("out.png"), "--ini", path("x5.ini")}, true);
    ASSERT_EQ(run.status, 0) << run.out;
    // No --magnification is passed, so a width of 5000 can only come from Magnification=5 in the
    // settings file, five times the 1000 of magnification 1.
    EXPECT_EQ(QImage(QString::fromStdString(path("out.png"))).width(), 5000);
}

// Magnification 3 and a missing output path are expected to end with status 2, and a missing input
// or an output folder that does not exist with status 1; each must print a message and create no
// out.png.
TEST_F(CliRender, FailuresLeaveNoImage) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"render", path("in.tex"), path("out.png"), "--defaults", "--magnification", "3"}, 2},
        {{"render", path("in.tex"), "--defaults"}, 2},
        {{"render", path("missing.tex"), path("out.png"), "--defaults"}, 1},
        {{"render", path("in.tex"), path("no/such/folder/out.png"), "--defaults"}, 1},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.args, true);
        EXPECT_EQ(run.status, c.status) << run.out;
        // runCli was asked for stderr alone, so a non-empty out means the failure was reported
        // there.
        EXPECT_FALSE(run.out.empty());
        EXPECT_FALSE(fs::exists(dir / "out.png"));
    }
    // Nothing but the input is left in the folder: no temporary files either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(CliRender, WritesThroughLinksButNeverOverAReadOnlyImage) {
    std::ofstream(dir / "real.png") << "old";
    fs::create_symlink("real.png", dir / "link.png");
    const CliRun linked = runCli({"render", path("in.tex"), path("link.png"), "--defaults"}, true);
    ASSERT_EQ(linked.status, 0) << linked.out;
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    // The symlink stays a link and the image lands in its target; with --defaults and no
    // magnification the width is the 1000 of magnification 1.
    EXPECT_EQ(QImage(QString::fromStdString(path("real.png"))).width(), 1000);

    std::ofstream(dir / "locked.png") << "old";
    fs::permissions(dir / "locked.png", fs::perms(0444));
    const CliRun locked =
        runCli({"render", path("in.tex"), path("locked.png"), "--defaults"}, true);
    EXPECT_EQ(locked.status, 1);
    EXPECT_NE(locked.out.find("locked.png: the file is read-only"), std::string::npos)
        << locked.out;
    // Three bytes is the "old" text written above, so the refused render left the file untouched.
    EXPECT_EQ(fs::file_size(dir / "locked.png"), 3u);
}
