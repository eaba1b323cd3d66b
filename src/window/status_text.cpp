// Status line texts. Numbers are formatted with std::to_chars so that the status line
// reads the same whatever locale Qt installed at start.
#include "window/status_text.h"

#include "model/geometry.h"
#include "window/msg_table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace {

// to_chars writes no terminating null, so the string is built from the start of the 64-byte buffer
// up to result.ptr.
std::string toChars(double v, std::chars_format format, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
    return std::string(buffer, result.ptr);
}

// Fixed notation with the decimals, falling back to the general notation when the
// integer part alone needs more digits than the significant digits allowed.
std::string fixedWithPrecision(double v, int decimals, int significant) {
    // Infinity and NaN go straight to general notation.
    if (!std::isfinite(v)) return toChars(v, std::chars_format::general, significant);
    // Example: formatOneDecimal(12345678.0) has eight integer digits, at least 10^7. It is printed
    // in general notation with seven significant digits as "1.234568e+07".
    if (std::fabs(v) >= std::pow(10.0, significant))
        return toChars(v, std::chars_format::general, significant);
    std::string s = toChars(v, std::chars_format::fixed, decimals);
    // A value that rounds to zero keeps its minus sign, so -0.04 at one decimal comes out as
    // "-0.0". The sign is dropped to show "0.0".
    if (s.starts_with('-') && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
    return s;
}

// These kinds show the angle and distance from the last placed point to the cursor. Circles and
// ellipses are handled on their own in cursorStatus.
bool measuresSegment(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Line:
    case ShapeKind::Rectangle:
    case ShapeKind::Polygon:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
    case ShapeKind::Polyline:
    case ShapeKind::RegularPolygon:
    case ShapeKind::ShadedPolygon:
        return true;
    default:
        return false;
    }
}

// Degrees with one decimal, as the angle label shows the direction from a to b.
std::string angleText(Point a, Point b) {
    // The angle is converted from radians to tenths of a degree, rounded by adding 0.5 and
    // truncating, then divided by 10. Example: 0.1 rad is 57.29 tenths, which becomes 57 and is
    // shown as "5.7".
    return formatDegrees(std::trunc(angle(a, b) * 1800 / std::numbers::pi + 0.5) / 10);
}

// dx and dy are screen pixels: figure-unit differences divided by unitsPerPixel. Example: 35 units
// at 10 per pixel gives "dx=3.5".
std::string offsetsText(Point from, Point to, int unitsPerPixel) {
    return "dx=" + formatOneDecimal(double(to.x - from.x) / unitsPerPixel) +
           " dy=" + formatOneDecimal(double(to.y - from.y) / unitsPerPixel);
}

} // namespace

std::string formatOneDecimal(double v) {
    return fixedWithPrecision(v, 1, 7);
}
std::string formatThreeDecimals(double v) {
    return fixedWithPrecision(v, 3, 6);
}

// Uses the shortest general form with no fixed precision, so 45.0 prints as "45" and 5.7 as "5.7".
std::string formatDegrees(double v) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general);
    return std::string(buffer, result.ptr);
}

std::string formatTwoDecimals(double v) {
    std::string s = toChars(v, std::chars_format::fixed, 2);
    // Short values are padded on the left to five characters so that they line up: 1.5 becomes "
    // 1.50".
    if (s.size() < 5) s.insert(0, 5 - s.size(), ' ');
    return s;
}

double squaredDistance(Point p1, Point p2) {
    // Both differences are taken in double, so large coordinates cannot overflow int. The reversed
    // order of dy does not matter once it is squared.
    const double dx = double(p2.x) - p1.x;
    const double dy = double(p1.y) - p2.y;
    return dx * dx + dy * dy;
}

std::string formatDistance(Point p1, Point p2, int unitsPerPixel, int gridLength) {
    // 40 screen pixels are two grid steps; at x1 that is 0.4 inch, 1 cm or 2 cm.
    const double h = std::sqrt(squaredDistance(p1, p2)) / 40 / unitsPerPixel;
    // Example: two points 800 units apart at 10 units per pixel give h = 800 / 40 / 10 = 2. That
    // shows as "0.800inch" for gridLength 0, "4.000cm" for 2 and "2.000cm" for any other value.
    switch (gridLength) {
    case 0:
        return formatThreeDecimals(h * 0.4) + "inch";
    case 2:
        return formatThreeDecimals(h * 2) + "cm";
    default:
        return formatThreeDecimals(h) + "cm";
    }
}

