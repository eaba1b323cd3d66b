// Writes the documents of the TikZ and pict2e corpus: one figure per page, each a kind (or a
// feature: paint, colours, packs, marks, hatching, texts) drawn in every line type, laid out
// in cells and varied by one seed. Also writes the preamble lines each output needs.
// Usage: corpus_figures FOLDER SEED
#include "../seeded_draw.h"
#include "colors/user_colors.h"
#include "curves/stripes.h"
#include "document/safe_file.h"
#include "document/write_graph.h"
#include "document/writer.h"
#include "model/angle_marks.h"
#include "model/arrow_heads.h"
#include "portable/portable_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// Every page is a table of cells: a row per line type, a column per width, paint or variant.
constexpr int CellWidth = 850;
constexpr int CellHeight = 700;
constexpr int Margin = 60; // inside a cell, around what it holds
constexpr int LineTypes = 6;

const uint8_t Paints[] = {Paint::Dark, Paint::Light, Paint::White, Paint::None};

struct Cell {
    int left, top;
    Point at(int x, int y) const { return {left + x, top + y}; }
    // A point anywhere inside the cell's margin.
    Point any(Draw& draw) const {
        return at(draw.between(Margin, CellWidth - Margin),
                  draw.between(Margin, CellHeight - Margin));
    }
};

Cell cell(int row, int column) {
    return {column * CellWidth, row * CellHeight};
}

Shape shape(ShapeKind kind, PenWidth width, int lineType, uint8_t paint = Paint::None) {
    Shape s;
    s.kind = kind;
    s.penWidth = width;
    s.penType = static_cast<uint8_t>(lineType);
    s.paint = paint;
    s.foreColorName = "Black";
    s.foreColor = 0x000000;
    // Dark and light paint fill in the background colour, which the editor makes black
    // for them when colour output is off.
    s.backColorName = paint == Paint::Dark || paint == Paint::Light ? "Black" : "White";
    s.backColor = paint == Paint::Dark || paint == Paint::Light ? 0x000000 : 0xFFFFFF;
    return s;
}

void add(Figure& f, const Shape& s) {
    if (!f.insertCopy(f.shapeCount + 1, s)) {
        std::fputs("corpus_figures: the figure is full\n", stderr);
        std::exit(1);
    }
}

void closePolygon(Shape& s) {
    s.points[s.pointCount++] = s.points[0];
    for (int k = s.pointCount; k < PointsPerShape; ++k)
        s.points[k] = s.points[0];
}

// A polygon of n vertices around the cell's centre, in turn, so that it has room inside; as
// the editor closes polygons, the first vertex comes again after the last.
void roomyPolygon(Shape& s, Draw& draw, const Cell& c, int n) {
    const double start = draw.below(360) * std::numbers::pi / 180;
    s.pointCount = n;
    for (int k = 0; k < n; ++k) {
        const double a = start + 2 * std::numbers::pi * (k + draw.between(0, 40) / 100.0) / n;
        const int r = draw.between(180, 300);
        s.points[k] = c.at(CellWidth / 2 + static_cast<int>(std::lround(r * std::cos(a))),
                           CellHeight / 2 - static_cast<int>(std::lround(r * std::sin(a))));
    }
    closePolygon(s);
}

// A solid thin line across the cell first, so that white paint shows by what it covers.
void underline(Figure& f, const Cell& c) {
    Shape s = shape(ShapeKind::Line, PenWidth::Thin, PenType::Solid);
    s.pointCount = 2;
    s.points[0] = c.at(Margin / 2, CellHeight / 2);
    s.points[1] = c.at(CellWidth - Margin / 2, CellHeight / 3);
    add(f, s);
}

// Joins the last n entries into one pack.
void packLast(Figure& f, int n) {
    ShapeSet set;
    for (int k = f.shapeCount - n + 1; k <= f.shapeCount; ++k)
        set.insert(k);
    f.packShapes(set);
}

