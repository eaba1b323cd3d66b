// The document's tpic specials read as dvipdfmx reads them, and the figure turned into
// a PortablePicture: the same geometry the document draws, shape for shape.
#pragma once

#include "document/writer.h"
#include "model/figure.h"
#include "portable/portable_picture.h"

#include <string>
#include <string_view>
#include <vector>

// The state a DVI driver keeps between tpic specials (pen, pending path points, shading)
// and the colour groups around them; every path-ending special gives a Drawing.
class TpicInterpreter {
  public:
    // A line of the document: a special, or the opening or closing of a colour group;
    // other lines are passed over.
    void readLine(std::string_view line);
    // What stands between "\special{" and "}": "pa 200 400", "fp", ...
    void special(std::string_view command);
    // The drawings made since the last call.
    std::vector<Drawing> takeDrawings();

  private:
    void polyline(bool visible, StrokeStyle style, double dash);
    void spline(double dash);
    void arc(bool visible, std::string_view arguments);
    // The pen and fill of a drawing; false when it would paint nothing.
    bool paint(Drawing& drawing, bool visible, bool fillable, StrokeStyle style, double dash);
    void clear();

    double pen_ = 1 / 0.072; // dvipdfmx's pen before any "pn": one big point
    bool fill_ = false;
    double fillLevel_ = 0; // sh's value: 0 white .. 1 the colour itself
    std::vector<TpicPoint> points_;
    std::vector<std::string> colors_;
    std::vector<Drawing> drawings_;
};

// The figure as the document draws it, with the context's scales and offset. Colour
// names are written for xcolor, rotated texts with \rotatebox, and every user colour a
// shape uses is among the definitions.
PortablePicture translateFigure(const Figure& figure, const WriterContext& context);
