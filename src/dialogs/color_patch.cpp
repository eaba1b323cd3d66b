// Colour patch painting and clicks.
#include "dialogs/color_patch.h"

#include <QColor>
#include <QMouseEvent>
#include <QPainter>

// Red is taken from the low byte, then green and then blue; for example, 0x0000FF is pure red.
// screenColorOf packs the colour back the same way and drops alpha.
QColor qColorOf(ScreenColor color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

ScreenColor screenColorOf(const QColor& color) {
    return static_cast<ScreenColor>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

ColorPatch::ColorPatch(ScreenColor color, QWidget* parent) : QFrame(parent), color_(color) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
}

void ColorPatch::setColor(ScreenColor color) {
    color_ = color;
    update();
}

void ColorPatch::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void ColorPatch::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this);
        const QColor fill = qColorOf(color_);
        p.fillRect(contentsRect(), fill);
        if (!caption_.isEmpty()) {
            // Dark text on light colours, light text on dark ones.
            p.setPen(fill.lightnessF() < 0.5 ? Qt::white : Qt::black);
            p.drawText(contentsRect(), Qt::AlignCenter, caption_);
        }
    }
    QFrame::paintEvent(event);
}

void ColorPatch::mouseReleaseEvent(QMouseEvent* event) {
    // The signal fires only when the release lands inside the patch, so dragging off the patch
    // cancels the click.
    if (rect().contains(event->position().toPoint())) emit clicked(event->button());
    QFrame::mouseReleaseEvent(event);
}
