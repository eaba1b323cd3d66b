// The editor's export through the real TeX tool chain (uplatex, dvipdfmx, Ghostscript):
// a tiny figure drawn in a window becomes the PDF and the EPS file the user names.
#include "tex_output_fixture.h"

#include <QAction>

#include <cstdio>

namespace frame_test {
namespace {

using Shown = ScriptedPrompter::Shown;
using RealTexChain = TexOutputTest;

TEST_F(RealTexChain, ATinyFigureBecomesThePdfAndEpsTheUserNames) {
    start();                                      // the settings' own programs
    frame->shared().settings.compileDelay = 1200; // a first run may build font maps
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addShape(w, {0, 0}, {2000, 0});
    addShape(w, {0, 0}, {0, 1000});
    const struct {
        Command command;
        const char* file;
        const char* start;
        const char* message;
    } cases[] = {
        {Command::ExportPdf, "figure.pdf", "%PDF-", "正常に終了しました(PDF)"},
        {Command::ExportEps, "figure.eps", "%!PS-Adobe", "正常に終了しました(EPS)"},
    };
    for (const auto& c : cases) {
        prompter.shown.clear();
        prompter.answers = {Answer::Yes};
        prompter.files = {path(c.file)};
        frame->controls().item(c.command)->trigger();
        ASSERT_TRUE(waitUntilDone(w, 240000)) << c.file;
        ASSERT_FALSE(prompter.shown.empty());
        EXPECT_EQ(prompter.shown.back().text, c.message) << c.file;
        const std::string bytes = readFile(path(c.file));
        EXPECT_TRUE(bytes.starts_with(c.start)) << c.file << ": " << bytes.substr(0, 40);
        EXPECT_TRUE(leftWorkFolders().empty()) << c.file;
    }
    // The box holds the figure: 2 by 1 inches (144 by 72 points) and the pen around it.
    const std::string eps = readFile(path("figure.eps"));
    const size_t box = eps.find("%%BoundingBox:");
    ASSERT_NE(box, std::string::npos);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ASSERT_EQ(std::sscanf(eps.c_str() + box, "%%%%BoundingBox: %d %d %d %d", &x0, &y0, &x1, &y1),
              4);
    EXPECT_NEAR(x1 - x0, 144, 4) << eps.substr(box, 60);
    EXPECT_NEAR(y1 - y0, 72, 4) << eps.substr(box, 60);
}

} // namespace
} // namespace frame_test
