// Showing the off-screen image: the exposed part is copied, nothing is drawn here.
#include "window/image_view.h"

#include "render/canvas.h"

#include <QPaintEvent>
#include <QPainter>

ImageView::ImageView(const Canvas& image, QWidget* parent) : QWidget(parent), image_(image) {
    setObjectName("ImageView");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::setPictureSize(int width, int height) {
    setFixedSize(width, height);
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    const QRect onImage = r & image_.pictureRect();
    // The image follows the scroll box; what it does not hold yet shows white until it does.
    if (onImage != r) p.fillRect(r, Qt::white);
    if (!onImage.isEmpty())
        p.drawImage(onImage, image_.image(), onImage.translated(-image_.pictureRect().topLeft()));
}
