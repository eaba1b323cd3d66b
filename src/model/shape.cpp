// Name tables and the small operations on shape records.
#include "model/shape.h"

#include <cfenv>
#include <cmath>
#include <numbers>
#include <vector>

const char* const KindNames[KindCount] = {
    "NONE",   "LINE",     "BOX",  "CIRCLE", "ELLIPSE", "DOT",    "POLYGON", "VECTOR",
    "SARROW", "STR",      "FUNC", "MLINE",  "SPLINE",  "SPLINE2", "POLYLINE", "POLYN",
    "POLY5",  "SPAINT",   "DIAG", "VANGLE", "ANGLE",   "POLYL2",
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

TPenWidth WidthFromIndex(int index) {
    switch (index) {
    case 0: return pwFUTO;
    case 1: return pwCHUU;
    case 3: return pwGOKUHOSO;
    default: return pwHOSO;
    }
}

uint8_t PenTypeFromIndex(int index) {
    // The line-type box lists "Nothing" before the two dash-dot types.
    switch (index) {
    case 1: return psDash;
    case 2: return psDot;
    case 3: return psClear;
    case 4: return psDashDot;
    case 5: return psDashDotDot;
    default: return psSolid;
    }
}

void CopyShape(TTShape& destination, const TTShape& source) { destination = source; }

void DisposeChain(TTShape* shape) {
    std::vector<TTShape*> chain;
    for (TTShape* s = shape; s != nullptr; s = s->Next) chain.push_back(s);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) delete *it;
}

int32_t RoundEven(double value) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    // Values beyond the 32-bit range saturate; NaN gives 0.
    if (!(value == value)) return 0;
    if (value <= double(INT32_MIN)) return INT32_MIN;
    if (value >= double(INT32_MAX)) return INT32_MAX;
    return static_cast<int32_t>(std::nearbyint(value));
}

namespace {
int sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
} // namespace

void setpoly(int n, TPtList& out, TPoint p2, TPoint p1, TPoint p0) {
    out.fill(p0);
    if (p1 == p0) return;
    out[1] = p1;
    const double dx = double(p1.X) - p0.X;
    const double dy = double(p1.Y) - p0.Y;
    const int h = sign((double(p2.X) - p0.X) * dy - (double(p2.Y) - p0.Y) * dx);
    const int t = h == 0 ? 1 : -h;
    const double a = (0.5 - 1.0 / n) * std::numbers::pi;
    const double cx = p0.X + dx / 2 - t * dy * std::tan(a) / 2;
    const double cy = p0.Y + dy / 2 + t * dx * std::tan(a) / 2;
    const double u = p0.X - cx;
    const double v = p0.Y - cy;
    const int w = sign(dy * (cx - p0.X) - dx * (cy - p0.Y));
    for (int i = 2; i <= n - 1 && i < PointsPerShape; ++i) {
        const double b = (2 * std::numbers::pi / n) * i;
        out[i] = {RoundEven(cx + u * std::cos(b) + w * v * std::sin(b)),
                  RoundEven(cy - w * u * std::sin(b) + v * std::cos(b))};
    }
}
