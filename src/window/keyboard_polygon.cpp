// The regular polygon tool from the keyboard: two ends of a side, then a point telling on
// which side of it the polygon lies.
#include "window/tform1.h"

void TForm1::regularPolygonStep() {
    TTShape& cs = figure.CShape;
    if (cs.PtCount < 3) {
        previewToggle();
        return;
    }
    if (cs.Pts[0] != cs.Pts[1]) {
        cs.PtCount = 4;
        cs.Pts[3].X = PolyHen;
        const TPoint p0 = cs.Pts[0], p1 = cs.Pts[1], p2 = cs.Pts[2];
        // A side indicator on the side's own line tells no side: take the left normal.
        if ((int64_t{p0.X} - p1.X) * (int64_t{p0.Y} - p2.Y) ==
            (int64_t{p0.Y} - p1.Y) * (int64_t{p0.X} - p2.X))
            cs.Pts[2] = {p0.X + (p0.Y - p1.Y), p0.Y + (p1.X - p0.X)};
        enterShape();
    }
    initShape(cs);
    clearLabel3();
}
