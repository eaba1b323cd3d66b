// The status line along the bottom of the frame: message line, angle, distance, cursor
// position and offsets. Every label but the message line has a fixed width that holds the
// widest text it shows, and keeps its place while hidden, so that nothing moves as the
// numbers change or a mode hides the measures.
#include "app/main_frame.h"

#include "window/msg_table.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace {
constexpr int PanelHeight = 50;
constexpr int LabelSpacing = 6;
constexpr int MessageMinimumWidth = 40;

QLabel* statusLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    return label;
}

// A width that holds the widest of the texts, with the label's frame and a little air.
void fixWidth(QLabel* label, std::initializer_list<QString> widest) {
    const QFontMetrics metrics(label->font());
    int text = 0;
    for (const QString& s : widest)
        text = std::max(text, metrics.horizontalAdvance(s));
    const QMargins m = label->contentsMargins();
    label->setFixedWidth(text + 2 * label->frameWidth() + m.left() + m.right() +
                         2 * label->margin() + metrics.averageCharWidth());
    QSizePolicy policy = label->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
}

// The value labels are sunk into the panel, which keeps neighbouring numbers apart.
QLabel* valueLabel(const char* name, const char* text, QWidget* parent) {
    QLabel* label = statusLabel(name, text, parent);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMargin(1);
    return label;
}

QString zoomRatios(int language) {
    return QString::fromStdString(msg(MsgZoomRatio, language)) + "88.88:y88.88";
}
} // namespace

void MainWindow::buildStatusLine() {
    statusPanel_ = new QWidget;
    statusPanel_->setObjectName("statusPanel");
    statusPanel_->setFixedHeight(PanelHeight);
    auto* statusLine = new QWidget(statusPanel_);
    statusLine->setObjectName("StatusLine");
    auto* outer = new QHBoxLayout(statusPanel_);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(statusLine);
    auto* row = new QHBoxLayout(statusLine);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(LabelSpacing);

    controls_.messageLabel = statusLabel("messageLabel", "", statusLine);
    controls_.messageLabel->setAutoFillBackground(true);
    QPalette white = controls_.messageLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    controls_.messageLabel->setPalette(white);
    controls_.messageLabel->setMinimumWidth(MessageMinimumWidth);
    controls_.angleCaption = statusLabel("angleCaption", "角度", statusLine);
    controls_.angleLabel = valueLabel("angleLabel", "", statusLine);
    controls_.distanceCaption = statusLabel("distanceCaption", "距離", statusLine);
    controls_.distanceLabel = valueLabel("distanceLabel", "", statusLine);
    controls_.cursorLabel = valueLabel("cursorLabel", "(x,y)", statusLine);
    controls_.offsetsLabel = valueLabel("offsetsLabel", "dxdy", statusLine);

    // The widest texts: a picture is 10000 units, and x10 shows one unit a pixel.
    fixWidth(controls_.angleCaption, {"角度", "Angle"});
    fixWidth(controls_.angleLabel, {"888.8"});
    fixWidth(controls_.distanceCaption, {"距離", "Dist."});
    fixWidth(controls_.distanceLabel, {"8888.888inch"});
    fixWidth(controls_.cursorLabel, {"(-8888.8,-8888.8)"});
    fixWidth(controls_.offsetsLabel, {"dx=-10000.0dy=-10000.0", zoomRatios(0), zoomRatios(1)});

    row->addWidget(controls_.messageLabel, 1);
    for (QLabel* l : {controls_.angleCaption, controls_.angleLabel, controls_.distanceCaption,
                      controls_.distanceLabel, controls_.cursorLabel, controls_.offsetsLabel})
        row->addWidget(l);
}
