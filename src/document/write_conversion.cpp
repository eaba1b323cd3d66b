// Conversion of boxes, circles, ellipses, splines and graphs into polyline shapes:
// the writer's walk run with a shape number, appending shapes instead of text.
#include "document/document_writer.h"

#include "model/geometry.h"
#include "model/path_simplification.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;
// A converted full circle runs a hair past its start, so the last vertex lands
// on the first one after rounding.
constexpr double FullCircleEnd = 6.283186307179586; // 2 pi + 1e-6
constexpr int ArcSegments = 50;

} // namespace

TTShape DocumentWriter::convertedShape() const {
    TTShape s;
    s.Kind = dtPolyline;
    s.Fcolor = packColors.Fcolor;
    s.Bcolor = packColors.Bcolor;
    s.Fcolorname = packColors.Fcolorname;
    s.Bcolorname = packColors.Bcolorname;
    s.PenWidth = static_cast<TPenWidth>(currentWidth);
    s.PenType = static_cast<uint8_t>(currentPenType);
    s.Paint = static_cast<uint8_t>(currentPaint);
    return s;
}

// insCS takes over the chain behind the record; on failure it stays ours to free.
void DocumentWriter::appendPolyline(TTShape polyline) {
    for (int i = std::max(polyline.PtCount, 1); i < PointsPerShape; ++i)
        polyline.Pts[i] = polyline.Pts[std::max(polyline.PtCount, 1) - 1];
    if (!figure_.insCS(figure_.SLn + 1, polyline)) DisposeChain(polyline.Next);
}

void DocumentWriter::appendConvertedPath() {
    const int n = PathCount();
    if (n < 2) {
        clearPath();
        return;
    }
    // Pieces of at most ConvertedPieceLimit points, each starting where the one
    // before ended, chained behind the first.
    TTShape head = convertedShape();
    TTShape* tail = nullptr;
    for (int start = 0; start < n - 1;) {
        const int length = std::min(ConvertedPieceLimit, n - start);
        TTShape piece = convertedShape();
        piece.PtCount = length;
        std::copy(path_.begin() + start, path_.begin() + start + length, piece.Pts.begin());
        for (int i = length; i < PointsPerShape; ++i)
            piece.Pts[i] = piece.Pts[length - 1];
        if (tail == nullptr) {
            head = piece;
            tail = &head;
        } else {
            tail->Next = new TTShape(piece);
            tail = tail->Next;
        }
        start += length - 1;
    }
    appendPolyline(head);
    clearPath();
}

void DocumentWriter::convertShape(const TTShape& s) {
    switch (s.Kind) {
    case dtRectangle: {
        const TPoint p0 = s.Pts[0], p1 = s.Pts[1];
        TTShape polyline = convertedShape();
        polyline.PtCount = 5;
        polyline.Pts[0] = p0;
        polyline.Pts[1] = {p0.X, p1.Y};
        polyline.Pts[2] = p1;
        polyline.Pts[3] = {p1.X, p0.Y};
        polyline.Pts[4] = p0;
        appendPolyline(polyline);
        break;
    }
    case dtCircle:
    case dtEllipse: {
        const auto arc = arcGeometry(s);
        if (!arc) break;
        const TPoint p0 = s.Pts[0];
        const double rx = arc->rx, ry = arc->ry;
        double m = arc->m, o = arc->o;
        if (o == m) {
            o = 0;
            m = FullCircleEnd;
        }
        const double e = m < o ? m + TwoPi : m;
        const double step = (e - o) / ArcSegments;
        auto at = [&](double angle) {
            return TPoint{RoundEven(std::cos(angle) * rx + p0.X),
                          RoundEven(std::sin(angle) * ry + p0.Y)};
        };
        TTShape polyline = convertedShape();
        int count = 0;
        // At most ArcSegments + 1 samples, one slot left for the end point.
        for (double angle = o; angle < e && angle < 2 * TwoPi && count < ArcSegments + 1;
             angle = o + count * step)
            polyline.Pts[count++] = at(angle);
        count =
            static_cast<int>(removeCollinearPoints(std::span<TPoint>(polyline.Pts.data(), count)));
        polyline.Pts[count++] = at(m); // the end exactly, after the thinning
        polyline.PtCount = count;
        appendPolyline(polyline);
        break;
    }
    case dtSpline:
    case dtSpline2:
        addCurvePoints(s);
        FlushPath(s.PenType, 0, true);
        break;
    case dtFunc:
        if (!s.Str.empty() && context_.graphLines) context_.graphLines(*this, s);
        break;
    default:
        break; // other kinds have nothing to convert
    }
}
