#include "render/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <utility>

namespace {

QColor toQColor(ScreenColor c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

ScreenColor fromRgb(QRgb rgb) {
    return static_cast<ScreenColor>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

// The dashes of a one-pixel styled pen, in pixels: the classic raster-display
// patterns, so that thin dashed lines look like the toolkit's own.
QList<qreal> thinDashes(PenType style) {
    switch (style) {
    case PenType::Dashed:
        return {18, 6};
    case PenType::Dotted:
        return {3, 3};
    case PenType::DashDot:
        return {9, 6, 3, 6};
    case PenType::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

constexpr QRgb InvertMask = 0x00FFFFFF;

// Integer coordinates name pixels, a point standing for its pixel's centre: wide lines
// centre on their pixels and curves pass through the pixels of their points. Qt puts
// the pixel of a point right of and below it, so points move by half a pixel, less
// one step of Qt's fixed-point grid (1/64) so that whole coordinates do not round up.
constexpr qreal PixelCentre = 0.5 - 1.0 / 64;

// Line points after the last one is dropped: a raster line from a to b stops one pixel
// short of b, as every line of the canvas does.
// Shapes hold 100 points and repeat the last ones; a repeated point adds nothing to a
// line but costs Qt's stroker a join each time.
QPolygon toPolygon(const Point* points, int count) {
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        if (i == 0 || points[i] != points[i - 1]) polygon.append(QPoint(points[i].x, points[i].y));
    return polygon;
}

// Where a thin line's dash pattern starts, in pixels along it, so that the part of the line on
// an image that shows part of the picture has its dashes where they are on the whole picture.
// Qt's raster engine first cuts a line to its image (one pixel left and above, two right and
// below) and counts the pattern from the first pixel of the cut line, along the axis the
// line runs most along: the pattern must start as many pixels earlier as the cut took off.
qreal dashStartOnImage(QPointF a, QPointF b, QSize image) {
    const qreal xmin = -1, ymin = -1, xmax = image.width() + 1, ymax = image.height() + 1;
    qreal x1 = a.x(), y1 = a.y(), x2 = b.x(), y2 = b.y();
    // The engine's own cut, step for step (the same arithmetic gives the same pixels).
    if (x1 < xmin) {
        if (x2 <= xmin) return 0;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax) return 0;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin) return 0;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax) return 0;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    const auto pixelOf = [](qreal v) { return (static_cast<int>(v * 64.) + 32) >> 6; };
    const bool vertical = std::abs(static_cast<int>(x2 * 64.) - static_cast<int>(x1 * 64.)) <
                          std::abs(static_cast<int>(y2 * 64.) - static_cast<int>(y1 * 64.));
    return vertical ? std::abs(pixelOf(y1) - pixelOf(a.y()))
                    : std::abs(pixelOf(x1) - pixelOf(a.x()));
}

QPainterPath polylinePath(const QPolygon& polygon) {
    QPainterPath path;
    path.moveTo(polygon.first());
    for (int i = 1; i < polygon.size(); ++i)
        path.lineTo(polygon[i]);
    return path;
}

} // namespace

Canvas::Canvas(int width, int height) {
    font_ = QFont();
    resize(width, height);
}

Canvas::Canvas(int width, int height, QImage::Format format) : format_(format) {
    font_ = QFont();
    resize(width, height);
}

Canvas::~Canvas() {
    finishPainting();
}

void Canvas::resize(int width, int height) {
    finishPainting();
    image_ = QImage(std::max(width, 0), std::max(height, 0), format_);
    image_.fill(Qt::white);
    fontMetrics_.reset();
    changed();
}

void Canvas::clear() {
    finishPainting();
    image_.fill(Qt::white);
    changed();
}

int Canvas::width() const {
    return image_.width();
}
int Canvas::height() const {
    return image_.height();
}

const QImage& Canvas::image() const {
    finishPainting();
    unread_ = false;
    return image_;
}

size_t Canvas::memoryBytes() const {
    return static_cast<size_t>(image_.sizeInBytes());
}

void Canvas::setOrigin(Point origin) {
    viewOrigin_ = {origin.x, origin.y};
}

Point Canvas::origin() const {
    return {viewOrigin_.x(), viewOrigin_.y()};
}

QRect Canvas::pictureRect() const {
    return {viewOrigin_, image_.size()};
}

bool Canvas::Mark::operator==(const Mark& o) const {
    return call == o.call && points == o.points && types == o.types && text == o.text &&
           width == o.width && flat == o.flat && penColor == o.penColor && penWidth == o.penWidth &&
           penStyle == o.penStyle && brushStyle == o.brushStyle && brushColor == o.brushColor &&
           patternRows == o.patternRows && patternBackground == o.patternBackground &&
           font == o.font && fontColor == o.fontColor;
}

size_t Canvas::MarkHash::operator()(const Mark& m) const {
    size_t h = static_cast<size_t>(m.call);
    const auto mix = [&h](size_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    for (Point p : m.points)
        mix(static_cast<uint32_t>(p.x) | (size_t(static_cast<uint32_t>(p.y)) << 32));
    for (uint8_t t : m.types)
        mix(t);
    mix(std::hash<std::string>{}(m.text));
    mix(static_cast<size_t>(m.width) << 1 | m.flat);
    mix(m.penColor), mix(static_cast<size_t>(m.penWidth)), mix(m.penStyle);
    mix(static_cast<size_t>(m.brushStyle)), mix(m.brushColor), mix(m.patternBackground);
    for (uint8_t r : m.patternRows)
        mix(r);
    mix(m.fontColor);
    return h;
}

void Canvas::clearMarks() {
    marks_.clear();
}

void Canvas::toggleMark(Mark mark, bool usesBrush, bool usesFont) {
    const bool usesPen = mark.call != MarkCall::FocusRect && mark.call != MarkCall::Text &&
                         mark.call != MarkCall::FillPath;
    if (usesPen) {
        mark.penColor = penColor_;
        mark.penWidth = penWidth_;
        mark.penStyle = penStyle_;
    }
    if (usesBrush) {
        mark.brushStyle = brushStyle_;
        if (brushStyle_ != BrushStyle::Clear) mark.brushColor = brushColor_;
        if (brushStyle_ == BrushStyle::Pattern) {
            mark.patternRows = patternRows_;
            mark.patternBackground = patternBackground_;
        }
    }
    if (usesFont) {
        mark.font = font_;
        mark.fontColor = fontColor_;
    }
    // Text keeps to its clipping rectangle, an arc to its ellipse's box widened by the pen,
    // the rest to their points (Bezier control points included) widened by the pen.
    const auto& p = mark.points;
    QRect box;
    const size_t boxed = mark.call == MarkCall::Text || mark.call == MarkCall::Arc
                             ? std::min<size_t>(2, p.size())
                             : p.size();
    for (size_t i = 0; i < boxed; ++i)
        box |= QRect(p[i].x, p[i].y, 1, 1);
    const int reach = mark.call == MarkCall::Text ? 0 : std::max(mark.penWidth, mark.width) / 2 + 1;
    mark.bounds = box.adjusted(-reach, -reach, reach, reach);
    // Drawn twice, a mark leaves no trace on the pixels: it leaves none here either.
    if (marks_.erase(mark) == 0) marks_.insert(std::move(mark));
}

void Canvas::forgetMarksWithin(int x1, int y1, int x2, int y2) {
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).normalized();
    std::erase_if(marks_, [&area](const Mark& m) { return area.contains(m.bounds); });
}

void Canvas::redrawMarks() {
    if (marks_.empty()) return;
    // The drawing state as the caller left it, put back afterwards.
    const ScreenColor penColor = penColor_, brushColor = brushColor_, fontColor = fontColor_;
    const int penWidth = penWidth_;
    const PenType penStyle = penStyle_;
    const PenMode penMode = penMode_;
    const BrushStyle brushStyle = brushStyle_;
    const QImage brushPattern = brushPattern_;
    const std::array<uint8_t, 8> patternRows = patternRows_;
    const ScreenColor patternBackground = patternBackground_;
    const QFont font = font_;
    const Point penPos = penPos_;
    CanvasPathData path = std::move(path_);
    const bool pathOpen = pathOpen_;
    redrawingMarks_ = true;
    for (const Mark& mark : marks_)
        drawMark(mark);
    redrawingMarks_ = false;
    penColor_ = penColor, brushColor_ = brushColor, fontColor_ = fontColor;
    penWidth_ = penWidth, penStyle_ = penStyle, penMode_ = penMode;
    brushStyle_ = brushStyle, brushPattern_ = brushPattern;
    patternRows_ = patternRows, patternBackground_ = patternBackground;
    setFont(font);
    penPos_ = penPos;
    path_ = std::move(path), pathOpen_ = pathOpen;
}

void Canvas::drawMark(const Mark& m) {
    penColor_ = m.penColor;
    penWidth_ = m.penWidth;
    penStyle_ = m.penStyle;
    penMode_ = PenMode::NotXor;
    if (m.brushStyle == BrushStyle::Pattern)
        setBrushPattern(m.patternRows, m.brushColor, m.patternBackground);
    else if (m.brushStyle == BrushStyle::Solid)
        setBrushColor(m.brushColor);
    else
        setBrushClear();
    setFont(m.font);
    fontColor_ = m.fontColor;
    const auto& p = m.points;
    const int n = static_cast<int>(p.size());
    switch (m.call) {
    case MarkCall::Polyline:
        return polyline(p.data(), n);
    case MarkCall::Polygon:
        return polygon(p.data(), n);
    case MarkCall::Rectangle:
        return rectangle(p[0].x, p[0].y, p[1].x, p[1].y);
    case MarkCall::Ellipse:
        return ellipse(p[0].x, p[0].y, p[1].x, p[1].y);
    case MarkCall::Arc:
        return arc(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
    case MarkCall::Text:
        return textRect(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y, m.text);
    case MarkCall::FocusRect:
        return focusRect(p[0].x, p[0].y, p[1].x, p[1].y);
    case MarkCall::GeometricPolyline:
        return geometricPolyline(p.data(), n, m.width, m.flat);
    case MarkCall::StrokePath:
    case MarkCall::FillPath:
        path_ = {m.points, m.types};
        return m.call == MarkCall::StrokePath ? strokePath() : fillPath();
    }
}

QTransform Canvas::wholePixels() const {
    return QTransform::fromTranslate(-viewOrigin_.x(), -viewOrigin_.y());
}

void Canvas::setChangeListener(std::function<void()> listener) {
    changeListener_ = std::move(listener);
}

void Canvas::changed() {
    // One call for the changes between two reads: a whole redraw is thousands of calls.
    if (unread_) return;
    unread_ = true;
    if (changeListener_) changeListener_();
}

QPainter& Canvas::painter() {
    changed();
    if (!painter_) painter_ = std::make_unique<QPainter>(&image_);
    return *painter_;
}

void Canvas::finishPainting() const {
    painter_.reset();
}

void Canvas::applyPen(QPainter& p, bool asCopy) const {
    const QPoint shift = origin_ + viewOrigin_;
    const QTransform transform =
        QTransform::fromTranslate(PixelCentre - shift.x(), PixelCentre - shift.y());
    if (p.worldTransform() != transform) p.setTransform(transform);
    if (penStyle_ == PenType::Invisible) {
        p.setPen(Qt::NoPen);
    } else {
        const PenKey key{penColor_, penWidth_, penStyle_, penMode_};
        if (!(key == qtPenKey_)) {
            QColor color = toQColor(penColor_);
            if (penMode_ == PenMode::White) color = Qt::white;
            if (penMode_ == PenMode::Black) color = Qt::black;
            QPen pen(color);
            if (penWidth_ <= 1) {
                // The thin pen: exact pixels, its own dash patterns, no last pixel.
                pen.setWidth(0);
                pen.setCapStyle(Qt::FlatCap);
                const QList<qreal> dashes = thinDashes(penStyle_);
                if (!dashes.isEmpty()) pen.setDashPattern(dashes);
            } else {
                // A wide pen is always solid, with round ends and joints.
                pen.setWidth(penWidth_);
                pen.setCapStyle(Qt::RoundCap);
                pen.setJoinStyle(Qt::RoundJoin);
            }
            qtPen_ = pen;
            qtPenKey_ = key;
        }
        p.setPen(qtPen_);
    }
    p.setCompositionMode(penMode_ == PenMode::NotXor && !asCopy
                             ? QPainter::RasterOp_NotSourceXorDestination
                             : QPainter::CompositionMode_SourceOver);
}

const QBrush& Canvas::solidBrush(ScreenColor color) const {
    if (color != solidBrushColor_ || solidBrush_.style() != Qt::SolidPattern) {
        solidBrush_ = QBrush(toQColor(color));
        solidBrushColor_ = color;
    }
    return solidBrush_;
}

const QFontMetrics& Canvas::fontMetrics() const {
    if (!fontMetrics_) fontMetrics_ = std::make_unique<QFontMetrics>(font_, &image_);
    return *fontMetrics_;
}

void Canvas::applyBrush(QPainter& p) const {
    switch (brushStyle_) {
    case BrushStyle::Clear:
        p.setBrush(Qt::NoBrush);
        break;
    case BrushStyle::Solid:
        p.setBrush(solidBrush(brushColor_));
        break;
    case BrushStyle::Pattern:
        p.setBrush(QBrush(brushPattern_));
        break;
    }
}

void Canvas::setPenColor(ScreenColor color) {
    penColor_ = color;
}
void Canvas::setPenWidth(int width) {
    penWidth_ = std::max(width, 1);
}
void Canvas::setPenStyle(PenType style) {
    penStyle_ = style;
}
void Canvas::setPenMode(PenMode mode) {
    penMode_ = mode;
}

void Canvas::setBrushColor(ScreenColor color) {
    brushStyle_ = BrushStyle::Solid;
    brushColor_ = color;
}

void Canvas::setBrushClear() {
    brushStyle_ = BrushStyle::Clear;
}

void Canvas::setBrushPattern(const std::array<uint8_t, 8>& rows, ScreenColor foreground,
                             ScreenColor background) {
    brushPattern_ = QImage(8, 8, QImage::Format_RGB32);
    const QRgb fg = toQColor(foreground).rgb();
    const QRgb bg = toQColor(background).rgb();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            brushPattern_.setPixel(x, y, (rows[y] >> (7 - x)) & 1 ? fg : bg);
    brushStyle_ = BrushStyle::Pattern;
    brushColor_ = foreground;
    patternRows_ = rows;
    patternBackground_ = background;
}

void Canvas::setFont(const QFont& font) {
    if (font == font_) return;
    font_ = font;
    fontMetrics_.reset();
}
void Canvas::setFontColor(ScreenColor color) {
    fontColor_ = color;
}

void Canvas::moveTo(int x, int y) {
    penPos_ = {x, y};
}

void Canvas::lineTo(int x, int y) {
    const Point points[2] = {penPos_, {x, y}};
    polyline(points, 2);
    penPos_ = {x, y};
}

void Canvas::polyline(const Point* points, int count) {
    if (count < 2 || penStyle_ == PenType::Invisible) return;
    if (xorPen()) toggleMark({MarkCall::Polyline, {points, points + count}}, false);
    QPainter& p = painter();
    applyPen(p);
    p.setBrush(Qt::NoBrush);
    const QPolygon polygon = toPolygon(points, count);
    if (penWidth_ <= 1) {
        // The thin pen leaves out the last pixel of each line; one path keeps the
        // pattern running on through the joints.
        if (polygon.size() == 2 && !p.pen().dashPattern().isEmpty()) {
            // A dashed line across the image's edge (the cross-hair, a frame's side).
            const QPointF a = p.transform().map(QPointF(polygon[0]));
            const QPointF b = p.transform().map(QPointF(polygon[1]));
            QPen pen = p.pen();
            pen.setDashOffset(dashStartOnImage(a, b, image_.size()));
            p.setPen(pen);
        }
        p.drawPath(polylinePath(polygon));
    } else {
        p.drawPolyline(polygon);
    }
}

void Canvas::strokeOutline(QPainter& p, const QPainterPath& path) const {
    if (penWidth_ <= 1) {
        p.drawPath(path);
        return;
    }
    // A wide pen on a small figure overlaps itself; filled with the winding rule the
    // outline stays solid where Qt's own stroke would leave holes.
    QPainterPathStroker stroker;
    stroker.setWidth(penWidth_);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(path);
    outline.setFillRule(Qt::WindingFill);
    p.fillPath(outline, p.pen().color());
}

template <class Draw> void Canvas::paintClosed(QRect bounds, const Draw& draw) {
    const bool fillAndOutline = brushStyle_ != BrushStyle::Clear && penStyle_ != PenType::Invisible;
    if (penMode_ != PenMode::NotXor || !fillAndOutline) {
        draw(painter(), false);
        return;
    }
    // With exclusive-or the fill and the outline are first drawn together on white and
    // then combined with the image once, so that the pixels they share are not inverted
    // twice. Bands keep the scratch image small for large figures at high magnification.
    constexpr int BandRows = 256;
    const int margin = penWidth_ + 2;
    bounds =
        bounds.adjusted(-margin, -margin, margin, margin).translated(-viewOrigin_) & image_.rect();
    if (bounds.isEmpty()) return;
    QPainter& target = painter();
    for (int top = bounds.top(); top <= bounds.bottom(); top += BandRows) {
        const int rows = std::min(BandRows, bounds.bottom() - top + 1);
        QImage band(bounds.width(), rows, QImage::Format_RGB32);
        band.fill(Qt::white);
        {
            QPainter p(&band);
            origin_ = {bounds.left(), top};
            draw(p, true);
            origin_ = {};
        }
        target.resetTransform();
        target.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        target.drawImage(QPoint(bounds.left(), top), band);
    }
}

void Canvas::polygon(const Point* points, int count) {
    if (count < 1) return;
    if (xorPen()) toggleMark({MarkCall::Polygon, {points, points + count}}, true);
    const QPolygon poly = toPolygon(points, count);
    paintClosed(poly.boundingRect(), [&](QPainter& p, bool asCopy) {
        if (brushStyle_ != BrushStyle::Clear) {
            applyPen(p, asCopy);
            p.setPen(Qt::NoPen);
            applyBrush(p);
            p.drawPolygon(poly, Qt::OddEvenFill);
        }
        if (penStyle_ != PenType::Invisible && count > 1) {
            applyPen(p, asCopy);
            p.setBrush(Qt::NoBrush);
            QPainterPath path = polylinePath(poly);
            path.closeSubpath();
            strokeOutline(p, path);
        }
    });
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (xorPen()) toggleMark({MarkCall::Rectangle, {{x1, y1}, {x2, y2}}}, true);
    const bool outlined = penStyle_ != PenType::Invisible;
    paintClosed(QRect(x1, y1, x2 - x1, y2 - y1), [&](QPainter& p, bool asCopy) {
        if (brushStyle_ != BrushStyle::Clear) {
            // Without a pen the fill stops one pixel short of the right and bottom
            // edges; with a thin pen it fills only what the outline encloses.
            const int inset = outlined && penWidth_ <= 1 ? 1 : 0;
            const QRect fill(x1 + inset, y1 + inset, x2 - x1 - 1 - inset, y2 - y1 - 1 - inset);
            if (fill.width() > 0 && fill.height() > 0) {
                applyPen(p, asCopy);
                p.setPen(Qt::NoPen);
                applyBrush(p);
                // Whole pixels: Qt fills an integer rectangle exactly without the shift.
                const QPoint shift = origin_ + viewOrigin_;
                p.setTransform(QTransform::fromTranslate(-shift.x(), -shift.y()));
                p.drawRect(fill);
            }
        }
        if (outlined && x2 - x1 >= 1 && y2 - y1 >= 1) {
            applyPen(p, asCopy);
            p.setBrush(Qt::NoBrush);
            const int r = x2 - 1, b = y2 - 1;
            if (penWidth_ <= 1) {
                QPainterPath path;
                path.moveTo(x1, y1);
                path.lineTo(r, y1);
                path.lineTo(r, b);
                path.lineTo(x1, b);
                path.closeSubpath();
                p.drawPath(path);
            } else {
                p.drawRect(QRect(x1, y1, r - x1, b - y1));
            }
        }
    });
}

void Canvas::ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (xorPen()) toggleMark({MarkCall::Ellipse, {{x1, y1}, {x2, y2}}}, true);
    const QRectF box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    paintClosed(QRect(x1, y1, x2 - x1, y2 - y1), [&](QPainter& p, bool asCopy) {
        if (brushStyle_ != BrushStyle::Clear) {
            applyPen(p, asCopy);
            p.setPen(Qt::NoPen);
            applyBrush(p);
            p.drawEllipse(box);
        }
        if (penStyle_ != PenType::Invisible) {
            applyPen(p, asCopy);
            p.setBrush(Qt::NoBrush);
            if (penWidth_ <= 1) {
                p.drawEllipse(box);
            } else {
                // The ring between the box widened and narrowed by half the pen; a pen
                // wider than the ellipse leaves no hole (a dot becomes a disk).
                const qreal half = penWidth_ / 2.0;
                QPainterPath ring;
                ring.addEllipse(box.adjusted(-half, -half, half, half));
                const QRectF inner = box.adjusted(half, half, -half, -half);
                if (inner.width() > 0 && inner.height() > 0) ring.addEllipse(inner);
                ring.setFillRule(Qt::OddEvenFill);
                p.fillPath(ring, p.pen().color());
            }
        }
    });
}

void Canvas::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (penStyle_ == PenType::Invisible) return;
    if (xorPen()) toggleMark({MarkCall::Arc, {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}}, false);
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const double rx = std::max((x2 - x1 - 1) / 2.0, 0.0);
    const double ry = std::max((y2 - y1 - 1) / 2.0, 0.0);
    const double cx = x1 + rx, cy = y1 + ry;
    // The ends are rays from the centre; on an ellipse the point a ray meets has the
    // parametric angle of the ray scaled by the radii.
    const double start = std::atan2(-(y3 - cy) * rx, (x3 - cx) * ry);
    const double end = std::atan2(-(y4 - cy) * rx, (x4 - cx) * ry);
    double sweep = end - start;
    if (sweep <= 0) sweep += 2 * std::numbers::pi;
    const QRectF box(x1, y1, 2 * rx, 2 * ry);
    QPainterPath path;
    path.arcMoveTo(box, start * 180 / std::numbers::pi);
    path.arcTo(box, start * 180 / std::numbers::pi, sweep * 180 / std::numbers::pi);
    QPainter& p = painter();
    applyPen(p);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (brushStyle_ == BrushStyle::Clear || x2 == x1 || y2 == y1) return;
    QPainter& p = painter();
    p.setTransform(wholePixels());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QBrush brush =
        brushStyle_ == BrushStyle::Pattern ? QBrush(brushPattern_) : QBrush(toQColor(brushColor_));
    p.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), brush);
}

