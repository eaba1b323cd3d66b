// A figure as drawing primitives: the tpic specials of the document translated the way
// dvipdfmx draws them, and its texts as the \put lines they are, ready for TikZ or pict2e.
#pragma once

#include <string>
#include <variant>
#include <vector>

// A point in tpic units: 1/1000 inch from the picture's origin, Y downwards.
struct TpicPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const TpicPoint&, const TpicPoint&) = default;
};

// A straight segment, or a cubic Bézier curve through two control points, to end.
struct PathSegment {
    bool curve = false;
    TpicPoint control1, control2;
    TpicPoint end;
};

// Segments that run on from start.
struct PortablePath {
    TpicPoint start;
    std::vector<PathSegment> segments;
};

enum class StrokeStyle {
    Solid,  // butt caps
    Dashed, // dashes and gaps of dashOn, dashOff; butt caps
    Dotted, // dashes as long as the pen is wide, round caps
};

// One painted path of the document: what one fp, ip, da, dt, sp, ar or ia special draws.
struct Drawing {
    enum class Form { Path, Arc };
    Form form = Form::Path;
    PortablePath path; // Form::Path
    // Form::Arc: an arc of the ellipse (center.x + rx cos a, center.y + ry sin a) from
    // startDegrees to endDegrees (startDegrees <= endDegrees): clockwise on paper.
    TpicPoint center;
    double rx = 0, ry = 0;
    double startDegrees = 0, endDegrees = 0;

    bool stroked = false;
    double penWidth = 0; // tpic units
    StrokeStyle style = StrokeStyle::Solid;
    double dashOn = 0, dashOff = 0; // tpic units
    bool filled = false;
    // The fill: the colour mixed with white, 1 the colour itself, 0 white.
    double shade = 1;
    // Closed before painting: a filled and stroked path is stroked along its closing
    // segment too.
    bool closed = false;
    // The colour group's colour; empty: the colour around the picture.
    std::string color;

    // A whole ellipse: the arc goes all the way round.
    bool fullEllipse() const;
};

// A text as the document places it: the body is what follows "\put(x,y)", the numbers
// as the document writes them (multiples of \unitlength, Y upwards).
struct PlacedText {
    std::string x, y;
    std::string body; // its lines joined by "\n"
};

using PictureItem = std::variant<Drawing, PlacedText>;

struct PortablePicture {
    std::string unitLine;    // "{\unitlength 0.1in%"
    std::string unitLength;  // "0.1in"
    double unitsPerTpic = 0; // multiples of \unitlength in one tpic unit
    std::string pictureLine; // "\begin{picture}(W,H)(X0,Y0)%"
    std::string width, height, originX, originY;
    std::vector<std::string> colorDefinitions; // "\definecolor{...}{rgb}{...}%", one per colour
    std::vector<PictureItem> items;
};
