// pict2e: the document's picture with its \put lines unchanged and every special replaced
// by pict2e's paths. pict2e has no dash patterns: each dash is a path of its own.
#include "portable/pict2e_writer.h"

#include "portable/dash_pieces.h"
#include "portable/portable_numbers.h"

#include <cmath>

namespace {

bool straight(const PortablePath& path) {
    for (const PathSegment& s : path.segments)
        if (s.curve) return false;
    return true;
}

// The path through pict2e's \moveto, \lineto and \curveto, not yet painted.
std::string pathCommands(const PortablePicture& picture, const PortablePath& path) {
    std::string s = "\\moveto" + picturePoint(picture, path.start);
    for (const PathSegment& segment : path.segments) {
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
    for (const PathSegment& segment : path.segments)
        s += picturePoint(picture, segment.end);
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

std::string drawingText(const PortablePicture& picture, const Drawing& d) {
    const bool arc = d.form == Drawing::Form::Arc;
    const bool round = arc && d.rx == d.ry;
    const PortablePath path = arc ? arcPath(d) : d.path;
    std::string s = "{";
    if (d.filled) {
        s += "{\\color{" + fillColor(d) + "}";
        s += round && d.fullEllipse() ? circle(picture, d, true) : fillPath(picture, path);
        s += "}";
    }
    if (d.stroked) {
        if (!d.color.empty()) s += "\\color{" + d.color + "}";
        s += "\\linethickness{" + inches(d.penWidth) + "}";
        if (d.style != StrokeStyle::Solid) {
            // A closed path's dashes run on over its closing segment.
            PortablePath dashed = path;
            if (d.closed) dashed.segments.push_back({false, {}, {}, path.start});
            if (d.style == StrokeStyle::Dotted) s += "\\roundcap";
            for (const PortablePath& piece : dashPieces(dashed, d.dashOn, d.dashOff))
                s += strokePath(picture, piece, false) + "%\n";
        } else if (round && d.fullEllipse()) {
            s += circle(picture, d, false);
        } else if (round && !d.closed) {
            // pict2e's arcs run counterclockwise on paper; tpic's angles clockwise.
            s += "\\put" + picturePoint(picture, d.center) + "{\\arc[" + decimal(-d.endDegrees) +
                 "," + decimal(-d.startDegrees) + "]{" + pictureLength(picture, d.rx) + "}}";
        } else {
            s += strokePath(picture, path, d.closed || d.fullEllipse());
        }
    }
    return s + "}%\n";
}

} // namespace

std::string pict2ePicture(const PortablePicture& picture) {
    std::string s;
    for (const std::string& definition : picture.colorDefinitions)
        s += definition + "\n";
    s += picture.unitLine + "\n";
    s += picture.pictureLine + "\n";
    s += "\\roundjoin%\n"; // as dvipdfmx joins the segments of tpic paths
    for (const PictureItem& item : picture.items) {
        if (const auto* d = std::get_if<Drawing>(&item)) {
            s += drawingText(picture, *d);
        } else {
            const auto& text = std::get<PlacedText>(item);
            s += "\\put(" + text.x + "," + text.y + ")" + text.body + "\n";
        }
    }
    s += "\\end{picture}}%\n";
    return s;
}
