// Patterned strokes for the screen: recorded paths (RecordedPath), arcs and ellipses built from
// Bezier quarters, flattening, and dash patterns walked along polylines of any width.
#pragma once

#include "model/point.h"
#include "render/canvas.h"

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

// A dash pattern: dash, gap, dash, gap ... lengths in multiples of the pen width.
using DashPattern = std::vector<double>;

namespace path_step_values {
enum PathStep { MoveTo, LineTo, BezierTo };
} // namespace path_step_values
using path_step_values::PathStep;

struct PathPoint {
    Point point;
    PathStep step = PathStep::MoveTo;
    bool closesFigure = false; // the figure is closed after this point
};

struct RecordedPathData {
    int count = 0;
    std::vector<Point> points;
    std::vector<uint8_t> types; // PathMoveTo / PathLineTo / PathBezierTo, | PathCloseFigure
};

// A bad point index of a RecordedPath, or a stream that does not hold a whole path.
class PathError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class RecordedPath {
  public:
    RecordedPathData data;

    // Replays the points into a new path of the canvas; the path is ended even when
    // replaying fails.
    void createPath(Canvas& canvas) const;
    void drawFill(Canvas& canvas) const;
    void drawStroke(Canvas& canvas) const;
    void drawStrokeAndFill(Canvas& canvas) const;

    PathPoint point(int index) const; // PathError outside 0 .. Count - 1
    void setPoint(int index, const PathPoint& info);
    int count() const { return data.count; }
    void clear();
    void add(const PathPoint& info);
    void assign(const RecordedPath& other);

    // The canvas's ended path replaces the contents.
    void loadFromCanvas(const Canvas& canvas);
    // Count (4 bytes, little-endian), Count points of two 4-byte integers, Count type bytes.
    void loadFromStream(std::istream& stream);
    void saveToStream(std::ostream& stream) const;
};

// Arc and ellipse paths, added to the canvas's open path. Angles are radians,
// counterclockwise as seen on screen (y grows downward).
void addArcSegment(Canvas& canvas, bool moveFirst, double sweep, double start, double ry, double rx,
                   double cy, double cx);
void addEllipseArc(Canvas& canvas, double sweep, double start, double ry, double rx, double cy,
                   double cx);
// The arc of the ellipse inscribed in (x1, y1)-(x2, y2), counterclockwise on screen from the
// ray through (x3, y3) to the ray through (x4, y4).
void addArc(Canvas& canvas, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// The whole inscribed ellipse, closed.
void addEllipse(Canvas& canvas, int x1, int y1, int x2, int y2);

// Strokes a polyline with the pattern: dashes of pattern lengths × width drawn with a
// geometric pen of that width in the canvas pen's colour and mode. The pattern's sum
// must be positive. Dashes that cannot touch the canvas are not drawn; returns how many
// were.
size_t strokePattern(const PointList& points, Canvas& canvas, bool flatEndCaps,
                     const DashPattern& pattern, int width);
// strokePattern for every figure of the path; a closed figure returns to its first point.
void strokeFigures(const RecordedPath& path, Canvas& canvas, int width, bool flatEndCaps,
                   const DashPattern& pattern);
