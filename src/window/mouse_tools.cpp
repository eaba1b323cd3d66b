// Arming a drawing tool from the frame's tool buttons and shape menu, the spline and
// polyline tools, the regular polygon with its side-count dialog and the angle marks.
#include "window/tform1.h"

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
    QAbstractButton* esc = c.ESCButton;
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

void TForm1::ToolButtonClick(TDrawingTool kind) {
    TTShape& cs = figure.CShape;
    if (cs.Kind != dtNon) {
        initShape(cs);
        painter().SaiByouga();
        DrawCur(1);
    }
    MouseModeflg = !keymodeflg;
    cs.Next = nullptr;
    cs.Str.clear();
    whiteLabel(controls_.Label3);
    cs.Kind = kind;
    if (cs.PtCount > 0) {
        cs.PtCount = 0;
        painter().SaiByouga();
        DrawCur(1);
    }
    setMCur(CurPt.X, CurPt.Y);
    // After the redraws above, whose status text would take its place.
    controls_.setText(controls_.Label3, Msg(ArmingPrompt(kind), language()));
}

void TForm1::AngleClick(int size) {
    // The mark builders read the size from this slot; initShape keeps the points.
    figure.CShape.Pts[4].X = size;
    initShape(figure.CShape);
    painter().SaiByouga();
    DrawCur(1);
    ToolButtonClick(dtAngle);
}

void TForm1::VAngleClick(int size) {
    figure.CShape.Pts[4].X = size;
    initShape(figure.CShape);
    painter().SaiByouga();
    DrawCur(1);
    ToolButtonClick(dtVAngle);
}

namespace {
// The spline, polyline and regular polygon tools keep the points already fixed and
// always go on with the mouse.
void armPointTool(TForm1& form, FrameControls& controls, TDrawingTool kind, int prompt) {
    releaseAllToolButtons(controls);
    form.figure.CShape.Kind = kind;
    form.figure.CShape.Next = nullptr;
    whiteLabel(controls.Label3);
    controls.setText(controls.Label3, Msg(prompt, form.language()));
    form.setMCur(form.CurPt.X, form.CurPt.Y);
    form.MouseModeflg = true;
    form.keymodeflg = false;
}
} // namespace

void TForm1::SplineClick() {
    armPointTool(*this, controls_, dtSpline, PassingPointsPrompt);
}

void TForm1::PolylineClick() {
    armPointTool(*this, controls_, dtPolyline, PassingPointsPrompt);
}

void TForm1::polynClick() {
    TSeiPoly dialog(language(), this);
    dialog.setModalRunner([this](QDialog& shown) { runDialog(shown); });
    const std::optional<int> sides = dialog.edit();
    if (!sides) return;
    PolyHen = *sides;
    figure.CShape.Pts[3] = {PolyHen, 0};
    armPointTool(*this, controls_, dtPolyn, PolygonPrompt);
}
