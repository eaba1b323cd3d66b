#include "document/write_graph.h"

#include "graphs/graph_paths.h"

namespace {

TPoint wholeUnits(GraphPoint p) {
    return {RoundEven(p.X), RoundEven(p.Y)};
}

} // namespace

void WriteGraph(DocumentWriter& writer, const TTShape& shape) {
    if (shape.Kind != dtFunc || shape.Str.empty()) return;
    const bool windvipro = writer.settings().WINDVIPRO;
    const DocumentGraph graph = documentRuns(shape, windvipro);
    writer.clearPath();
    // Points go into the paths already in tpic units, so they are flushed as prescaled;
    // graph paths convert their points themselves.
    auto place = [&writer](GraphPoint p, DocumentOutput output) {
        if (output == DocumentOutput::GraphPath) return wholeUnits(p);
        const TPoint offset = writer.context().Offset;
        return TPoint{RoundEven((p.X - 10.0 * offset.X) * writer.GridScale),
                      RoundEven((p.Y - 10.0 * offset.Y) * writer.GridScale)};
    };
    auto finish = [&writer](TPArray& path, const GraphPathStyle& style) {
        writer.replacePath(std::move(path));
        if (style.output == DocumentOutput::GraphPath)
            writer.FlushGraphPath(style.lineCode, false);
        else
            writer.FlushPath(style.penType, style.output == DocumentOutput::Spline ? 1 : 0, true);
    };
    walkGraphPaths(graph, windvipro, place, finish);
}

WriterContext documentWriterContext(const Settings& settings, const TexColorTable& colors) {
    return WriterContext{settings, colors, TPoint{0, 0}, WriteGraph};
}
