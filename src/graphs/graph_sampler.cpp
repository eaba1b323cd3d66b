/*
 * Samples a function shape's curve into runs of points, in pixels for the screen and in figure
 * units for the document. screenRuns and documentRuns read a GraphContext from the shape and
 * dispatch by type: y = f(x) and x = f(y) go through FunctionAxes and functionParts, parametric
 * and polar curves through sampleCurve, and implicit equations through traceImplicit. Each
 * evaluation counts in the output's evaluations field, and sampling stops once MaxGraphEvaluations
 * is reached. The ExpressionVariables passed in get x, y or t written before each evaluation.
 */
#include "graphs/graph_sampler.h"

#include "graphs/function_shape.h"
#include "graphs/implicit_trace.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A screen run is drawn at this length; document function runs at DocumentRunLimit.
constexpr size_t ScreenRunLimit = 99;
constexpr size_t DocumentRunLimit = 1999;
constexpr size_t WinDviProRun = 100;
constexpr double DocumentStep = 5;

bool exhausted(size_t evaluations) {
    return evaluations >= MaxGraphEvaluations;
}

// A sample past the graph's budget is missing, like one that does not evaluate.
bool evaluate(const std::string& text, ExpressionVariables& vars, double eps, double& value,
              size_t& evaluations) {
    // The budget is checked before the count is raised, so this function runs at most
    // MaxGraphEvaluations evaluations.
    if (exhausted(evaluations)) return false;
    ++evaluations;
    int err = 0;
    evaluateExpression(text, value, err, eps, vars);
    // An infinite or NaN result counts as missing, so it breaks a run just like an evaluation
    // error.
    return err == 0 && std::isfinite(value);
}

// ---------------------------------------------------------------------------------
// y = f(x) and x = f(y): one algorithm in "sampled" and "value" coordinates; for
// x = f(y) the sampled axis is the figure's y and the points are exchanged back.

struct FunctionAxes {
    const GraphContext& g;
    bool exchanged; // x = f(y)
    // For x = f(y) the sampled range is the frame's top..bottom and the value range is
    // left..right; for y = f(x) the two are swapped.
    double sLo() const { return exchanged ? g.top : g.left; }
    double sHi() const { return exchanged ? g.bottom : g.right; }
    double wLo() const { return exchanged ? g.left : g.top; }
    double wHi() const { return exchanged ? g.right : g.bottom; }
    double domainStart() const { return exchanged ? g.domainStart.y : g.domainStart.x; }
    double domainEnd() const { return exchanged ? g.domainEnd.y : g.domainEnd.x; }
    double unit() const { return exchanged ? g.unitY : g.unitX; }
    void set(ExpressionVariables& v, double s) const {
        if (exchanged)
            v.y = g.graphY(s);
        else
            v.x = g.graphX(s);
    }
    double valueCoordinate(double v) const { return exchanged ? g.figureX(v) : g.figureY(v); }
    GraphPoint point(double s, double w) const {
        return exchanged ? GraphPoint{w, s} : GraphPoint{s, w};
    }
};

// a..b is a stretch of the sampled coordinate; left marks the out-of-domain part that lies before
// the domain.
struct FunctionPart {
    double a, b;
    bool inDomain;
    bool left;
};

// A frame of 0..1000 with a domain of 200..600 gives the parts 0..200 (out, left), 200..600 (in)
// and 600..1000 (out). A domain equal to the frame gives only the middle part. A domain beyond the
// frame gives a middle part with a > b, which takes no samples.
std::vector<FunctionPart> functionParts(const FunctionAxes& ax) {
    std::vector<FunctionPart> parts;
    const double lo = ax.sLo(), hi = ax.sHi();
    const double ds = ax.domainStart(), de = ax.domainEnd();
    if (ds > lo) parts.push_back({lo, std::min(ds, hi), false, true});
    parts.push_back({std::max(lo, ds), std::min(de, hi), true, false});
    if (de < hi) parts.push_back({std::max(de, lo), hi, false, false});
    return parts;
}

// Pins a value coordinate outside the frame just beyond the edge it crossed.
int pin(double& w, double lo, double hi, double c) {
    // With hi 1000 and c 0.1, a w of 1500 becomes 1000.1 and the function returns 1; values inside
    // the range stay unchanged and return 0.
    if (w > hi) {
        w = hi + c;
        return 1;
    }
    if (w < lo) {
        w = lo - c;
        return -1;
    }
    return 0;
}

