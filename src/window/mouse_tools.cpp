// Arming a drawing tool from the frame's tool buttons and shape menu, the spline and
// polyline tools, the regular polygon with its side-count dialog and the angle marks.
#include "window/drawing_window.h"

#include "dialogs/polygon_sides_dialog.h"
#include "window/msg_table.h"
#include "window/status_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QPalette>

namespace {

void whiteLabel(QLabel* label) {
    if (!label) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}

// Pressing the ESC button and letting it up again leaves every tool button up, which an
// exclusive group only allows while it is not exclusive.
void releaseAllToolButtons(const FrameControls& c) {
    QAbstractButton* esc = c.escButton;
    if (!esc) return;
    esc->setChecked(true);
    QButtonGroup* group = esc->group();
    if (group) group->setExclusive(false);
    esc->setChecked(false);
    if (group) group->setExclusive(true);
}

// Prompts of the message table for the point-by-point tools.
constexpr int PassingPointsPrompt = 17;
constexpr int PolygonPrompt = 16;

} // namespace

void DrawingWindow::armTool(ShapeKind kind) {
    Shape& cs = figure.draft;
    if (cs.kind != ShapeKind::None) {
        initShape(cs);
        painter().redrawAll();
        toggleCursor(1);
    }
    mouseMode = !keyboardMode;
    cs.next = nullptr;
    cs.text.clear();
    whiteLabel(controls_.messageLabel);
    cs.kind = kind;
    if (cs.pointCount > 0) {
        cs.pointCount = 0;
        painter().redrawAll();
        toggleCursor(1);
    }
    movePointerTo(cursorPoint.x, cursorPoint.y);
    // After the redraws above, whose status text would take its place.
    controls_.setText(controls_.messageLabel, msg(ArmingPrompt(kind), language()));
}

void DrawingWindow::armAngleMark(int size) {
    // The mark builders read the size from this slot; initShape keeps the points.
    figure.draft.points[4].x = size;
    initShape(figure.draft);
    painter().redrawAll();
    toggleCursor(1);
    armTool(ShapeKind::AngleMark);
}

void DrawingWindow::armRightAngleMark(int size) {
    figure.draft.points[4].x = size;
    initShape(figure.draft);
    painter().redrawAll();
    toggleCursor(1);
    armTool(ShapeKind::RightAngleMark);
}

namespace {
// The spline, polyline and regular polygon tools keep the points already fixed and
// always go on with the mouse.
void armPointTool(DrawingWindow& form, FrameControls& controls, ShapeKind kind, int prompt) {
    releaseAllToolButtons(controls);
    form.figure.draft.kind = kind;
    form.figure.draft.next = nullptr;
    whiteLabel(controls.messageLabel);
    controls.setText(controls.messageLabel, msg(prompt, form.language()));
    form.movePointerTo(form.cursorPoint.x, form.cursorPoint.y);
    form.mouseMode = true;
    form.keyboardMode = false;
}
} // namespace

void DrawingWindow::armSpline() {
    armPointTool(*this, controls_, ShapeKind::Spline, PassingPointsPrompt);
}

void DrawingWindow::armPolyline() {
    armPointTool(*this, controls_, ShapeKind::Polyline, PassingPointsPrompt);
}

void DrawingWindow::armRegularPolygon() {
    PolygonSidesDialog dialog(language(), this);
    dialog.setModalRunner([this](QDialog& shown) { runDialog(shown); });
    const std::optional<int> sides = dialog.edit();
    if (!sides) return;
    polygonSides = *sides;
    figure.draft.points[3] = {polygonSides, 0};
    armPointTool(*this, controls_, ShapeKind::RegularPolygon, PolygonPrompt);
}
