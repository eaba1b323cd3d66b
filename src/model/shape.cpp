// Name tables and the small operations on shape records.
#include "model/shape.h"

#include <cfenv>
#include <cmath>
#include <numbers>
#include <vector>

const char* const KindNames[KindCount] = {
    "NONE",   "LINE",   "BOX",  "CIRCLE", "ELLIPSE", "DOT",     "POLYGON",  "VECTOR",
    "SARROW", "STR",    "FUNC", "MLINE",  "SPLINE",  "SPLINE2", "POLYLINE", "POLYN",
    "POLY5",  "SPAINT", "DIAG", "VANGLE", "ANGLE",   "POLYL2",
};

const char* const WidthNames[2][4] = {
    {"VeryThick", "Thick", "Thin", "VeryThin"},
    {"太線", "中太線", "細線", "極細線"},
};

const char* const PenTypeNames[2][9] = {
    {"Normal", "Dashed", "Dotted", "DashDot", "DashDotDot", "Nothing", "", "", ""},
    {"実線", "破線", "点線", "一点鎖線", "二点鎖線", "透明線", "", "", ""},
};

const char* const PaintNames[2][4] = {
    {"DarkGray", "LightGray", "White", "Nothing"},
    {"濃い塗りつぶし", "薄い塗りつぶし", "白で塗りつぶし", "塗りつぶし無し"},
};

PenWidth widthFromIndex(int index) {
    switch (index) {
    case 0:
        return PenWidth::VeryThick;
    case 1:
        return PenWidth::Thick;
    case 3:
        return PenWidth::VeryThin;
    default:
        return PenWidth::Thin;
    }
}

uint8_t penTypeFromIndex(int index) {
    // The line-type box lists "Nothing" before the two dash-dot types.
    switch (index) {
    case 1:
        return PenType::Dashed;
    case 2:
        return PenType::Dotted;
    case 3:
        return PenType::Invisible;
    case 4:
        return PenType::DashDot;
    case 5:
        return PenType::DashDotDot;
    default:
        return PenType::Solid;
    }
}

void copyShape(Shape& destination, const Shape& source) {
    destination = source;
}

void disposeChain(Shape* shape) {
    std::vector<Shape*> chain;
    for (Shape* s = shape; s != nullptr; s = s->next)
        chain.push_back(s);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        delete *it;
}

int32_t roundEven(double value) {
    // Values beyond the 32-bit range saturate; NaN gives 0.
    if (!(value == value)) return 0;
    if (value <= double(INT32_MIN)) return INT32_MIN;
    if (value >= double(INT32_MAX)) return INT32_MAX;
    // Added to 1.5 * 2^52 the value lands where doubles are whole numbers, and the sum is
    // rounded to the nearest one, halves to the even one, as std::nearbyint rounds in the
    // default rounding mode, which the program never changes. A call of nearbyint costs
    // more than the writer's whole conversion of a point.
    constexpr double WholeNumbers = 6755399441055744.0;
    return static_cast<int32_t>((value + WholeNumbers) - WholeNumbers);
}

namespace {
int sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
} // namespace

void regularPolygonVertices(int n, ShapePoints& out, Point p2, Point p1, Point p0) {
    out.fill(p0);
    if (p1 == p0) return;
    out[1] = p1;
    const double dx = double(p1.x) - p0.x;
    const double dy = double(p1.y) - p0.y;
    const int h = sign((double(p2.x) - p0.x) * dy - (double(p2.y) - p0.y) * dx);
    const int t = h == 0 ? 1 : -h;
    const double a = (0.5 - 1.0 / n) * std::numbers::pi;
    const double cx = p0.x + dx / 2 - t * dy * std::tan(a) / 2;
    const double cy = p0.y + dy / 2 + t * dx * std::tan(a) / 2;
    const double u = p0.x - cx;
    const double v = p0.y - cy;
    const int w = sign(dy * (cx - p0.x) - dx * (cy - p0.y));
    for (int i = 2; i <= n - 1 && i < PointsPerShape; ++i) {
        const double b = (2 * std::numbers::pi / n) * i;
        out[i] = {roundEven(cx + u * std::cos(b) + w * v * std::sin(b)),
                  roundEven(cy - w * u * std::sin(b) + v * std::cos(b))};
    }
}
