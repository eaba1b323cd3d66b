// Display magnification x1, x2, x5, x10 and bringing a figure point into view. The
// picture always spans 10000 figure units, so it grows with the magnification; the image
// holds only the part in view.
#include "window/drawing_window.h"

#include "render/text_metrics.h"
#include "window/image_view.h"
#include "window/scrolling.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {
struct DisplayItem {
    int magnification;
    Command item;
};
constexpr DisplayItem DisplayItems[] = {{1, Command::Magnify1},
                                        {2, Command::Magnify2},
                                        {5, Command::Magnify5},
                                        {10, Command::Magnify10}};

// Wider steps at higher magnification keep the scroll bars' arrows useful.
int scrollStepFor(int magnification) {
    return magnification <= 2 ? 10 : (magnification == 5 ? 50 : 100);
}
} // namespace

void DrawingWindow::chooseMagnification(int n) {
    setMagnification(n);
}

void DrawingWindow::setMagnification(int magnification) {
    for (const DisplayItem& d : DisplayItems)
        controls_.setItemChecked(d.item, d.magnification == magnification);

    scrollArea_->horizontalScrollBar()->setSingleStep(scrollStepFor(magnification));
    scrollArea_->verticalScrollBar()->setSingleStep(scrollStepFor(magnification));

    const int oldUnitsPerPixel = editor_.unitsPerPixel;
    editor_.imageHeight = editor_.imageHeight / (10 / magnification) * oldUnitsPerPixel;
    editor_.imageWidth = editor_.imageWidth / (10 / magnification) * oldUnitsPerPixel;
    editor_.unitsPerPixel = 10 / magnification;
    // String extents are measured at the window's text size, which follows the scale.
    editor_.figure.extents = {editor_.unitsPerPixel, canvasTextMeasure(editor_.unitsPerPixel)};
    editor_.figure.recomputeExtents(0);

    // The scroll box adjusts to the new size and then shows the cursor; the repaint below
    // draws what it shows then, once.
    viewFrozen_ = true;
    imageView_->setPictureSize(editor_.imageWidth, editor_.imageHeight);
    scrollToShow(editor_.cursorPoint);
    viewFrozen_ = false;
    placeImage();
    repaintFigureInPlace();
}

void DrawingWindow::scrollToShow(Point p) {
    QScrollBar* h = scrollArea_->horizontalScrollBar();
    QScrollBar* v = scrollArea_->verticalScrollBar();
    const QSize box = scrollArea_->viewport()->size();
    h->setValue(scrollPositionToShow(p.x, editor_.unitsPerPixel, h->value(), box.width()));
    v->setValue(scrollPositionToShow(p.y, editor_.unitsPerPixel, v->value(), box.height()));
}
