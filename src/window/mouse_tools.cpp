// The frame's commands that arm a drawing tool, each the editor's.
#include "window/drawing_window.h"

void DrawingWindow::armTool(ShapeKind kind) {
    editor_.armTool(kind);
}

void DrawingWindow::armAngleMark(int size) {
    editor_.armMark(ShapeKind::AngleMark, size);
}

void DrawingWindow::armRightAngleMark(int size) {
    editor_.armMark(ShapeKind::RightAngleMark, size);
}

void DrawingWindow::armSpline() {
    editor_.armPointTool(ShapeKind::Spline);
}

void DrawingWindow::armPolyline() {
    editor_.armPointTool(ShapeKind::Polyline);
}

void DrawingWindow::armRegularPolygon() {
    editor_.armRegularPolygon();
}
