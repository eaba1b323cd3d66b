// The status line along the bottom of the frame: message line, angle, distance, cursor
// position and offsets.
#include "app/main_frame.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {
constexpr int PanelHeight = 50;

QLabel* statusLabel(const char* name, const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    return label;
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

    controls_.messageLabel = statusLabel("messageLabel", "", statusLine);
    controls_.messageLabel->setAutoFillBackground(true);
    QPalette white = controls_.messageLabel->palette();
    white.setColor(QPalette::Window, Qt::white);
    controls_.messageLabel->setPalette(white);
    controls_.messageLabel->setMinimumWidth(200);
    controls_.angleCaption = statusLabel("angleCaption", "角度", statusLine);
    controls_.angleLabel = statusLabel("angleLabel", "", statusLine);
    controls_.distanceCaption = statusLabel("distanceCaption", "距離", statusLine);
    controls_.distanceLabel = statusLabel("distanceLabel", "", statusLine);
    controls_.cursorLabel = statusLabel("cursorLabel", "(x,y)", statusLine);
    controls_.offsetsLabel = statusLabel("offsetsLabel", "dxdy", statusLine);

    row->addWidget(controls_.messageLabel, 1);
    for (QLabel* l : {controls_.angleCaption, controls_.angleLabel, controls_.distanceCaption,
                      controls_.distanceLabel, controls_.cursorLabel, controls_.offsetsLabel}) {
        l->setMinimumWidth(48);
        row->addWidget(l);
    }
}
