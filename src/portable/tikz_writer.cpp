// TikZ: every drawing one \draw, \fill or \filldraw with the pen, dash pattern and colours
// dvipdfmx gives the special; texts as nodes of no size at the document's \put points.
#include "portable/tikz_writer.h"

#include "portable/portable_numbers.h"

#include <cmath>
#include <numbers>

namespace {

// Long paths (function graphs) are broken into lines of this many segments: TeX reads a
// line into a buffer of bounded size.
constexpr size_t SegmentsPerLine = 8;

std::string pathText(const PortablePicture& picture, const PortablePath& path) {
    std::string s = picturePoint(picture, path.start);
    for (size_t i = 0; i < path.segments.size(); ++i) {
        const PathSegment& segment = path.segments[i];
        if (i > 0 && i % SegmentsPerLine == 0) s += "\n   ";
        if (segment.curve)
            s += " .. controls " + picturePoint(picture, segment.control1) + " and " +
                 picturePoint(picture, segment.control2) + " .. ";
        else
            s += " -- ";
        s += picturePoint(picture, segment.end);
    }
    return s;
}

std::string arcText(const PortablePicture& picture, const Drawing& d) {
    const std::string radii =
        "x radius=" + pictureLength(picture, d.rx) + ",y radius=" + pictureLength(picture, d.ry);
    if (d.fullEllipse()) return picturePoint(picture, d.center) + " ellipse[" + radii + "]";
    const double a = d.startDegrees * std::numbers::pi / 180;
    const TpicPoint start{d.center.x + d.rx * std::cos(a), d.center.y + d.ry * std::sin(a)};
    // On paper, with Y upwards, tpic's angles run the other way round.
    return picturePoint(picture, start) + " arc[start angle=" + decimal(-d.startDegrees) +
           ",end angle=" + decimal(-d.endDegrees) + "," + radii + "]";
}

// The command and options of a drawing: "\\draw[line width=0.008in]".
std::string drawingCommand(const Drawing& d) {
    std::string options;
    auto option = [&options](const std::string& o) { options += (options.empty() ? "" : ",") + o; };
    std::string command;
    if (d.stroked) {
        command = d.filled ? "\\filldraw" : "\\draw";
        option("line width=" + inches(d.penWidth));
        if (!d.color.empty()) option("draw=" + d.color);
        if (d.style == StrokeStyle::Dashed || d.style == StrokeStyle::Dotted)
            option("dash pattern=on " + inches(d.dashOn) + " off " + inches(d.dashOff));
        if (d.style == StrokeStyle::Dotted) option("line cap=round");
    } else {
        command = "\\fill";
    }
    if (d.filled) option("fill=" + fillColor(d));
    return command + "[" + options + "]";
}

std::string drawingPath(const PortablePicture& picture, const Drawing& d) {
    std::string s = d.form == Drawing::Form::Arc ? arcText(picture, d) : pathText(picture, d.path);
    if (d.closed && !d.fullEllipse()) s += " -- cycle";
    return s;
}

std::string nodeText(const PlacedText& text) {
    // The \put's argument keeps its braces; the last line's "%" would hide the node's end.
    std::string body = text.body;
    if (!body.empty() && body.back() == '%') body.pop_back();
    return "\\node[inner sep=0pt] at (" + text.x + "," + text.y + ") {" + body + "};\n";
}

} // namespace

std::string tikzPicture(const PortablePicture& picture) {
    std::string s;
    for (const std::string& definition : picture.colorDefinitions)
        s += definition + "\n";
    s += "\\begin{tikzpicture}[x=" + picture.unitLength + ",y=" + picture.unitLength +
         ",line join=round]%\n";
    // The document's picture box, which the drawing does not widen.
    s += "\\useasboundingbox (" + picture.originX + "," + picture.originY + ") rectangle ++(" +
         picture.width + "," + picture.height + ");\n";
    // Every special its own path, as dvipdfmx paints it: strokes that overlap darken their
    // smoothed edges as they do there, which subpaths of one path would not.
    for (const PictureItem& item : picture.items) {
        if (const auto* d = std::get_if<Drawing>(&item))
            s += drawingCommand(*d) + " " + drawingPath(picture, *d) + ";\n";
        else
            s += nodeText(std::get<PlacedText>(item));
    }
    s += "\\end{tikzpicture}%\n";
    return s;
}
