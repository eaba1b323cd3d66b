// The frame's colour swatches foreSwatch (foreground) and backSwatch (background): a filled
// square whose hint is the TeX colour name of its colour.
#pragma once

#include "model/shape.h"

#include <QFrame>

#include <string>

class ColorSwatch : public QFrame {
    Q_OBJECT
  public:
    ColorSwatch(ScreenColor color, const std::string& name, QWidget* parent = nullptr);

    ScreenColor color() const { return color_; }
    // The colour name, shown as the hint.
    std::string name() const { return name_; }
    void setColor(ScreenColor color, const std::string& name);

  signals:
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ScreenColor color_;
    std::string name_;
};
