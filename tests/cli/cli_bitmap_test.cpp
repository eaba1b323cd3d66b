// Tests of "kreslit-cli bitmap": the framed figure at one pixel per unit as BMP or PNG, and
// every refusal with its status, its one line and no output file.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace cli_test;
namespace fs = std::filesystem;

namespace {

const char* const Header = "%KreslitVersion4.32a\r\n"
                           "{\\unitlength 0.1in%\r\n"
                           "\\begin{picture}(4.0000,0.0000)(2.0000,-4.0000)%\r\n";
const char* const Footer = "\\end{picture}}%\r\n";
// A thin line from (200, 400) to (600, 400) and a red dark-painted box.
const char* const TwoShapes = "% LINE 2 0 3 0 Black White  \r\n"
                              "% 2 200 400 600 400\r\n"
                              "% \r\n"
                              "% BOX 0 0 0 0 Red White  \r\n"
                              "% 2 1000 1000 1400 1200\r\n"
                              "% \r\n";
const char* const LongLine = "% LINE 2 0 3 0 Black White  \r\n"
                             "% 2 0 400 25000 400\r\n"
                             "% \r\n";

class CliBitmap : public ::testing::Test {
  protected:
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing one folder.
    fs::path dir = fs::temp_directory_path() / ("kreslit-bitmap-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::create_directories(dir);
        write("in.tex", TwoShapes);
        write("empty.tex", "");
        write("long.tex", LongLine);
        // A regular file named "file". A path that uses it as a folder cannot be created, so that
        // refusal case fails with status 1.
        std::ofstream(dir / "file") << "a regular file";
    }
    // Removes the folder with every input and output the cases left, so each test starts from a
    // fresh SetUp.
    void TearDown() override { fs::remove_all(dir); }
    void write(const char* name, const char* shapes) {
        std::ofstream(dir / name, std::ios::binary) << Header << shapes << Footer;
    }
    std::string path(const char* name) const { return (dir / name).string(); }
};

// Masks off the alpha byte, so pixels compare as plain 0xRRGGBB values after the conversion to
// RGB32.
QRgb rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

} // namespace

TEST_F(CliBitmap, WritesTheFramedFigureAsBmpOrPng) {
    QImage first;
    // The upper-case ending is accepted too. The first image read is kept, and the second must
    // match it pixel for pixel.
    for (const char* name : {"out.bmp", "out.PNG"}) {
        SCOPED_TRACE(name);
        const CliRun run = runCli({"bitmap", path("in.tex"), path(name), "--defaults"}, true);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(run.out, "");
        const QImage image =
            QImage(QString::fromStdString(path(name))).convertToFormat(QImage::Format_RGB32);
        // From (200, 400) to (1400, 1200) with 10 pixels around.
        ASSERT_EQ(image.size(), QSize(1220, 820));
        // Worked: pixel x = unit x - 200 + 10 and pixel y = unit y - 400 + 10. So (210, 10) is
        // unit (400, 400) on the line, and (210, 5) lies in the white margin above it. (810, 710)
        // is unit (1000, 1100), on the box's left edge, and (1010, 710) is unit (1200, 1100),
        // inside the box.
        EXPECT_EQ(rgb(image, 210, 10), 0u) << "the line";
        EXPECT_EQ(rgb(image, 210, 5), 0xFFFFFFu);
        EXPECT_EQ(rgb(image, 810, 710), 0xFF0000u) << "the red outline";
        EXPECT_EQ(rgb(image, 1010, 710), 0x808080u) << "the dark paint";
        if (first.isNull())
            first = image;
        else
            EXPECT_EQ(image, first) << "both formats hold the same pixels";
    }
    // A BMP file begins with the two bytes "BM", which shows that the .bmp ending chose the
    // format.
    std::string head(2, '\0');
    std::ifstream(path("out.bmp"), std::ios::binary).read(head.data(), 2);
    EXPECT_EQ(head, "BM");
}

TEST_F(CliBitmap, RefusalsLeaveNoFile) {
    // A wrong ending gives status 2 as a usage error, while input, output and size failures give
    // 1. Worked: the long line spans 25000 units in x and none in y, so with the margins the image
    // would be 25020 by 20 pixels, which is over the limit.
    const struct {
        const char* in;
        std::string out;
        int status;
        const char* says;
    } cases[] = {
        {"in.tex", path("out.jpg"), 2, "ends neither in .bmp nor in .png"},
        {"in.tex", path("out"), 2, "ends neither in .bmp nor in .png"},
        {"in.tex", path("file") + "/out.bmp", 1, "/file/out.bmp"},
        {"missing.tex", path("out.bmp"), 1, "missing.tex"},
        {"empty.tex", path("out.bmp"), 1, "holds no shapes"},
        {"long.tex", path("out.png"), 1, "25020 x 20 pixels; at most 20000 x 20000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const CliRun run = runCli({"bitmap", path(c.in), c.out, "--defaults"}, true);
        EXPECT_EQ(run.status, c.status);
        // rfind at position 0 matches only at the start, so the message must begin with the
        // command's prefix.
        EXPECT_EQ(run.out.rfind("kreslit-cli bitmap: ", 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        // Exactly one newline: the refusal is a single line.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_FALSE(fs::exists(c.out));
    }
    // Without an output path the call is a usage error.
    EXPECT_EQ(runCli({"bitmap", path("in.tex")}, true).status, 2);
}