// Returns the msg number of the prompt, chosen by kind and by how many points are already placed.
// It returns 0 where that kind and count have no prompt.
int promptFor(ShapeKind kind, int count) {
    switch (kind) {
    case ShapeKind::Line:
    case ShapeKind::Arrow:
    case ShapeKind::ArrowHead:
        return count % 2 == 0 ? 5 : 6;
    case ShapeKind::Rectangle:
        return count == 0 ? 11 : 12;
    case ShapeKind::Circle:
    case ShapeKind::Ellipse:
        switch (count) {
        case 0:
            return 28; // the centre
        case 1:
            return kind == ShapeKind::Circle ? 7 : 8;
        case 2:
            return 9;
        case 3:
            return 10;
        default:
            return 0;
        }
    case ShapeKind::Dot:
        return 19;
    case ShapeKind::Polygon:
    case ShapeKind::Polyline:
        return 16;
    case ShapeKind::Text:
        return count == 0 ? 4 : 0;
    case ShapeKind::Function:
        if (count == 0) return 29; // the upper-left corner of the graph area
        // A function takes prompts 20 to 23 for counts 1 to 4, and none after that.
        return count <= 4 ? 19 + count : 0;
    case ShapeKind::Spline:
    case ShapeKind::OldSpline:
        return 17;
    case ShapeKind::RegularPolygon:
        // A regular polygon uses 11 for its first point, 14 for its second and 15 from then on.
        return count == 0 ? 11 : (count == 1 ? 14 : 15);
    case ShapeKind::Stripes:
        return count == 0 ? 13 : 0;
    case ShapeKind::ShadedPolygon:
        return 18;
    case ShapeKind::RightAngleMark:
    case ShapeKind::AngleMark:
        return count == 0 ? 4 : 0; // the point near the two lines
    default:
        return 0;
    }
}

int ArmingPrompt(ShapeKind kind) {
    // The stripes and polygon buttons say what their Shift+Enter does; the cursor's prompt
    // takes over once it moves.
    if (kind == ShapeKind::Stripes) return 18;
    if (kind == ShapeKind::ShadedPolygon) return 16;
    // Every other kind gets the prompt for its first point.
    return promptFor(kind, 0);
}

// The cursor text is always filled in, in tenths after the scroll offset is turned into figure
// units. Example: cursor x 1250, offset x 20 and 10 units per pixel give (1250 - 200) / 10 =
// "105.0".
CursorStatus cursorStatus(const CursorStatusInput& in) {
    CursorStatus out;
    const int s = in.unitsPerPixel;
    out.cursorText = "(" + formatOneDecimal(double(in.cursorPoint.x - in.offset.x * s) / 10) + "," +
                     formatOneDecimal(double(in.cursorPoint.y - in.offset.y * s) / 10) + ")";

    // A move or copy is checked before rotating and zooming, and it shows the offset from where
    // the move began.
    if (in.selectMode && in.moving) {
        out.offsets = offsetsText(in.moveStart, in.cursorPoint, s);
    } else if (in.rotating) {
        double a = in.rotationAngle;
        // Only a single selected string has its angle wrapped into 0 to 2π. Example: -π/2 is shown
        // as "270.00". Every other rotation shows the signed angle.
        if (in.singleStringSelected) {
            // A string's turn is shown as its direction on paper.
            if (a < 0)
                a += 2 * std::numbers::pi;
            else if (a > 2 * std::numbers::pi)
                a -= 2 * std::numbers::pi;
        }
        // Rotating and zooming return here with their own message, so the message and look set at
        // the end are never applied to them.
        out.message = msg(MsgAngle, in.language) + formatTwoDecimals(a * 180 / std::numbers::pi);
        out.offsets = "";
        return out;
    } else if (in.zooming) {
        out.offsets = msg(MsgZoomRatio, in.language) + formatTwoDecimals(in.zoomRatioX) + ":y" +
                      formatTwoDecimals(in.zoomRatioY);
        out.message = msg(MsgZoomHelp, in.language);
        return out;
    } else if (in.draft) {
        const Shape& cs = *in.draft;
        if (cs.pointCount < 1) {
            out.angle = out.distance = out.offsets = "";
        } else {
            // The point count is capped at PointsPerShape, so an overfull count reads the last
            // slot of the array.
            const Point last = cs.points[std::min(cs.pointCount, PointsPerShape) - 1];
            out.offsets = offsetsText(last, in.cursorPoint, s);
            if (measuresSegment(cs.kind)) {
                out.angle = angleText(last, in.cursorPoint);
                out.distance = formatDistance(last, in.cursorPoint, s, in.gridLength);
            } else if (cs.kind == ShapeKind::Circle || cs.kind == ShapeKind::Ellipse) {
                // While only the centre is placed, the distance is the radius to the cursor. The
                // angle from the centre appears only from the second point on.
                out.angle = cs.pointCount < 2 ? "" : angleText(cs.points[0], in.cursorPoint);
                out.distance = cs.pointCount == 1
                                   ? formatDistance(cs.points[0], in.cursorPoint, s, in.gridLength)
                                   : "";
            } else {
                out.angle = out.distance = out.offsets = "";
            }
        }
    }

    // A move or copy keeps its help (the arrow keys, Enter and Esc) in the message line.
    out.message = in.selectMode && in.moving ? msg(MsgMoveHelp, in.language) : "";
    const bool drawingState = !in.selectMode && !in.moving && !in.zooming && !in.rotating;
    // In plain drawing with no draft kind, the message stays empty on a button-face look. A draft
    // kind gets the white look and the prompt for its current point count.
    if (drawingState) {
        const ShapeKind kind = in.draft ? in.draft->kind : ShapeKind::None;
        if (kind == ShapeKind::None) {
            out.look = MessageLook::ButtonFace;
        } else {
            out.look = MessageLook::White;
            out.message = msg(promptFor(kind, in.draft->pointCount), in.language);
        }
    }
    return out;
}

// Appends the current entry and the deleted count to the help text. Example: current 3 and
// deletedCount 2 end the line with "3)(CutB2)".
std::string selectModeMessage(int current, int deletedCount, int language) {
    return msg(MsgSelectHelp, language) + std::to_string(current) + ")(CutB" +
           std::to_string(deletedCount) + ")";
}
