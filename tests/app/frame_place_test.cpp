// The frame opens where it was when the program last ended, as the settings file keeps it:
// its size, its place and whether it was maximized; at a first start, or when no screen
// holds that place any more, by the screen's size.
#include "frame_fixture.h"

#include <QWindow>

namespace frame_test {
namespace {

using FramePlaceTest = FrameTest;

TEST_F(FramePlaceTest, ReopensAtTheSizeAndPlaceItWasClosedWith) {
    start();
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Resizable down to what the smallest screen of the size rules gives (640 × 480).
    frame->setGeometry(100, 120, 610, 410);
    processEvents();
    ASSERT_EQ(frame->geometry(), QRect(100, 120, 610, 410));
    ASSERT_TRUE(frame->close());
    EXPECT_NE(readFile(settingsFile)
                  .find("[Frame]\nLeft=100\nTop=120\nWidth=610\nHeight=410\n"
                        "Maximized=0\n"),
              std::string::npos)
        << readFile(settingsFile);

    frame.reset();
    start();
    EXPECT_EQ(frame->geometry(), QRect(100, 120, 610, 410));

    // Maximized: it comes back maximized, and its normal size is the one it had.
    frame->showMaximized();
    processEvents();
    ASSERT_TRUE(frame->isMaximized());
    ASSERT_TRUE(frame->close());
    frame.reset();
    start();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->normalGeometry(), QRect(100, 120, 610, 410));
    frame->showNormal();
    processEvents();
    EXPECT_EQ(frame->geometry(), QRect(100, 120, 610, 410));
}

TEST_F(FramePlaceTest, FirstStartOrAPlaceOffEveryScreenFollowsTheScreen) {
    // The fixture's screen is 1280 × 1024: a client area of 900 × 650, the frame (with its
    // border) centred and raised by 30. A kept place is the client area itself.
    const QRect byScreen(190, 157, 900, 650);
    const struct {
        const char* settings; // nullptr: no settings file, the first start
        QRect expected;
    } cases[] = {
        {nullptr, byScreen},
        {"[Frame]\nLeft=1400\nTop=100\nWidth=700\nHeight=500\n", byScreen}, // a screen gone
        {"[Frame]\nLeft=100\nTop=-40\nWidth=700\nHeight=500\n", byScreen},  // title bar off
        {"[Frame]\nLeft=100\nTop=100\nWidth=0\nHeight=500\n", byScreen},    // no size
        {"[Frame]\nLeft=1000\nTop=40\nWidth=700\nHeight=500\n",
         QRect(1000, 40, 700, 500)}, // partly off the screen
    };
    for (const auto& c : cases) {
        std::filesystem::remove(settingsFile);
        if (c.settings) writeSettings(c.settings);
        start();
        const QRect placed =
            c.expected == byScreen ? QRect(frame->pos(), frame->size()) : frame->geometry();
        EXPECT_EQ(placed, c.expected) << (c.settings ? c.settings : "first start");
        EXPECT_FALSE(frame->isMaximized());
        frame.reset();
    }
}

} // namespace
} // namespace frame_test
