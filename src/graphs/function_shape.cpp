/*
 * Backs the function graph and its dialog: a function shape keeps its frame, origin, unit ends,
 * domain, step and type in fixed point slots, and these helpers turn the slots into dialog fields
 * and back. Parametric, polar and implicit definitions are one string whose fields are split by
 * "///". Expression texts are checked by evaluating them at sample points. Axes are five shapes
 * just before the function in the list, updated in place when they are already there.
 */
#include "graphs/function_shape.h"

#include "graphs/eval_expr.h"
#include "graphs/graph_sampler.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace {

constexpr double DialogEps = 1e-9;

// True only when text evaluates without error with X, Y and T all 0.
bool evaluatesClean(const std::string& text) {
    double v = 0;
    int err = 0;
    evaluateExpression(text, v, err, DialogEps, ExpressionVariables{});
    return err == 0;
}

// Computes 10^k by k multiplications or -k divisions, each rounded to double; k 0 gives 1.
double powerOfTen(int k) {
    double p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    for (int i = 0; i > k; --i)
        p /= 10;
    return p;
}

// Nearest decimal exponent of |v|: 350 gives log10 2.54, so 3; 0.03 gives -1.52, so -2. Callers
// pass only non-zero v.
int leadingMagnitude(double v) {
    return static_cast<int>(std::lround(std::log10(std::abs(v))));
}

// Truncates v toward zero three digits below 10^k: 3.14159 with k 0 gives trunc(3141.59) = 3141,
// so 3.141.
double shorten(double v, int k) {
    const double p = powerOfTen(k);
    return std::trunc(v / p * 1000) * p / 1000;
}

} // namespace

// Slots: 0 and 1 are the frame corners, 2 the origin, 3 the end of one x unit, 4 the end of one y
// unit upward, 5 and 6 the domain (at first the whole frame), 7.x the step, 7.y a line code, and 8
// the pi flags with the function type.
void initFunctionShape(Shape& s, Point topLeft, Point bottomRight, Point origin, int xUnit,
                       int yUnit, bool xUnitIsPi, bool yUnitIsPi) {
    s.kind = ShapeKind::Function;
    s.pointCount = FunctionPointCount;
    s.points[0] = topLeft;
    s.points[1] = bottomRight;
    s.points[2] = origin;
    s.points[3] = {origin.x + xUnit, origin.y};
    s.points[4] = {origin.x, origin.y - yUnit};
    s.points[5] = topLeft;
    s.points[6] = bottomRight;
    s.points[7] = {50, makeLineCode(OutOfDomainStyle::Dashed, false)};
    s.points[8] = {(xUnitIsPi ? PiX : 0) + (yUnitIsPi ? PiY : 0), FunctionType::YOfX};
    s.points[9] = {0, 0};
}

// Each length is an int64 difference before saturate narrows it; the y unit counts upward, as
// origin y minus unit-end y.
GraphFrameFields frameFields(const Shape& s) {
    const Point* P = s.points.data();
    const auto length = [](int64_t to, int64_t from) { return saturate(to - from); };
    return {length(P[1].x, P[0].x), length(P[1].y, P[0].y), length(P[2].x, P[0].x),
            length(P[2].y, P[0].y), length(P[3].x, P[2].x), length(P[2].y, P[4].y)};
}

void setFrameFields(Shape& s, const GraphFrameFields& f) {
    // Lengths typed on the domain page can be anything: the corners saturate, never wrap.
    Point* P = s.points.data();
    P[1] = moved(P[0], f.width, f.height);
    P[2] = moved(P[0], f.originX, f.originY);
    // Unit ends are placed from the updated origin, so they must follow it.
    P[3] = moved(P[2], f.xUnit, 0);
    P[4] = moved(P[2], 0, -int64_t{f.yUnit});
}

std::string removeSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// Gives the 1-based position of the only '=' outside parentheses, 0 for none, or minus the second
// one's position: "x=y=1" gives -4.
int findEqualsSign(const std::string& text) {
    int depth = 0;
    int found = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == '=' && depth == 0) {
            if (found != 0) return -static_cast<int>(i + 1);
            found = static_cast<int>(i + 1);
        }
    }
    return found;
}

// Spaces go first. Parametric, polar and implicit split "X///Y///start///end"; with fewer than
// three separators only the fields read so far are set and hasRange is not.
DefinitionEdits splitDefinitionEdits(int type, const std::string& definition) {
    DefinitionEdits out;
    const std::string text = removeSpaces(definition);
    if (type == FunctionType::XOfY) {
        out.xText = text;
        return out;
    }
    if (type != FunctionType::Parametric && type != FunctionType::Polar &&
        type != FunctionType::Implicit) {
        out.yText = text;
        return out;
    }
    size_t start = 0;
    auto next = [&](std::string& field) {
        const size_t at = text.find("///", start);
        if (at == std::string::npos) return false;
        field = text.substr(start, at - start);
        start = at + 3;
        return true;
    };
    if (next(out.xText) && next(out.yText) && next(out.rangeStart)) {
        out.rangeEnd = text.substr(start);
        out.hasRange = true;
    }
    return out;
}

