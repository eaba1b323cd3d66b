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

bool evaluatesClean(const std::string& text) {
    double v = 0;
    int err = 0;
    EvalExpr(text, v, err, DialogEps, EvalVariables{});
    return err == 0;
}

double powerOfTen(int k) {
    double p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    for (int i = 0; i > k; --i) p /= 10;
    return p;
}

int leadingMagnitude(double v) { return static_cast<int>(std::lround(std::log10(std::abs(v)))); }

double shorten(double v, int k) {
    const double p = powerOfTen(k);
    return std::trunc(v / p * 1000) * p / 1000;
}

} // namespace

void InitFunctionShape(TTShape& s, TPoint topLeft, TPoint bottomRight, TPoint origin, int xUnit,
                       int yUnit, bool PixFlg, bool PiyFlg) {
    s.Kind = dtFunc;
    s.PtCount = FunctionPtCount;
    s.Pts[0] = topLeft;
    s.Pts[1] = bottomRight;
    s.Pts[2] = origin;
    s.Pts[3] = {origin.X + xUnit, origin.Y};
    s.Pts[4] = {origin.X, origin.Y - yUnit};
    s.Pts[5] = topLeft;
    s.Pts[6] = bottomRight;
    s.Pts[7] = {50, MakeLineCode(osDashed, false)};
    s.Pts[8] = {(PixFlg ? PiX : 0) + (PiyFlg ? PiY : 0), ftYofX};
    s.Pts[9] = {0, 0};
}

GraphFrameFields FrameFields(const TTShape& s) {
    const TPoint* P = s.Pts.data();
    const auto length = [](int64_t to, int64_t from) { return Saturate(to - from); };
    return {length(P[1].X, P[0].X), length(P[1].Y, P[0].Y), length(P[2].X, P[0].X),
            length(P[2].Y, P[0].Y), length(P[3].X, P[2].X), length(P[2].Y, P[4].Y)};
}

void SetFrameFields(TTShape& s, const GraphFrameFields& f) {
    // Lengths typed on the domain page can be anything: the corners saturate, never wrap.
    TPoint* P = s.Pts.data();
    P[1] = Moved(P[0], f.width, f.height);
    P[2] = Moved(P[0], f.originX, f.originY);
    P[3] = Moved(P[2], f.xUnit, 0);
    P[4] = Moved(P[2], 0, -int64_t{f.yUnit});
}

