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
        form = frame->createDrawingWindow("screen");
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
        const QPoint at = form->scrollArea()->viewport()->mapTo(frame.get(), QPoint(0, 0));
        return shot.copy(QRect(at, form->scrollArea()->viewport()->size()));
    }
    // The same part of the off-screen image.
    QImage inImage() const {
        const QPoint scroll(form->scrollArea()->horizontalScrollBar()->value(),
                            form->scrollArea()->verticalScrollBar()->value());
        const QRect shown(scroll, form->scrollArea()->viewport()->size());
        return form->image().image().copy(shown.translated(-form->image().pictureRect().topLeft()));
    }
    void key(uint16_t k, Modifiers shift = 0) { form->formKeyDown(k, shift); }
    void circle(Point centre, int radius) {
        Shape c = form->editor().figure.draft;
        c.kind = ShapeKind::Circle;
        c.pointCount = 4;
        c.points[0] = centre;
        c.points[1] = {centre.x + radius, centre.y};
        c.points[2] = c.points[3] = c.points[1];
        ASSERT_TRUE(form->editor().figure.insertCopy(form->editor().figure.shapeCount + 1, c));
    }

    DrawingWindow* form = nullptr;
};

TEST_F(ScreenTest, EveryChangeOfTheImageReachesTheScreen) {
    // Two circles and a line; the second circle's rightmost point is at pixel (90, 40).
    circle({200, 400}, 100);
    circle({800, 400}, 100);
    addLine(*form, {200, 800}, {2000, 800});
    form->repaintFigure();
    form->startSelectMode();
    ASSERT_TRUE(showsSelection(form->mode()));
    ASSERT_EQ(onScreen(), inImage());

    QComboBox* width = frame->controls().widthBox;
    const struct {
        const char* step;
        std::function<void()> run;
    } steps[] = {
        {"Down", [&] { key(Key::Down); }},
        {"Up", [&] { key(Key::Up); }},
        {"Down twice", [&] { key(Key::Down), key(Key::Down); }},
        {"Delete", [&] { key(Key::Delete); }},
        {"Insert", [&] { key(Key::Insert); }},
        {"Ctrl+T", [&] { key('T', Modifier::Ctrl); }},
        {"Ctrl+W", [&] { key('W', Modifier::Ctrl); }},
        {"Ctrl+P", [&] { key('P', Modifier::Ctrl); }},
        {"width box", [&] { width->setCurrentIndex(0), frame->attributeBoxChanged(width); }},
        {"Esc", [&] { key(Key::Esc); }},
        {"circle tool", [&] { key('C'); }},
        {"arrow key", [&] { key(Key::Right); }},
    };
    for (const auto& s : steps) {
        s.run();
        EXPECT_EQ(onScreen(), inImage()) << "after " << s.step;
    }
}

TEST_F(ScreenTest, DeletedShapeLeavesTheScreenAtOnce) {
    circle({200, 400}, 100);
    circle({800, 400}, 100);
    form->repaintFigure();
    form->startSelectMode();
    key(Key::Down); // the second circle, drawn in the select colour
    ASSERT_EQ(onScreen().pixel(90, 40), Red);
    key(Key::Delete);
    EXPECT_EQ(onScreen().pixel(90, 40), White);
    EXPECT_EQ(form->editor().figure.shapeCount, 1);
}

TEST_F(ScreenTest, SelectingWhileAShapeIsDrawnLeavesNoPreviewBehind) {
    // A box from the cursor (400, 400) to (1000, 800): its preview's top edge passes
    // pixel (42, 40), on a dash, away from the grid dots and the cross-hair.
    key('B');
    for (uint16_t k : {Key::Right, Key::Right, Key::Right, Key::Down, Key::Down})
        key(k);
    ASSERT_NE(onScreen().pixel(42, 40), White);
    form->startSelectMode(); // Ctrl+E: the half-drawn box is dropped
    EXPECT_EQ(form->editor().figure.draft.pointCount, 0);
    EXPECT_EQ(onScreen().pixel(42, 40), White);
    EXPECT_EQ(onScreen(), inImage());
}

TEST_F(ScreenTest, AScrollBringsTheFigureAndTheMarksThatAreOnIntoView) {
    // At x10 the picture is 10000 pixels across; the image holds the part in view.
    form->setMagnification(10);
    addLine(*form, {0, 600}, {9000, 600});
    form->repaintFigure();
    key('B'); // a box from the cursor: its preview and the cross-hair are marks
    key(Key::Right);
    key(Key::Down);
    QScrollBar* h = form->scrollArea()->horizontalScrollBar();
    QScrollBar* v = form->scrollArea()->verticalScrollBar();
    ASSERT_EQ(h->value(), 0);
    ASSERT_EQ(v->value(), 0);
    const QSize shown = form->scrollArea()->viewport()->size();
    ASSERT_EQ(form->image().pictureRect(), QRect(QPoint(0, 0), shown));
    const QImage before = inImage();

    const QPoint step(150, 100);
    h->setValue(step.x());
    v->setValue(step.y());
    EXPECT_EQ(form->image().pictureRect(), QRect(step, shown));
    const QImage after = inImage();
    const QSize common = shown - QSize(step.x(), step.y());
    EXPECT_EQ(after.copy(QRect(QPoint(0, 0), common)), before.copy(QRect(step, common)));
    EXPECT_EQ(onScreen(), inImage());

    // Taken off where the view is now, the marks stay off when it goes back.
    key(Key::Esc);
    const QImage withoutMarks = inImage();
    h->setValue(0);
    v->setValue(0);
    EXPECT_EQ(inImage().copy(QRect(step, common)), withoutMarks.copy(QRect(QPoint(0, 0), common)));
    EXPECT_NE(inImage(), before);
    EXPECT_EQ(onScreen(), inImage());
}

TEST_F(ScreenTest, AStringMovedWithTheKeysLeavesNoGhostForAScrollToBringBack) {
    // A moving string is taken off by clearing its area, not by drawing it again; a turned
    // one shows its turned frame too.
    Shape label = form->editor().figure.draft;
    label.kind = ShapeKind::Text;
    label.pointCount = 4;
    label.points[0] = {2950, 2900};
    label.points[1] = {3000, 3000};
    label.points[2] = {2, 0};
    label.points[3] = {0, 0};
    label.text = "moving";
    ASSERT_TRUE(form->editor().figure.insertCopy(1, label));
    form->editor().figure.recomputeExtents(0);
    form->repaintFigure();
    form->startSelectMode();
    key('M');
    ASSERT_EQ(form->mode(), EditorMode::Move);
    key(Key::Right);
    key(Key::Right);
    const QImage moving = inImage();
    QScrollBar* v = form->scrollArea()->verticalScrollBar();
    ASSERT_GT(v->maximum(), 0) << "the picture must be taller than the view";
    v->setValue(v->maximum());
    v->setValue(0);
    EXPECT_EQ(inImage(), moving);
    EXPECT_EQ(onScreen(), inImage());
}

} // namespace
} // namespace frame_test
