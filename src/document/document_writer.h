// The tpic writer's working state and operations: output lines, scale factors,
// the path buffer, dash patterns, colour groups and the TeX lines of every kind.
#pragma once

#include "document/writer.h"
#include "model/arc_geometry.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How a dash pattern meets the ends of its path.
enum class DashRule {
    PackContinuation = 0, // a dash at the start; at the end a dash, or a gap that runs
                          // on into the next pack member when that member starts here
    WholePeriod = 1,      // a whole number of periods: begins with a dash, ends with a gap
    GapFirst = 2,         // begins with a gap
};

// The writer's output: text appended at the end, its room grown by doubling and then
// reused. Appends are inline copies, most of a size the compiler knows.
class TextBuffer {
  public:
    void append(std::string_view text) {
        if (text.empty()) return; // its data may be null, which memcpy must not see
        std::memcpy(room(text.size()), text.data(), text.size());
        size_ += text.size();
    }
    void append(char c) {
        *room(1) = c;
        ++size_;
    }
    // Room for n more characters at the end; commit(end) keeps those written up to end.
    char* room(size_t n) {
        if (capacity_ - size_ < n) grow(n);
        return data_.get() + size_;
    }
    void commit(const char* end) { size_ = static_cast<size_t>(end - data_.get()); }
    void truncate(size_t size) { size_ = std::min(size, size_); }
    void clear() { size_ = 0; }
    size_t size() const { return size_; }
    std::string_view view() const { return {data_.get(), size_}; }

  private:
    void grow(size_t n);
    std::unique_ptr<char[]> data_;
    size_t size_ = 0, capacity_ = 0;
};

// The colour table's index of a name (-1 for none), remembered for the last few names: a
// document names the same few colours over and over, and the table is searched name by name.
class ColorIndexCache {
  public:
    explicit ColorIndexCache(const TexColorTable& colors) : colors_(colors) {}
    int indexOf(const std::string& name);

  private:
    const TexColorTable& colors_;
    std::array<std::pair<std::string, int>, 4> recent_;
    size_t used_ = 0, next_ = 0;
};

class DocumentWriter {
  public:
    DocumentWriter(const Figure& figure, const WriterContext& context);

    const Settings& settings() const { return context_.settings; }
    const WriterContext& context() const { return context_; }

    // --- Output -----------------------------------------------------------------
    // Completed lines, each followed by the line end of the settings, then the pending
    // line. Numbers go straight into this one buffer: writing a line allocates nothing
    // once the buffer has grown.
    void putText(std::string_view text) { out_.append(text); }
    void putInteger(long long value);
    void putFixed(double value, int p, int d);
    // Completes the pending line with text; an empty text completes it unchanged.
    void putLine(std::string_view text = {}) {
        out_.append(text);
        out_.append(lineEnd_);
    }
    // The completed lines without their line ends.
    std::vector<std::string> lines() const;
    // What was written since the last clearText.
    std::string_view text() const { return out_.view(); }
    void clearText() { out_.clear(); }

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
    // colorCommand put into the pending line.
    void putColorCommand(const std::string& name, bool box);
    // "{" colorCommand "{": the opening of a colour group within a line, closed by "}}".
    std::string colorGroupStart(const std::string& name, bool box) {
        return "{" + colorCommand(name, box) + "{";
    }
    // The \definecolor lines of the user colours, in this order. They go before the
    // first shape, where every use can see them: \definecolor is local to its group.
    void putUserColorDefinitions(const std::vector<std::string>& names);
    // The user colours colour groups have used so far, in the order of their first use,
    // when they are to be defined in the document.
    const std::vector<std::string>& userColorsUsed() const { return userColorsUsed_; }
    // The user colour's six hexadecimal RGB digits; empty for any other name.
    std::string userColorHex(const std::string& name) const;

    // --- Per-shape context --------------------------------------------------------------
    int currentWidth = PenWidth::Thin;
    const Shape* nextMember = nullptr;

    // --- Shapes -----------------------------------------------------------------------
    // Every shape of the figure: its comment lines, then its TeX lines.
    void writeShapes() { writeShapesUntil(std::string::npos); }
    // The next shapes in list order, until the text holds at least `bytes` bytes; a
    // pack is written whole. True when every shape is written.
    bool writeShapesUntil(size_t bytes);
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
    // "\special{" name value "}%", the value with three decimals.
    void putSpecial(std::string_view name, double value);
    bool isNoneColor(const std::string& name);
    void addCurvePoints(const Shape& shape);

    const Figure& figure_;
    WriterContext context_; // a copy: callers may pass a temporary
    TextBuffer out_;
    std::string lineEnd_;
    ColorIndexCache colorIndex_;
    // Where writeShapesUntil goes on: the next entry and its number.
    ShapeList::ConstIterator nextEntry_;
    int nextEntryNumber_ = 1;
    PointList path_;
    // dashPath's working lists, kept so that their memory is reused.
    std::vector<double> segmentLengths_;
    std::vector<Point> dashPoints_;
    std::vector<std::string> userColorsUsed_; // in the order of their first use
};