// Polar and implicit store a blank first field that removeSpaces empties, so their definitions
// start with "///".
std::string functionDefinition(int type, const std::string& xText, const std::string& yText,
                               const std::string& rangeStart, const std::string& rangeEnd) {
    if (type == FunctionType::YOfX) return removeSpaces(yText);
    if (type == FunctionType::XOfY) return removeSpaces(xText);
    const std::string first =
        (type == FunctionType::Polar || type == FunctionType::Implicit) ? " " : xText;
    return removeSpaces(first + "///" + yText + "///" + rangeStart + "///" + rangeEnd);
}

// Takes ten samples from lo in tenths of the range, the last at lo plus 9/10 of it; a one-point
// range tests lo only. Evaluation errors count as evaluated, so the result is 0 unless every
// sample gives a syntax error, and then it is the last one's position.
int checkFuncText(const std::string& text, int variable, double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    const double step = lo == hi ? 1 : (hi - lo) / 10;
    int last = 0;
    bool anyEvaluated = false;
    for (int k = 0; k < 10; ++k) {
        const double v = lo + k * step;
        if (v > hi) break;
        ExpressionVariables vars;
        if (variable == VarX) vars.x = v;
        if (variable == VarY) vars.y = v;
        if (variable == VarT) vars.t = v;
        double value = 0;
        evaluateExpression(text, value, last, DialogEps, vars);
        anyEvaluated |= last >= 0;
    }
    return anyEvaluated ? 0 : std::abs(last);
}

// Same rule on an 11 by 11 grid that includes both ends of each range.
int checkImplicitText(const std::string& text, double xlo, double xhi, double ylo, double yhi) {
    if (xlo > xhi) std::swap(xlo, xhi);
    if (ylo > yhi) std::swap(ylo, yhi);
    const double xs = xlo == xhi ? 1 : (xhi - xlo) / 10;
    const double ys = ylo == yhi ? 1 : (yhi - ylo) / 10;
    int last = 0;
    bool anyEvaluated = false;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) {
            ExpressionVariables vars;
            vars.x = xlo + i * xs;
            vars.y = ylo + j * ys;
            double value = 0;
            evaluateExpression(text, value, last, DialogEps, vars);
            anyEvaluated |= last >= 0;
        }
    return anyEvaluated ? 0 : std::abs(last);
}

// Unchecked when there is no top-level '=' or more than one. The grid spans the frame in graph
// units; y is origin minus edge, since the y unit end lies above the origin at smaller y.
int checkImplicitDefinition(const std::string& text, const Shape& s) {
    const int k = findEqualsSign(text);
    if (k <= 0) return 0;
    // Graph units of the frame's edges; a zero unit (never opened by the window) tests the origin.
    const double xu = xUnitLength(s), yu = yUnitLength(s);
    const Point* P = s.points.data();
    const auto units = [](double length, double unit) { return unit == 0 ? 0 : length / unit; };
    const int p = checkImplicitText(implicitFunctionText(text), units(P[0].x - P[2].x, xu),
                                    units(P[1].x - P[2].x, xu), units(P[2].y - P[1].y, yu),
                                    units(P[2].y - P[0].y, yu));
    if (p == 0) return 0;
    // Back from "F-(G)" to "F=G": "-(" stands where "=" was, G and the closing parenthesis
    // moved one place right, and that parenthesis is where the typed text ends.
    const int length = static_cast<int>(text.size());
    // For "x=y" (k 2, length 3): working position 1 stays 1, 2 and 3 give 2, 4 gives 3, and 5
    // gives 4, one past the text.
    if (p < k) return p;
    if (p <= k + 1) return k;
    return std::min(p - 1, length + 1);
}

// selectFrom is 0 when nothing parses, else the place where the number stops ("12a" gives 2).
// Zero, negative or NaN values return without ok or a correction.
StepCheck checkStepText(const std::string& text, const Shape& s) {
    StepCheck out;
    double v = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, v);
    if (text.empty() || ec != std::errc() || ptr != end) {
        // The position of the first character that is not part of the number.
        out.selectFrom = ec != std::errc() ? 0 : static_cast<int>(ptr - begin);
        return out;
    }
    out.value = v;
    const int width = s.points[1].x - s.points[0].x;
    const int height = s.points[1].y - s.points[0].y;
    const int larger = std::max(width, height);
    if (!(v > 0)) return out;
    // A step below a thousandth of the larger frame side is raised: a side of 25000 with step 20
    // gives "26".
    if (v * 1000 < larger) {
        out.corrected = std::to_string(larger / 1000 + 1);
        return out;
    }
    out.ok = true;
    return out;
}