std::string RemoveSpaces(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

int serch_eq(const std::string& text) {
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

DefinitionEdits SplitDefinitionEdits(int type, const std::string& Str) {
    DefinitionEdits out;
    const std::string text = RemoveSpaces(Str);
    if (type == ftXofY) {
        out.xText = text;
        return out;
    }
    if (type != ftParametric && type != ftPolar && type != ftImplicit) {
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
    if (next(out.xText) && next(out.yText) && next(out.range1)) {
        out.range2 = text.substr(start);
        out.hasRange = true;
    }
    return out;
}

std::string FunctionDefinition(int type, const std::string& xText, const std::string& yText,
                               const std::string& range1, const std::string& range2) {
    if (type == ftYofX) return RemoveSpaces(yText);
    if (type == ftXofY) return RemoveSpaces(xText);
    const std::string first = (type == ftPolar || type == ftImplicit) ? " " : xText;
    return RemoveSpaces(first + "///" + yText + "///" + range1 + "///" + range2);
}

int CheckFuncText(const std::string& text, int variable, double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    const double step = lo == hi ? 1 : (hi - lo) / 10;
    int last = 0;
    bool anyEvaluated = false;
    for (int k = 0; k < 10; ++k) {
        const double v = lo + k * step;
        if (v > hi) break;
        EvalVariables vars;
        if (variable == VarX) vars.EvalX = v;
        if (variable == VarY) vars.EvalY = v;
        if (variable == VarT) vars.EvalT = v;
        double value = 0;
        EvalExpr(text, value, last, DialogEps, vars);
        anyEvaluated |= last >= 0;
    }
    return anyEvaluated ? 0 : std::abs(last);
}

int CheckImplicitText(const std::string& text, double xlo, double xhi, double ylo, double yhi) {
    if (xlo > xhi) std::swap(xlo, xhi);
    if (ylo > yhi) std::swap(ylo, yhi);
    const double xs = xlo == xhi ? 1 : (xhi - xlo) / 10;
    const double ys = ylo == yhi ? 1 : (yhi - ylo) / 10;
    int last = 0;
    bool anyEvaluated = false;
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j) {
            EvalVariables vars;
            vars.EvalX = xlo + i * xs;
            vars.EvalY = ylo + j * ys;
            double value = 0;
            EvalExpr(text, value, last, DialogEps, vars);
            anyEvaluated |= last >= 0;
        }
    return anyEvaluated ? 0 : std::abs(last);
}

int CheckImplicitDefinition(const std::string& text, const TTShape& s) {
    const int k = serch_eq(text);
    if (k <= 0) return 0;
    // Graph units of the frame's edges; a zero unit (never opened by the window) tests the origin.
    const double xu = XUnitLength(s), yu = YUnitLength(s);
    const TPoint* P = s.Pts.data();
    const auto units = [](double length, double unit) { return unit == 0 ? 0 : length / unit; };
    const int p = CheckImplicitText(ImplicitFunctionText(text), units(P[0].X - P[2].X, xu),
                                    units(P[1].X - P[2].X, xu), units(P[2].Y - P[1].Y, yu),
                                    units(P[2].Y - P[0].Y, yu));
    if (p == 0) return 0;
    // Back from "F-(G)" to "F=G": "-(" stands where "=" was, G and the closing parenthesis
    // moved one place right, and that parenthesis is where the typed text ends.
    const int length = static_cast<int>(text.size());
    if (p < k) return p;
    if (p <= k + 1) return k;
    return std::min(p - 1, length + 1);
}

StepCheck CheckStepText(const std::string& text, const TTShape& s) {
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
    const int width = s.Pts[1].X - s.Pts[0].X;
    const int height = s.Pts[1].Y - s.Pts[0].Y;
    const int larger = std::max(width, height);
    if (!(v > 0)) return out;
    if (v * 1000 < larger) {
        out.corrected = std::to_string(larger / 1000 + 1);
        return out;
    }
    out.ok = true;
    return out;
}

void ApplyFunctionDomain(TTShape& s, int type, double lo, double hi) {
    if (lo > hi) std::swap(lo, hi);
    if (type == ftYofX) {
        const int u = XUnitLength(s);
        const int a = s.Pts[2].X + RoundEven(u * lo);
        const int b = s.Pts[2].X + RoundEven(u * hi);
        if (u > 0) {
            s.Pts[5].X = std::max(a, s.Pts[0].X);
            s.Pts[6].X = std::min(b, s.Pts[1].X);
        } else if (u < 0) {
            s.Pts[5].X = std::min(a, s.Pts[1].X);
            s.Pts[6].X = std::max(b, s.Pts[0].X);
            std::swap(s.Pts[5].X, s.Pts[6].X);
        }
    } else if (type == ftXofY) {
        const int u = s.Pts[4].Y - s.Pts[2].Y;
        const int a = s.Pts[2].Y + RoundEven(u * hi); // Pts[5].Y from hi
        const int b = s.Pts[2].Y + RoundEven(u * lo); // Pts[6].Y from lo
        if (u < 0) {
            s.Pts[5].Y = std::max(a, s.Pts[0].Y);
            s.Pts[6].Y = std::min(b, s.Pts[1].Y);
        } else if (u > 0) {
            s.Pts[5].Y = std::min(a, s.Pts[1].Y);
            s.Pts[6].Y = std::max(b, s.Pts[0].Y);
            std::swap(s.Pts[5].Y, s.Pts[6].Y);
        }
    }
}

std::string ShortestNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

RangeFields set_range(const TTShape& s, int type, bool piX, bool piY, const std::string& RangeText1,
                      const std::string& RangeText2) {
    RangeFields out;
    if (type == ftYofX || type == ftXofY) {
        double lo, hi, unit;
        if (type == ftXofY) {
            lo = s.Pts[5].Y - s.Pts[2].Y;
            hi = s.Pts[6].Y - s.Pts[2].Y;
            if (lo == hi) {
                lo = s.Pts[0].Y - s.Pts[2].Y;
                hi = s.Pts[1].Y - s.Pts[2].Y;
            }
            unit = s.Pts[4].Y - s.Pts[2].Y;
        } else {
            lo = s.Pts[5].X - s.Pts[2].X;
            hi = s.Pts[6].X - s.Pts[2].X;
            if (lo == hi) {
                lo = s.Pts[0].X - s.Pts[2].X;
                hi = s.Pts[1].X - s.Pts[2].X;
            }
            unit = s.Pts[3].X - s.Pts[2].X;
        }
        // The dialog opens only with non-zero units; a zero unit shows an empty range.
        if (unit == 0) {
            lo = hi = 0;
        } else {
            lo /= unit;
            hi /= unit;
        }
        if (lo > hi) std::swap(lo, hi);
        int k = 0;
        if (lo != 0) {
            k = leadingMagnitude(lo);
            lo = shorten(lo, k);
        }
        if (hi != 0) hi = shorten(hi, lo != 0 ? k : leadingMagnitude(hi));
        const bool pi = (type == ftYofX && piX) || (type == ftXofY && piY);
        out.range1 = ShortestNumber(lo) + (pi ? "pi" : "");
        out.range2 = ShortestNumber(hi) + (pi ? "pi" : "");
        return out;
    }
    out.range1 = !RangeText1.empty() && evaluatesClean(RangeText1) ? RangeText1 : "0";
    out.range2 = RangeText2 != "0" && !RangeText2.empty() && evaluatesClean(RangeText2)
                     ? RangeText2
                     : (type == ftPolar ? "2pi" : "10");
    out.parstep = std::to_string(s.Pts[7].X);
    return out;
}

namespace {

TTShape axisArrow(TPoint from, TPoint to, const AxisColors& c) {
    TTShape a;
    a.Kind = dtArrow;
    a.PtCount = 2;
    a.PenWidth = pwHOSO;
    a.PenType = psSolid;
    a.Paint = NoPaint;
    a.Pts[0] = from;
    a.Pts[1] = to;
    a.Fcolor = c.Fcolor;
    a.Bcolor = c.Bcolor;
    a.Fcolorname = c.Fcolorname;
    a.Bcolorname = c.Bcolorname;
    return a;
}

TTShape axisLabel(const std::string& text, TPoint anchor, int align, const Figure& fig,
                  const AxisColors& c) {
    TTShape t;
    t.Kind = dtStr;
    t.PtCount = 4;
    t.PenWidth = pwHOSO;
    t.PenType = psSolid;
    t.Paint = NoPaint;
    t.Str = text;
    const int seido = fig.extents.seido;
    int height = fig.extents.measureText ? fig.extents.measureText(text).height * seido : 0;
    // Without a canvas to measure on, a text line is taken as ten pixels high.
    if (height <= 0) height = 10 * seido;
    t.Pts[0] = {anchor.X, anchor.Y - height};
    t.Pts[1] = anchor;
    t.Pts[2] = {align, 0};
    t.Pts[3] = {0, 0};
    t.Fcolor = c.Fcolor;
    t.Bcolor = c.Bcolor;
    t.Fcolorname = c.Fcolorname;
    t.Bcolorname = c.Bcolorname;
    return t;
}

// The five axis shapes in list order: "O", "$y$", "$x$", y axis, x axis.
std::array<TTShape, 5> axisShapes(const TTShape& f, const Figure& fig, const AxisColors& c) {
    const TPoint* P = f.Pts.data();
    const int seido = fig.extents.seido;
    TPoint xa{P[0].X, P[2].Y}, xb{P[1].X, P[2].Y};
    if (P[3].X < P[2].X) std::swap(xa, xb);
    TPoint ya{P[2].X, P[1].Y}, yb{P[2].X, P[0].Y};
    if (P[2].Y < P[4].Y) std::swap(ya, yb);
    const bool xLeft = P[2].X >= P[3].X;
    const TPoint xAnchor{xLeft ? P[0].X : P[1].X, P[2].Y + 4 * seido};
    const bool yUp = P[4].Y < P[2].Y;
    const TPoint yAnchor{P[2].X - 4 * seido, yUp ? P[0].Y : P[1].Y};
    return {axisLabel("O", {P[2].X - seido, P[2].Y + seido}, 4, fig, c),
            axisLabel("$y$", yAnchor, yUp ? 4 : 3, fig, c),
            axisLabel("$x$", xAnchor, xLeft ? 1 : 4, fig, c), axisArrow(ya, yb, c),
            axisArrow(xa, xb, c)};
}

bool isAxesBefore(Figure& fig, int n) {
    if (n < 6) return false;
    const TTShape* xAxis = fig.GSList(n - 1);
    const TTShape* yAxis = fig.GSList(n - 2);
    const TTShape* xLabel = fig.GSList(n - 3);
    const TTShape* yLabel = fig.GSList(n - 4);
    const TTShape* origin = fig.GSList(n - 5);
    return xAxis && yAxis && xLabel && yLabel && origin && xAxis->Kind == dtArrow &&
           yAxis->Kind == dtArrow && xLabel->Kind == dtStr && xLabel->Str == "$x$" &&
           yLabel->Kind == dtStr && yLabel->Str == "$y$" && origin->Kind == dtStr;
}

} // namespace

int JIKUwrite(Figure& fig, int n, const AxisColors& colors) {
    const TTShape* f = fig.GSList(n);
    if (f == nullptr || f->Kind != dtFunc) return 0;
    const std::array<TTShape, 5> shapes = axisShapes(*f, fig, colors);
    if (isAxesBefore(fig, n)) {
        for (int i = 0; i < 5; ++i) {
            TTShape* old = fig.GSList(n - 5 + i);
            // Moved and recoloured in place; what is chained behind a shape stays.
            TTShape* next = old->Next;
            const std::string text = old->Str;
            *old = shapes[i];
            old->Next = next;
            if (i == 0) old->Str = text; // the origin label keeps whatever the user wrote
            fig.RecomputeExtents(n - 5 + i);
        }
        return n;
    }
    // Each goes in at n, in front of the ones before it: x axis first, "O" last.
    for (int i = 4; i >= 0; --i)
        if (!fig.insCS(n, shapes[i])) return 0;
    return n + 5;
}
