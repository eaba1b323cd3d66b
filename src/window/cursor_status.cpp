// The cross-hair cursor, scrolling to keep it in view, the status line texts and placing
// the mouse pointer on a figure point.
#include "window/tform1.h"

#include "window/image_view.h"
#include "window/scrolling.h"
#include "window/status_text.h"

#include <QCursor>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

namespace {
void setBackground(QLabel* label, const QColor& color) {
    if (!label) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, color);
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}
} // namespace

void TForm1::toggleCrossHair() {
    IM.setPenStyle(psDot);
    IM.setPenColor(shared_.settings.CursorColor);
    IM.setPenMode(PenMode::NotXor);
    IM.setPenWidth(1);
    const TPoint p = UnitToPixel(CurPt, SEIDO);
    IM.moveTo(0, p.Y);
    IM.lineTo(IMWC, p.Y);
    IM.moveTo(p.X, 0);
    IM.lineTo(p.X, IMHC);
    IM.setPenStyle(psSolid);
    IM.setPenColor(0);
    IM.setPenMode(PenMode::Copy);
}

void TForm1::DrawCur(int mode) {
    toggleCrossHair();

    if (mode != 2) {
        // Scrolling only moves the view over the image: the marks drawn on it stay as they
        // are, so nothing is toggled again (which left a move or copy with no cross-hair
        // and then with two).
        QScrollBar* h = ScrollBox1->horizontalScrollBar();
        QScrollBar* v = ScrollBox1->verticalScrollBar();
        const QSize box = ScrollBox1->viewport()->size();
        const TPoint p = UnitToPixel(CurPt, SEIDO);
        h->setValue(scrollPositionAwayFromEdge(p.X, h->value(), box.width()));
        v->setValue(scrollPositionAwayFromEdge(p.Y, v->value(), box.height()));
    }

    CursorStatusInput in;
    in.CurPt = CurPt;
    in.Offset = Offset;
    in.oldoldCurPt = oldoldCurPt;
    in.SEIDO = SEIDO;
    in.GRIDLENGTH = shared_.settings.GRIDLENGTH;
    in.language = language();
    in.DelFlg = showsSelection(this->mode());
    in.MoveFlg = movesShapes(this->mode());
    in.Rotflg = this->mode() == EditorMode::Rotate;
    in.ZoomMflg = this->mode() == EditorMode::Zoom;
    in.RotAngle = RotAngle;
    const TTShape* current = singleSelection() ? figure.GSList(figure.DelP) : nullptr;
    in.singleStringSelected = current && current->Kind == dtStr;
    in.ZoomRatioX = ZoomRatioX;
    in.ZoomRatioY = ZoomRatioY;
    in.CShape = &figure.CShape;
    const CursorStatus status = cursorStatus(in);

    controls_.setText(controls_.LabelCurX, status.LabelCurX);
    if (status.Label4) controls_.setText(controls_.Label4, *status.Label4);
    if (status.LabelKakudo) controls_.setText(controls_.LabelKakudo, *status.LabelKakudo);
    if (status.LabelKyori) controls_.setText(controls_.LabelKyori, *status.LabelKyori);
    if (status.Label3) controls_.setText(controls_.Label3, *status.Label3);
    if (status.look == Label3Look::White) setBackground(controls_.Label3, Qt::white);
    if (status.look == Label3Look::ButtonFace)
        setBackground(controls_.Label3, palette().color(QPalette::Button));
}

void TForm1::label3set(int DelP, int DelNum) {
    controls_.setText(controls_.Label3, Label3SelectText(DelP, DelNum, language()));
    controls_.setText(controls_.Label4, "");
}

void TForm1::labelkakukyori(const std::string& angle, const std::string& distance,
                            const std::string& offsets) {
    controls_.setText(controls_.LabelKakudo, angle);
    controls_.setText(controls_.LabelKyori, distance);
    controls_.setText(controls_.Label4, offsets);
}

std::string TForm1::Kyori(TPoint P1, TPoint P2) const {
    return KyoriText(P1, P2, SEIDO, shared_.settings.GRIDLENGTH);
}

double TForm1::Kyori2(TPoint P1, TPoint P2) const {
    return ::Kyori2(P1, P2);
}

void TForm1::setMCur(int x, int y) {
    // The image control sits inside the scroll box's border and moves with the scroll
    // position, so mapping from it accounts for both.
    QCursor::setPos(IMView->mapToGlobal(QPoint(x / SEIDO, y / SEIDO)));
}

void TForm1::CurPtset(const TTShape& shape) {
    editor_.cursorToReferencePoint(shape);
}
