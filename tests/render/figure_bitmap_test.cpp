// The bitmap of a figure: its frame from the entries' first records at one pixel per unit with
// a margin of 10, the framed part drawn exactly as the whole picture shows it, the selection
// colour in the select state, refusals of images too large, and the BMP bytes.
#include "model/figure.h"
#include "render/figure_bitmap.h"
#include "render/figure_painter.h"
#include "render/text_metrics.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace render_test;

namespace {

ScreenColor colorAt(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16);
}

// Non-white pixels of row y as (first x, length) runs, and of column x as (first y, length).
std::vector<std::pair<int, int>> runs(const QImage& image, int fixed, bool row) {
    std::vector<std::pair<int, int>> found;
    const int n = row ? image.width() : image.height();
    for (int k = 0; k < n; ++k) {
        if ((row ? colorAt(image, k, fixed) : colorAt(image, fixed, k)) == White) continue;
        if (!found.empty() && found.back().first + found.back().second == k)
            ++found.back().second;
        else
            found.push_back({k, 1});
    }
    return found;
}

class FigureBitmapTest : public ::testing::Test {
  protected:
    void SetUp() override { figure.extents = {10, canvasTextMeasure(10)}; }
    int add(const Shape& shape) {
        figure.insertCopy(figure.shapeCount + 1, shape);
        return figure.shapeCount;
    }
    Figure figure;
    DrawingSettings settings;
    ViewState view;
};

using Runs = std::vector<std::pair<int, int>>;

TEST_F(FigureBitmapTest, AThinLineGivesItsLengthPlusMarginsAndIsCentredOnRowTen) {
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    const FigureBitmap b = drawFigureBitmap(figure, settings, view);
    ASSERT_EQ(b.failure, BitmapFailure::None);
    ASSERT_EQ(b.image.size(), QSize(420, 20));
    // 8 pixels wide (Thin's start value), rows 6 to 13 around row 10, in black.
    for (int x : {10, 210, 410})
        EXPECT_EQ(runs(b.image, x, false), (Runs{{6, 8}})) << "column " << x;
    EXPECT_EQ(colorAt(b.image, 210, 10), 0);
    // Along row 10 from column 10 to 410, the round ends reaching at most half the width
    // beyond.
    const Runs row = runs(b.image, 10, true);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_GE(row[0].first, 10 - 4);
    EXPECT_LE(row[0].first, 10);
    EXPECT_GE(row[0].first + row[0].second - 1, 410);
    EXPECT_LE(row[0].first + row[0].second - 1, 410 + 4);
    EXPECT_EQ(colorAt(b.image, 0, 0), White);

    // The figure's own extents, at the window's scale, are left as they were.
    EXPECT_EQ(figure.shapeAt(1)->areaMin, (Point{200, 400}));
}

