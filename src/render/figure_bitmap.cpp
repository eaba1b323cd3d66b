/*
 * Turns a figure into a raster image and into file bytes. bitmapFrame unions the shapes' extents.
 * drawFigureBitmap sizes a Canvas to that frame plus the margin, moves its origin to the frame's
 * corner and has a FigurePainter draw the figure on it. encodeBitmap writes the result as BMP or
 * PNG. BMP bytes come from bmpPieces, a closure over shared writer state that yields the header
 * first and then bands of rows from the bottom up, so a caller can write them without the whole
 * file in memory.
 */
#include "render/figure_bitmap.h"

#include "model/extents.h"
#include "render/canvas.h"
#include "render/figure_painter.h"
#include "render/text_metrics.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace {

// The frame starts inverted beyond any shape, so that the first extents set it.
constexpr int FrameStartMin = 1000000;

// One pixel per unit: the scale of magnification x10.
constexpr int ExportUnitsPerPixel = 1;

// Writes the low 16 bits of v little-endian at offset at. out must already hold at + 2 bytes,
// which the header's assign of 54 zero bytes ensures.
void put16(std::string& out, size_t at, uint32_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Writes the low half first, so 0x12345678 goes out as 78 56 34 12.
void put32(std::string& out, size_t at, uint32_t v) {
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

} // namespace

BitmapFrame bitmapFrame(const Figure& figure) {
    const ExtentsContext context{ExportUnitsPerPixel, canvasTextMeasure(ExportUnitsPerPixel)};
    BitmapFrame frame{{FrameStartMin, FrameStartMin}, {0, 0}};
    for (const Shape* head : figure.entries()) {
        // The record is measured on a copy cut from its chain, so shapeExtents sees this record
        // alone and never writes into the figure.
        Shape measured = *head;
        measured.next = nullptr;
        shapeExtents(measured, context);
        frame.min = {std::min(frame.min.x, measured.areaMin.x),
                     std::min(frame.min.y, measured.areaMin.y)};
        frame.max = {std::max(frame.max.x, measured.areaMax.x),
                     std::max(frame.max.y, measured.areaMax.y)};
    }
    return frame;
}

FigureBitmap drawFigureBitmap(Figure& figure, const DrawingSettings& settings,
                              const ViewState& view) {
    FigureBitmap result;
    if (figure.shapeCount <= 0) {
        result.failure = BitmapFailure::NoShapes;
        return result;
    }
    result.frame = bitmapFrame(figure);
    // Widths are 64-bit, so extents far apart cannot overflow before the size check. A figure from
    // (0, 0) to (99, 49) gives 99 + 20 = 119 by 69 pixels.
    const int64_t width = result.frame.width(), height = result.frame.height();
    // A frame left at its inverted start has a negative width and is refused here as well.
    if (width > BitmapMaxSide || height > BitmapMaxSide || width < 1 || height < 1) {
        result.failure = BitmapFailure::TooLarge;
        return result;
    }
    // Only the frame is drawn: the picture's points land on the image shifted by its corner.
    Canvas image(static_cast<int>(width), static_cast<int>(height));
    // A null image means QImage could not allocate the pixels.
    if (image.image().isNull()) {
        result.failure = BitmapFailure::OutOfMemory;
        return result;
    }
    // With the origin at the frame's corner less the margin, the picture point frame.min lands on
    // image pixel (10, 10).
    image.setOrigin(result.frame.origin());
    ViewState exportView = view;
    // The window's scale is replaced, so that drawing uses the same one unit per pixel that the
    // frame was measured with.
    exportView.unitsPerPixel = ExportUnitsPerPixel;
    FigurePainter painter(figure, image, settings, exportView, PictureBackground::White);
    painter.redrawAll();
    // The image is taken out before the canvas goes out of scope; QImage's implicit sharing keeps
    // the pixels.
    result.image = image.image();
    return result;
}

std::optional<BitmapFormat> bitmapFormatOf(const std::string& path) {
    // Only the last extension counts, and its case is folded: "Plan.BMP" gives Bmp, while
    // "a.png.txt" gives nothing.
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".bmp") return BitmapFormat::Bmp;
    if (extension == ".png") return BitmapFormat::Png;
    return std::nullopt;
}