void Canvas::textRect(int x1, int y1, int x2, int y2, int x, int y, const std::string& text) {
    const QRect clip(x1, y1, x2 - x1, y2 - y1);
    if (clip.isEmpty()) return;
    if (xorPen()) {
        Mark mark{MarkCall::Text, {{x1, y1}, {x2, y2}, {x, y}}};
        mark.text = text;
        toggleMark(std::move(mark), true, true);
    }
    fillRect(x1, y1, x2, y2);
    QPainter& p = painter();
    p.setTransform(wholePixels());
    QFont font = font_;
    // Text drawn with exclusive-or must cover exactly the same pixels both times.
    if (penMode_ == PenMode::NotXor) font.setStyleStrategy(QFont::NoAntialias);
    p.setFont(font);
    p.setPen(toQColor(fontColor_));
    p.setCompositionMode(penMode_ == PenMode::NotXor ? QPainter::RasterOp_NotSourceXorDestination
                                                     : QPainter::CompositionMode_SourceOver);
    p.setClipRect(clip);
    const int ascent =
        penMode_ == PenMode::NotXor ? QFontMetrics(font, &image_).ascent() : fontMetrics().ascent();
    p.drawText(QPoint(x, y + ascent), QString::fromStdString(text));
    p.setClipping(false);
}

