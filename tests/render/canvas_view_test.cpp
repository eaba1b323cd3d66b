// A window's image holds only the part of the picture in view: drawn at any place, with the
// exclusive-or marks that are on, it must show the pixels of the whole picture there.
#include "render/figure_painter.h"
#include "render_fixture.h"

#include <QFont>

using namespace render_test;

namespace {

constexpr int PictureWidth = 400, PictureHeight = 300;

class CanvasView : public ::testing::Test {
  protected:
    void SetUp() override {
        view.unitsPerPixel = 1; // x10: the widest pens
        figure.extents = {1, [](const std::string& s) {
                              return TextSize{static_cast<int>(s.size()) * 7, 14};
                          }};
        const Shape shapes[] = {
            // Across the views' edges, thick, dashed and painted.
            makeShape(ShapeKind::Line, {{20, 40}, {380, 260}}, PenWidth::VeryThick,
                      PenType::Dashed),
            makeShape(ShapeKind::Rectangle, {{90, 70}, {230, 150}}, PenWidth::Thick, PenType::Solid,
                      Paint::Light),
            makeShape(ShapeKind::Circle, {{150, 200}, {210, 200}, {210, 200}, {210, 200}},
                      PenWidth::Thin, PenType::Dotted),
            makeShape(ShapeKind::Polygon, {{250, 30}, {390, 90}, {300, 160}}, PenWidth::VeryThin,
                      PenType::Solid, Paint::Dark),
            makeShape(ShapeKind::Spline, {{10, 280}, {120, 160}, {220, 290}, {330, 180}},
                      PenWidth::Thick),
            // Wholly outside the views but for the pen, which reaches 2 pixels into them:
            // the extents alone would leave them out.
            makeShape(ShapeKind::Line, {{108, 0}, {108, 299}}, PenWidth::VeryThick),
            makeShape(ShapeKind::Line, {{0, 128}, {399, 128}}, PenWidth::VeryThick),
        };
        for (const Shape& s : shapes)
            figure.insertCopy(figure.shapeCount + 1, s);
        figure.recomputeExtents(0);
    }

