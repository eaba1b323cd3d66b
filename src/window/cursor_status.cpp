// The cross-hair cursor, scrolling to keep it in view, the status line texts and placing
// the mouse pointer on a figure point.
#include "window/drawing_window.h"

#include "window/image_view.h"
#include "window/scrolling.h"
#include "window/status_text.h"

#include <QCursor>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// Sets the Window role and turns on auto-fill, because a label paints no background of its own
// otherwise; a null label is left alone.
void setBackground(QLabel* label, const QColor& color) {
    if (!label) return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, color);
    label->setAutoFillBackground(true);
    label->setPalette(palette);
}
} // namespace

// Drawing in NotXor means a second call with the same cursor point erases the lines the first
// drew. The pen goes back to solid, black and Copy afterwards so later drawing is unaffected. The
// point is turned from figure units into pixels by unitsPerPixel.
void DrawingWindow::toggleCrossHair() {
    image_.setPenStyle(PenType::Dotted);
    image_.setPenColor(shared_.settings.cursorColor);
    image_.setPenMode(PenMode::NotXor);
    image_.setPenWidth(1);
    const Point p = unitToPixel(editor_.cursorPoint, editor_.unitsPerPixel);
    image_.moveTo(0, p.y);
    image_.lineTo(editor_.imageWidth, p.y);
    image_.moveTo(p.x, 0);
    image_.lineTo(p.x, editor_.imageHeight);
    image_.setPenStyle(PenType::Solid);
    image_.setPenColor(0);
    image_.setPenMode(PenMode::Copy);
}

void DrawingWindow::toggleCursor(int mode) {
    toggleCrossHair();

    // Mode 2 skips the scrolling, but the cross-hair is still toggled and the status line is still
    // refreshed.
    if (mode != 2) {
        // Scrolling brings the marks that are on into view as they are, so nothing is
        // toggled again (which left a move or copy with no cross-hair and then with two).
        QScrollBar* h = scrollArea_->horizontalScrollBar();
        QScrollBar* v = scrollArea_->verticalScrollBar();
        const QSize box = scrollArea_->viewport()->size();
        const Point p = unitToPixel(editor_.cursorPoint, editor_.unitsPerPixel);
        // Each bar takes a new value from the cursor's pixel position, the bar's current value and
        // the viewport's extent along that axis.
        h->setValue(scrollPositionAwayFromEdge(p.x, h->value(), box.width()));
        v->setValue(scrollPositionAwayFromEdge(p.y, v->value(), box.height()));
    }

    CursorStatusInput in;
    in.cursorPoint = editor_.cursorPoint;
    in.offset = editor_.offset;
    in.moveStart = editor_.moveStart;
    in.unitsPerPixel = editor_.unitsPerPixel;
    in.gridLength = shared_.settings.gridLength;
    in.language = language();
    // this->mode() is needed because the parameter named mode hides the member function.
    in.selectMode = showsSelection(this->mode());
    in.moving = movesShapes(this->mode());
    in.rotating = this->mode() == EditorMode::Rotate;
    in.zooming = this->mode() == EditorMode::Zoom;
    in.rotationAngle = editor_.transform.rotationAngle;
    // The single-string flag holds only when the selection is exactly the current shape and that
    // shape is text.
    const Shape* current =
        singleSelection() ? editor_.figure.shapeAt(editor_.figure.current) : nullptr;
    in.singleStringSelected = current && current->kind == ShapeKind::Text;
    in.zoomRatioX = editor_.transform.zoomRatioX;
    in.zoomRatioY = editor_.transform.zoomRatioY;
    in.draft = &editor_.figure.draft;
    const CursorStatus status = cursorStatus(in);

    controls_.setText(controls_.cursorLabel, status.cursorText);
    // Optional texts are written only when present, so a label the status leaves out keeps its
    // previous text.
    if (status.offsets) controls_.setText(controls_.offsetsLabel, *status.offsets);
    if (status.angle) controls_.setText(controls_.angleLabel, *status.angle);
    if (status.distance) controls_.setText(controls_.distanceLabel, *status.distance);
    if (status.message) controls_.setText(controls_.messageLabel, *status.message);
    // Any other look leaves the message label's background as it was.
    if (status.look == MessageLook::White) setBackground(controls_.messageLabel, Qt::white);
    if (status.look == MessageLook::ButtonFace)
        setBackground(controls_.messageLabel, palette().color(QPalette::Button));
}

void DrawingWindow::showSelectionMessage(int current, int deletedCount) {
    controls_.setText(controls_.messageLabel, selectModeMessage(current, deletedCount, language()));
    controls_.setText(controls_.offsetsLabel, "");
}

void DrawingWindow::showAngleAndDistance(const std::string& angle, const std::string& distance,
                                         const std::string& offsets) {
    controls_.setText(controls_.angleLabel, angle);
    controls_.setText(controls_.distanceLabel, distance);
    controls_.setText(controls_.offsetsLabel, offsets);
}

std::string DrawingWindow::distanceText(Point p1, Point p2) const {
    return formatDistance(p1, p2, editor_.unitsPerPixel, shared_.settings.gridLength);
}

// The :: prefix calls the global function; without it the member of the same name would call
// itself.
double DrawingWindow::squaredDistance(Point p1, Point p2) const {
    return ::squaredDistance(p1, p2);
}

// x and y are figure units divided by unitsPerPixel into image pixels, using integer division;
// with 2 units per pixel, (100, 40) lands on pixel (50, 20).
void DrawingWindow::movePointerTo(int x, int y) {
    // The image control sits inside the scroll box's border and moves with the scroll
    // position, so mapping from it accounts for both.
    QCursor::setPos(
        imageView_->mapToGlobal(QPoint(x / editor_.unitsPerPixel, y / editor_.unitsPerPixel)));
}
