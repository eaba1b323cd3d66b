// Whole-picture repaints of a window: the figure from the grid image, then the selection
// frame in select mode, or the rubber band of the shape being drawn and the cross-hair.
#include "window/tform1.h"

#include <QEvent>
#include <QScrollArea>

namespace {
enum CursorMode { CursorMayScroll = 0, CursorAfterPaint = 1, CursorNoScroll = 2 };

void repaintWhole(TForm1& form, int cursorMode) {
    FigurePainter painter = form.painter();
    if (showsSelection(form.mode())) {
        painter.SaiByouga();
        painter.DrawFocusR();
    } else {
        painter.SaiByouga();
        if (form.figure.CShape.Kind != dtNon) form.renderer().DrawShape(form.figure.CShape, dmDraw);
        form.DrawCur(cursorMode);
    }
    form.EnableSet();
}

} // namespace

void TForm1::FormPaint() {
    repaintWhole(*this, CursorAfterPaint);
}

void TForm1::FormPaint2() {
    repaintWhole(*this, CursorNoScroll);
}

void TForm1::SBResize() {
    FormPaint();
    DrawCur(CursorMayScroll);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ScrollBox1 && event->type() == QEvent::Resize) FormPaint2();
    return QWidget::eventFilter(watched, event);
}
