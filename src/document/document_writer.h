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
    void PutText(std::string_view text);
    // Completes the pending line with text; an empty text completes it unchanged.
    void PutLine(std::string_view text = {});
    const std::vector<std::string>& OutLines() const { return outLines_; }
    // The completed lines joined, each followed by lineEnd.
    std::string joinedText(std::string_view lineEnd) const;

    // --- Scale factors ------------------------------------------------------------
    // Figure units to tpic units (1/1000 inch).
    double GridScale = 1.0;
    // Tenths of an inch to multiples of \unitlength.
    double UnitFactor = 1.0;
    // GridScale from GRIDLENGTH, UnitFactor from UNITLENGTH; returns the unit line.
    std::string setScales();

    // --- Coordinates ----------------------------------------------------------------
    TPoint tpicPoint(TPoint figurePoint) const;
    TPoint tpicPoint(int32_t x, int32_t y) const { return tpicPoint(TPoint{x, y}); }
    int32_t tpicLength(double figureLength) const;
    // "(" X "," Y ")" of \put, Y flipped: the picture's Y grows upwards.
    std::string putPoint(TPoint figurePoint) const;

    // --- Small specials ---------------------------------------------------------------
    void EmitPa(int32_t x, int32_t y); // figure point, converted to tpic units
    void EmitPn(int w);
    void EmitSh(int p);
    void EmitLineEnd(int t);
    void EmitCurveEnd(int t, int w);
    // "\special{pa X Y}%" of a point already in tpic units.
    void putPa(TPoint tpic);
    // Pen width in 1/1000 inch of a TPenWidth value; -1 for a value outside 0..3.
    int penWidthOf(int w) const;

    // --- Path buffer ------------------------------------------------------------------
    int PathCount() const { return static_cast<int>(path_.size()); }
    const TPArray& PathBuf() const { return path_; }
    void clearPath() { path_.clear(); }
    // The buffer becomes path, gathered elsewhere as AddPoint gathers.
    void replacePath(TPArray path) { path_ = std::move(path); }
    void AddPoint(int32_t x, int32_t y);
    void AddPoint(TPoint p) { AddPoint(p.X, p.Y); }
    void AddScaledPoint(double x, double y);
    void SimplifyPath();
    // route 0, 2, 6, 8: straight paths (DashPath for line types 1..4); any other
    // route: curve paths ended by EmitCurveEnd. prescaled: the points are in tpic units.
    void FlushPath(int t, int route, bool prescaled = false);
    void FlushGraphPath(int style, bool suppress);
    void DashPath(int t, int w, DashRule rule);
    // Dash and gap lengths (inches) of line type t (1 to 4) with pen width w.
    std::vector<double> dashPattern(int t, int w) const;
    // True when a path of this length (inches) would take more dashes than any paper
    // shows; DashPath writes such a path solid.
    bool tooManyDashes(int t, int w, double length) const;

    // --- Colour groups --------------------------------------------------------------
    void ColorOpen(const std::string& name);
    void BoxColorOpen(const std::string& name);
    void ColorClose(const std::string& name);
    // The user colour's six hexadecimal RGB digits; empty for any other name.
    std::string userColorHex(const std::string& name) const;

    // --- Per-shape context --------------------------------------------------------------
    int currentWidth = pwHOSO;
    const TTShape* nextMember = nullptr;

    // --- Shapes -----------------------------------------------------------------------
    // Every shape of the figure: its comment lines, then its TeX lines.
    void WriteShapes();
    void ShapeComment(const TTShape& shape, int member);
    // The TeX lines of one shape by kind (the comment lines excluded).
    void writeShape(const TTShape& shape);

    void writeBox(const TTShape& shape);
    void writeCircle(const TTShape& shape);
    void writeDots(const TTShape& shape);
    void writePolygon(const TTShape& shape);
    void writeLines(const TTShape& shape);
    void writeSpline(const TTShape& shape);
    void writeFunction(const TTShape& shape);
    void writeString(const TTShape& shape);

  private:
    void colorOpenWith(const std::string& name, std::string_view plain, std::string_view named);
    bool definesUserColor(const std::string& name) const;
    void addCurvePoints(const TTShape& shape);

    const Figure& figure_;
    WriterContext context_; // a copy: callers may pass a temporary
    std::vector<std::string> outLines_;
    std::string lineBuf_;
    TPArray path_;
};