// A head at the start or end of entry n (a circle, ellipse, spline or polyline), packed to it.
void addArrowHead(Figure& f, int n, bool atEnd) {
    const Shape& target = *f.shapeAt(n);
    const ArrowShaft shaft = arrowShaft(target, atEnd);
    if (shaft.outcome != ArrowShaft::Outcome::Made) return;
    Shape head = shape(ShapeKind::ArrowHead, target.penWidth, target.penType);
    head.pointCount = 2;
    head.points[0] = shaft.tail;
    head.points[1] = shaft.tip;
    add(f, head);
    ShapeSet set;
    set.insert(n);
    set.insert(f.shapeCount);
    f.packShapes(set);
}

// The arc's ends as directions from the centre.
void arcEnds(Shape& s, Draw& draw, bool full) {
    const Point c = s.points[0];
    const double a = draw.below(360) * std::numbers::pi / 180;
    const double b = a + (draw.between(40, 300) * std::numbers::pi / 180);
    s.points[2] = {c.x + static_cast<int>(std::lround(300 * std::cos(a))),
                   c.y - static_cast<int>(std::lround(300 * std::sin(a)))};
    s.points[3] = full ? s.points[2]
                       : Point{c.x + static_cast<int>(std::lround(300 * std::cos(b))),
                               c.y - static_cast<int>(std::lround(300 * std::sin(b)))};
}

using Build = std::function<void(Figure&, Draw&, TexColorTable&)>;

// Rows of line types, columns of widths.
Build byWidth(const std::function<void(Figure&, Draw&, const Cell&, PenWidth, int)>& one) {
    return [one](Figure& f, Draw& draw, TexColorTable&) {
        for (int row = 0; row < LineTypes; ++row)
            for (int column = 0; column < 4; ++column)
                one(f, draw, cell(row, column), static_cast<PenWidth>(column), row);
    };
}

// Rows of line types, columns of paints (dark, light, white, none), a line beneath each.
Build byPaint(const std::function<void(Figure&, Draw&, const Cell&, PenWidth, int, uint8_t)>& one,
              int extraColumns = 0) {
    return [one, extraColumns](Figure& f, Draw& draw, TexColorTable&) {
        for (int row = 0; row < LineTypes; ++row)
            for (int column = 0; column < 4 + extraColumns; ++column) {
                const Cell c = cell(row, column);
                underline(f, c);
                one(f, draw, c, static_cast<PenWidth>(draw.below(4)), row, Paints[column % 4]);
            }
    };
}

void lines(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type) {
    Shape s = shape(ShapeKind::Line, w, type);
    s.pointCount = 4;
    for (int k = 0; k < 4; ++k)
        s.points[k] = c.any(draw);
    add(f, s);
}

void vectors(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type) {
    Shape s = shape(ShapeKind::Arrow, w, type);
    s.pointCount = 2 * draw.between(1, 2);
    for (int k = 0; k < s.pointCount; ++k)
        s.points[k] = c.any(draw);
    add(f, s);
}

void dots(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type) {
    Shape s = shape(ShapeKind::Dot, w, type);
    s.pointCount = draw.between(3, 8);
    for (int k = 0; k < s.pointCount; ++k)
        s.points[k] = c.any(draw);
    add(f, s);
}

void box(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type, uint8_t paint) {
    Shape s = shape(ShapeKind::Rectangle, w, type, paint);
    s.pointCount = 2;
    s.points[0] = c.at(draw.between(Margin, 300), draw.between(Margin, 250));
    s.points[1] =
        c.at(draw.between(500, CellWidth - Margin), draw.between(400, CellHeight - Margin));
    if (draw.below(2)) std::swap(s.points[0], s.points[1]);
    add(f, s);
}

// Full circles in the four paints, then an arc (the fifth column).
void circle(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type, uint8_t paint) {
    Shape s = shape(ShapeKind::Circle, w, type, paint);
    s.pointCount = 4;
    s.points[0] =
        c.at(CellWidth / 2 + draw.between(-40, 40), CellHeight / 2 + draw.between(-40, 40));
    const int r = draw.between(150, 280);
    const double a = draw.below(360) * std::numbers::pi / 180;
    s.points[1] = {s.points[0].x + static_cast<int>(std::lround(r * std::cos(a))),
                   s.points[0].y + static_cast<int>(std::lround(r * std::sin(a)))};
    arcEnds(s, draw, c.left < 4 * CellWidth);
    add(f, s);
}

