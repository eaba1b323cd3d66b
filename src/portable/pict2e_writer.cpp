// pict2e: the document's picture with its \put lines unchanged and every special replaced
// by pict2e's paths. pict2e has no dash patterns: each dash is a path of its own.
#include "portable/pict2e_writer.h"

#include "portable/dash_pieces.h"
#include "portable/portable_numbers.h"

#include <cmath>

namespace {

// Long paths (function graphs) are broken into lines of this many segments: TeX reads a
// line into a buffer of bounded size.
constexpr size_t SegmentsPerLine = 8;

bool straight(const PortablePath& path) {
    for (const PathSegment& s : path.segments)
        if (s.curve) return false;
    return true;
}

// The path through pict2e's \moveto, \lineto and \curveto, not yet painted.
std::string pathCommands(const PortablePicture& picture, const PortablePath& path) {
    std::string s = "\\moveto" + picturePoint(picture, path.start);
    for (size_t i = 0; i < path.segments.size(); ++i) {
        const PathSegment& segment = path.segments[i];
        if (i > 0 && i % SegmentsPerLine == 0) s += "%\n";
        if (segment.curve)
            s += "\\curveto" + picturePoint(picture, segment.control1) +
                 picturePoint(picture, segment.control2) + picturePoint(picture, segment.end);
        else
            s += "\\lineto" + picturePoint(picture, segment.end);
    }
    return s;
}

std::string pointList(const PortablePicture& picture, const PortablePath& path) {
    std::string s = picturePoint(picture, path.start);
    for (size_t i = 0; i < path.segments.size(); ++i) {
        // \\polyline and \\polygon look for the next point past the line end.
        if (i > 0 && i % SegmentsPerLine == 0) s += "%\n";
        s += picturePoint(picture, path.segments[i].end);
    }
    return s;
}

std::string fillPath(const PortablePicture& picture, const PortablePath& path) {
    if (straight(path)) return "\\polygon*" + pointList(picture, path);
    return pathCommands(picture, path) + "\\closepath\\fillpath";
}

std::string strokePath(const PortablePicture& picture, const PortablePath& path, bool closed) {
    if (straight(path)) return (closed ? "\\polygon" : "\\polyline") + pointList(picture, path);
    return pathCommands(picture, path) + (closed ? "\\closepath" : "") + "\\strokepath";
}

// A whole circle, filled or stroked, as \circle at its centre.
std::string circle(const PortablePicture& picture, const Drawing& d, bool fill) {
    return "\\put" + picturePoint(picture, d.center) + "{\\circle" + (fill ? "*" : "") + "{" +
           pictureLength(picture, 2 * d.rx) + "}}";
}

// The strokes of one drawing, one command a line: the lines of a stroke group.
std::string strokeCommands(const PortablePicture& picture, const Drawing& d,
                           const PortablePath& path) {
    const bool round = d.form == Drawing::Form::Arc && d.rx == d.ry;
    if (d.style != StrokeStyle::Solid) {
        // A closed path's dashes run on over its closing segment.
        PortablePath dashed = path;
        if (d.closed) dashed.segments.push_back({false, {}, {}, path.start});
        std::string s;
        for (const PortablePath& piece : dashPieces(dashed, d.dashOn, d.dashOff))
            s += strokePath(picture, piece, false) + "%\n";
        return s;
    }
    if (round && d.fullEllipse()) return circle(picture, d, false) + "%\n";
    if (round && !d.closed) {
        // pict2e's arcs run counterclockwise on paper; tpic's angles clockwise.
        return "\\put" + picturePoint(picture, d.center) + "{\\arc[" + decimal(-d.endDegrees) +
               "," + decimal(-d.startDegrees) + "]{" + pictureLength(picture, d.rx) + "}}%\n";
    }
    return strokePath(picture, path, d.closed || d.fullEllipse()) + "%\n";
}

// The group that strokes with a drawing's colour, pen and caps; drawings that share it
// share one group.
std::string strokeGroupOpening(const Drawing& d) {
    std::string s = "{";
    if (!d.color.empty()) s += "\\color{" + d.color + "}";
    s += "\\linethickness{" + inches(d.penWidth) + "}";
    if (d.style == StrokeStyle::Dotted) s += "\\roundcap"; // dvipdfmx's round dots
    return s + "%\n";
}

class Pict2eWriter {
  public:
    explicit Pict2eWriter(const PortablePicture& picture) : picture_(picture) {}

    void drawing(const Drawing& d) {
        const PortablePath path = d.form == Drawing::Form::Arc ? arcPath(d) : d.path;
        if (d.filled) {
            endStrokes();
            const bool circular = d.form == Drawing::Form::Arc && d.rx == d.ry && d.fullEllipse();
            out_ += "{\\color{" + fillColor(d) + "}" +
                    (circular ? circle(picture_, d, true) : fillPath(picture_, path)) + "}%\n";
        }
        if (!d.stroked) return;
        const std::string opening = strokeGroupOpening(d);
        if (opening != openGroup_) {
            endStrokes();
            out_ += opening;
            openGroup_ = opening;
        }
        out_ += strokeCommands(picture_, d, path);
    }
    void text(const PlacedText& t) {
        endStrokes();
        out_ += "\\put(" + t.x + "," + t.y + ")" + t.body + "\n";
    }
    std::string finish() {
        endStrokes();
        return std::move(out_);
    }

  private:
    void endStrokes() {
        if (!openGroup_.empty()) out_ += "}%\n";
        openGroup_.clear();
    }

    const PortablePicture& picture_;
    std::string out_;
    std::string openGroup_; // the opening of the stroke group not yet closed
};

} // namespace

std::string pict2ePicture(const PortablePicture& picture) {
    std::string s;
    for (const std::string& definition : picture.colorDefinitions)
        s += definition + "\n";
    s += picture.unitLine + "\n";
    s += picture.pictureLine + "\n";
    s += "\\roundjoin%\n"; // as dvipdfmx joins the segments of tpic paths
    Pict2eWriter writer(picture);
    for (const PictureItem& item : picture.items) {
        if (const auto* d = std::get_if<Drawing>(&item))
            writer.drawing(*d);
        else
            writer.text(std::get<PlacedText>(item));
    }
    s += writer.finish();
    s += "\\end{picture}}%\n";
    return s;
}
