// The control that shows a window's off-screen image inside its scroll box, at one
// image pixel per screen pixel, without stretching.
#pragma once

#include <QWidget>

class Canvas;

class ImageView : public QWidget {
    Q_OBJECT
  public:
    ImageView(const Canvas& image, QWidget* parent = nullptr);
    // Takes the image's size.
    void followImageSize();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const Canvas& image_;
};