void ellipse(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type, uint8_t paint) {
    Shape s = shape(ShapeKind::Ellipse, w, type, paint);
    s.pointCount = 4;
    s.points[0] = c.at(CellWidth / 2, CellHeight / 2);
    s.points[1] = {s.points[0].x + draw.between(150, 360), s.points[0].y + draw.between(80, 280)};
    arcEnds(s, draw, c.left < 4 * CellWidth);
    add(f, s);
}

void polygon(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type, uint8_t paint) {
    Shape s = shape(ShapeKind::Polygon, w, type, paint);
    if (draw.below(2))
        roomyPolygon(s, draw, c, draw.between(3, 7));
    else { // any vertices, the edges may cross
        s.pointCount = draw.between(3, 6);
        for (int k = 0; k < s.pointCount; ++k)
            s.points[k] = c.any(draw);
        closePolygon(s);
    }
    add(f, s);
}

// Open in the fifth column, closed (and painted) in the others.
void polyline(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type, uint8_t paint) {
    Shape s = shape(ShapeKind::Polyline, w, type, paint);
    s.pointCount = draw.between(3, 6);
    for (int k = 0; k < s.pointCount; ++k)
        s.points[k] = c.any(draw);
    if (c.left < 4 * CellWidth) s.points[s.pointCount++] = s.points[0];
    for (int k = s.pointCount; k < PointsPerShape; ++k)
        s.points[k] = s.points[s.pointCount - 1];
    add(f, s);
}

// SPLINE in the first five columns (the fifth open), the older SPLINE2 in the sixth.
void spline(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type, uint8_t paint) {
    const bool old = c.left >= 5 * CellWidth;
    Shape s = shape(old ? ShapeKind::OldSpline : ShapeKind::Spline, w, type, paint);
    s.pointCount = draw.between(3, 6);
    for (int k = 0; k < s.pointCount; ++k)
        s.points[k] = c.any(draw);
    if (c.left < 4 * CellWidth) s.points[s.pointCount++] = s.points[0];
    add(f, s);
}

void regularPolygon(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type, uint8_t paint) {
    Shape s = shape(ShapeKind::RegularPolygon, w, type, paint);
    s.pointCount = 4;
    const int side = draw.between(150, 230);
    s.points[0] = c.at(CellWidth / 2 - side / 2, CellHeight - 2 * Margin);
    s.points[1] = {s.points[0].x + side, s.points[0].y + draw.between(-40, 40)};
    s.points[2] = c.at(CellWidth / 2, Margin);
    s.points[3] = {draw.between(3, 9), 0};
    add(f, s);
}

// Heads at the start, the end or both of circles, ellipses, splines and polylines.
void arrowHeads(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type) {
    const int variant = draw.below(4);
    Shape s = shape(variant == 0   ? ShapeKind::Circle
                    : variant == 1 ? ShapeKind::Ellipse
                    : variant == 2 ? ShapeKind::Spline
                                   : ShapeKind::Polyline,
                    w, type);
    if (variant < 2) {
        s.pointCount = 4;
        s.points[0] = c.at(CellWidth / 2, CellHeight / 2);
        s.points[1] = {s.points[0].x + draw.between(150, 300),
                       s.points[0].y + draw.between(150, 250)};
        arcEnds(s, draw, false);
    } else {
        s.pointCount = draw.between(3, 5);
        for (int k = 0; k < s.pointCount; ++k)
            s.points[k] = c.any(draw);
        for (int k = s.pointCount; k < PointsPerShape; ++k)
            s.points[k] = s.points[s.pointCount - 1];
    }
    add(f, s);
    const int n = f.shapeCount;
    const int ends = draw.below(3); // start, end, both
    if (ends != 1) addArrowHead(f, n, false);
    if (ends != 0) addArrowHead(f, n, true);
}

