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

void TMF::buildStatusLine() {
    Panel1 = new QWidget;
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(PanelHeight);
    auto* statusLine = new QWidget(Panel1);
    statusLine->setObjectName("StatusLine");
    auto* outer = new QHBoxLayout(Panel1);
    outer->setContentsMargins(2, 2, 2, 2);
    outer->addWidget(statusLine);
    auto* row = new QHBoxLayout(statusLine);
    row->setContentsMargins(0, 0, 0, 0);

    controls_.Label3 = statusLabel("Label3", "", statusLine);
    controls_.Label3->setAutoFillBackground(true);
    QPalette white = controls_.Label3->palette();
    white.setColor(QPalette::Window, Qt::white);
    controls_.Label3->setPalette(white);
    controls_.Label3->setMinimumWidth(200);
    controls_.Label2 = statusLabel("Label2", "角度", statusLine);
    controls_.LabelKakudo = statusLabel("LabelKakudo", "", statusLine);
    controls_.Label1 = statusLabel("Label1", "距離", statusLine);
    controls_.LabelKyori = statusLabel("LabelKyori", "", statusLine);
    controls_.LabelCurX = statusLabel("LabelCurX", "(x,y)", statusLine);
    controls_.Label4 = statusLabel("Label4", "dxdy", statusLine);

    row->addWidget(controls_.Label3, 1);
    for (QLabel* l : {controls_.Label2, controls_.LabelKakudo, controls_.Label1,
                      controls_.LabelKyori, controls_.LabelCurX, controls_.Label4}) {
        l->setMinimumWidth(48);
        row->addWidget(l);
    }
}
