// Cost of a full redraw of a window, and of the stripes tool's raster of it: mixed figures of
// 1,000 and 10,000 shapes at magnifications x1 (1000 × 1000 pixels) and x10 (10000 × 10000).
// A window's redraw covers its view of 1400 × 900 pixels (at x1 the part of it the picture
// fills); its floor is a bare QPainter loop drawing the shapes' segments on an image of the
// same size.
#include "mixed_figure.h"
#include "model/extents.h"
#include "model/figure.h"
#include "render/canvas.h"
#include "render/figure_painter.h"
#include "render/shape_renderer.h"
#include "render/solid_raster.h"
#include "render/text_metrics.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include <cstdint>
#include <cstdlib>

namespace {

// Strings need fonts and fonts need an application. It lives until the process ends:
// destroying it after main has returned would outlive Qt's own teardown.
void guiApplication() {
    static int argc = 1;
    static char name[] = "bench_render";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
}

// A fixed pseudo-random sequence, so that every run draws the same figure.
struct Sequence {
    uint32_t state = 12345;
    int next(int bound) {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 8) % static_cast<uint32_t>(bound));
    }
};

// Lines, dashed and thick lines, arrows, painted boxes, circles and arcs, polygons,
// splines, dots and strings spread over the whole 10000 × 10000 picture.
void fillFigure(Figure& figure, int count) {
    Sequence r;
    for (int i = 0; i < count; ++i) {
        Shape s;
        const Point p{200 + r.next(9400), 200 + r.next(9400)};
        const auto near = [&](int reach) {
            return Point{p.x + r.next(2 * reach) - reach, p.y + r.next(2 * reach) - reach};
        };
        s.foreColorName = "Black";
        s.backColorName = "White";
        s.backColor = 0xFFFFFF;
        s.penWidth = static_cast<PenWidth>(r.next(4));
        s.penType = static_cast<uint8_t>(r.next(5));
        s.paint = Paint::None;
        switch (i % 9) {
        case 0:
        case 1:
            s.kind = ShapeKind::Line, s.points[0] = p, s.points[1] = near(600), s.pointCount = 2;
            break;
        case 2:
            s.kind = ShapeKind::Arrow, s.points[0] = p, s.points[1] = near(600), s.pointCount = 2;
            break;
        case 3:
            s.kind = ShapeKind::Rectangle, s.points[0] = p, s.points[1] = near(400),
            s.pointCount = 2;
            s.paint = static_cast<uint8_t>(r.next(4));
            break;
        case 4:
            s.kind = ShapeKind::Circle, s.points[0] = p, s.points[1] = near(300),
            s.points[2] = near(300);
            s.points[3] = r.next(2) ? s.points[2] : near(300), s.pointCount = 4;
            break;
        case 5:
            s.kind = ShapeKind::Polygon;
            for (int k = 0; k < 5; ++k)
                s.points[k] = near(400);
            s.pointCount = 5;
            for (int k = 5; k < PointsPerShape; ++k)
                s.points[k] = s.points[0];
            s.paint = static_cast<uint8_t>(r.next(4));
            break;
        case 6:
            s.kind = ShapeKind::Spline;
            for (int k = 0; k < 4; ++k)
                s.points[k] = near(500);
            s.pointCount = 4;
            break;
        case 7:
            s.kind = ShapeKind::Dot;
            for (int k = 0; k < 3; ++k)
                s.points[k] = near(200);
            s.pointCount = 3;
            break;
        default:
            s.kind = ShapeKind::Text, s.points[0] = {p.x, p.y - 100}, s.points[1] = p,
            s.points[2] = {2, 0};
            s.pointCount = 4, s.penWidth = PenWidth::Thin, s.penType = PenType::Solid,
            s.text = "Shape 図形";
            break;
        }
        figure.insertCopy(figure.shapeCount + 1, s);
    }
    figure.recomputeExtents(0);
}