TextSize Canvas::textExtent(const std::string& text) const {
    const QFontMetrics& metrics = fontMetrics();
    return {metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
}

void Canvas::focusRect(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 - x1 < 1 || y2 - y1 < 1) return;
    if (!redrawingMarks_) toggleMark({MarkCall::FocusRect, {{x1, y1}, {x2, y2}}}, false);
    finishPainting();
    changed();
    // Every other pixel of the border inverted: a dotted frame that a second call removes.
    const auto invert = [this](int x, int y) {
        if ((x + y) % 2 != 0) return; // the dots sit on the picture's pixels
        x -= viewOrigin_.x();
        y -= viewOrigin_.y();
        if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        line[x] ^= InvertMask;
    };
    const int r = x2 - 1, b = y2 - 1;
    for (int x = x1; x <= r; ++x) {
        invert(x, y1);
        if (b != y1) invert(x, b);
    }
    for (int y = y1 + 1; y < b; ++y) {
        invert(x1, y);
        if (r != x1) invert(r, y);
    }
}

void Canvas::geometricPolyline(const Point* points, int count, int width, bool flatEndCaps) {
    if (count < 2) return;
    if (xorPen()) {
        Mark mark{MarkCall::GeometricPolyline, {points, points + count}};
        mark.width = width;
        mark.flat = flatEndCaps;
        toggleMark(std::move(mark), false);
    }
    QPainter& p = painter();
    applyPen(p);
    if (count == 2 && flatEndCaps) {
        // A straight flat-ended piece is the rectangle along it: filled directly, it
        // skips Qt's stroker, which dominates the time of dashed figures.
        const double dx = points[1].x - points[0].x, dy = points[1].y - points[0].y;
        const double length = std::hypot(dx, dy);
        if (length == 0) return;
        const double nx = -dy / length * std::max(width, 1) / 2,
                     ny = dx / length * std::max(width, 1) / 2;
        const QPointF quad[4] = {{points[0].x + nx, points[0].y + ny},
                                 {points[1].x + nx, points[1].y + ny},
                                 {points[1].x - nx, points[1].y - ny},
                                 {points[0].x - nx, points[0].y - ny}};
        p.setPen(Qt::NoPen);
        p.setBrush(solidBrush(penColor_));
        p.drawPolygon(quad, 4);
        return;
    }
    const PenKey key{penColor_, std::max(width, 1), flatEndCaps ? PenType::Dashed : PenType::Solid,
                     PenMode::Copy};
    if (!(key == geometricPenKey_)) {
        geometricPen_ = QPen(toQColor(penColor_), std::max(width, 1), Qt::SolidLine,
                             flatEndCaps ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
        geometricPenKey_ = key;
    }
    p.setPen(geometricPen_);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(toPolygon(points, count));
}

ScreenColor Canvas::pixel(int x, int y) const {
    x -= viewOrigin_.x();
    y -= viewOrigin_.y();
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    finishPainting();
    return fromRgb(image_.pixel(x, y));
}

void Canvas::setPixel(int x, int y, ScreenColor color) {
    x -= viewOrigin_.x();
    y -= viewOrigin_.y();
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    finishPainting();
    changed();
    reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = toQColor(color).rgb();
}

void Canvas::copyRect(int dx, int dy, const QImage& source, int sx, int sy, int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (&source == &image_ && dx == sx && dy == sy) return;
    if (dx == 0 && dy == 0 && sx == 0 && sy == 0 && source.size() == image_.size() &&
        w >= image_.width() && h >= image_.height() && source.format() == image_.format()) {
        // The whole image, into the pixels we already have: a fresh buffer would cost
        // as much again in page faults as the copy itself.
        finishPainting();
        changed();
        std::memcpy(image_.bits(), source.constBits(), static_cast<size_t>(source.sizeInBytes()));
        return;
    }
    QPainter& p = painter();
    p.resetTransform();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(dx, dy), source, QRect(sx, sy, w, h));
}

