// Display magnification x1, x2, x5, x10 and bringing a figure point into view. The
// picture always spans 10000 figure units, so its image grows with the magnification.
#include "window/tform1.h"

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
int scrollStepFor(int N) {
    return N <= 2 ? 10 : (N == 5 ? 50 : 100);
}
} // namespace

void TForm1::chooseMagnification(int n) {
    Disp12510Click(n);
}

void TForm1::Disp12510Click(int N) {
    for (const DisplayItem& d : DisplayItems)
        controls_.setItemChecked(d.item, d.magnification == N);

    ScrollBox1->horizontalScrollBar()->setSingleStep(scrollStepFor(N));
    ScrollBox1->verticalScrollBar()->setSingleStep(scrollStepFor(N));

    const int oldSeido = SEIDO;
    IMHC = IMHC / (10 / N) * oldSeido;
    IMWC = IMWC / (10 / N) * oldSeido;
    SEIDO = 10 / N;
    // String extents are measured at the window's text size, which follows the scale.
    figure.extents = {SEIDO, canvasTextMeasure(SEIDO)};
    figure.RecomputeExtents(0);

    MakeGridImage(shared_.IM0, IMWC, IMHC);
    IM.resize(IMWC, IMHC);
    IMView->followImageSize();

    SCrBarSet(CurPt);
    FormPaint2();
}

void TForm1::SCrBarSet(TPoint p) {
    QScrollBar* h = ScrollBox1->horizontalScrollBar();
    QScrollBar* v = ScrollBox1->verticalScrollBar();
    const QSize box = ScrollBox1->viewport()->size();
    h->setValue(scrollPositionToShow(p.X, SEIDO, h->value(), box.width()));
    v->setValue(scrollPositionToShow(p.Y, SEIDO, v->value(), box.height()));
}
