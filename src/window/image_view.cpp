// Showing the off-screen image: the exposed part is copied, nothing is drawn here.
#include "window/image_view.h"

#include "render/canvas.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(const Canvas& image, QWidget* parent) : QWidget(parent), image_(image) {
    setObjectName("ImageView");
    setAttribute(Qt::WA_OpaquePaintEvent);
    followImageSize();
}

void ImageView::followImageSize() {
    setFixedSize(image_.width(), image_.height());
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r, image_.image(), r);
}