void Canvas::copyRect(int dx, int dy, const Canvas& source, int sx, int sy, int w, int h) {
    copyRect(dx, dy, source.image(), sx, sy, w, h);
}

void Canvas::beginPath() {
    path_ = {};
    pathOpen_ = true;
}

void Canvas::pathMoveTo(int x, int y) {
    path_.points.push_back({x, y});
    path_.types.push_back(PathMoveTo);
}

void Canvas::pathLineTo(int x, int y) {
    path_.points.push_back({x, y});
    path_.types.push_back(PathLineTo);
}

void Canvas::pathBezierTo(Point c1, Point c2, Point end) {
    for (Point p : {c1, c2, end}) {
        path_.points.push_back(p);
        path_.types.push_back(PathBezierTo);
    }
}

void Canvas::closeFigure() {
    if (!path_.types.empty()) path_.types.back() |= PathCloseFigure;
}

void Canvas::endPath() {
    pathOpen_ = false;
}

void Canvas::flattenPath() {
    // A Bezier becomes chords within a quarter pixel of the curve.
    constexpr double Tolerance = 0.25;
    CanvasPathData flat;
    const auto& pts = path_.points;
    const auto& types = path_.types;
    for (size_t i = 0; i < pts.size(); ++i) {
        const uint8_t kind = types[i] & ~PathCloseFigure;
        if (kind != PathBezierTo || i + 2 >= pts.size() || i == 0) {
            flat.points.push_back(pts[i]);
            flat.types.push_back(kind == PathBezierTo ? PathLineTo | (types[i] & PathCloseFigure)
                                                      : types[i]);
            continue;
        }
        const Point p0 = pts[i - 1], p1 = pts[i], p2 = pts[i + 1], p3 = pts[i + 2];
        const double ddx =
            std::max(std::abs(p0.x - 2.0 * p1.x + p2.x), std::abs(p1.x - 2.0 * p2.x + p3.x));
        const double ddy =
            std::max(std::abs(p0.y - 2.0 * p1.y + p2.y), std::abs(p1.y - 2.0 * p2.y + p3.y));
        const int n = std::clamp(
            static_cast<int>(std::ceil(std::sqrt(0.75 * std::hypot(ddx, ddy) / Tolerance))), 1,
            1000);
        Point last = p0;
        for (int k = 1; k <= n; ++k) {
            const double t = double(k) / n, s = 1 - t;
            const double x =
                s * s * s * p0.x + 3 * s * s * t * p1.x + 3 * s * t * t * p2.x + t * t * t * p3.x;
            const double y =
                s * s * s * p0.y + 3 * s * s * t * p1.y + 3 * s * t * t * p2.y + t * t * t * p3.y;
            const Point q{static_cast<int32_t>(std::lround(x)),
                          static_cast<int32_t>(std::lround(y))};
            if (k < n && q == last) continue;
            flat.points.push_back(q);
            flat.types.push_back(PathLineTo);
            last = q;
        }
        flat.types.back() |= types[i + 2] & PathCloseFigure;
        i += 2;
    }
    path_ = std::move(flat);
}

