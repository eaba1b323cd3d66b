// Whole repaints of a window's view: the figure on the grid, then the selection frame in
// select mode, or the rubber band of the shape being drawn and the cross-hair.
#include "window/drawing_window.h"

#include <QEvent>
#include <QScrollArea>

namespace {
enum CursorMode { CursorMayScroll = 0, CursorAfterPaint = 1, CursorNoScroll = 2 };

void repaintWhole(DrawingWindow& form, int cursorMode) {
    FigurePainter painter = form.painter();
    if (showsSelection(form.mode())) {
        painter.redrawAll();
        painter.toggleSelectionFrame();
    } else {
        painter.redrawAll();
        if (form.editor().figure.draft.kind != ShapeKind::None)
            form.renderer().drawShape(form.editor().figure.draft, DrawMode::RubberBand);
        form.toggleCursor(cursorMode);
    }
    form.updateCommands();
}

} // namespace

void DrawingWindow::repaintFigure() {
    repaintWhole(*this, CursorAfterPaint);
}

void DrawingWindow::repaintFigureInPlace() {
    repaintWhole(*this, CursorNoScroll);
}

void DrawingWindow::repaintWithoutCursor() {
    repaintFigure();
    toggleCursor(CursorMayScroll);
}

bool DrawingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrollArea_->viewport() && event->type() == QEvent::Resize) {
        placeImage();
        repaintFigureInPlace();
    }
    return QWidget::eventFilter(watched, event);
}