void screenFunction(const GraphContext& g, int unitsPerPixel, ExpressionVariables& vars,
                    ScreenGraph& out) {
    const FunctionAxes ax{g, g.type == 1};
    // eps is 0.52 figure units expressed in graph units: with a unit length of 100 it is 0.0052.
    const double eps = 0.52 / std::abs(ax.unit());
    const double lo = ax.wLo(), hi = ax.wHi();
    for (const FunctionPart& part : functionParts(ax)) {
        const int pen = part.inDomain ? g.penType : g.outPenType;
        std::vector<GraphPoint> run;
        auto draw = [&] {
            // Runs of fewer than two points are dropped; each point is divided by unitsPerPixel
            // and rounded to a whole pixel.
            if (run.size() < 2) return;
            ScreenRun r;
            r.penType = pen;
            for (const GraphPoint& p : run)
                r.points.push_back(
                    {roundEven(p.x / unitsPerPixel), roundEven(p.y / unitsPerPixel)});
            out.runs.push_back(std::move(r));
        };
        int prevState = 0;
        for (double s = part.a; s <= part.b && !exhausted(out.evaluations); s += unitsPerPixel) {
            ax.set(vars, s);
            double v = 0;
            // A missing sample ends the run drawn so far, and the next valid sample starts a new
            // run.
            if (!evaluate(g.definition, vars, eps, v, out.evaluations)) {
                draw();
                run.clear();
                continue;
            }
            double w = ax.valueCoordinate(v);
            const int state = pin(w, lo, hi, 0.1);
            const GraphPoint p = ax.point(s, roundEven(w));
            // When two samples in a row are pinned on the same side, only the latest is kept, so
            // only the last point outside joins the curve on re-entry.
            if (run.empty() || (state != 0 && state == prevState)) {
                run = {p};
            } else {
                run.push_back(p);
                // A run is flushed at 99 points or when it leaves the frame, and the next run
                // restarts from its last point so the line stays connected.
                if (run.size() >= ScreenRunLimit || state != 0) {
                    draw();
                    run = {p};
                }
            }
            prevState = state;
        }
        draw();
    }
}

void documentFunction(const GraphContext& g, bool windvipro, ExpressionVariables& vars,
                      DocumentGraph& out) {
    const FunctionAxes ax{g, g.type == 1};
    // The document eps is a hundredth of the screen one: 0.0052 figure units expressed in graph
    // units.
    const double eps = 0.0052 / std::abs(ax.unit());
    const double lo = ax.wLo(), hi = ax.wHi();
    for (const FunctionPart& part : functionParts(ax)) {
        std::vector<GraphPoint> run; // in sampled/value coordinates
        auto write = [&] {
            if (run.size() < 2) return;
            DocumentRun r;
            r.penType = part.inDomain ? g.penType : g.outPenType;
            const bool curved = g.spline && run.size() > 2;
            if (part.inDomain)
                r.output = curved ? DocumentOutput::Spline : DocumentOutput::Straight;
            else
                r.output = curved ? DocumentOutput::GraphPath : DocumentOutput::Straight;
            r.lineCode = g.lineCode;
            r.anchoredAtEnd = part.left;
            for (const GraphPoint& p : run)
                r.points.push_back(ax.point(p.x, p.y));
            out.runs.push_back(std::move(r));
        };
        // trunc rounds toward zero, so a part running from 12 to 33 is sampled at 10, 15, 20, 25
        // and 30.
        const long long k0 = static_cast<long long>(std::trunc(part.a / DocumentStep));
        const long long k1 = static_cast<long long>(std::trunc(part.b / DocumentStep));
        int prevState = 0;
        double prevRaw = 0;
        for (long long k = k0; k <= k1 && !exhausted(out.evaluations); ++k) {
            const double s = DocumentStep * static_cast<double>(k);
            ax.set(vars, s);
            double v = 0;
            if (!evaluate(g.definition, vars, eps, v, out.evaluations)) {
                write();
                run.clear();
                continue;
            }
            const double raw = ax.valueCoordinate(v);
            double w = raw;
            const int state = pin(w, lo, hi, 0.0001);
            // Unlike the screen version, any two outside samples in a row restart the run, even
            // when they lie on opposite sides.
            if (run.empty() || (state != 0 && prevState != 0)) {
                run = {{s, w}};
            } else {
                double x = s;
                if (state != 0) {
                    // Leaving: end the run where the curve crosses the edge.
                    const double edge = state > 0 ? hi : lo;
                    // With prevRaw 980, raw 1030, hi 1000 and s 100, the crossing lies 30/50 of a
                    // step back, so x is 97.
                    x = s - (raw - edge) / (raw - prevRaw) * DocumentStep;
                } else if (prevState != 0) {
                    // Entering: the pinned outside point moves forward to the crossing.
                    const double edge = prevState > 0 ? hi : lo;
                    // With prevRaw -20, lo 0 and raw 30, shift is 20/50 × 5 = 2, so the pinned
                    // point moves from s - 5 to s - 3; when the curve enters across the low edge,
                    // the shift is rounded to a whole unit.
                    double shift = (prevRaw - edge) / (prevRaw - raw) * DocumentStep;
                    if (prevState < 0) shift = roundEven(shift);
                    run.front().x += shift;
                }
                run.push_back({x, w});
                // A run is written at 1999 points, above 100 points with WinDviPro, or on leaving
                // the frame; the next run starts at the last point written, so the pieces join.
                if (run.size() >= DocumentRunLimit || (windvipro && run.size() > WinDviProRun) ||
                    state != 0) {
                    write();
                    run = {run.back()};
                }
            }
            prevState = state;
            prevRaw = raw;
        }
        write();
    }
}

