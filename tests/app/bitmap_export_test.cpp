// File > BitMap as a user runs it: the save dialog offering the document's bitmap name, the
// file of the framed figure, the window left as it was, a failed write told with nothing
// left behind, and kreslit-cli bitmap writing the same pixels.
#include "../cli/cli_runner.h"
#include "../shape_with_points.h"
#include "frame_fixture.h"

#include <QAction>
#include <QImage>

#include <fstream>

namespace frame_test {
namespace {

using Shown = ScriptedPrompter::Shown;

class BitmapExport : public FrameTest {
  protected:
    // A saved document of a thin line from (200, 400) to (600, 400), a dashed painted box, a
    // string and an arrow, opened in a window of its own.
    DrawingWindow& openedFigure() {
        Shape box = shapeWithPoints(ShapeKind::Rectangle, {{700, 300}, {1100, 520}});
        box.penType = PenType::Dashed;
        box.paint = Paint::Light;
        box.penWidth = PenWidth::Thick;
        Shape text = shapeWithPoints(ShapeKind::Text, {{300, 600}, {300, 700}, {1, 0}, {0, 0}});
        text.text = "Bitmap 図";
        return reopenedDocument({shapeWithPoints(ShapeKind::Line, {{200, 400}, {600, 400}}), box,
                                 text,
                                 shapeWithPoints(ShapeKind::Arrow, {{900, 900}, {1200, 650}})},
                                "fig.tex");
    }
    void exportTo(std::optional<std::string> file) {
        prompter.files.push_back(std::move(file));
        frame->controls().item(Command::ExportBitmap)->trigger();
    }
    const FileDialogRequest& lastDialog() const {
        for (auto it = prompter.shown.rbegin(); it != prompter.shown.rend(); ++it)
            if (it->kind == Shown::SaveDialog) return it->request;
        throw std::logic_error("no save dialog was shown");
    }
};

QImage read(const std::string& file) {
    return QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_RGB32);
}

TEST_F(BitmapExport, WritesTheFramedFigureAndLeavesTheWindowAsItWas) {
    start();
    DrawingWindow& w = openedFigure();
    w.chooseMagnification(5);
    const int unitsPerPixel = w.editor().unitsPerPixel;

    // Cancelled: the dialog offered the document's name with ".bmp" in its folder.
    exportTo(std::nullopt);
    EXPECT_EQ(lastDialog().fileName, path("fig.bmp"));
    EXPECT_EQ(lastDialog().initialDir, dir.string());
    EXPECT_EQ(lastDialog().defaultExt, "bmp");
    EXPECT_EQ(lastDialog().filter, "Bmpファイル(*.bmp)|*.bmp|すべてのファイル(*.*)|*.*");
    EXPECT_FALSE(std::filesystem::exists(path("fig.bmp")));

    const std::string chosen = (dir / "sub" / "out.bmp").string();
    std::filesystem::create_directory(dir / "sub");
    exportTo(chosen);
    const QImage image = read(chosen);
    ASSERT_FALSE(image.isNull());
    // From the line's start (200, 400) and the box's top (300) to the arrow's end (1200) and
    // the string's bottom, plus 10 pixels on each side.
    EXPECT_EQ(image.width(), 1200 - 200 + 20);
    EXPECT_EQ(image.pixel(10, 400 - 300 + 10) & 0xFFFFFF, 0u) << "the line's start";
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu) << "no grid";
    EXPECT_EQ(prompter.count(Shown::Message), 0) << prompter.shown.back().text;

    EXPECT_EQ(w.editor().unitsPerPixel, unitsPerPixel) << "the magnification stays";
    EXPECT_FALSE(w.editor().modified);
    EXPECT_EQ(w.fileName(), path("fig.tex"));
    EXPECT_EQ(w.documentFile().bitmapFileName, chosen);
    exportTo(std::nullopt);
    EXPECT_EQ(lastDialog().fileName, chosen);
    EXPECT_EQ(lastDialog().initialDir, (dir / "sub").string());

    // kreslit-cli draws the same pixels from the document, as BMP and as PNG.
    for (const char* name : {"cli.bmp", "cli.png"}) {
        const cli_test::CliRun run =
            cli_test::runCli({"bitmap", path("fig.tex"), path(name), "--defaults"}, true);
        ASSERT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(read(path(name)), image) << name;
    }
}

TEST_F(BitmapExport, AFileThatCannotBeWrittenIsToldAndNothingIsLeft) {
    writeSettings("[General]\nLanguage=0\n");
    start();
    DrawingWindow& w = openedFigure();
    std::ofstream(path("file")) << "a regular file, not a folder";
    const std::string impossible = path("file") + "/out.bmp";

    exportTo(impossible);
    ASSERT_EQ(prompter.count(Shown::Message), 1);
    const Shown& told = prompter.shown.back();
    EXPECT_EQ(told.messageKind, MessageKind::Error);
    EXPECT_EQ(told.text.rfind("The bitmap could not be written.\n" + impossible, 0), 0u)
        << told.text;
    EXPECT_EQ(lastDialog().filter, "Bitmap files (*.bmp)|*.bmp|All files (*)|*");
    EXPECT_FALSE(std::filesystem::exists(impossible));

    // The window goes on: its name is offered again and the next export works.
    EXPECT_TRUE(w.keysEnabled());
    EXPECT_EQ(w.documentFile().bitmapFileName, impossible);
    exportTo(path("fine.bmp"));
    EXPECT_EQ(lastDialog().fileName, impossible);
    EXPECT_FALSE(read(path("fine.bmp")).isNull());
}

TEST_F(BitmapExport, ImagesTooLargeAreRefusedInTheUsersLanguage) {
    for (const char* language : {"0", "1"}) {
        SCOPED_TRACE(language);
        frame.reset();
        prompter.shown.clear();
        writeSettings(std::string("[General]\nLanguage=") + language + "\n");
        start();
        frame->newDocument();
        DrawingWindow& w = *frame->activeDrawingWindow();
        addLine(w, {0, 0}, {30000, 0});
        w.updateCommands();
        exportTo(path("huge.bmp"));
        ASSERT_EQ(prompter.count(Shown::Message), 1);
        EXPECT_NE(prompter.shown.back().text.find("30020 × 20"), std::string::npos);
        EXPECT_NE(prompter.shown.back().text.find(*language == '0' ? "at most 20000 × 20000"
                                                                   : "20000 × 20000 ピクセルまで"),
                  std::string::npos)
            << prompter.shown.back().text;
        EXPECT_FALSE(std::filesystem::exists(path("huge.bmp")));
    }
}

} // namespace
} // namespace frame_test
