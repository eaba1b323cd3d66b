// The frame fixture: a settings file and documents in a folder of each test's own.
#include "frame_fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace frame_test {

// Each test gets a folder under the system temp folder, named by suite, test and process number,
// and a settings path inside it. The settings file is not written here: tests that need one call
// writeSettings before start().
void FrameTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number keeps simultaneous runs of the same test apart.
    dir = std::filesystem::temp_directory_path() / "kreslit-app-tests" /
          (std::string(info->test_suite_name()) + "." + info->name() + "." +
           std::to_string(::getpid()));
    // A folder left behind by an earlier run with the same name and process number is wiped first,
    // so its settings and documents cannot leak into this test.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    settingsFile = (dir / "kreslit.ini").string();
}

void FrameTest::TearDown() {
    // The frame is destroyed while its folder still exists, and the folder is removed after it,
    // taking whatever the frame left there.
    frame.reset();
    std::filesystem::remove_all(dir);
}

void FrameTest::writeSettings(const std::string& text) {
    // The temporary stream writes the text and closes at the end of the statement, replacing any
    // earlier contents.
    std::ofstream(settingsFile) << text;
}

void FrameTest::start() {
    FrameOptions options;
    options.executableDir = dir.string();
    options.settingsPath = settingsFile;
    // The screen is fixed at 1280 × 1024, and the placement tests work their expected rectangles
    // out from that size.
    options.screen = QSize(1280, 1024);
    options.recoveryFolder = recoveryFolder;
    // The frame keeps a pointer to the prompter. Because frame is declared after prompter, the
    // frame is destroyed first.
    frame = std::make_unique<MainWindow>(options, &prompter);
    frame->show();
    processEvents();
}

void FrameTest::addLine(DrawingWindow& form, Point a, Point b) {
    // The line starts as a copy of the window's draft, so it carries whatever else the draft
    // holds, as a drawn line would.
    Shape line = form.editor().figure.draft;
    line.kind = ShapeKind::Line;
    line.pointCount = 2;
    line.points[0] = a;
    line.points[1] = b;
    // Position shapeCount + 1 puts the line after the last shape. A failed ASSERT returns only
    // from this helper.
    ASSERT_TRUE(form.editor().figure.insertCopy(form.editor().figure.shapeCount + 1, line));
    form.editor().modified = true;
}

std::string FrameTest::writeDocument(const std::string& name, int n) {
    DrawingWindow* form = frame->createDrawingWindow("writer");
    // For n = 3 the lines end at (200, 0), (400, 0) and (600, 0).
    for (int i = 0; i < n; ++i)
        addLine(*form, {0, 0}, {200 * (i + 1), 0});
    // The queued file name answers the save dialog that saveAs opens.
    prompter.files.push_back(path(name));
    EXPECT_TRUE(form->saveAs());
    EXPECT_TRUE(frame->closeDrawingWindow(*form));
    return path(name);
}

DrawingWindow& FrameTest::reopenedDocument(const std::vector<Shape>& shapes,
                                           const std::string& name) {
    DrawingWindow& writer = *frame->createDrawingWindow("writer");
    Figure& f = writer.editor().figure;
    for (const Shape& s : shapes)
        EXPECT_TRUE(f.insertCopy(f.shapeCount + 1, s));
    prompter.files.push_back(path(name));
    EXPECT_TRUE(writer.saveAs());
    EXPECT_TRUE(frame->closeDrawingWindow(writer));
    EXPECT_TRUE(frame->openDrawingWindow(path(name)));
    // Messages shown while saving and opening are dropped, so the test sees only the ones it
    // causes.
    prompter.shown.clear();
    return *frame->activeDrawingWindow();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void FrameTest::processEvents() {
    QCoreApplication::processEvents();
    // processEvents alone does not run deferred deletions. This call destroys objects released
    // with deleteLater, such as closed windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace frame_test
