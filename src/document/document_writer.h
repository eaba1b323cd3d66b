// The tpic writer's working state and operations: output lines, scale factors,
// the path buffer, dash patterns, colour groups and the TeX lines of every kind.
#pragma once

#include "document/writer.h"
#include "model/arc_geometry.h"

#include <string>
#include <string_view>
#include <vector>

// How a dash pattern meets the ends of its path.
enum class DashRule {
    PackContinuation = 0, // a dash at the start; at the end a dash, or a gap that runs
                          // on into the next pack member when that member starts here
    WholePeriod = 1,      // a whole number of periods: begins with a dash, ends with a gap
    GapFirst = 2,         // begins with a gap
};

class DocumentWriter {
  public:
    DocumentWriter(const Figure& figure, const WriterContext& context);

    const Settings& settings() const { return context_.settings; }
    const WriterContext& context() const { return context_; }

    // --- Output -----------------------------------------------------------------
    void putText(std::string_view text);
    // Completes the pending line with text; an empty text completes it unchanged.
    void putLine(std::string_view text = {});
    const std::vector<std::string>& lines() const { return outLines_; }
    // The completed lines joined, each followed by lineEnd.
    std::string joinedText(std::string_view lineEnd) const;

    // --- Scale factors ------------------------------------------------------------
    // Figure units to tpic units (1/1000 inch).
    double gridScale = 1.0;
    // Tenths of an inch to multiples of \unitlength.
    double unitFactor = 1.0;
    // gridScale from GRIDLENGTH, unitFactor from UNITLENGTH; returns the unit line.
    std::string setScales();

    // --- Coordinates ----------------------------------------------------------------
    Point tpicPoint(Point figurePoint) const;
    Point tpicPoint(int32_t x, int32_t y) const { return tpicPoint(Point{x, y}); }
    int32_t tpicLength(double figureLength) const;
    // "(" X "," Y ")" of \put, Y flipped: the picture's Y grows upwards.
    std::string putPoint(Point figurePoint) const;

    // --- Small specials ---------------------------------------------------------------
    void emitPathPoint(int32_t x, int32_t y); // figure point, converted to tpic units
    void emitPenSize(int w);
    void emitShade(int p);
    void emitLineEnd(int t);
    void emitCurveEnd(int t, int w);
    // "\special{pa X Y}%" of a point already in tpic units.
    void putPathPoint(Point tpic);
    // Pen width in 1/1000 inch of a PenWidth value; -1 for a value outside 0..3.
    int penWidthOf(int w) const;

    // --- Path buffer ------------------------------------------------------------------
    int pathCount() const { return static_cast<int>(path_.size()); }
    const PointList& path() const { return path_; }
    void clearPath() { path_.clear(); }
    // The buffer becomes path, gathered elsewhere as addPoint gathers.
    void replacePath(PointList path) { path_ = std::move(path); }
    void addPoint(int32_t x, int32_t y);
    void addPoint(Point p) { addPoint(p.x, p.y); }
    void addScaledPoint(double x, double y);
    void simplifyBufferedPath();
    // route 0, 2, 6, 8: straight paths (dashPath for line types 1..4); any other
    // route: curve paths ended by emitCurveEnd. prescaled: the points are in tpic units.
    void flushPath(int t, int route, bool prescaled = false);
    void flushGraphPath(int style, bool suppress);
    void dashPath(int t, int w, DashRule rule);
    // Dash and gap lengths (inches) of line type t (1 to 4) with pen width w.
    std::vector<double> dashPattern(int t, int w) const;
    // True when a path of this length (inches) would take more dashes than any paper
    // shows; dashPath writes such a path solid.
    bool tooManyDashes(int t, int w, double length) const;

    // --- Colour groups --------------------------------------------------------------
    // A group whose lines take the colour; "None" opens and closes no group at all.
    void colorOpen(const std::string& name);
    void colorClose(const std::string& name);
    // "\color{NAME}" or "\color[named]{NAME}" ("\colorbox" when box); nothing for
    // "None", which no TeX knows: the colour around it stays.
    std::string colorCommand(const std::string& name, bool box);
    // "{" colorCommand "{": the opening of a colour group within a line, closed by "}}".
    std::string colorGroupStart(const std::string& name, bool box) {
        return "{" + colorCommand(name, box) + "{";
    }
    // The \definecolor lines of every user colour a colour group has used so far, put
    // in at line index at, where every use can see them: \definecolor is local to its group.
    void defineUserColorsAt(size_t at);
    // The user colour's six hexadecimal RGB digits; empty for any other name.
    std::string userColorHex(const std::string& name) const;

    // --- Per-shape context --------------------------------------------------------------
    int currentWidth = PenWidth::Thin;
    const Shape* nextMember = nullptr;

    // --- Shapes -----------------------------------------------------------------------
    // Every shape of the figure: its comment lines, then its TeX lines.
    void writeShapes();
    void shapeComment(const Shape& shape, int member);
    // The TeX lines of one shape by kind (the comment lines excluded).
    void writeShape(const Shape& shape);

    void writeBox(const Shape& shape);
    void writeCircle(const Shape& shape);
    void writeDots(const Shape& shape);
    void writePolygon(const Shape& shape);
    void writeLines(const Shape& shape);
    void writeSpline(const Shape& shape);
    void writeFunction(const Shape& shape);
    void writeString(const Shape& shape);

  private:
    bool isNoneColor(const std::string& name) const;
    void addCurvePoints(const Shape& shape);

    const Figure& figure_;
    WriterContext context_; // a copy: callers may pass a temporary
    std::vector<std::string> outLines_;
    std::string lineBuf_;
    PointList path_;
    std::vector<std::string> userColorsUsed_; // in the order of their first use
};
