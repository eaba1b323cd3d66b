// Colour swatch painting and its hint.
#include "window/color_swatch.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Shapes hold colours as 0x00BBGGRR.
QColor toQColor(ScreenColor c) {
    // The low byte is red and the third byte blue, so 0x0000FF gives pure red; the top byte is
    // ignored.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
} // namespace

ColorSwatch::ColorSwatch(ScreenColor color, const std::string& name, QWidget* parent)
    : QFrame(parent), color_(color), name_(name) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setToolTip(QString::fromStdString(name_));
}

// update() schedules a repaint so the new fill shows at once, and the hint follows the new name.
void ColorSwatch::setColor(ScreenColor color, const std::string& name) {
    color_ = color;
    name_ = name;
    setToolTip(QString::fromStdString(name_));
    update();
}

void ColorSwatch::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        p.fillRect(contentsRect(), toQColor(color_));
    }
    QFrame::paintEvent(event);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->modifiers(), event->position().toPoint());
    QFrame::mouseReleaseEvent(event);
}
