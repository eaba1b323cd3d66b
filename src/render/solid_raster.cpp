#include "render/solid_raster.h"

#include "render/canvas.h"
#include "render/shape_renderer.h"

#include <QImage>

#include <algorithm>
#include <cstdint>

namespace {

// Pixels an arrow head, a dot or a wide pen reaches beyond a shape's extents.
constexpr int ReachPixels = 24;

} // namespace

BitRaster solidRaster(Figure& figure, int width, int height, const DrawingSettings& settings,
                      int unitsPerPixel, int bandRows) {
    BitRaster raster(std::max(width, 0), std::max(height, 0));
    if (width <= 0 || height <= 0 || unitsPerPixel <= 0) return raster;
    bandRows = std::clamp(bandRows, 1, height);
    ViewState view;
    view.unitsPerPixel = unitsPerPixel;
    Canvas band(width, bandRows, QImage::Format_Grayscale8);
    ShapeRenderer renderer(band, settings, view);
    const int reach = ReachPixels + screenPenWidth(PenWidth::VeryThick, unitsPerPixel, settings);
    for (int top = 0; top < height; top += bandRows) {
        const int rows = std::min(bandRows, height - top);
        band.setOrigin(0, top);
        band.setBrushColor(0xFFFFFF);
        band.fillRect(0, top, width, top + bandRows);
        band.setBrushClear();
        for (int i = 1; i <= figure.shapeCount; ++i)
            for (Shape* s = figure.shapeAt(i); s != nullptr; s = s->next) {
                // Strings would only stand in the way of the stripes.
                if (s->kind == ShapeKind::Text) continue;
                const int64_t first = int64_t{s->areaMin.y} / unitsPerPixel - reach;
                const int64_t last = int64_t{s->areaMax.y} / unitsPerPixel + reach;
                if (last < top || first >= top + rows) continue;
                renderer.drawHeadOrChain(*s, DrawMode::Solid, false, 1.0);
            }
        const QImage& image = band.image();
        for (int y = 0; y < rows; ++y) {
            const uchar* line = image.constScanLine(y);
            for (int x = 0; x < width; ++x)
                if (line[x] == 0) raster.setBlack(x, top + y);
        }
    }
    return raster;
}