    // Marks of every kind the canvas draws with exclusive-or, over the whole picture.
    static void drawMarks(Canvas& c) {
        c.setPenMode(PenMode::NotXor);
        c.setPenWidth(1);
        c.setPenStyle(PenType::Dotted);
        c.setPenColor(0x00FF00);
        c.moveTo(0, 133); // a cross-hair
        c.lineTo(PictureWidth, 133);
        c.moveTo(187, 0);
        c.lineTo(187, PictureHeight);
        c.focusRect(60, 50, 330, 240);
        c.setPenStyle(PenType::Solid);
        c.setPenColor(0xC0C0C0);
        c.setBrushPattern({0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, 0xFF0000, 0xFFFFFF);
        c.rectangle(70, 60, 260, 210);
        c.setBrushColor(0x00FFFF);
        c.ellipse(140, 20, 330, 190);
        c.setBrushClear();
        c.arc(30, 30, 300, 280, 300, 150, 30, 30);
        c.setPenWidth(5);
        const Point zigzag[] = {{15, 15}, {200, 120}, {90, 250}, {385, 290}};
        c.polyline(zigzag, 4);
        c.geometricPolyline(zigzag + 1, 3, 9, true);
        c.setPenWidth(1);
        c.beginPath();
        c.pathMoveTo(40, 200);
        c.pathBezierTo({120, 20}, {260, 380}, {360, 60});
        c.closeFigure();
        c.endPath();
        c.setBrushColor(0xFF00FF);
        c.strokeAndFillPath();
        c.setBrushClear();
        c.setFont(QFont("DejaVu Sans", 12));
        c.setFontColor(0x0000FF);
        c.textRect(100, 120, 240, 140, 102, 121, "marked 図形");
        c.setPenMode(PenMode::Copy);
    }
    // A mark that is put on and taken off again: neither shows.
    static void markOnAndOff(Canvas& c, ScreenColor brush) {
        c.setPenMode(PenMode::NotXor);
        c.setPenColor(0xFF0000);
        c.setPenStyle(PenType::Solid);
        c.setBrushColor(brush);
        const Point band[] = {{0, 0}, {399, 299}};
        c.polyline(band, 2);
        c.setBrushClear(); // a stroke does not paint: the same mark
        c.polyline(band, 2);
        c.setPenMode(PenMode::Copy);
    }

    Figure figure;
    DrawingSettings settings;
    ViewState view;
};

// Pixels of the view that differ from the whole picture at the same place: wrong, or as the
// whole picture has them one pixel aside. Qt's raster engine cuts a thin line or curve that
// leaves its image and steps along the cut line, which can move a pixel of it by one.
struct Comparison {
    int wrong = 0;
    int shifted = 0;
};

Comparison compare(const Canvas& part, const Canvas& whole) {
    const QRect r = part.pictureRect();
    const QImage& all = whole.image();
    const QImage& got = part.image();
    const auto at = [](const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    Comparison c;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const int px = x + r.left(), py = y + r.top();
            const QRgb colour = at(got, x, y);
            if (colour == at(all, px, py)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    near |= all.rect().contains(px + dx, py + dy) &&
                            at(all, px + dx, py + dy) == colour;
            ++(near ? c.shifted : c.wrong);
        }
    return c;
}

void expectLikeWhole(const Canvas& part, const Canvas& whole) {
    const Comparison c = compare(part, whole);
    EXPECT_EQ(c.wrong, 0);
    EXPECT_LE(c.shifted, 4);
}

TEST_F(CanvasView, AViewAnywhereShowsThePixelsOfTheWholePictureWithItsMarks) {
    Canvas whole(PictureWidth, PictureHeight);
    FigurePainter(figure, whole, settings, view, PictureBackground::Grid).redrawAll();
    drawMarks(whole);
    markOnAndOff(whole, 0x123456);

    Canvas part(100, 80);
    part.setOrigin({110, 130});
    FigurePainter painter(figure, part, settings, view, PictureBackground::Grid);
    painter.redrawAll();
    drawMarks(part);
    markOnAndOff(part, 0x123456);
    {
        SCOPED_TRACE("where the marks were drawn");
        expectLikeWhole(part, whole);
    }

    const struct {
        QRect at;
        const char* where;
    } places[] = {
        {{0, 0, 100, 80}, "the corner"},
        {{300, 220, 100, 80}, "the far corner"},
        {{9, 131, 120, 60}, "not on the grid's pitch"},
        {{107, 0, 140, 300}, "another size, its left edge in a line's pen"},
        {{0, 0, PictureWidth, PictureHeight}, "the whole picture"},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.where);
        part.resize(p.at.width(), p.at.height());
        part.setOrigin({p.at.left(), p.at.top()});
        painter.redrawView();
        expectLikeWhole(part, whole);
    }

    // Taken off after the view moved, a mark stays off when it moves again.
    whole.focusRect(60, 50, 330, 240);
    part.focusRect(60, 50, 330, 240);
    part.resize(150, 90);
    part.setOrigin({40, 30});
    painter.redrawView();
    expectLikeWhole(part, whole);

    // A full redraw replaces every pixel: no mark comes back with the next move.
    FigurePainter(figure, whole, settings, view, PictureBackground::Grid).redrawAll();
    painter.redrawAll();
    EXPECT_EQ(part.markCount(), 0u);
    part.setOrigin({200, 150});
    painter.redrawView();
    expectLikeWhole(part, whole);
}

TEST_F(CanvasView, AnAreaClearedTakesTheMarksWhollyInsideItAlong) {
    // A string moving under exclusive-or is taken off by clearing its area and drawing what
    // lay under it: it must not come back when the view moves.
    const auto marks = [](Canvas& c) {
        c.setPenMode(PenMode::NotXor);
        c.setFont(QFont("DejaVu Sans", 12));
        c.setFontColor(0xFF0000);
        c.setBrushClear();
        c.textRect(140, 60, 220, 80, 141, 61, "moving");
        c.setPenStyle(PenType::Dotted);
        c.moveTo(0, 250); // outside the cleared area: stays
        c.lineTo(PictureWidth, 250);
        c.setPenMode(PenMode::Copy);
    };
    Canvas whole(PictureWidth, PictureHeight);
    FigurePainter wholePainter(figure, whole, settings, view, PictureBackground::Grid);
    wholePainter.redrawAll();
    marks(whole);
    Canvas part(200, 150);
    part.setOrigin({100, 20});
    FigurePainter painter(figure, part, settings, view, PictureBackground::Grid);
    painter.redrawAll();
    marks(part);
    ASSERT_EQ(part.markCount(), 2u);

    for (FigurePainter* p : {&wholePainter, &painter}) {
        p->clearArea({138, 58}, {222, 82});
        p->redrawArea({138, 58}, {222, 82});
    }
    EXPECT_EQ(part.markCount(), 1u);
    part.setOrigin({120, 40});
    painter.redrawView();
    expectLikeWhole(part, whole);
}

} // namespace