// The four kinds of function shape: y = f(x), one with a pole, a parametric curve and an
// implicit one, each with a style of its own.
void function(Figure& f, Draw& draw, const Cell& c, PenWidth w, int type) {
    static const char* const Definitions[][2] = {{"0", "sin(x)"},
                                                 {"0", "1/x"},
                                                 {"2", "cos(t)///sin(2*t)///0///2pi"},
                                                 {"4", "///x^2+y^2=4///0///10"}};
    const int column = c.left / CellWidth;
    Shape s = shape(ShapeKind::Function, w, type);
    s.pointCount = 9;
    const Point o = c.at(Margin, Margin);
    const int size = CellHeight - 2 * Margin;
    s.points[0] = o;
    s.points[1] = {o.x + size, o.y + size};
    s.points[2] = {o.x + size / 2, o.y + size / 2};
    s.points[3] = {o.x + size / 2 + size / 8, o.y + size / 2};
    s.points[4] = {o.x + size / 2, o.y + size / 2 - size / 8};
    s.points[5] = {o.x + size / 8, o.y};
    s.points[6] = {o.x + size - size / 8, o.y + size};
    s.points[7] = {0, draw.below(10)};
    s.points[8] = {0, std::atoi(Definitions[column][0])};
    s.text = Definitions[column][1];
    add(f, s);
}

// A string: alignment codes 1, 3, 4, 5 and 2 (bottom-left) by column, turned in some rows,
// with a background box in others.
void addText(Figure& f, Draw& draw, const Cell& c, int row, int column, const std::string& text) {
    static const int Alignments[] = {1, 3, 4, 5, 2};
    static const int Turns[] = {0, 0, 30, 90, 180, 300};
    Shape s = shape(ShapeKind::Text, PenWidth::Thin, PenType::Solid);
    s.pointCount = 4;
    s.points[1] =
        c.at(CellWidth / 2 + draw.between(-50, 50), CellHeight / 2 + draw.between(-50, 50));
    const double turn = Turns[row] * std::numbers::pi / 180;
    s.points[0] = {s.points[1].x - static_cast<int>(std::lround(1000 * std::sin(turn))),
                   s.points[1].y - static_cast<int>(std::lround(1000 * std::cos(turn)))};
    s.points[2] = {Alignments[column], 0};
    s.points[3] = {row == 1 || row == 5 ? 1 : 0, 0};
    s.text = text;
    add(f, s);
    // A dot at the anchor shows where the alignment puts the text.
    Shape anchor = shape(ShapeKind::Dot, PenWidth::Thin, PenType::Solid);
    anchor.pointCount = 1;
    anchor.points[0] = s.points[1];
    add(f, anchor);
}

void latinTexts(Figure& f, Draw& draw, TexColorTable&) {
    static const char* const Texts[] = {"label", "$x^2+y_1$", "\\LaTeX{} box", "A-b 12"};
    for (int row = 0; row < LineTypes; ++row)
        for (int column = 0; column < 5; ++column)
            addText(f, draw, cell(row, column), row, column, Texts[draw.below(4)]);
}

void japaneseTexts(Figure& f, Draw& draw, TexColorTable&) {
    // Characters of ambiguous width (Greek, "°") are left out: upLaTeX and LuaTeX-ja set them
    // in different faces and widths, so a centred or right-aligned string holding one moves
    // by the difference whatever the output.
    static const char* const Texts[] = {"日本語", "図形と文字", "点Ａの座標", "角ＡＢＣ＝直角"};
    for (int row = 0; row < LineTypes; ++row)
        for (int column = 0; column < 5; ++column)
            addText(f, draw, cell(row, column), row, column, Texts[draw.below(4)]);
}

