// ColorPatch: a rectangle filled with a screen colour, for the colour dialogs' swatches,
// previews and user colour panels; it may carry a caption and a hint and reports clicks.
#pragma once

#include "model/shape.h"

#include <QFrame>
#include <QString>

class QColor;

// Screen colours are 0x00BBGGRR.
QColor qColorOf(ScreenColor color);
ScreenColor screenColorOf(const QColor& color);

class ColorPatch : public QFrame {
    Q_OBJECT
  public:
    explicit ColorPatch(ScreenColor color = 0xFFFFFF, QWidget* parent = nullptr);

    ScreenColor color() const { return color_; }
    void setColor(ScreenColor color);
    // Centred text over the fill, drawn in black or white, whichever reads better.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

  signals:
    // A button went up over the patch.
    void clicked(Qt::MouseButton button);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    ScreenColor color_;
    QString caption_;
};
