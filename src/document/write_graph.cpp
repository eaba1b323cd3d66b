/*
 * Writes a function shape's curve. documentRuns samples it into runs, and walkGraphPaths passes
 * each point to place and each finished run to finish. place leaves graph-path points in whole
 * units. Other points have ten times the context offset subtracted and are scaled by gridScale
 * into tpic units. finish moves the run into the writer's buffer and flushes it.
 * documentWriterContext installs writeGraph as the graphLines hook.
 */
#include "document/write_graph.h"

#include "graphs/graph_paths.h"

namespace {

Point wholeUnits(GraphPoint p) {
    return {roundEven(p.x), roundEven(p.y)};
}

} // namespace

void writeGraph(DocumentWriter& writer, const Shape& shape) {
    if (shape.kind != ShapeKind::Function || shape.text.empty()) return;
    const bool windvipro = writer.settings().winDviPro;
    const DocumentGraph graph = documentRuns(shape, windvipro);
    // Clears the buffer so that no earlier points join the first run.
    writer.clearPath();
    // Points go into the paths already in tpic units, so they are flushed as prescaled;
    // graph paths convert their points themselves.
    auto place = [&writer](GraphPoint p, DocumentOutput output) {
        if (output == DocumentOutput::GraphPath) return wholeUnits(p);
        const Point offset = writer.context().offset;
        // E.g. p.x 50, offset.x 2 and gridScale 3 give (50 − 20) × 3 = 90.
        return Point{roundEven((p.x - 10.0 * offset.x) * writer.gridScale),
                     roundEven((p.y - 10.0 * offset.y) * writer.gridScale)};
    };
    auto finish = [&writer](PointList& path, const GraphPathStyle& style) {
        writer.replacePath(std::move(path));
        if (style.output == DocumentOutput::GraphPath)
            writer.flushGraphPath(style.lineCode, false);
        else
            writer.flushPath(style.penType, style.output == DocumentOutput::Spline ? 1 : 0, true);
    };
    walkGraphPaths(graph, windvipro, place, finish);
}

WriterContext documentWriterContext(const Settings& settings, const TexColorTable& colors) {
    return WriterContext{settings, colors, Point{0, 0}, writeGraph};
}