// Polygons hatched in every stripe family, spacing and stripe line, with and without a
// border; the stripes are line shapes packed together, as the hatching leaves them.
void hatching(Figure& f, Draw& draw, TexColorTable&) {
    static const Hatch Patterns[] = {Hatch::SteepRising, Hatch::SteepFalling, Hatch::Rising,
                                     Hatch::Falling,     Hatch::Horizontal,   Hatch::Vertical};
    static const int Spacings[] = {4, 8, 12};
    static const uint8_t StripeTypes[] = {PenType::Solid, PenType::Dashed, PenType::Dotted};
    for (int row = 0; row < LineTypes; ++row)
        for (int column = 0; column < 4; ++column) {
            const Cell c = cell(row, column);
            // Light, white and no paint under the stripes (dark would hide them), and none
            // with no border at all in the last column.
            Shape border =
                shape(ShapeKind::Polygon, PenWidth::Thin, row, Paints[std::min(column + 1, 3)]);
            roomyPolygon(border, draw, c, draw.between(3, 6));
            const std::vector<StripeSegment> segments =
                polygonStripes(border.points, border.pointCount - 1, Patterns[(row + column) % 6],
                               Spacings[column % 3], 10);
            if (column != 3) add(f, border);
            int members = 0;
            for (size_t first = 0; first < segments.size(); first += 49) {
                Shape stripes = shape(ShapeKind::Line, PenWidth::VeryThin, StripeTypes[row % 3]);
                for (size_t k = first; k < segments.size() && k < first + 49; ++k) {
                    stripes.points[stripes.pointCount++] = segments[k].from;
                    stripes.points[stripes.pointCount++] = segments[k].to;
                }
                add(f, stripes);
                ++members;
            }
            if (members > 1) packLast(f, members);
        }
}

// Packs of mixed shapes: dash patterns run on from member to member.
void packs(Figure& f, Draw& draw, TexColorTable&) {
    for (int row = 0; row < LineTypes; ++row)
        for (int column = 0; column < 4; ++column) {
            const Cell c = cell(row, column);
            const PenWidth w = static_cast<PenWidth>(column);
            lines(f, draw, c, w, row);
            box(f, draw, c, w, row, Paints[draw.below(4)]);
            Shape s = shape(ShapeKind::Polyline, w, row);
            s.pointCount = 3;
            for (int k = 0; k < 3; ++k)
                s.points[k] = c.any(draw);
            for (int k = 3; k < PointsPerShape; ++k)
                s.points[k] = s.points[2];
            add(f, s);
            packLast(f, 3);
        }
}

// Right-angle and angle marks of the three sizes on corners of two segments.
void marks(Figure& f, Draw& draw, TexColorTable&) {
    static const int Sizes[] = {200, 150, 100};
    for (int row = 0; row < LineTypes; ++row)
        for (int column = 0; column < 4; ++column) {
            const Cell c = cell(row, column);
            Shape corner = shape(ShapeKind::Polyline, PenWidth::Thin, PenType::Solid);
            const Point o = c.at(draw.between(200, 350), draw.between(400, 550));
            const double a = draw.between(0, 40) * std::numbers::pi / 180;
            const double b = a + draw.between(50, 130) * std::numbers::pi / 180;
            corner.pointCount = 3;
            corner.points[0] = {o.x + static_cast<int>(std::lround(450 * std::cos(a))),
                                o.y - static_cast<int>(std::lround(450 * std::sin(a)))};
            corner.points[1] = o;
            corner.points[2] = {o.x + static_cast<int>(std::lround(400 * std::cos(b))),
                                o.y - static_cast<int>(std::lround(400 * std::sin(b)))};
            for (int k = 3; k < PointsPerShape; ++k)
                corner.points[k] = corner.points[2];
            add(f, corner);
            Shape mark = shape(ShapeKind::None, static_cast<PenWidth>(column), row);
            mark.points[4] = {Sizes[draw.below(3)], 0};
            const double mid = (a + b) / 2;
            const Point inside{o.x + static_cast<int>(std::lround(100 * std::cos(mid))),
                               o.y - static_cast<int>(std::lround(100 * std::sin(mid)))};
            if (column % 2 == 0)
                buildRightAngleMark(mark, f, inside);
            else
                buildAngleMark(mark, f, inside);
            if (mark.pointCount > 0) add(f, mark);
        }
}