TEST_F(FigureBitmapTest, TheFramedPartHoldsThePixelsOfTheWholePicture) {
    // Every way of drawing: wide and thin pens, dashes, fills with the checkerboard pattern,
    // arcs, arrow heads, a string with a background box, dots and a spline.
    settings.colorOutput = true;
    Shape text = makeShape(ShapeKind::Text, {{330, 250}, {330, 350}, {1, 0}, {1, 0}});
    text.text = "Ab 図";
    text.foreColor = 0x00AA00;
    text.backColor = 0xCCEEFF;
    Shape light = makeShape(ShapeKind::Rectangle, {{150, 420}, {307, 555}}, PenWidth::Thick,
                            PenType::Dashed, Paint::Light);
    light.backColor = 0x3366CC;
    for (const Shape& s :
         {light, text,
          makeShape(ShapeKind::Line, {{123, 140}, {601, 377}}, PenWidth::VeryThick,
                    PenType::DashDot),
          makeShape(ShapeKind::Arrow, {{700, 150}, {431, 480}}, PenWidth::Thin),
          makeShape(ShapeKind::Circle, {{520, 520}, {600, 560}, {640, 520}, {520, 430}},
                    PenWidth::Thin, PenType::Dotted),
          makeShape(ShapeKind::Polygon, {{380, 600}, {470, 640}, {410, 700}}, PenWidth::VeryThin,
                    PenType::Solid, Paint::Dark),
          makeShape(ShapeKind::Dot, {{250, 650}, {263, 671}}),
          makeShape(ShapeKind::Spline, {{600, 650}, {650, 600}, {700, 700}, {733, 611}},
                    PenWidth::Thick)})
        add(s);
    const FigureBitmap b = drawFigureBitmap(figure, settings, view);
    ASSERT_EQ(b.failure, BitmapFailure::None);

    // The whole picture at one pixel per unit, as a window at x10 redraws it.
    Figure& f = figure;
    f.extents = {1, canvasTextMeasure(1)};
    f.recomputeExtents(0);
    Canvas whole(900, 800);
    ViewState x10 = view;
    x10.unitsPerPixel = 1;
    FigurePainter(f, whole, settings, x10, PictureBackground::White).redrawAll();
    const Point o = b.frame.origin();
    EXPECT_EQ(b.frame.min.x, 123);
    EXPECT_EQ(b.frame.min.y, 140);
    ASSERT_GT(b.frame.max.x + 10, 700) << "the frame must enclose the arrow's start";
    const QImage part = whole.image().copy(o.x, o.y, b.image.width(), b.image.height());
    int differ = 0;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            differ += part.pixel(x, y) != b.image.pixel(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_GT(inkIn(whole, o.x, o.y, o.x + b.image.width(), o.y + b.image.height()), 10000);
}

TEST_F(FigureBitmapTest, TheFrameMeasuresStringsAtTheirDrawnSizeAndOnlyFirstRecords) {
    Shape text = makeShape(ShapeKind::Text, {{1000, 900}, {1000, 1000}, {1, 0}, {0, 0}});
    text.text = "Kreslit";
    add(text);
    // A pack whose member lies beyond the head's extents does not widen the frame.
    add(makeShape(ShapeKind::Line, {{1000, 2000}, {1400, 2000}}));
    Shape* member = new Shape(makeShape(ShapeKind::Line, {{3000, 3000}, {3400, 3400}}));
    figure.shapeAt(2)->next = member;
    figure.recomputeExtents(0);

    const TextSize drawn = canvasTextMeasure(1)("Kreslit");
    const BitmapFrame frame = bitmapFrame(figure);
    EXPECT_EQ(frame.min, (Point{1000, 1000}));
    EXPECT_EQ(frame.max, (Point{1000 + drawn.width, 2000}));
    const FigureBitmap b = drawFigureBitmap(figure, settings, view);
    EXPECT_EQ(b.image.width(), drawn.width + 20);
    // The string's ink ends inside the image: none on its last column.
    EXPECT_EQ(runs(b.image, b.image.width() - 1, false), Runs{});
}

TEST_F(FigureBitmapTest, SelectedShapesByTheWindowsState) {
    const ScreenColor black = 0;
    const struct {
        const char* state;
        bool selecting, transform;
        ScreenColor selected; // the colour of shape 2's pixels; White when left out
    } cases[] = {
        {"drawing", false, false, black},
        {"select", true, false, settings.selectColor},
        {"transform", true, true, White},
    };
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    add(makeShape(ShapeKind::Line, {{200, 500}, {600, 500}}));
    figure.selection.insert(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        view.showsSelection = c.selecting;
        view.transformRunning = c.transform;
        const FigureBitmap b = drawFigureBitmap(figure, settings, view);
        ASSERT_EQ(b.image.size(), QSize(420, 120));
        EXPECT_EQ(colorAt(b.image, 210, 10), black);
        EXPECT_EQ(colorAt(b.image, 210, 110), c.selected);
    }
}

TEST_F(FigureBitmapTest, ImagesBeyondTheLimitAreRefusedBeforeAnyIsMade) {
    add(makeShape(ShapeKind::Line, {{0, 0}, {BitmapMaxSide - 20, 100}}));
    EXPECT_EQ(drawFigureBitmap(figure, settings, view).failure, BitmapFailure::None);
    figure.shapeAt(1)->points[1].x += 1;
    const FigureBitmap b = drawFigureBitmap(figure, settings, view);
    EXPECT_EQ(b.failure, BitmapFailure::TooLarge);
    EXPECT_EQ(b.frame.width(), BitmapMaxSide + 1);
    EXPECT_TRUE(b.image.isNull());

    Figure empty;
    EXPECT_EQ(drawFigureBitmap(empty, settings, view).failure, BitmapFailure::NoShapes);
}

TEST(BitmapFile, BmpBytesReadBackAsTheSamePixels) {
    // Widths 1 to 5 cover every row padding; the large image takes several pieces.
    for (QSize size :
         {QSize(1, 3), QSize(2, 3), QSize(3, 3), QSize(4, 3), QSize(5, 3), QSize(1001, 900)}) {
        const int w = size.width();
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(
                    x, y, qRgb((40 * x + y) & 0xFF, (200 - 50 * y) & 0xFF, (17 * x * y) & 0xFF));
        const std::string bytes = encodeBitmap(image, BitmapFormat::Bmp);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(bytes[28], 24) << "bits per pixel";
        QImage read;
        ASSERT_TRUE(read.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                                      static_cast<int>(bytes.size()), "BMP"));
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image) << "width " << w;
    }
}

TEST(BitmapFile, FormatsByExtension) {
    const struct {
        const char* name;
        std::optional<BitmapFormat> format;
    } cases[] = {
        {"a.bmp", BitmapFormat::Bmp}, {"dir.x/A.BMP", BitmapFormat::Bmp},
        {"a.png", BitmapFormat::Png}, {"a.Png", BitmapFormat::Png},
        {"a.jpg", std::nullopt},      {"bmp", std::nullopt},
        {"a.bmp.txt", std::nullopt},  {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bitmapFormatOf(c.name), c.format) << c.name;
}

} // namespace
