// The window's side of the hatching tools: its shading and stripes dialogs, the raster of
// its picture that the stripes tool reads, and what the user is told when no stripe is drawn.
#include "dialogs/shading_dialog.h"
#include "dialogs/stripes_dialog.h"
#include "render/solid_raster.h"
#include "window/drawing_window.h"

namespace {

// Row 0 English, row 1 Japanese.
const char* const OpenAreaMessage[2] = {
    "The area is not closed: no stripes were drawn.",
    "閉じた領域ではないので斜線を引きませんでした。",
};
const char* const NoStripeMessage[2] = {
    "No stripe fits at this point: point inside a closed area, away from its lines.",
    "この点には斜線が引けません。線から離れた、閉じた領域の内側を指してください。",
};

} // namespace

ShadingDialog& DrawingWindow::shadingDialog() {
    if (!shadingDialog_) {
        shadingDialog_ = new ShadingDialog(language(), this);
        shadingDialog_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *shadingDialog_;
}

StripesDialog& DrawingWindow::stripesDialog() {
    if (!stripesDialog_) {
        stripesDialog_ = new StripesDialog(language(), this);
        stripesDialog_->setModalRunner([this](QDialog& dialog) { runDialog(dialog); });
    }
    return *stripesDialog_;
}

BitRaster DrawingWindow::solidRaster() {
    return ::solidRaster(editor_.figure, editor_.imageWidth, editor_.imageHeight, shared_.settings,
                         editor_.unitsPerPixel);
}

void DrawingWindow::tellStripesRefused(StripesRefusal why) {
    const int row = language() == 0 ? 0 : 1;
    prompter_.inform(why == StripesRefusal::OpenArea ? OpenAreaMessage[row] : NoStripeMessage[row]);
}
