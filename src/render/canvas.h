// The raster canvas every drawing call of a window goes through: pen, brush, font,
// lines, shapes, text, exclusive-or marks, pixels and path recording over one QImage.
#pragma once

#include "model/extents.h"
#include "model/shape.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QTransform>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class QPainter;
class QPainterPath;

// How a pen combines with what is on the image. NotXor draws so that drawing the same
// thing twice restores the image (interactive marks).
enum class PenMode { Copy, NotXor, White, Black };

enum class BrushStyle { Solid, Clear, Pattern };

// Point types of a recorded path, as the path's type bytes hold them: the figure in
// bits 1-2, the close flag in bit 0.
inline constexpr uint8_t PathMoveTo = 6;
inline constexpr uint8_t PathLineTo = 2;
inline constexpr uint8_t PathBezierTo = 4;
inline constexpr uint8_t PathCloseFigure = 1;

// A recorded path: points with their type bytes; a Bezier segment takes three
// consecutive points (two control points and the end point).
struct CanvasPathData {
    std::vector<Point> points;
    std::vector<uint8_t> types;
};

// An image with the drawing state of a canvas. Colours are 0x00BBGGRR as in shapes.
// Rectangles are given as (x1, y1)-(x2, y2) with the right and bottom edges excluded.
class Canvas {
  public:
    // A white image of width × height pixels (Format_RGB32).
    explicit Canvas(int width = 0, int height = 0);
    // The same in another format, such as Format_Grayscale8 for black-and-white work.
    Canvas(int width, int height, QImage::Format format);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // A new white image of the size; the drawing state and the marks are kept.
    void resize(int width, int height);
    // Every pixel white; the drawing state is kept.
    void clear();
    int width() const;
    int height() const;
    // The image as drawn so far (pending painting is finished first).
    const QImage& image() const;
    // The picture point that the image's pixel (0, 0) shows; (0, 0) unless set. Drawing calls,
    // pixel reads and writes take picture coordinates, so that a part of a picture is drawn
    // on an image of that part's size exactly as it shows in the whole one. copyRect alone
    // works on image pixels.
    void setOrigin(Point origin);
    Point origin() const;
    // Bytes the pixels take.
    size_t memoryBytes() const;
    // The image's rectangle in picture coordinates.
    QRect pictureRect() const;

    // Exclusive-or marks. Every call that draws with exclusive-or (a NotXor pen, focusRect)
    // is kept with its parameters and the state it drew with, so that a part of the picture
    // drawn anew can show the marks that are on it; drawing the same mark again takes it
    // off, as on the pixels. The marks go when the picture is drawn anew (clearMarks).
    void clearMarks();
    // Draws every mark on again over a freshly drawn image; the set stays as it is.
    void redrawMarks();
    // The rectangle (picture coordinates) was painted over: the marks wholly inside it are gone.
    void forgetMarksWithin(int x1, int y1, int x2, int y2);
    size_t markCount() const { return marks_.size(); }
    // Called when the image changes after it was last read through image(): the control
    // that shows the image repaints then, whichever drawing call made the change.
    void setChangeListener(std::function<void()> listener);

    // Pen.
    void setPenColor(ScreenColor color);
    void setPenWidth(int width);
    void setPenStyle(PenType style);
    void setPenMode(PenMode mode);
    ScreenColor penColor() const { return penColor_; }
    int penWidth() const { return penWidth_; }
    PenType penStyle() const { return penStyle_; }
    PenMode penMode() const { return penMode_; }

    // Brush. A colour makes the brush solid.
    void setBrushColor(ScreenColor color);
    void setBrushClear();
    // 8 × 8 pattern: bit x (from the most significant) of rows[y] set draws in
    // foreground, clear in background.
    void setBrushPattern(const std::array<uint8_t, 8>& rows, ScreenColor foreground,
                         ScreenColor background);
    BrushStyle brushStyle() const { return brushStyle_; }
    ScreenColor brushColor() const { return brushColor_; }

    // Font: face and size, and the colour texts are drawn in.
    void setFont(const QFont& font);
    void setFontColor(ScreenColor color);
    const QFont& font() const { return font_; }
    ScreenColor fontColor() const { return fontColor_; }

    // Lines with the pen; the last pixel of a line is not drawn, so polylines
    // drawn with exclusive-or do not touch their joints twice.
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    Point penPos() const { return penPos_; }
    void polyline(const Point* points, int count);
    // Closed figures: outlined with the pen, filled with the brush.
    void polygon(const Point* points, int count);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    // The arc of the ellipse inscribed in the box, counterclockwise on screen from the
    // ray through (x3, y3) to the ray through (x4, y4); equal rays give the whole ellipse.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Fills with the brush; no outline.
    void fillRect(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at (x, y), clipped to the rectangle; a brush that is
    // not clear fills the rectangle first.
    void textRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text);
    // Size of a text in pixels with the current font.
    TextSize textExtent(const std::string& text) const;
    // A dotted frame drawn with exclusive-or: drawing it twice removes it.
    void focusRect(int x1, int y1, int x2, int y2);
    // A polyline with a geometric pen of the width in the pen colour and pen mode:
    // flat or round ends, round joints.
    void geometricPolyline(const Point* points, int count, int width, bool flatEndCaps);

