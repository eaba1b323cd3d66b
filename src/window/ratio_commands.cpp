// The ratio dialog and the mirrors of the drawing window: the editor core scales and keeps
// the backup; the window shows the dialog, with its keys off, and hands on the previews.
#include "window/drawing_window.h"

#include "dialogs/zoom_ratio_dialog.h"

RatioDialog& DrawingWindow::ratioDialog() {
    if (!ratioDialog_) {
        ratioDialog_ = new RatioDialog(language(), this);
        ratioDialog_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *ratioDialog_;
}

void DrawingWindow::showRatioDialog() {
    const std::optional<Point> corner = editor_.prepareRatioDialog(RatioCorner::UpperLeft);
    if (!corner) return;
    const auto centerOf = [this](const RatioValues& v) {
        return editor_.pointFromDisplayed({v.centerX, v.centerY});
    };
    const DisplayedPoint shown = editor_.displayedPoint(*corner);
    const std::optional<RatioValues> chosen =
        ratioDialog().edit(shown.x, shown.y, [&](const RatioValues& v) {
            editor_.applyRatios(v.xRatio, v.yRatio, centerOf(v), false);
        });
    if (chosen)
        editor_.applyRatios(chosen->xRatio, chosen->yRatio, centerOf(*chosen), true);
    else
        editor_.cancelRatios();
}
