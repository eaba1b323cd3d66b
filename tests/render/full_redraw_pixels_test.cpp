// A full redraw of a large mixed figure, pixel for pixel: every kind, width, line type and
// paint, some shapes selected, at x1 (the whole picture) and at x10 (a window's view of it).
// The checksums were taken from the renderer before its drawing state was cached; any change
// to what the shapes draw changes them.
#include "../../bench/mixed_figure.h"
#include "model/figure.h"
#include "render/figure_painter.h"
#include "render/text_metrics.h"
#include "render_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>

using namespace render_test;

namespace {

// FNV-1a over the pixels' colours, row by row (the padding of a row left out).
uint64_t pixelChecksum(const QImage& image) {
    uint64_t h = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = row[x] & 0xFFFFFF;
            for (int b = 0; b < 3; ++b) {
                h ^= (c >> (8 * b)) & 0xFF;
                h *= 1099511628211ull;
            }
        }
    }
    return h;
}

struct RedrawCase {
    int magnification;
    QRect view; // pixels of the picture at that magnification
    uint64_t checksum;
};

class FullRedrawPixels : public ::testing::TestWithParam<RedrawCase> {};

TEST_P(FullRedrawPixels, StayAsTheyWere) {
    const RedrawCase c = GetParam();
    const int upp = unitsPerPixelAt(c.magnification);
    Figure figure;
    fillMixed(figure, 3000, {9600, 9600});
    // Every line type, colours, and a string with a box and a turned one.
    for (int i = 0; i < figure.shapeCount; ++i) {
        Shape* s = figure.shapeAt(i + 1);
        s->penType = static_cast<uint8_t>(i % 6);
        s->foreColor = (i % 7 == 0) ? 0x0000C0 : 0;
        s->backColor = (i % 5 == 0) ? 0x00C000 : 0xFFFFFF;
        if (s->kind == ShapeKind::Text) {
            s->points[3].x = i % 3 == 0;
            s->points[0] = {s->points[1].x + (i % 2) * 50, s->points[1].y - 100};
            s->points[2].x = 1 + i % 5;
        }
    }
    figure.extents = {upp, canvasTextMeasure(upp)};
    figure.recomputeExtents(0);
    for (int n = 3; n <= figure.shapeCount; n += 97)
        figure.selection.insert(n);
    DrawingSettings settings;
    settings.colorOutput = true;
    ViewState view;
    view.unitsPerPixel = upp;
    view.showsSelection = true;
    Canvas image(c.view.width(), c.view.height());
    image.setOrigin({c.view.left(), c.view.top()});
    FigurePainter painter(figure, image, settings, view, PictureBackground::Grid);
    painter.redrawAll();
    EXPECT_EQ(pixelChecksum(image.image()), c.checksum)
        << "x" << c.magnification << ": 0x" << std::hex << pixelChecksum(image.image());
}

INSTANTIATE_TEST_SUITE_P(
    MixedFigure, FullRedrawPixels,
    ::testing::Values(RedrawCase{1, QRect(0, 0, 1000, 1000), 0x81f6f160390cadb5},
                      RedrawCase{10, QRect(4300, 4550, 1400, 900), 0xaf3904119855245a},
                      RedrawCase{5, QRect(300, 200, 1400, 900), 0xba6c1d6213165970}));

} // namespace
