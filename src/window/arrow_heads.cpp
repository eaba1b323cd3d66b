// The arrow head commands of the window: the editor adds or frees the heads, the window
// tells the user when the selection does not allow it.
#include "window/drawing_window.h"

namespace {

// Row 0 English, row 1 Japanese.
const char* const SingleCurveOnly[2] = {
    "Only a single circle, ellipse, polyline or spline",
    "単独の円･楕円･折れ線･自由曲線に限る",
};
const char* const SingleShapeOnly[2] = {"Only a single shape", "単独図形に限る"};

} // namespace

void DrawingWindow::addArrowHead(bool atEnd) {
    if (editor_.addArrowHead(atEnd) == Editor::ArrowHeadOutcome::WrongShape)
        prompter_.inform(SingleCurveOnly[language() == 0 ? 0 : 1]);
}

void DrawingWindow::deleteArrowHeads() {
    if (!editor_.deleteArrowHeads()) prompter_.inform(SingleShapeOnly[language() == 0 ? 0 : 1]);
}
