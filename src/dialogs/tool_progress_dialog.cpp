// The tool chain's progress window: a step line, a busy bar and Cancel.
#include "dialogs/tool_progress_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int MinimumWidth = 360; // room for the longest step name in either language
// An activation later than this after showing comes from the user, who chose the dialog.
constexpr int ShowingActivationMs = 500;
} // namespace

ToolProgressDialog::ToolProgressDialog(int language, QWidget* parent) : QDialog(parent) {
    setObjectName("ToolProgress");
    setWindowTitle("Kreslit");
    setModal(false);
    // The keyboard stays with the drawing, which keeps working while the programs run.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumWidth(MinimumWidth);
    stepLabel_ = new QLabel(this);
    auto* bar = new QProgressBar(this);
    bar->setRange(0, 0); // the programs tell nothing of how far they are
    bar->setTextVisible(false);
    cancelButton_ = new QPushButton(language == 0 ? "Cancel" : "キャンセル", this);
    connect(cancelButton_, &QPushButton::clicked, this, &ToolProgressDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stepLabel_);
    layout->addWidget(bar);
    layout->addLayout(buttons);
}

void ToolProgressDialog::showBesideWork() {
    if (isVisible()) return raise();
    returnWindow_ = QApplication::activeWindow();
    returnFocus_ = QApplication::focusWidget();
    handBack_ = returnWindow_ != nullptr;
    show();
    raise();
    QTimer::singleShot(ShowingActivationMs, this, [this] { handBack_ = false; });
}

bool ToolProgressDialog::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && handBack_) {
        handBack_ = false;
        const bool handled = QDialog::event(event);
        if (returnWindow_) returnWindow_->activateWindow();
        if (returnFocus_) returnFocus_->setFocus(Qt::OtherFocusReason);
        return handled;
    }
    return QDialog::event(event);
}

void ToolProgressDialog::showStep(const QString& name) {
    stepLabel_->setText(name);
}

QString ToolProgressDialog::stepText() const {
    return stepLabel_->text();
}

void ToolProgressDialog::reject() {
    QDialog::reject();
    emit cancelRequested();
}