namespace {

QPainterPath toPainterPath(const CanvasPathData& data) {
    QPainterPath path;
    const auto& pts = data.points;
    for (size_t i = 0; i < pts.size(); ++i) {
        const uint8_t kind = data.types[i] & ~PathCloseFigure;
        if (kind == PathMoveTo) {
            path.moveTo(pts[i].x, pts[i].y);
        } else if (kind == PathBezierTo && i + 2 < pts.size()) {
            path.cubicTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, pts[i + 2].x,
                         pts[i + 2].y);
            i += 2;
        } else {
            path.lineTo(pts[i].x, pts[i].y);
        }
        if (data.types[i] & PathCloseFigure) path.closeSubpath();
    }
    return path;
}

} // namespace

void Canvas::consumePath() {
    path_ = {};
    pathOpen_ = false;
}

void Canvas::strokePath() {
    if (xorPen()) toggleMark({MarkCall::StrokePath, path_.points, path_.types}, false);
    QPainter& p = painter();
    applyPen(p);
    p.setBrush(Qt::NoBrush);
    p.drawPath(toPainterPath(path_));
    consumePath();
}

void Canvas::fillPath() {
    if (xorPen()) toggleMark({MarkCall::FillPath, path_.points, path_.types}, true);
    QPainter& p = painter();
    applyPen(p);
    p.setPen(Qt::NoPen);
    applyBrush(p);
    QPainterPath path = toPainterPath(path_);
    path.setFillRule(Qt::OddEvenFill);
    p.drawPath(path);
    consumePath();
}

void Canvas::strokeAndFillPath() {
    const CanvasPathData data = path_;
    fillPath();
    path_ = data;
    strokePath();
}
