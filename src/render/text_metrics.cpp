#include "render/text_metrics.h"

#include <QFontMetrics>
#include <QImage>
#include <QString>

int textPointSize(int unitsPerPixel) {
    switch (unitsPerPixel) {
    case 1:
        return 90;
    case 2:
        return 47;
    case 5:
        return 18;
    default:
        return 8;
    }
}

QFont canvasFont(int unitsPerPixel) {
    // IPA Gothic holds every Japanese character; scripts/deps installs it.
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(textPointSize(unitsPerPixel));
    return font;
}

TextMeasure canvasTextMeasure(int unitsPerPixel) {
    // The metrics of a raster image (96 dpi), not of a screen whose resolution varies.
    static const QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(canvasFont(unitsPerPixel), &device);
    return [metrics](const std::string& text) {
        return TextSize{metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height()};
    };
}
