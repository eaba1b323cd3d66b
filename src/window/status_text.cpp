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

std::string toChars(double v, std::chars_format format, int precision) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, format, precision);
    return std::string(buffer, result.ptr);
}

// Fixed notation with the decimals, falling back to the general notation when the
// integer part alone needs more digits than the significant digits allowed.
std::string fixedWithPrecision(double v, int decimals, int significant) {
    if (!std::isfinite(v)) return toChars(v, std::chars_format::general, significant);
    if (std::fabs(v) >= std::pow(10.0, significant))
        return toChars(v, std::chars_format::general, significant);
    std::string s = toChars(v, std::chars_format::fixed, decimals);
    if (s.starts_with('-') && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
    return s;
}

bool measuresSegment(TDrawingTool kind) {
    switch (kind) {
    case dtLine:
    case dtRectangle:
    case dtPolygon:
    case dtArrow:
    case dtSArrow:
    case dtPolyline:
    case dtPolyn:
    case dtDiag:
        return true;
    default:
        return false;
    }
}

// Degrees with one decimal, as the angle label shows the direction from a to b.
std::string angleText(TPoint a, TPoint b) {
    return Deg(std::trunc(Angle(a, b) * 1800 / std::numbers::pi + 0.5) / 10);
}

std::string offsetsText(TPoint from, TPoint to, int seido) {
    return "dx=" + Fix1(double(to.X - from.X) / seido) +
           "dy=" + Fix1(double(to.Y - from.Y) / seido);
}

} // namespace

std::string Fix1(double v) {
    return fixedWithPrecision(v, 1, 7);
}
std::string Fix3(double v) {
    return fixedWithPrecision(v, 3, 6);
}

std::string Deg(double v) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general);
    return std::string(buffer, result.ptr);
}

std::string F52(double v) {
    std::string s = toChars(v, std::chars_format::fixed, 2);
    if (s.size() < 5) s.insert(0, 5 - s.size(), ' ');
    return s;
}

double Kyori2(TPoint p1, TPoint p2) {
    const double dx = double(p2.X) - p1.X;
    const double dy = double(p1.Y) - p2.Y;
    return dx * dx + dy * dy;
}

std::string KyoriText(TPoint p1, TPoint p2, int seido, int gridLength) {
    // 40 screen pixels are two grid steps; at x1 that is 0.4 inch, 1 cm or 2 cm.
    const double h = std::sqrt(Kyori2(p1, p2)) / 40 / seido;
    switch (gridLength) {
    case 0:
        return Fix3(h * 0.4) + "inch";
    case 2:
        return Fix3(h * 2) + "cm";
    default:
        return Fix3(h) + "cm";
    }
}

int PromptFor(TDrawingTool kind, int count) {
    switch (kind) {
    case dtLine:
    case dtArrow:
    case dtSArrow:
        return count % 2 == 0 ? 5 : 6;
    case dtRectangle:
        return count == 0 ? 11 : 12;
    case dtCircle:
    case dtEllipse:
        switch (count) {
        case 0:
            return 28; // the centre
        case 1:
            return kind == dtCircle ? 7 : 8;
        case 2:
            return 9;
        case 3:
            return 10;
        default:
            return 0;
        }
    case dtDot:
        return 19;
    case dtPolygon:
    case dtPolyline:
        return 16;
    case dtStr:
        return count == 0 ? 4 : 0;
    case dtFunc:
        if (count == 0) return 29; // the upper-left corner of the graph area
        return count <= 4 ? 19 + count : 0;
    case dtSpline:
    case dtSpline2:
        return 17;
    case dtPolyn:
        return count == 0 ? 11 : (count == 1 ? 14 : 15);
    case dtSPaint:
        return count == 0 ? 13 : 0;
    case dtDiag:
        return 18;
    case dtVAngle:
    case dtAngle:
        return count == 0 ? 4 : 0; // the point near the two lines
    default:
        return 0;
    }
}

int ArmingPrompt(TDrawingTool kind) {
    // The stripes and polygon buttons say what their Shift+Enter does; the cursor's prompt
    // takes over once it moves.
    if (kind == dtSPaint) return 18;
    if (kind == dtDiag) return 16;
    return PromptFor(kind, 0);
}

CursorStatus cursorStatus(const CursorStatusInput& in) {
    CursorStatus out;
    const int s = in.SEIDO;
    out.LabelCurX = "(" + Fix1(double(in.CurPt.X - in.Offset.X * s) / 10) + "," +
                    Fix1(double(in.CurPt.Y - in.Offset.Y * s) / 10) + ")";

    if (in.DelFlg && in.MoveFlg) {
        out.Label4 = offsetsText(in.oldoldCurPt, in.CurPt, s);
    } else if (in.Rotflg) {
        double a = in.RotAngle;
        if (in.singleStringSelected) {
            // A string's turn is shown as its direction on paper.
            if (a < 0)
                a += 2 * std::numbers::pi;
            else if (a > 2 * std::numbers::pi)
                a -= 2 * std::numbers::pi;
        }
        out.Label3 = Msg(MsgAngle, in.language) + F52(a * 180 / std::numbers::pi);
        out.Label4 = "";
        return out;
    } else if (in.ZoomMflg) {
        out.Label4 =
            Msg(MsgZoomRatio, in.language) + F52(in.ZoomRatioX) + ":y" + F52(in.ZoomRatioY);
        out.Label3 = Msg(MsgZoomHelp, in.language);
        return out;
    } else if (in.CShape) {
        const TTShape& cs = *in.CShape;
        if (cs.PtCount < 1) {
            out.LabelKakudo = out.LabelKyori = out.Label4 = "";
        } else {
            const TPoint last = cs.Pts[std::min(cs.PtCount, PointsPerShape) - 1];
            out.Label4 = offsetsText(last, in.CurPt, s);
            if (measuresSegment(cs.Kind)) {
                out.LabelKakudo = angleText(last, in.CurPt);
                out.LabelKyori = KyoriText(last, in.CurPt, s, in.GRIDLENGTH);
            } else if (cs.Kind == dtCircle || cs.Kind == dtEllipse) {
                out.LabelKakudo = cs.PtCount < 2 ? "" : angleText(cs.Pts[0], in.CurPt);
                out.LabelKyori =
                    cs.PtCount == 1 ? KyoriText(cs.Pts[0], in.CurPt, s, in.GRIDLENGTH) : "";
            } else {
                out.LabelKakudo = out.LabelKyori = out.Label4 = "";
            }
        }
    }

    // A move or copy keeps its help (the arrow keys, Enter and Esc) in the message line.
    out.Label3 = in.DelFlg && in.MoveFlg ? Msg(MsgMoveHelp, in.language) : "";
    const bool drawingState = !in.DelFlg && !in.MoveFlg && !in.ZoomMflg && !in.Rotflg;
    if (drawingState) {
        const TDrawingTool kind = in.CShape ? in.CShape->Kind : dtNon;
        if (kind == dtNon) {
            out.look = Label3Look::ButtonFace;
        } else {
            out.look = Label3Look::White;
            out.Label3 = Msg(PromptFor(kind, in.CShape->PtCount), in.language);
        }
    }
    return out;
}

std::string Label3SelectText(int DelP, int DelNum, int language) {
    return Msg(MsgSelectHelp, language) + std::to_string(DelP) + ")(CutB" + std::to_string(DelNum) +
           ")";
}
