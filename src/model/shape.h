// The shape record and the drawing vocabulary every part of Kreslit shares:
// kinds, widths, line types, paint levels, hatch patterns, draw modes, selections.
#pragma once

#include "model/point.h"

#include <bitset>
#include <cstdint>
#include <string>

namespace shape_kind_values {
enum ShapeKind : uint8_t {
    None = 0,
    Line,
    Rectangle,
    Circle,
    Ellipse,
    Dot,
    Polygon,
    Arrow,
    ArrowHead,
    Text,
    Function,
    OldLine,
    Spline,
    OldSpline,
    Polyline,
    RegularPolygon,
    OldPentagon,
    Stripes,
    ShadedPolygon,
    RightAngleMark,
    AngleMark,
    UnusedPolyline,
};
} // namespace shape_kind_values
using shape_kind_values::ShapeKind;

inline constexpr int KindCount = ShapeKind::UnusedPolyline + 1;

// Document keywords of the kinds, indexed by ShapeKind.
extern const char* const KindNames[KindCount];

namespace pen_width_values {
enum PenWidth : uint8_t { VeryThick = 0, Thick, Thin, VeryThin };
} // namespace pen_width_values
using pen_width_values::PenWidth;

// Line types are pen-style values; only 0..5 occur.
namespace pen_type_values {
enum PenType : uint8_t {
    Solid = 0,
    Dashed,
    Dotted,
    DashDot,
    DashDotDot,
    Invisible,
};
} // namespace pen_type_values
using pen_type_values::PenType;

// Paint levels; Paint::None is what new shapes and strings hold.
namespace paint_values {
enum Paint : uint8_t { Dark = 0, Light = 1, White = 2, None = 3 };
} // namespace paint_values
using paint_values::Paint;

namespace hatch_values {
enum Hatch : uint8_t {
    Cancelled = 0,
    NoStripes,
    SteepRising,
    SteepFalling,
    Rising,
    Falling,
    Horizontal,
    Vertical,
};
} // namespace hatch_values
using hatch_values::Hatch;

namespace draw_mode_values {
enum DrawMode : uint8_t { Normal = 0, RubberBand, Selected, Moving, Solid, Dimmed };
} // namespace draw_mode_values
using draw_mode_values::DrawMode;

// Colours are 0x00BBGGRR.
using ScreenColor = int32_t;

struct Shape {
    ShapeKind kind = ShapeKind::None;
    ScreenColor foreColor = 0;
    ScreenColor backColor = 0;
    std::string foreColorName;
    std::string backColorName;
    Shape* next = nullptr; // next member of a pack or attached arrow head; not owned here
    int32_t pointCount = 0;
    PenWidth penWidth = PenWidth::VeryThick;
    uint8_t penType = PenType::Solid;
    uint8_t paint = Paint::Dark;
    ShapePoints points{};
    std::string text;
    Point areaMin;
    Point areaMax;
};

// A set of shape numbers of a window's list. Only 0..255 can be members,
// so a shape numbered 256 or above is never selected.
class ShapeSet {
  public:
    static constexpr int Limit = 255;

    void insert(int n) {
        if (n >= 0 && n <= Limit) bits_.set(n);
    }
    void erase(int n) {
        if (n >= 0 && n <= Limit) bits_.reset(n);
    }
    bool contains(int n) const { return n >= 0 && n <= Limit && bits_.test(n); }
    bool empty() const { return bits_.none(); }
    int size() const { return static_cast<int>(bits_.count()); }
    void clear() { bits_.reset(); }
    friend bool operator==(const ShapeSet&, const ShapeSet&) = default;

  private:
    std::bitset<Limit + 1> bits_;
};

// Name tables: row 0 English (Language 0), row 1 Japanese.
extern const char* const WidthNames[2][4];
extern const char* const PenTypeNames[2][9];
extern const char* const PaintNames[2][4];

// Attribute box item index to field value.
PenWidth widthFromIndex(int index);
uint8_t penTypeFromIndex(int index);

// Copies every field, Next as a pointer (not the chain) and strings by value.
void copyShape(Shape& destination, const Shape& source);

// Frees the shape and every shape chained behind it, last first.
void disposeChain(Shape* shape);

// The vertices of a regular polygon of n sides on the side p0-p1, lying on the
// side of p2. All 100 output points are set; those from n on repeat p0.
void regularPolygonVertices(int n, ShapePoints& out, Point p2, Point p1, Point p0);

// Nearest integer, halves to the even neighbour: the rounding of the whole program.
int32_t roundEven(double value);