std::function<std::string_view()> bmpPieces(const QImage& source) {
    // A device-independent bitmap of 24 bits per pixel, rows from the bottom up, each padded
    // to four bytes, at 96 dots per inch.
    struct Writer {
        QImage image;
        int nextRow = 0; // rows go out from the bottom: this one and those above remain
        size_t rowBytes = 0;
        bool headerDone = false;
        std::string piece;
    };
    // The writer state lives in a shared_ptr held by the returned closure, so it lasts between
    // calls and after this function returns.
    auto w = std::make_shared<Writer>();
    // Any other format is converted once, so every scanline can be read as QRgb.
    w->image = source.format() == QImage::Format_RGB32
                   ? source
                   : source.convertToFormat(QImage::Format_RGB32);
    const int width = w->image.width(), height = w->image.height();
    w->nextRow = height - 1;
    // Each row takes 3 bytes per pixel, rounded up to a multiple of four: a width of 5 gives 15
    // bytes, padded to 16.
    w->rowBytes = (size_t(width) * 3 + 3) & ~size_t(3);
    return [w, width]() -> std::string_view {
        constexpr size_t FileHeaderBytes = 14, InfoHeaderBytes = 40;
        constexpr size_t PixelsAt = FileHeaderBytes + InfoHeaderBytes;
        constexpr uint32_t PixelsPerMetre = 3780;
        constexpr size_t PieceBytes = size_t(1) << 20;
        std::string& out = w->piece;
        // The first call returns only the 54-byte header. It holds the file size at offset 2 and
        // the pixel offset at 10, then the 40-byte info header with size, planes, depth and 3780
        // pixels per metre.
        if (!w->headerDone) {
            w->headerDone = true;
            const size_t pixelBytes = w->rowBytes * size_t(w->image.height());
            out.assign(PixelsAt, '\0');
            out[0] = 'B';
            out[1] = 'M';
            put32(out, 2, static_cast<uint32_t>(PixelsAt + pixelBytes));
            put32(out, 10, PixelsAt);
            put32(out, 14, InfoHeaderBytes);
            put32(out, 18, static_cast<uint32_t>(width));
            put32(out, 22, static_cast<uint32_t>(w->image.height()));
            put16(out, 26, 1);  // planes
            put16(out, 28, 24); // bits per pixel
            put32(out, 30, 0);  // no compression
            put32(out, 34, static_cast<uint32_t>(pixelBytes));
            put32(out, 38, PixelsPerMetre);
            put32(out, 42, PixelsPerMetre);
            return out;
        }
        // Once the top row has gone out, or when the width is zero, an empty view marks the end.
        if (w->nextRow < 0 || w->rowBytes == 0) return {};
        // A band holds as many rows as fit in a megabyte, at least one, and never more than
        // remain. Rows of 3000 bytes give 349 rows per piece.
        const int rows = std::min(w->nextRow + 1,
                                  static_cast<int>(std::max<size_t>(1, PieceBytes / w->rowBytes)));
        out.assign(size_t(rows) * w->rowBytes, '\0');
        // nextRow counts down, so the file gets the bottom row first, as the positive height in
        // the header requires.
        for (int k = 0; k < rows; ++k, --w->nextRow) {
            char* row = out.data() + size_t(k) * w->rowBytes;
            const auto* line = reinterpret_cast<const QRgb*>(w->image.constScanLine(w->nextRow));
            for (int x = 0; x < width; ++x) {
                // Bytes go out in blue, green, red order. The padding bytes stay zero from the
                // assign.
                row[3 * x] = static_cast<char>(qBlue(line[x]));
                row[3 * x + 1] = static_cast<char>(qGreen(line[x]));
                row[3 * x + 2] = static_cast<char>(qRed(line[x]));
            }
        }
        // The view points into w->piece and holds only until the next call overwrites it.
        return out;
    };
}

std::string encodeBitmap(const QImage& image, BitmapFormat format) {
    if (format == BitmapFormat::Bmp) {
        const auto next = bmpPieces(image);
        std::string bytes;
        // Pieces are appended until the empty one comes; the header piece is never empty.
        for (std::string_view piece = next(); !piece.empty(); piece = next())
            bytes.append(piece);
        return bytes;
    }
    QByteArray png;
    // QBuffer writes into the QByteArray, which is then copied into the returned string.
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return std::string(png.constData(), static_cast<size_t>(png.size()));
}
