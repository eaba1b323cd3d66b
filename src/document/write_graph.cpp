#include "document/write_graph.h"

#include "curves/spline.h"
#include "graphs/graph_sampler.h"
#include "model/path_simplification.h"

#include <algorithm>
#include <cstdint>

namespace {

TPoint wholeUnits(GraphPoint p) {
    return {RoundEven(p.X), RoundEven(p.Y)};
}

class GraphWriter {
  public:
    GraphWriter(DocumentWriter& w, const DocumentGraph& g) : w_(w), g_(g) {}

    void write() {
        for (const DocumentRun& run : g_.runs) {
            switch (g_.kind) {
            case DocumentRunKind::Function:
                writeFunctionRun(run);
                break;
            case DocumentRunKind::Parametric:
                writeCurveRun(run);
                break;
            case DocumentRunKind::Implicit:
                writeImplicitRun(run);
                break;
            }
        }
    }

  private:
    // Points go into the buffer already in tpic units, so the paths are flushed as
    // prescaled. While converting into polylines the figure's own units are kept.
    TPoint tpic(GraphPoint p) const {
        if (w_.converting()) return {RoundEven(p.X * w_.GridScale), RoundEven(p.Y * w_.GridScale)};
        const TPoint offset = w_.context().Offset;
        return {RoundEven((p.X - 10.0 * offset.X) * w_.GridScale),
                RoundEven((p.Y - 10.0 * offset.Y) * w_.GridScale)};
    }

    void flush(int penType, bool spline) { w_.FlushPath(penType, spline ? 1 : 0, false, true); }

    void writeFunctionRun(const DocumentRun& run) {
        std::vector<GraphPoint> pts = run.points;
        // The left out-of-domain part runs towards the domain: written from the domain
        // end outwards, its dash pattern starts at the domain.
        if (run.anchoredAtEnd) std::reverse(pts.begin(), pts.end());
        const bool graphPath = run.output == DocumentOutput::GraphPath && !w_.converting();
        auto add = [&](GraphPoint p) {
            // The graph path converts its points itself.
            w_.AddPoint(graphPath ? wholeUnits(p) : tpic(p));
        };
        // Thinned in whole units, whatever units the points are added in.
        std::vector<TPoint> whole(pts.size());
        std::transform(pts.begin(), pts.end(), whole.begin(), wholeUnits);
        for (size_t i : keptPointPositions(whole))
            add(pts[i]);
        switch (run.output) {
        case DocumentOutput::Straight:
            flush(run.penType, false);
            break;
        case DocumentOutput::Spline:
            flush(run.penType, true);
            break;
        case DocumentOutput::GraphPath:
            if (graphPath)
                w_.FlushGraphPath(run.lineCode, false);
            else
                flush(run.penType, true);
            break;
        }
    }

    void writeCurveRun(const DocumentRun& run) {
        const bool spline = g_.lineCode % 2 == 1;
        const bool pieces = w_.settings().WINDVIPRO;
        int added = 0;
        for (const GraphPoint& p : run.points) {
            const TPoint t = tpic(p);
            w_.AddPoint(t);
            ++added;
            if (pieces && added > DocumentWriter::WinDviProLimit) {
                // A piece of a spline graph is a spline through the sampled points themselves.
                flush(run.penType, spline);
                w_.AddPoint(t);
                added = 1;
            }
        }
        if (added < 2) {
            w_.clearPath();
            return;
        }
        if (spline) {
            const TPArray controls = w_.PathBuf();
            w_.clearPath();
            for (const TPoint& q :
                 SplinePoints(controls.data(), static_cast<int>(controls.size()), smPath))
                w_.AddPoint(q);
        }
        flush(run.penType, spline);
    }

    void writeImplicitRun(const DocumentRun& run) {
        for (const GraphPoint& p : run.points)
            w_.AddPoint(tpic(p));
        flush(run.penType, g_.lineCode % 2 == 1);
    }

    DocumentWriter& w_;
    const DocumentGraph& g_;
};

} // namespace

void WriteGraph(DocumentWriter& writer, const TTShape& shape) {
    if (shape.Kind != dtFunc || shape.Str.empty()) return;
    const DocumentGraph graph = documentRuns(shape, writer.settings().WINDVIPRO);
    writer.clearPath();
    GraphWriter(writer, graph).write();
}

WriterContext documentWriterContext(const Settings& settings, const TexColorTable& colors) {
    return WriterContext{settings, colors, TPoint{0, 0}, WriteGraph};
}
