// Sampling of function graphs into runs: connected pieces of a curve, each with the
// pen type it is drawn with. The screen and the document sample the same definition
// at different resolutions and cut it by slightly different rules.
#pragma once

#include "graphs/eval_expr.h"
#include "graphs/graph_context.h"
#include "model/shape.h"

#include <string>
#include <vector>

// How the screen strokes the runs of one graph.
enum class ScreenStroke {
    FittedPattern, // y=f(x), x=f(y): each run alone, its dash pattern fitted to its length
    OnePath,       // parametric, polar: all runs as one path, pattern not fitted
    Polylines,     // implicit: plain polylines with the shape's pen, no dash stroker
};

struct ScreenRun {
    PointList points; // pixels
    int penType = PenType::Solid;
};

struct ScreenGraph {
    ScreenStroke stroke = ScreenStroke::FittedPattern;
    std::vector<ScreenRun> runs;
    size_t evaluations = 0; // calls of the evaluator this graph took
};

// Figure-unit point before rounding.
struct GraphPoint {
    double x = 0;
    double y = 0;
};

// How a document run reaches the writer.
enum class DocumentOutput {
    Straight,  // straight path with penType (flushPath route 0)
    Spline,    // spline path with penType (flushPath route 1)
    GraphPath, // out-of-domain spline part: flushGraphPath with the line code
};

enum class DocumentRunKind {
    Function,   // y=f(x), x=f(y): thinned by whole-unit collinearity, cut by the sampler
    Parametric, // parametric, polar: cut into WINDVIPRO pieces while written; spline at the end
    Implicit,   // traced points, written as they are
};

struct DocumentRun {
    std::vector<GraphPoint> points; // figure units, already in x/y order
    int penType = PenType::Solid;
    DocumentOutput output = DocumentOutput::Straight;
    int lineCode = 0;
    // Left out-of-domain part: its dash pattern is anchored at the domain end.
    bool anchoredAtEnd = false;
};

struct DocumentGraph {
    DocumentRunKind kind = DocumentRunKind::Function;
    int lineCode = 0;
    int penType = PenType::Solid;
    std::vector<DocumentRun> runs;
    size_t evaluations = 0; // calls of the evaluator this graph took
};

// The evaluator variables are the caller's: the graph leaves them changed.
ScreenGraph screenRuns(const Shape& shape, int unitsPerPixel, ExpressionVariables& vars);
ScreenGraph screenRuns(const Shape& shape, int unitsPerPixel);
// windvipro: cut function runs into pieces of 101 points for the driver's small buffer.
DocumentGraph documentRuns(const Shape& shape, bool windvipro, ExpressionVariables& vars);
DocumentGraph documentRuns(const Shape& shape, bool windvipro);

// Fields of a parametric, polar or implicit definition split at "///" (missing fields empty).
struct DefinitionFields {
    std::string first, second, rangeStart, rangeEnd;
};
DefinitionFields splitDefinition(const std::string& text);

// F of F = 0 for an implicit definition: "a=b" becomes "a-(b)"; with no "=" or more than
// one at the top level the text itself.
std::string implicitFunctionText(const std::string& definition);