// ---------------------------------------------------------------------------------
// Parametric and polar curves: runs of valid points, refined at their ends.

struct CurveSampler {
    const GraphContext& g;
    ExpressionVariables& vars;
    std::string xText, yText;
    bool polar;
    bool screen;
    double eps;
    size_t& evaluations;

    // The figure point at t when it evaluates and lies in the frame.
    std::optional<GraphPoint> at(double t) {
        // Polar curves read r from the second field and place the point at r·cos t, r·sin t, while
        // parametric curves evaluate both fields. Screen points are rounded before the frame test,
        // and a point outside the frame counts as missing.
        vars.t = t;
        double x = 0, y = 0;
        if (polar) {
            double r = 0;
            if (!evaluate(yText, vars, eps, r, evaluations)) return std::nullopt;
            x = r * std::cos(t);
            y = r * std::sin(t);
        } else {
            if (!evaluate(xText, vars, eps, x, evaluations) ||
                !evaluate(yText, vars, eps, y, evaluations))
                return std::nullopt;
        }
        GraphPoint p{g.figureX(x), g.figureY(y)};
        if (screen) p = {double(roundEven(p.x)), double(roundEven(p.y))};
        if (!(p.x >= g.left && p.x <= g.right && p.y >= g.top && p.y <= g.bottom))
            return std::nullopt;
        return p;
    }
};

// A non-finite value gives 0. On screen any error code gives 0; for the document only a positive
// error code does, and other codes keep the value.
double rangeValue(const std::string& text, bool screen, double eps, ExpressionVariables& vars) {
    double v = 0;
    int err = 0;
    evaluateExpression(text, v, err, eps, vars);
    if (!std::isfinite(v)) return 0;
    if (screen) return err == 0 ? v : 0;
    return err > 0 ? 0 : v;
}

