// The regular polygon tool from the keyboard: two ends of a side, then a point telling on
// which side of it the polygon lies.
#include "window/drawing_window.h"

void DrawingWindow::regularPolygonStep() {
    Shape& cs = figure.draft;
    if (cs.pointCount < 3) {
        previewToggle();
        return;
    }
    if (cs.points[0] != cs.points[1]) {
        cs.pointCount = 4;
        cs.points[3].x = polygonSides;
        const Point p0 = cs.points[0], p1 = cs.points[1], p2 = cs.points[2];
        // A side indicator on the side's own line tells no side: take the left normal.
        if ((int64_t{p0.x} - p1.x) * (int64_t{p0.y} - p2.y) ==
            (int64_t{p0.y} - p1.y) * (int64_t{p0.x} - p2.x))
            cs.points[2] = {p0.x + (p0.y - p1.y), p0.y + (p1.x - p0.x)};
        enterShape();
    }
    initShape(cs);
    clearMessage();
}
