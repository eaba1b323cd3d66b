#include "dialogs/stripe_pattern_icon.h"

#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace {

// The normal (p, q) of a pattern's stripes p*x + q*y = k, in screen coordinates (y down).
bool stripeNormal(Hatch pattern, double& p, double& q) {
    switch (pattern) {
    case Hatch::SteepRising:
        p = 2, q = 1;
        return true;
    case Hatch::SteepFalling:
        p = 2, q = -1;
        return true;
    case Hatch::Rising:
        p = 1, q = 1;
        return true;
    case Hatch::Falling:
        p = 1, q = -1;
        return true;
    case Hatch::Horizontal:
        p = 0, q = 1;
        return true;
    case Hatch::Vertical:
        p = 1, q = 0;
        return true;
    default:
        return false;
    }
}

} // namespace

QIcon stripePatternIcon(Hatch pattern) {
    double p = 0, q = 0;
    if (!stripeNormal(pattern, p, q)) return {};
    // Drawn at twice the size so the lines stay crisp on high-density screens.
    constexpr int scale = 2;
    constexpr int size = StripePatternIconSize * scale;
    QPixmap picture(size, size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5 * scale));
    const double length = std::hypot(p, q);
    const double nx = p / length, ny = q / length; // unit normal
    const double centre = size / 2.0;
    constexpr double gap = 5.0 * scale; // distance between neighbouring stripes
    for (int k = -4; k <= 4; ++k) {
        // A point of stripe k, then far along the stripe both ways; the square clips it.
        const double x = centre + nx * k * gap, y = centre + ny * k * gap;
        painter.drawLine(QPointF(x + ny * size, y - nx * size),
                         QPointF(x - ny * size, y + nx * size));
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::gray, scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(scale / 2.0, scale / 2.0, size - scale, size - scale));
    painter.end();
    picture.setDevicePixelRatio(scale);
    return QIcon(picture);
}