// Calls emit(points) for each run of the curve.
template <typename Emit>
void sampleCurve(const GraphContext& g, bool screen, ExpressionVariables& vars, size_t& evaluations,
                 Emit emit) {
    // The first two fields are the coordinate texts (polar curves use only the second), and the
    // last two give the range of t.
    const DefinitionFields f = splitDefinition(g.definition);
    const double eps = screen ? 1e-8 : 1e-10;
    double t0 = rangeValue(f.rangeStart, screen, eps, vars);
    double t1 = rangeValue(f.rangeEnd, screen, eps, vars);
    evaluations += 2;
    if (t0 > t1) std::swap(t0, t1);
    // A step of 0 counts as 50.
    const int n = g.step == 0 ? 50 : g.step;
    // For a range of 0..2π and a step of 50, dt is about 0.1257 on screen; the document always
    // takes 500 steps, about 0.01257 each.
    const double dt = screen ? (t1 - t0) / n : (t1 - t0) * 0.002;
    // An empty range, or one whose dt is not finite, draws nothing.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    const double fine = dt / 100;
    CurveSampler c{g, vars, f.first, f.second, g.type == 3, screen, eps, evaluations};

    // Every stepping call advances t by at least one representable value or lands
    // on t1, and the work is capped besides, so no loop can stall.
    long long budget = 400LL * static_cast<long long>(std::ceil((t1 - t0) / dt) + 2) + 1000;
    // The budget drops by one per step call; for 50 coarse steps it starts at 400 × 52 + 1000 =
    // 21800.
    auto step = [&](double t, double h) {
        --budget;
        const double next = std::min(t + h, t1);
        return next > t ? next : t1;
    };
    auto done = [&](double t) { return t >= t1 || budget <= 0 || exhausted(evaluations); };

    // Starting one step early makes the first coarse sample land exactly on t0.
    double t = t0 - dt;
    std::vector<GraphPoint> run;
    while (!done(t)) {
        // 1. Coarse steps up to the first valid point.
        std::optional<GraphPoint> p;
        bool first = true;
        while (true) {
            t = first && t < t0 ? t0 : step(t, dt);
            first = false;
            p = c.at(t);
            if (p || done(t)) break;
        }
        // If no valid point is found before t1, the curve has no further run.
        if (!p) break;
        // 2. Back one step and creep forward, so the run starts near the boundary.
        if (t != t0) {
            // From the last invalid sample, t advances in hundredths of a step and the run starts
            // at the first valid fine point; if none is found, the coarse point stays.
            double tf = std::max(t - dt, t0);
            std::optional<GraphPoint> q;
            while (true) {
                tf = step(tf, fine);
                q = c.at(tf);
                if (q || done(tf)) break;
            }
            if (q) {
                t = tf;
                p = q;
            }
        }
        // 3. Follow the curve.
        run = {*p};
        while (!done(t)) {
            const double remembered = t;
            t = step(t, dt);
            if (auto q = c.at(t)) {
                run.push_back(*q);
                continue;
            }
            // On a missing coarse sample, t returns to the last valid value. The screen then
            // creeps forward in fine steps while the curve stays valid and closes the run; the
            // document tries one fine step and, if it is valid, resumes coarse steps.
            t = remembered;
            if (screen) {
                while (!done(t)) {
                    t = step(t, fine);
                    auto q = c.at(t);
                    if (!q) break;
                    run.push_back(*q);
                }
                break;
            }
            t = step(t, fine);
            auto q = c.at(t);
            if (!q) break;
            run.push_back(*q);
        }
        // An emitted run may hold a single point; both emitters drop runs shorter than two.
        emit(run);
        run.clear();
    }
}

void screenCurve(const GraphContext& g, int unitsPerPixel, ExpressionVariables& vars,
                 ScreenGraph& out) {
    sampleCurve(g, true, vars, out.evaluations, [&](const std::vector<GraphPoint>& pts) {
        if (pts.size() < 2) return;
        ScreenRun r;
        r.penType = g.penType;
        for (const GraphPoint& p : pts)
            r.points.push_back({roundEven(p.x / unitsPerPixel), roundEven(p.y / unitsPerPixel)});
        out.runs.push_back(std::move(r));
    });
}

void documentCurve(const GraphContext& g, ExpressionVariables& vars, DocumentGraph& out) {
    sampleCurve(g, false, vars, out.evaluations, [&](const std::vector<GraphPoint>& pts) {
        if (pts.size() < 2) return;
        DocumentRun r;
        r.points = pts;
        r.penType = g.penType;
        // Unlike y = f(x), a spline is requested here even for a two-point run.
        r.output = g.spline ? DocumentOutput::Spline : DocumentOutput::Straight;
        r.lineCode = g.lineCode;
        out.runs.push_back(std::move(r));
    });
}

// ---------------------------------------------------------------------------------
// Implicit curves.

void screenImplicit(const GraphContext& g, int unitsPerPixel, ExpressionVariables& vars,
                    ScreenGraph& out) {
    // The second field's equation F = G is traced as the text F-(G).
    const std::string f = implicitFunctionText(splitDefinition(g.definition).second);
    PointList line;
    auto draw = [&] {
        if (line.size() >= 2) out.runs.push_back({line, g.penType});
        line.clear();
    };
    ImplicitSinks sinks;
    // Consecutive segments that share an end are joined into one polyline; a segment that starts
    // elsewhere flushes the current line and starts a new one.
    sinks.segment = [&](Point from, Point to) {
        const Point a{roundEven(double(from.x) / unitsPerPixel),
                      roundEven(double(from.y) / unitsPerPixel)};
        const Point b{roundEven(double(to.x) / unitsPerPixel),
                      roundEven(double(to.y) / unitsPerPixel)};
        if (!line.empty() && line.back() == a) {
            // A segment that only goes back to the point before is already drawn.
            if (line.size() >= 2 && line[line.size() - 2] == b) return;
            line.push_back(b);
            return;
        }
        draw();
        line = {a, b};
    };
    // traceImplicit returns the number of evaluations it made, which is added to the graph's
    // count.
    out.evaluations += traceImplicit(g, f, {true, unitsPerPixel}, vars, sinks);
    draw();
}

