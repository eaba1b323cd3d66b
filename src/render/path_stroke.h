// Patterned strokes for the screen: recorded paths (TPath), arcs and ellipses built from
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

enum TFigureType { ptMoveTo, ptLineTo, ptBezierTo };

struct TPointInfo {
    TPoint Point;
    TFigureType Figure = ptMoveTo;
    bool CloseFigure = false; // the figure is closed after this point
};

struct TPathInfo {
    int Count = 0;
    std::vector<TPoint> Points;
    std::vector<uint8_t> Types; // PathMoveTo / PathLineTo / PathBezierTo, | PathCloseFigure
};

// A bad point index of a TPath, or a stream that does not hold a whole path.
class EPathError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class TPath {
  public:
    TPathInfo PathInfo;

    // Replays the points into a new path of the canvas; the path is ended even when
    // replaying fails.
    void CreatePath(Canvas& canvas) const;
    void DrawFill(Canvas& canvas) const;
    void DrawStroke(Canvas& canvas) const;
    void DrawStrokeAndFill(Canvas& canvas) const;

    TPointInfo GetPoint(int index) const; // EPathError outside 0 .. Count - 1
    void SetPoint(int index, const TPointInfo& info);
    int GetCount() const { return PathInfo.Count; }
    void Clear();
    void Add(const TPointInfo& info);
    void Assign(const TPath& other);

    // The canvas's ended path replaces the contents.
    void LoadFromCanvas(const Canvas& canvas);
    // Count (4 bytes, little-endian), Count points of two 4-byte integers, Count type bytes.
    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream) const;
};

// Arc and ellipse paths, added to the canvas's open path. Angles are radians,
// counterclockwise as seen on screen (y grows downward).
void AddArcSegment(Canvas& canvas, bool moveFirst, double sweep, double start, double ry, double rx,
                   double cy, double cx);
void AddEllipseArc(Canvas& canvas, double sweep, double start, double ry, double rx, double cy,
                   double cx);
// The arc of the ellipse inscribed in (x1, y1)-(x2, y2), counterclockwise on screen from the
// ray through (x3, y3) to the ray through (x4, y4).
void AddArc(Canvas& canvas, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
// The whole inscribed ellipse, closed.
void AddEllipse(Canvas& canvas, int x1, int y1, int x2, int y2);

// Strokes a polyline with the pattern: dashes of pattern lengths × width drawn with a
// geometric pen of that width in the canvas pen's colour and mode. The pattern's sum
// must be positive. Dashes that cannot touch the canvas are not drawn; returns how many
// were.
size_t StrokePattern(const TPArray& points, Canvas& canvas, bool flatEndCaps,
                     const DashPattern& pattern, int width);
// StrokePattern for every figure of the path; a closed figure returns to its first point.
void StrokeFigures(const TPath& path, Canvas& canvas, int width, bool flatEndCaps,
                   const DashPattern& pattern);
