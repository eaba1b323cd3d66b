// File > TikZ, File > pict2e and their clipboard entries as a user runs them: the save
// dialog in the window's language, the file holding the same code kreslit-cli writes, the
// clipboard the same code, and refusals that leave every file as it was.
#include "../cli/cli_runner.h"
#include "../shape_with_points.h"
#include "frame_fixture.h"

#include "document/write_graph.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include <fstream>

namespace frame_test {
namespace {

using Shown = ScriptedPrompter::Shown;

class PortableExport : public FrameTest {
  protected:
    // A saved document of a dashed painted box, a turned string and a vector, opened in a
    // window of its own.
    DrawingWindow& openedFigure() {
        Shape box = shapeWithPoints(ShapeKind::Rectangle, {{700, 300}, {1100, 520}});
        box.penType = PenType::Dashed;
        box.paint = Paint::Light;
        Shape text = shapeWithPoints(ShapeKind::Text, {{200, 600}, {300, 700}, {1, 0}, {0, 0}});
        text.text = "TikZ 図";
        return reopenedDocument(
            {box, text, shapeWithPoints(ShapeKind::Arrow, {{900, 900}, {1200, 650}})}, "fig.tex");
    }
    void run(Command command, std::optional<std::string> file = std::nullopt) {
        if (command == Command::ExportTikz || command == Command::ExportPict2e)
            prompter.files.push_back(std::move(file));
        frame->controls().item(command)->trigger();
    }
    std::string codeOf(DrawingWindow& w, PortableFormat format) {
        WriterContext context =
            documentWriterContext(frame->shared().settings, frame->shared().colors);
        context.offset = w.editor().offset;
        return portableText(w.editor().figure, context, format);
    }
    const FileDialogRequest& lastDialog() const {
        for (auto it = prompter.shown.rbegin(); it != prompter.shown.rend(); ++it)
            if (it->kind == Shown::SaveDialog) return it->request;
        throw std::logic_error("no save dialog was shown");
    }
};

TEST_F(PortableExport, FileAndClipboardHoldTheCodeKreslitCliWrites) {
    writeSettings("[General]\nLanguage=1\n");
    start();
    DrawingWindow& w = openedFigure();
    const std::string document = readFile(path("fig.tex"));
    const struct {
        Command exportCommand, copyCommand;
        PortableFormat format;
        const char* proposed;
        const char* filter;
        const char* defaultExt;
    } cases[] = {
        {Command::ExportTikz, Command::CopyTikz, PortableFormat::Tikz, "fig.tikz",
         "TikZファイル(*.tikz)|*.tikz|すべてのファイル(*.*)|*.*", "tikz"},
        {Command::ExportPict2e, Command::CopyPict2e, PortableFormat::Pict2e, "fig.pict2e.tex",
         "pict2eファイル(*.pict2e.tex)|*.pict2e.tex|すべてのファイル(*.*)|*.*", "pict2e.tex"},
    };
    std::filesystem::create_directory(dir / "paper");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.proposed);
        frame->shared().settings.exportFolder.clear();
        // Cancelled: the document's name with the format's extension, in its folder.
        run(c.exportCommand);
        EXPECT_EQ(lastDialog().fileName, path(c.proposed));
        EXPECT_EQ(lastDialog().filter, c.filter);
        EXPECT_EQ(lastDialog().defaultExt, c.defaultExt);
        EXPECT_FALSE(std::filesystem::exists(path(c.proposed)));

        const std::string chosen = (dir / "paper" / c.proposed).string();
        run(c.exportCommand, chosen);
        const std::string code = readFile(chosen);
        EXPECT_EQ(code, codeOf(w, c.format));
        // The next export opens where this one went.
        run(c.exportCommand);
        EXPECT_EQ(lastDialog().initialDir, (dir / "paper").string());

        const cli_test::CliRun cli =
            cli_test::runCli({"export", path("fig.tex"), path(std::string("cli-") + c.proposed),
                              "--ini", settingsFile},
                             true);
        ASSERT_EQ(cli.status, 0) << cli.out;
        EXPECT_EQ(readFile(path(std::string("cli-") + c.proposed)), code);

        QGuiApplication::clipboard()->setText("before");
        run(c.copyCommand);
        EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), code);
    }
    EXPECT_EQ(prompter.count(Shown::Message), 0) << prompter.shown.back().text;
    EXPECT_FALSE(w.editor().modified);
    EXPECT_EQ(readFile(path("fig.tex")), document);
}

TEST_F(PortableExport, RefusedNamesAreToldAndLeaveEveryFileAsItWas) {
    writeSettings("[General]\nLanguage=0\n");
    start();
    DrawingWindow& w = openedFigure();
    const std::string document = readFile(path("fig.tex"));
    std::ofstream(path("file")) << "a regular file, not a folder";
    const std::string impossible = path("file") + "/out.tikz";
    const struct {
        std::string chosen;
        std::string message; // how the message begins
    } cases[] = {
        // The document itself: its figure would be lost.
        {path("fig.tex"), path("fig.tex") + "\nis this figure's own document: the TikZ code"},
        {dir.string() + "/./fig.tex", "/./fig.tex\nis this figure's own document"},
        {impossible, "The TikZ file could not be written.\n" + impossible},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        prompter.shown.clear();
        run(Command::ExportTikz, c.chosen);
        ASSERT_EQ(prompter.count(Shown::Message), 1);
        const Shown& told = prompter.shown.back();
        EXPECT_EQ(told.messageKind, MessageKind::Error);
        EXPECT_NE(told.text.find(c.message), std::string::npos) << told.text;
        EXPECT_EQ(readFile(path("fig.tex")), document);
        EXPECT_FALSE(std::filesystem::exists(impossible));
    }
    // The window goes on: the next export works, and the document is still its own.
    run(Command::ExportTikz, path("fine.tikz"));
    EXPECT_EQ(readFile(path("fine.tikz")), codeOf(w, PortableFormat::Tikz));
    EXPECT_TRUE(w.keysEnabled());
    EXPECT_EQ(w.fileName(), path("fig.tex"));
    // Nothing else in the folder: no temporary file was left by the refused writes.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"fig.tex", "file", "fine.tikz", "kreslit.ini"}));
}

// An untitled figure offers "figure" in the folder documents are opened from.
TEST_F(PortableExport, AnUntitledFigureOffersFigureInTheOpenFolder) {
    std::filesystem::create_directory(dir / "docs");
    writeSettings("[File]\nInitialDir=" + (dir / "docs").string() + "\n");
    start();
    frame->newDocument();
    DrawingWindow& w = *frame->activeDrawingWindow();
    addLine(w, {0, 0}, {400, 0});
    w.updateCommands();
    run(Command::ExportPict2e);
    EXPECT_EQ(lastDialog().fileName, (dir / "docs" / "figure.pict2e.tex").string());
}

} // namespace
} // namespace frame_test