// The window's view: 1400 × 900 pixels from the middle of the picture, cut to the picture.
QRect windowView(int pictureSize) {
    constexpr int Width = 1400, Height = 900;
    const QRect view((pictureSize - Width) / 2, (pictureSize - Height) / 2, Width, Height);
    return view & QRect(0, 0, pictureSize, pictureSize);
}

// The benchmark figure of a run's arguments (shapes, magnification), its extents measured
// as a window there does, and the window's view of it.
struct ViewedFigure {
    explicit ViewedFigure(const benchmark::State& state)
        : count(static_cast<int>(state.range(0))),
          unitsPerPixel(unitsPerPixelAt(static_cast<int>(state.range(1)))),
          view(windowView(10000 / unitsPerPixel)) {
        guiApplication();
        fillMixed(figure, count, {9600, 9600});
        figure.extents = {unitsPerPixel, canvasTextMeasure(unitsPerPixel)};
        figure.recomputeExtents(0);
    }
    const int count;
    const int unitsPerPixel;
    const QRect view;
    Figure figure;
};

// A window's full redraw of its view: the grid and the shapes as the window draws them.
void fullRedraw(benchmark::State& state) {
    ViewedFigure viewed(state);
    auto& [count, unitsPerPixel, view, figure] = viewed;
    DrawingSettings settings;
    ViewState viewState;
    viewState.unitsPerPixel = unitsPerPixel;
    Canvas image(view.width(), view.height());
    image.setOrigin({view.left(), view.top()});
    FigurePainter painter(figure, image, settings, viewState, PictureBackground::Grid);
    for (auto _ : state) {
        painter.redrawAll();
        benchmark::DoNotOptimize(image.image().constBits());
    }
    state.counters["shapes/s"] =
        benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["imageMB"] = double(image.memoryBytes()) / (1024.0 * 1024.0);
}

// The floor: the same image cleared and every segment between consecutive points of every
// shape drawn with a one-pixel pen by a bare QPainter loop.
void bareSegments(benchmark::State& state) {
    ViewedFigure viewed(state);
    auto& [count, unitsPerPixel, view, figure] = viewed;
    std::vector<QLine> segments;
    for (int i = 1; i <= figure.shapeCount; ++i)
        for (const Shape* s = figure.shapeAt(i); s != nullptr; s = s->next)
            for (int k = 1; k < s->pointCount; ++k)
                segments.emplace_back(s->points[k - 1].x / unitsPerPixel - view.left(),
                                      s->points[k - 1].y / unitsPerPixel - view.top(),
                                      s->points[k].x / unitsPerPixel - view.left(),
                                      s->points[k].y / unitsPerPixel - view.top());
    QImage image(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 0));
        for (const QLine& line : segments)
            p.drawLine(line);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["segments"] = double(segments.size());
}

