/*
 * Turns the runs of a sampled DocumentGraph into finished paths handed to a sink, with a placement
 * callback choosing the units of each point. GraphPathWalk visits each run once, by the graph's
 * kind, and collects its points in path_. It passes each finished path to the sink and then clears
 * it for the next one. graphPolylinePaths uses the same walk with whole-unit placement to turn a
 * function shape into simplified polylines.
 */
#include "graphs/graph_paths.h"

#include "curves/spline.h"
#include "model/path_simplification.h"

#include <algorithm>

namespace {

Point wholeUnits(GraphPoint p) {
    return {roundEven(p.x), roundEven(p.y)};
}

class GraphPathWalk {
  public:
    GraphPathWalk(const DocumentGraph& g, bool windvipro, const GraphPointPlacement& place,
                  const GraphPathSink& finish)
        : g_(g), windvipro_(windvipro), place_(place), finish_(finish) {}

    void walk() {
        for (const DocumentRun& run : g_.runs) {
            switch (g_.kind) {
            case DocumentRunKind::Function:
                functionRun(run);
                break;
            case DocumentRunKind::Parametric:
                curveRun(run);
                break;
            case DocumentRunKind::Implicit:
                implicitRun(run);
                break;
            }
        }
    }

  private:
    void finish(const GraphPathStyle& style) {
        finish_(path_, style);
        path_.clear();
    }

    // An odd line code carries the spline bit, so codes 1, 3, 5, 7 and 9 give splines.
    DocumentOutput curveOutput() const {
        return g_.lineCode % 2 == 1 ? DocumentOutput::Spline : DocumentOutput::Straight;
    }

    void functionRun(const DocumentRun& run) {
        if (run.points.empty()) return;
        std::vector<GraphPoint> pts = run.points;
        // The left out-of-domain part runs towards the domain: written from the domain
        // end outwards, its dash pattern starts at the domain.
        if (run.anchoredAtEnd) std::reverse(pts.begin(), pts.end());
        // Thinned in whole units, whatever units the points are placed in.
        std::vector<Point> whole(pts.size());
        std::transform(pts.begin(), pts.end(), whole.begin(), wholeUnits);
        // Which points survive is decided on the rounded copies, but the kept points are placed
        // from the unrounded ones at the same index.
        for (size_t i : keptPointPositions(whole))
            addPathPoint(path_, place_(pts[i], run.output));
        finish({run.penType, run.output, run.lineCode});
    }

    void curveRun(const DocumentRun& run) {
        const DocumentOutput output = curveOutput();
        const GraphPathStyle style{run.penType, output, g_.lineCode};
        int added = 0;
        for (const GraphPoint& p : run.points) {
            const Point t = place_(p, output);
            addPathPoint(path_, t);
            ++added;
            // With WinDviPro on, a piece is finished once it holds 101 points, and the next piece
            // starts from that last point, so the pieces join without a gap.
            if (windvipro_ && added > WinDviProLimit) {
                // A piece of a spline graph is a spline through the sampled points themselves.
                finish(style);
                addPathPoint(path_, t);
                added = 1;
            }
        }
        // A piece of fewer than two points is dropped; after a cut on exactly the last sample, the
        // piece holds only the repeated point.
        if (added < 2) {
            path_.clear();
            return;
        }
        // The open path's points become control points and are replaced by the points SplinePoints
        // returns for them.
        if (output == DocumentOutput::Spline) {
            const PointList controls = std::move(path_);
            path_.clear();
            for (const Point& q :
                 SplinePoints(controls.data(), static_cast<int>(controls.size()), SplineMode::Path))
                addPathPoint(path_, q);
        }
        finish(style);
    }

    void implicitRun(const DocumentRun& run) {
        const DocumentOutput output = curveOutput();
        for (const GraphPoint& p : run.points)
            addPathPoint(path_, place_(p, output));
        finish({run.penType, output, g_.lineCode});
    }

    const DocumentGraph& g_;
    const bool windvipro_;
    const GraphPointPlacement& place_;
    const GraphPathSink& finish_;
    PointList path_;
};

} // namespace

void walkGraphPaths(const DocumentGraph& graph, bool windvipro, const GraphPointPlacement& place,
                    const GraphPathSink& finish) {
    GraphPathWalk(graph, windvipro, place, finish).walk();
}

std::vector<PointList> graphPolylinePaths(const Shape& shape, bool windvipro) {
    std::vector<PointList> paths;
    // Shapes of another kind and graphs without a definition yield no paths, and nothing is
    // sampled for them.
    if (shape.kind != ShapeKind::Function || shape.text.empty()) return paths;
    walkGraphPaths(
        documentRuns(shape, windvipro), windvipro,
        [](GraphPoint p, DocumentOutput) { return wholeUnits(p); },
        [&](PointList& path, const GraphPathStyle&) {
            // Each path is simplified in place, then moved into the result.
            simplifyPath(path);
            paths.push_back(std::move(path));
        });
    return paths;
}
