// The raster image of a figure at one pixel per figure unit, cut to the frame around its
// shapes with a margin: what the editor's bitmap export and kreslit-cli bitmap write.
#pragma once

#include "model/drawing_settings.h"
#include "model/figure.h"
#include "render/shape_renderer.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// White pixels around the shapes' extents on every side.
inline constexpr int BitmapMargin = 10;
// Larger images are refused: one of this size already takes 1.6 GB.
inline constexpr int BitmapMaxSide = 20000;

// The shapes' extents in figure units, which are pixels of the bitmap.
struct BitmapFrame {
    Point min, max;
    int64_t width() const { return int64_t{max.x} - min.x + 2 * BitmapMargin; }
    int64_t height() const { return int64_t{max.y} - min.y + 2 * BitmapMargin; }
    // The picture point at the image's pixel (0, 0).
    Point origin() const { return moved(min, -BitmapMargin, -BitmapMargin); }
};

// The union of the extents of every entry's first record, measured at one pixel per unit
// with texts at the size they are drawn in; records chained behind a first one do not widen
// it. Starts from (1000000, 1000000)-(0, 0). The figure's own extents are not changed.
// Needs a QGuiApplication for the text sizes.
BitmapFrame bitmapFrame(const Figure& figure);

enum class BitmapFailure {
    None,
    NoShapes,    // the figure is empty: there is no frame
    TooLarge,    // wider or higher than BitmapMaxSide
    OutOfMemory, // the image could not be allocated
};

struct FigureBitmap {
    BitmapFailure failure = BitmapFailure::None;
    BitmapFrame frame;
    QImage image; // frame.width() × frame.height(), white without grid; null on failure
};

// The figure drawn at one pixel per unit on an image of the frame's size. view is the
// window's: in its select state the selected shapes take the selection colour, while a
// transform runs they are left out, and its cursor completes shapes short of points as the
// screen does; its scale is not used. Needs a QGuiApplication.
FigureBitmap drawFigureBitmap(Figure& figure, const DrawingSettings& settings,
                              const ViewState& view);

enum class BitmapFormat { Bmp, Png };

// The format a file name asks for by its extension (either case); nothing for others.
std::optional<BitmapFormat> bitmapFormatOf(const std::string& path);

// The file bytes of an image: a BMP of 24 bits per pixel, or a PNG. Throws std::bad_alloc
// when memory runs out; empty when the PNG encoder fails.
std::string encodeBitmap(const QImage& image, BitmapFormat format);
// The BMP file of an image in pieces of about a megabyte, for writing as they come: each
// call gives the next piece, an empty one at the end. The image is shared, not copied.
std::function<std::string_view()> bmpPieces(const QImage& image);