// A second floor: the same picture drawn by a plain QPainter loop, each shape straight from
// its points with Qt's own primitives (drawLine, drawRect, drawEllipse, drawArc, drawPolygon,
// drawPolyline, a cubic path, drawText), the same pen widths and dash patterns, round caps
// and joins and the same paints; shapes whose extents miss the view are skipped; no
// caching, no exact dash fitting.
void bareShapes(benchmark::State& state) {
    ViewedFigure viewed(state);
    auto& [count, upp, view, figure] = viewed;
    DrawingSettings settings;
    const QFont font = canvasFont(upp);
    const auto px = [&](Point p) {
        return QPointF(p.x / upp - view.left(), p.y / upp - view.top());
    };
    const auto paintBrush = [](const Shape& s) {
        switch (s.paint) {
        case Paint::Dark:
            return QBrush(Qt::gray);
        case Paint::Light:
            return QBrush(Qt::lightGray);
        case Paint::White:
            return QBrush(Qt::white);
        default:
            return QBrush(Qt::NoBrush);
        }
    };
    QImage image(view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        for (int i = 1; i <= figure.shapeCount; ++i) {
            const Shape& s = *figure.shapeAt(i);
            const QRectF reach = QRectF(px(s.areaMin), px(s.areaMax)).normalized();
            if (!reach.adjusted(-20, -20, 20, 20)
                     .intersects(QRectF(0, 0, view.width(), view.height())))
                continue;
            const int w = screenPenWidth(static_cast<PenWidth>(s.penWidth), upp, settings);
            QPen pen(Qt::black, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            if (s.penType != PenType::Solid) {
                const DashPattern dashes = makeDashPattern(s.penType, w, upp);
                pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
            }
            p.setPen(pen);
            p.setBrush(paintBrush(s));
            const QPointF a = px(s.points[0]), b = px(s.points[1]);
            switch (s.kind) {
            case ShapeKind::Line:
            case ShapeKind::Arrow:
                p.drawLine(a, b);
                if (s.kind == ShapeKind::Arrow) {
                    p.setBrush(Qt::black);
                    p.drawPolygon(QPolygonF({b, b + QPointF(-6, -3), b + QPointF(-6, 3)}));
                }
                break;
            case ShapeKind::Rectangle:
                p.drawRect(QRectF(a, b).normalized());
                break;
            case ShapeKind::Circle: {
                const double r = std::hypot(b.x() - a.x(), b.y() - a.y());
                const QRectF box(a.x() - r, a.y() - r, 2 * r, 2 * r);
                if (s.points[2] == s.points[3])
                    p.drawEllipse(box);
                else
                    p.drawArc(box, 0, 90 * 16);
                break;
            }
            case ShapeKind::Ellipse:
                p.drawEllipse(QRectF(a, b).normalized());
                break;
            case ShapeKind::Text:
                p.drawText(a, QString::fromStdString(s.text));
                break;
            case ShapeKind::Spline: {
                QPainterPath path(a);
                path.cubicTo(b, px(s.points[2]), px(s.points[3]));
                p.drawPath(path);
                break;
            }
            case ShapeKind::Dot:
                p.setBrush(Qt::black);
                for (int k = 0; k < s.pointCount; ++k)
                    p.drawEllipse(px(s.points[k]), 2.0, 2.0);
                break;
            default: {
                QPolygonF points;
                for (int k = 0; k < s.pointCount; ++k)
                    points << px(s.points[k]);
                if (s.kind == ShapeKind::Polygon)
                    p.drawPolygon(points);
                else
                    p.drawPolyline(points);
            }
            }
        }
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The stripes tool's black-and-white raster of the whole picture: the bits it keeps and the
// grey band it draws through, in megabytes.
void stripesRaster(benchmark::State& state) {
    guiApplication();
    const int count = static_cast<int>(state.range(0));
    const int magnification = static_cast<int>(state.range(1));
    const int unitsPerPixel = unitsPerPixelAt(magnification);
    const int size = 10000 / unitsPerPixel;
    Figure figure;
    figure.extents = {unitsPerPixel, canvasTextMeasure(unitsPerPixel)};
    fillFigure(figure, count);
    DrawingSettings settings;
    size_t rasterBytes = 0;
    for (auto _ : state) {
        const BitRaster raster = solidRaster(figure, size, size, settings, unitsPerPixel);
        rasterBytes = raster.bytes();
        benchmark::DoNotOptimize(raster.black(size / 2, size / 2));
    }
    constexpr double MB = 1024.0 * 1024.0;
    state.counters["rasterMB"] = double(rasterBytes) / MB;
    state.counters["bandMB"] = double(size) * (SolidRasterBandRows + 4) / MB;
}

} // namespace

BENCHMARK(stripesRaster)
    ->ArgNames({"shapes", "x"})
    ->Args({10000, 1})
    ->Args({10000, 10})
    ->Unit(benchmark::kMillisecond);

// 1,000 and 10,000 shapes at x1 and x10: the redraw and its floors.
void redrawCases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"shapes", "x"})
        ->Args({1000, 1})
        ->Args({10000, 1})
        ->Args({1000, 10})
        ->Args({10000, 10})
        ->Unit(benchmark::kMillisecond);
}

BENCHMARK(fullRedraw)->Apply(redrawCases);
BENCHMARK(bareShapes)->Apply(redrawCases);
BENCHMARK(bareSegments)->Apply(redrawCases);