// Named colours and user colours on lines, fills and strings.
void colours(Figure& f, Draw& draw, TexColorTable& table) {
    static const char* const Named[] = {"Red",     "Blue",  "ForestGreen", "Orange",
                                        "Magenta", "Black", "Brown",       "Cyan"};
    static const char* const User[][2] = {{"Mint", "3DB38B"}, {"Brick", "A0402A"}};
    ColorProblems problems;
    for (const auto& u : User)
        registerUserColor(table, problems, u[0], u[1]);
    auto named = [&](bool user) {
        return user ? std::string(User[draw.below(2)][0]) : std::string(Named[draw.below(8)]);
    };
    for (int row = 0; row < LineTypes; ++row)
        for (int column = 0; column < 4; ++column) {
            const Cell c = cell(row, column);
            const bool user = column >= 2;
            Shape s = shape(column % 2 ? ShapeKind::Circle : ShapeKind::Rectangle,
                            static_cast<PenWidth>(draw.below(4)), row, Paints[row % 4]);
            if (s.kind == ShapeKind::Rectangle) {
                s.pointCount = 2;
                s.points[0] = c.at(Margin, Margin);
                s.points[1] = c.at(CellWidth / 2, CellHeight - Margin);
            } else {
                s.pointCount = 4;
                s.points[0] = c.at(CellWidth / 3, CellHeight / 2);
                s.points[1] = {s.points[0].x + 200, s.points[0].y};
                s.points[2] = s.points[3] = s.points[1];
            }
            s.foreColorName = named(user);
            s.foreColor = table.screenColorOf(s.foreColorName);
            if (s.paint != Paint::White) {
                s.backColorName = named(!user);
                s.backColor = table.screenColorOf(s.backColorName);
            }
            add(f, s);
            Shape t = shape(ShapeKind::Text, PenWidth::Thin, PenType::Solid);
            t.pointCount = 4;
            t.points[1] = c.at(CellWidth / 2 + 40, CellHeight / 2);
            t.points[0] = {t.points[1].x, t.points[1].y - 1000};
            t.points[2] = {2, 0};
            t.points[3] = {row % 2, 0};
            t.text = "Colour";
            t.foreColorName = named(user);
            t.foreColor = table.screenColorOf(t.foreColorName);
            t.backColorName = named(!user);
            t.backColor = table.screenColorOf(t.backColorName);
            add(f, t);
        }
}

struct Page {
    const char* name;
    Build build;
    bool japanese; // only engines that typeset Japanese take it
    bool colour;   // written with colour output on
};

std::vector<Page> pages() {
    return {
        {"line", byWidth(lines), false, false},
        {"vector", byWidth(vectors), false, false},
        {"dot", byWidth(dots), false, false},
        {"box", byPaint(box), false, false},
        {"circle", byPaint(circle, 1), false, false},
        {"ellipse", byPaint(ellipse, 1), false, false},
        {"polygon", byPaint(polygon), false, false},
        {"polyline", byPaint(polyline, 1), false, false},
        {"spline", byPaint(spline, 2), false, false},
        {"regular-polygon", byPaint(regularPolygon), false, false},
        {"arrow-head", byWidth(arrowHeads), false, false},
        {"function", byWidth(function), false, false},
        {"text", latinTexts, false, false},
        {"japanese-text", japaneseTexts, true, false},
        {"hatching", hatching, false, false},
        {"pack", packs, false, false},
        {"mark", marks, false, false},
        {"colour", colours, false, true},
    };
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: corpus_figures FOLDER SEED\n", stderr);
        return 2;
    }
    const std::string folder = argv[1];
    uint32_t seed = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    std::string list;
    try {
        for (const Page& page : pages()) {
            Settings settings;
            settings.utf8 = true;
            settings.colorOutput = page.colour;
            TexColorTable colors;
            Figure figure;
            figure.extents = {10, [](const std::string& s) {
                                  return TextSize{static_cast<int>(s.size()) * 6, 12};
                              }};
            Draw draw(seed++);
            page.build(figure, draw, colors);
            writeDocument(folder + "/" + page.name + ".tex", figure,
                          documentWriterContext(settings, colors));
            list += std::string(page.name) + " " + (page.japanese ? "1" : "0") + " " +
                    (page.colour ? "1" : "0") + "\n";
        }
        writeFileAtomically(folder + "/pages.txt", list);
        writeFileAtomically(folder + "/preamble-tikz.tex", portablePreamble(PortableFormat::Tikz));
        writeFileAtomically(folder + "/preamble-pict2e.tex",
                            portablePreamble(PortableFormat::Pict2e));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "corpus_figures: %s\n", e.what());
        return 1;
    }
    return 0;
}
