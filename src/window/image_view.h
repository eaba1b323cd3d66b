// The control that shows a window's picture inside its scroll box, at one image pixel per
// screen pixel, without stretching: as large as the picture, it shows the off-screen image
// where that image lies on the picture.
#pragma once

#include <QWidget>

class Canvas;

class ImageView : public QWidget {
    Q_OBJECT
  public:
    ImageView(const Canvas& image, QWidget* parent = nullptr);
    // The picture's size in pixels.
    void setPictureSize(int width, int height);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Canvas& image_;
};
