#include "render/solid_raster.h"

#include "render/canvas.h"
#include "render/shape_renderer.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Pixels an arrow head, a dot or a wide pen reaches beyond a shape's extents.
constexpr int ReachPixels = 24;

// Rows each band also draws above and below its own. A line that leaves a band is cut at the
// band's edge, and the cut start rounds to the painter's fixed-point grid: the part inside
// may lie a pixel beside where the whole picture would put it. Bands that overlap by these
// rows add both positions, so a line stays unbroken from band to band, never leaving a gap
// for the stripe fill to run through.
constexpr int OverlapRows = 2;

} // namespace

BitRaster solidRaster(Figure& figure, int width, int height, const DrawingSettings& settings,
                      int unitsPerPixel, int bandRows) {
    BitRaster raster(std::max(width, 0), std::max(height, 0));
    if (width <= 0 || height <= 0 || unitsPerPixel <= 0) return raster;
    bandRows = std::clamp(bandRows, 1, height);
    ViewState view;
    view.unitsPerPixel = unitsPerPixel;
    Canvas band(width, bandRows + 2 * OverlapRows, QImage::Format_Grayscale8);
    ShapeRenderer renderer(band, settings, view);
    const int reach = ReachPixels + screenPenWidth(PenWidth::VeryThick, unitsPerPixel, settings);
    for (int top = 0; top < height; top += bandRows) {
        // The band's own rows and the overlap, within the picture.
        const int first = std::max(top - OverlapRows, 0);
        const int end = std::min(top + bandRows + OverlapRows, height);
        band.setOrigin({0, first});
        band.setBrushColor(0xFFFFFF);
        band.fillRect(0, first, width, first + band.height());
        band.setBrushClear();
        for (int i = 1; i <= figure.shapeCount; ++i)
            for (Shape* s = figure.shapeAt(i); s != nullptr; s = s->next) {
                // Strings would only stand in the way of the stripes.
                if (s->kind == ShapeKind::Text) continue;
                const int64_t from = int64_t{s->areaMin.y} / unitsPerPixel - reach;
                const int64_t to = int64_t{s->areaMax.y} / unitsPerPixel + reach;
                if (to < first || from >= end) continue;
                renderer.drawHeadOrChain(*s, DrawMode::Solid, false, 1.0);
            }
        const QImage& image = band.image();
        for (int y = first; y < end; ++y) {
            const uchar* line = image.constScanLine(y - first);
            int x = 0;
            // Eight pixels at a time while none of them is black (no zero byte in the word).
            for (; x + 8 <= width; x += 8) {
                uint64_t word;
                std::memcpy(&word, line + x, sizeof word);
                if (((word - 0x0101010101010101u) & ~word & 0x8080808080808080u) == 0) continue;
                for (int k = x; k < x + 8; ++k)
                    if (line[k] == 0) raster.setBlack(k, y);
            }
            for (; x < width; ++x)
                if (line[x] == 0) raster.setBlack(x, y);
        }
    }
    return raster;
}
