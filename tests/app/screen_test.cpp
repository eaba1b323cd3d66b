// What the screen shows of a drawing window: every change of its off-screen image reaches
// the screen, whichever command made it, without a repaint asked for by anything else.
#include "frame_fixture.h"

#include "window/image_view.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <functional>

namespace frame_test {
namespace {

constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Red = 0xFFFF0000; // the select colour

class ScreenTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        start();
        form = frame->CreateMDIChild("screen");
        processEvents();
    }

    // The visible part of the image as the screen holds it (the offscreen platform keeps
    // what the window last painted).
    QImage onScreen() {
        processEvents();
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(frame->winId())
                                .toImage()
                                .convertToFormat(QImage::Format_RGB32);
        const QPoint at = form->ScrollBox1->viewport()->mapTo(frame.get(), QPoint(0, 0));
        return shot.copy(QRect(at, form->ScrollBox1->viewport()->size()));
    }
    // The same part of the off-screen image.
    QImage inImage() const {
        const QPoint scroll(form->ScrollBox1->horizontalScrollBar()->value(),
                            form->ScrollBox1->verticalScrollBar()->value());
        return form->IM.image().copy(QRect(scroll, form->ScrollBox1->viewport()->size()));
    }
    void key(uint16_t k, TShiftState shift = 0) { form->FormKeyDown(k, shift); }
    void circle(TPoint centre, int radius) {
        TTShape c = form->figure.CShape;
        c.Kind = dtCircle;
        c.PtCount = 4;
        c.Pts[0] = centre;
        c.Pts[1] = {centre.X + radius, centre.Y};
        c.Pts[2] = c.Pts[3] = c.Pts[1];
        ASSERT_TRUE(form->figure.insCS(form->figure.SLn + 1, c));
    }

    TForm1* form = nullptr;
};

TEST_F(ScreenTest, EveryChangeOfTheImageReachesTheScreen) {
    // Two circles and a line; the second circle's rightmost point is at pixel (90, 40).
    circle({200, 400}, 100);
    circle({800, 400}, 100);
    addLine(*form, {200, 800}, {2000, 800});
    form->FormPaint();
    form->seleditClick();
    ASSERT_TRUE(form->figure.DelFlg);
    ASSERT_EQ(onScreen(), inImage());

    QComboBox* width = frame->controls().ComboBox1;
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"Down", [&] { key(VK_DOWN); }},
        {"Up", [&] { key(VK_UP); }},
        {"Down twice", [&] { key(VK_DOWN), key(VK_DOWN); }},
        {"Delete", [&] { key(VK_DELETE); }},
        {"Insert", [&] { key(VK_INSERT); }},
        {"Ctrl+T", [&] { key('T', ssCtrl); }},
        {"Ctrl+W", [&] { key('W', ssCtrl); }},
        {"Ctrl+P", [&] { key('P', ssCtrl); }},
        {"width box", [&] { width->setCurrentIndex(0), frame->ComboBoxChange(width); }},
        {"Esc", [&] { key(VK_ESCAPE); }},
        {"circle tool", [&] { key('C'); }},
        {"arrow key", [&] { key(VK_RIGHT); }},
    };
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(onScreen(), inImage()) << "after " << s.step;
    }
}

TEST_F(ScreenTest, DeletedShapeLeavesTheScreenAtOnce) {
    circle({200, 400}, 100);
    circle({800, 400}, 100);
    form->FormPaint();
    form->seleditClick();
    key(VK_DOWN); // the second circle, drawn in the select colour
    ASSERT_EQ(onScreen().pixel(90, 40), Red);
    key(VK_DELETE);
    EXPECT_EQ(onScreen().pixel(90, 40), White);
    EXPECT_EQ(form->figure.SLn, 1);
}

} // namespace
} // namespace frame_test