// Clamps the domain to the frame into points[5] and points[6]; a zero unit changes nothing. With a
// negative x unit, hi gives the smaller x, so the ends are swapped to keep points[5] on the left.
void applyFunctionDomain(Shape& s, int type, double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    if (type == FunctionType::YOfX) {
        const int u = xUnitLength(s);
        const int a = s.points[2].x + roundEven(u * lo);
        const int b = s.points[2].x + roundEven(u * hi);
        if (u > 0) {
            s.points[5].x = std::max(a, s.points[0].x);
            s.points[6].x = std::min(b, s.points[1].x);
        } else if (u < 0) {
            s.points[5].x = std::min(a, s.points[1].x);
            s.points[6].x = std::max(b, s.points[0].x);
            std::swap(s.points[5].x, s.points[6].x);
        }
    } else if (type == FunctionType::XOfY) {
        // Upward units make u negative, so hi gives the smaller y, kept in points[5]: origin y
        // 1000, u -100, lo -2 and hi 3 give a 700 and b 1200.
        const int u = s.points[4].y - s.points[2].y;
        const int a = s.points[2].y + roundEven(u * hi); // points[5].y from hi
        const int b = s.points[2].y + roundEven(u * lo); // points[6].y from lo
        if (u < 0) {
            s.points[5].y = std::max(a, s.points[0].y);
            s.points[6].y = std::min(b, s.points[1].y);
        } else if (u > 0) {
            s.points[5].y = std::min(a, s.points[1].y);
            s.points[6].y = std::max(b, s.points[0].y);
            std::swap(s.points[5].y, s.points[6].y);
        }
    }
}

// %.15g drops binary noise and trailing zeros: 0.1+0.2 prints as 0.3.
std::string shortestNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

RangeFields rangeFieldsFor(const Shape& s, int type, bool piX, bool piY,
                           const std::string& rangeStartText, const std::string& rangeEndText) {
    RangeFields out;
    if (type == FunctionType::YOfX || type == FunctionType::XOfY) {
        double lo, hi, unit;
        if (type == FunctionType::XOfY) {
            lo = s.points[5].y - s.points[2].y;
            hi = s.points[6].y - s.points[2].y;
            // An empty domain shows the whole frame.
            if (lo == hi) {
                lo = s.points[0].y - s.points[2].y;
                hi = s.points[1].y - s.points[2].y;
            }
            unit = s.points[4].y - s.points[2].y;
        } else {
            lo = s.points[5].x - s.points[2].x;
            hi = s.points[6].x - s.points[2].x;
            if (lo == hi) {
                lo = s.points[0].x - s.points[2].x;
                hi = s.points[1].x - s.points[2].x;
            }
            unit = s.points[3].x - s.points[2].x;
        }
        // The dialog opens only with non-zero units; a zero unit shows an empty range.
        if (unit == 0) {
            lo = hi = 0;
        } else {
            lo /= unit;
            hi /= unit;
        }
        if (lo > hi) std::swap(lo, hi);
        // Both ends are cut at the place set by lo's magnitude, or by hi's when lo is 0: -3.14159
        // and 12.5678 give k 0, so -3.141 and 12.567.
        int k = 0;
        if (lo != 0) {
            k = leadingMagnitude(lo);
            lo = shorten(lo, k);
        }
        if (hi != 0) hi = shorten(hi, lo != 0 ? k : leadingMagnitude(hi));
        const bool pi = (type == FunctionType::YOfX && piX) || (type == FunctionType::XOfY && piY);
        out.rangeStart = shortestNumber(lo) + (pi ? "pi" : "");
        out.rangeEnd = shortestNumber(hi) + (pi ? "pi" : "");
        return out;
    }
    // Other types keep typed range texts only if they evaluate cleanly; an end of "0" is also
    // replaced, by 2pi for polar graphs.
    out.rangeStart =
        !rangeStartText.empty() && evaluatesClean(rangeStartText) ? rangeStartText : "0";
    out.rangeEnd = rangeEndText != "0" && !rangeEndText.empty() && evaluatesClean(rangeEndText)
                       ? rangeEndText
                       : (type == FunctionType::Polar ? "2pi" : "10");
    out.step = std::to_string(s.points[7].x);
    return out;
}

