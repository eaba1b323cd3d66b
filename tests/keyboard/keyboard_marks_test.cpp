// The mark tools through the window: armed from the shape menu with the settings' size,
// built at Enter against the lines at the cursor, and saved as they are shown.
#include "frame_fixture.h"
#include "window/drawing_window.h"

#include <QAction>

namespace frame_test {
namespace {

class MarkWindowTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        writeSettings("[General]\nLanguage=0\nANGLESMALL=60\n");
        start();
        form = frame->createDrawingWindow("marks");
        processEvents();
    }
    void enterAt(Point cursor) {
        form->editor().cursorPoint = cursor;
        uint16_t enter = Key::Enter;
        form->formKeyDown(enter, 0);
    }
    DrawingWindow* form = nullptr;
};

TEST_F(MarkWindowTest, MarksFromTheMenuAreDrawnAndSaved) {
    addLine(*form, {1000, 1000}, {2000, 1000});
    addLine(*form, {1000, 1000}, {1000, 0});
    Figure& fig = form->editor().figure;

    frame->controls().item(Command::RightAngleMarkSmall)->trigger();
    ASSERT_EQ(fig.draft.kind, ShapeKind::RightAngleMark);
    enterAt({1300, 700});
    ASSERT_EQ(fig.shapeCount, 3);
    EXPECT_EQ(fig.shapeAt(3)->kind, ShapeKind::Polyline);
    EXPECT_EQ(fig.shapeAt(3)->points[0], (Point{1060, 1000})); // ANGLESMALL=60
    EXPECT_TRUE(form->editor().modified);

    // The large angle mark (the default size) outside the corner spans the outer angle.
    frame->controls().item(Command::AngleMarkLarge)->trigger();
    ASSERT_EQ(fig.draft.kind, ShapeKind::AngleMark);
    enterAt({700, 1300});
    ASSERT_EQ(fig.shapeCount, 4);
    EXPECT_EQ(fig.shapeAt(4)->kind, ShapeKind::Circle);
    EXPECT_EQ(fig.draft.kind, ShapeKind::None);

    // Away from every line the tool ends without a mark.
    frame->controls().item(Command::AngleMarkMiddle)->trigger();
    enterAt({30000, 30000});
    EXPECT_EQ(fig.shapeCount, 4);
    EXPECT_EQ(fig.draft.kind, ShapeKind::None);

    prompter.files.push_back(path("marks.tex"));
    ASSERT_TRUE(form->save());
    const std::string text = readFile(path("marks.tex"));
    const size_t polyline = text.find("% POLYLINE ");
    const size_t circle = text.find("% CIRCLE ");
    ASSERT_NE(polyline, std::string::npos) << text;
    ASSERT_NE(circle, std::string::npos) << text;
    EXPECT_NE(text.find("% 3 1060 1000 1060 940 1000 940", polyline), std::string::npos) << text;
    EXPECT_NE(text.find("% 4 1000 1000 1200 1000 1000 0 2000 1000", circle), std::string::npos)
        << text;
    EXPECT_FALSE(form->editor().modified);
}

} // namespace
} // namespace frame_test