    // Pixels; reading outside the image gives -1, writing there does nothing.
    ScreenColor pixel(int x, int y) const;
    void setPixel(int x, int y, ScreenColor color);

    // Copies the rectangle (sx, sy)-(sx + w, sy + h) of a source to (dx, dy), in image pixels.
    void copyRect(int dx, int dy, const QImage& source, int sx, int sy, int w, int h);
    void copyRect(int dx, int dy, const Canvas& source, int sx, int sy, int w, int h);

    // Path recording: between beginPath and endPath the path calls build a path that is
    // not drawn until strokePath, fillPath or strokeAndFillPath (which consume it).
    void beginPath();
    void pathMoveTo(int x, int y);
    void pathLineTo(int x, int y);
    void pathBezierTo(Point c1, Point c2, Point end);
    void closeFigure();
    void endPath();
    // Replaces every Bezier segment of the ended path by line segments.
    void flattenPath();
    bool pathOpen() const { return pathOpen_; }
    // The ended path's points and types.
    const CanvasPathData& pathData() const { return path_; }
    void strokePath();
    void fillPath();
    void strokeAndFillPath();

  private:
    // One exclusive-or drawing call: what it was, its coordinates and the state it used.
    enum class MarkCall : uint8_t {
        Polyline,
        Polygon,
        Rectangle,
        Ellipse,
        Arc,
        Text,
        FocusRect,
        GeometricPolyline,
        StrokePath,
        FillPath
    };
    struct Mark {
        MarkCall call;
        std::vector<Point> points;
        std::vector<uint8_t> types{};
        std::string text{};
        int width = 0; // geometricPolyline's width
        bool flat = false;
        ScreenColor penColor = 0;
        int penWidth = 1;
        PenType penStyle = PenType::Solid;
        BrushStyle brushStyle = BrushStyle::Clear;
        ScreenColor brushColor = 0;
        std::array<uint8_t, 8> patternRows{};
        ScreenColor patternBackground = 0;
        QFont font{};
        ScreenColor fontColor = 0;
        // What the mark may cover; not part of what makes two marks the same.
        QRect bounds{};
        bool operator==(const Mark& o) const;
    };
    struct MarkHash {
        size_t operator()(const Mark& m) const;
    };
    // Records the call when it draws with exclusive-or, toggling it in the set, with the
    // pen and, when the call draws with them, the brush and the font.
    void toggleMark(Mark mark, bool usesBrush, bool usesFont = false);
    bool xorPen() const { return penMode_ == PenMode::NotXor && !redrawingMarks_; }
    void drawMark(const Mark& mark);

    // Every drawing call starts here.
    QPainter& painter();
    // Pixels written directly, without the painter.
    void changed();
    void finishPainting() const;
    // asCopy: draw in copy mode whatever the pen mode (exclusive-or composed later).
    void applyPen(QPainter& p, bool asCopy = false) const;
    void strokeOutline(QPainter& p, const QPainterPath& path) const;
    // Picture coordinates to image pixels, for calls that fill whole pixels.
    QTransform wholePixels() const;
    // draw(painter, asCopy) paints the figure; a template, so that no call allocates.
    template <class Draw> void paintClosed(QRect bounds, const Draw& draw);
    void applyBrush(QPainter& p) const;
    void consumePath();
    // The font's metrics on the image, measured once per font.
    const QFontMetrics& fontMetrics() const;

    // The QPen the pen state makes, built again only when that state changes: a full
    // redraw applies the pen tens of thousands of times with a handful of pens.
    struct PenKey {
        ScreenColor color = 0;
        int width = 0;
        PenType style = PenType::Solid;
        PenMode mode = PenMode::Copy;
        bool operator==(const PenKey&) const = default;
    };
    mutable PenKey qtPenKey_{0, -1};
    mutable QPen qtPen_;
    // The same for geometricPolyline's pen (the style says flat ends or round ones).
    mutable PenKey geometricPenKey_{0, -1};
    mutable QPen geometricPen_;
    // A solid brush of one colour, kept for the next fill in that colour.
    const QBrush& solidBrush(ScreenColor color) const;
    mutable ScreenColor solidBrushColor_ = 0;
    mutable QBrush solidBrush_{Qt::black};
    mutable std::unique_ptr<QFontMetrics> fontMetrics_;

    mutable QImage image_;
    mutable std::unique_ptr<QPainter> painter_;
    std::function<void()> changeListener_;
    // Changed since image() was last read.
    mutable bool unread_ = false;
    ScreenColor penColor_ = 0;
    int penWidth_ = 1;
    PenType penStyle_ = PenType::Solid;
    PenMode penMode_ = PenMode::Copy;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    ScreenColor brushColor_ = 0xFFFFFF;
    QImage brushPattern_;
    QFont font_;
    ScreenColor fontColor_ = 0;
    Point penPos_;
    QImage::Format format_ = QImage::Format_RGB32;
    QPoint origin_;     // image position of the scratch band being drawn, else (0, 0)
    QPoint viewOrigin_; // the picture point at the image's pixel (0, 0)
    CanvasPathData path_;
    bool pathOpen_ = false;
    // The pattern as given, for marks drawn with it.
    std::array<uint8_t, 8> patternRows_{};
    ScreenColor patternBackground_ = 0;
    std::unordered_set<Mark, MarkHash> marks_;
    // Drawing the marks again: calls are not toggled.
    bool redrawingMarks_ = false;
};