namespace {

Shape axisArrow(Point from, Point to, const AxisColors& c) {
    Shape a;
    a.kind = ShapeKind::Arrow;
    a.pointCount = 2;
    a.penWidth = PenWidth::Thin;
    a.penType = PenType::Solid;
    a.paint = Paint::None;
    a.points[0] = from;
    a.points[1] = to;
    a.foreColor = c.foreColor;
    a.backColor = c.backColor;
    a.foreColorName = c.foreColorName;
    a.backColorName = c.backColorName;
    return a;
}

Shape axisLabel(const std::string& text, Point anchor, int align, const Figure& fig,
                const AxisColors& c) {
    Shape t;
    t.kind = ShapeKind::Text;
    t.pointCount = 4;
    t.penWidth = PenWidth::Thin;
    t.penType = PenType::Solid;
    t.paint = Paint::None;
    t.text = text;
    const int unitsPerPixel = fig.extents.unitsPerPixel;
    int height = fig.extents.measureText ? fig.extents.measureText(text).height * unitsPerPixel : 0;
    // Without a canvas to measure on, a text line is taken as ten pixels high.
    if (height <= 0) height = 10 * unitsPerPixel;
    // points[0] lies one text height above the anchor; points[2].x carries the alignment code.
    t.points[0] = {anchor.x, anchor.y - height};
    t.points[1] = anchor;
    t.points[2] = {align, 0};
    t.points[3] = {0, 0};
    t.foreColor = c.foreColor;
    t.backColor = c.backColor;
    t.foreColorName = c.foreColorName;
    t.backColorName = c.backColorName;
    return t;
}

// The five axis shapes in list order: "O", "$y$", "$x$", y axis, x axis.
std::array<Shape, 5> axisShapes(const Shape& f, const Figure& fig, const AxisColors& c) {
    const Point* P = f.points.data();
    const int unitsPerPixel = fig.extents.unitsPerPixel;
    // Axes cross the frame through the origin and point the way their units do: a unit end left of
    // the origin reverses the x arrow, and one at larger y reverses the y arrow.
    Point xa{P[0].x, P[2].y}, xb{P[1].x, P[2].y};
    if (P[3].x < P[2].x) std::swap(xa, xb);
    Point ya{P[2].x, P[1].y}, yb{P[2].x, P[0].y};
    if (P[2].y < P[4].y) std::swap(ya, yb);
    const bool xLeft = P[2].x >= P[3].x;
    const Point xAnchor{xLeft ? P[0].x : P[1].x, P[2].y + 4 * unitsPerPixel};
    const bool yUp = P[4].y < P[2].y;
    const Point yAnchor{P[2].x - 4 * unitsPerPixel, yUp ? P[0].y : P[1].y};
    return {axisLabel("O", {P[2].x - unitsPerPixel, P[2].y + unitsPerPixel}, 4, fig, c),
            axisLabel("$y$", yAnchor, yUp ? 4 : 3, fig, c),
            axisLabel("$x$", xAnchor, xLeft ? 1 : 4, fig, c), axisArrow(ya, yb, c),
            axisArrow(xa, xb, c)};
}

// Matches the five shapes before n in axisShapes order; the origin label is checked only as text,
// since its wording may change. n must be at least 6.
bool isAxesBefore(Figure& fig, int n) {
    if (n < 6) return false;
    const Shape* xAxis = fig.shapeAt(n - 1);
    const Shape* yAxis = fig.shapeAt(n - 2);
    const Shape* xLabel = fig.shapeAt(n - 3);
    const Shape* yLabel = fig.shapeAt(n - 4);
    const Shape* origin = fig.shapeAt(n - 5);
    return xAxis && yAxis && xLabel && yLabel && origin && xAxis->kind == ShapeKind::Arrow &&
           yAxis->kind == ShapeKind::Arrow && xLabel->kind == ShapeKind::Text &&
           xLabel->text == "$x$" && yLabel->kind == ShapeKind::Text && yLabel->text == "$y$" &&
           origin->kind == ShapeKind::Text;
}

} // namespace

// Returns the function's index afterwards: n after an in-place update, n+5 after insertion; 0 when
// shape n is not a function or an insertion fails.
int addGraphAxes(Figure& fig, int n, const AxisColors& colors) {
    const Shape* f = fig.shapeAt(n);
    if (f == nullptr || f->kind != ShapeKind::Function) return 0;
    const std::array<Shape, 5> shapes = axisShapes(*f, fig, colors);
    if (isAxesBefore(fig, n)) {
        for (int i = 0; i < 5; ++i) {
            Shape* old = fig.shapeAt(n - 5 + i);
            // Moved and recoloured in place; what is chained behind a shape stays.
            Shape* next = old->next;
            const std::string text = old->text;
            *old = shapes[i];
            old->next = next;
            if (i == 0) old->text = text; // the origin label keeps whatever the user wrote
            // The shape changed in place, so its extents are recomputed.
            fig.recomputeExtents(n - 5 + i);
        }
        return n;
    }
    // Each goes in at n, in front of the ones before it: x axis first, "O" last.
    for (int i = 4; i >= 0; --i)
        if (!fig.insertCopy(n, shapes[i])) return 0;
    return n + 5;
}