void documentImplicit(const GraphContext& g, ExpressionVariables& vars, DocumentGraph& out) {
    const std::string f = implicitFunctionText(splitDefinition(g.definition).second);
    std::vector<GraphPoint> path;
    std::optional<Point> last;
    auto write = [&] {
        if (path.size() >= 2) {
            DocumentRun r;
            r.points = path;
            r.penType = g.penType;
            r.output = g.spline ? DocumentOutput::Spline : DocumentOutput::Straight;
            r.lineCode = g.lineCode;
            out.runs.push_back(std::move(r));
        }
        path.clear();
    };
    ImplicitSinks sinks;
    // A point whose parent is the previous point extends the path. Otherwise the path is written
    // and a new one starts at the parent, so each branch joins the point it grew from.
    sinks.point = [&](Point p, std::optional<Point> parent) {
        const GraphPoint gp{double(p.x), double(p.y)};
        if (!last || (parent && *parent == *last)) {
            path.push_back(gp);
        } else {
            write();
            if (parent) path.push_back({double(parent->x), double(parent->y)});
            path.push_back(gp);
        }
        last = p;
    };
    out.evaluations += traceImplicit(g, f, {false, 1}, vars, sinks);
    write();
}

} // namespace

// Fields are cut at up to three "///": "a///b///c///d///e" gives a, b, c and "d///e", with the
// last field keeping any further separators; text without "///" goes wholly into first.
DefinitionFields splitDefinition(const std::string& text) {
    DefinitionFields f;
    std::string* fields[] = {&f.first, &f.second, &f.rangeStart, &f.rangeEnd};
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const size_t at = i < 3 ? text.find("///", start) : std::string::npos;
        if (at == std::string::npos) {
            *fields[i] = text.substr(start);
            break;
        }
        *fields[i] = text.substr(start, at - start);
        start = at + 3;
    }
    return f;
}

// For "x^2+y^2=1" the equals sign is at 8 and the result is "x^2+y^2-(1)"; with no top-level sign,
// or several, the text comes back unchanged.
std::string implicitFunctionText(const std::string& definition) {
    const int k = findEqualsSign(definition);
    if (k <= 0) return definition;
    const size_t at = static_cast<size_t>(k - 1);
    return definition.substr(0, at) + "-(" + definition.substr(at + 1) + ")";
}

ScreenGraph screenRuns(const Shape& shape, int unitsPerPixel, ExpressionVariables& vars) {
    ScreenGraph out;
    const GraphContext g = makeGraphContext(shape);
    // An undrawable graph or a non-positive pixel size yields no runs; an unknown type also yields
    // none.
    if (!g.drawable() || unitsPerPixel <= 0) return out;
    switch (g.type) {
    case 0:
    case 1:
        out.stroke = ScreenStroke::FittedPattern;
        screenFunction(g, unitsPerPixel, vars, out);
        break;
    case 2:
    case 3:
        out.stroke = ScreenStroke::OnePath;
        screenCurve(g, unitsPerPixel, vars, out);
        break;
    case 4:
        out.stroke = ScreenStroke::Polylines;
        screenImplicit(g, unitsPerPixel, vars, out);
        break;
    default:
        break;
    }
    return out;
}

ScreenGraph screenRuns(const Shape& shape, int unitsPerPixel) {
    ExpressionVariables vars;
    return screenRuns(shape, unitsPerPixel, vars);
}

DocumentGraph documentRuns(const Shape& shape, bool windvipro, ExpressionVariables& vars) {
    DocumentGraph out;
    const GraphContext g = makeGraphContext(shape);
    // The line code and pen type are filled in before the drawable check, so even an empty graph
    // carries them.
    out.lineCode = g.lineCode;
    out.penType = g.penType;
    if (!g.drawable()) return out;
    switch (g.type) {
    case 0:
    case 1:
        out.kind = DocumentRunKind::Function;
        documentFunction(g, windvipro, vars, out);
        break;
    case 2:
    case 3:
        out.kind = DocumentRunKind::Parametric;
        documentCurve(g, vars, out);
        break;
    case 4:
        out.kind = DocumentRunKind::Implicit;
        documentImplicit(g, vars, out);
        break;
    default:
        break;
    }
    return out;
}

DocumentGraph documentRuns(const Shape& shape, bool windvipro) {
    ExpressionVariables vars;
    return documentRuns(shape, windvipro, vars);
}
