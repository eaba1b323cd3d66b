#include "dialogs/string_input_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

constexpr int EnglishFontSize = 9;

} // namespace

QString TStrInputForm::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(Language == 0 ? english : japanese);
}

TStrInputForm::TStrInputForm(int Language, QWidget* parent) : QDialog(parent), Language(Language) {
    setObjectName("StrInputForm");
    setModal(true);
    setWindowTitle(caption("文字列の入力", "Input Strings.."));
    if (Language == 0) setFont(QFont("Times New Roman", EnglishFontSize));

    textEdit = named(new QLineEdit, "edit");
    GroupBox = named(new QGroupBox(caption("基準点に対し", "Put this String ..")), "GroupBox");
    LU = named(new QRadioButton(caption("左上寄", "UpperLeft")), "LU");
    LD = named(new QRadioButton(caption("左下寄", "LowerLeft")), "LD");
    RD = named(new QRadioButton(caption("右下寄", "LowerRight")), "RD");
    RU = named(new QRadioButton(caption("右上寄", "UpperRight")), "RU");
    CC = named(new QRadioButton(caption("中央揃え", "Center")), "CC");
    // Each radio stands where the text goes from the reference point.
    auto* places = new QGridLayout(GroupBox);
    places->addWidget(LU, 0, 0);
    places->addWidget(RU, 0, 2);
    places->addWidget(CC, 1, 1);
    places->addWidget(LD, 2, 0);
    places->addWidget(RD, 2, 2);

    CheckBox1 = named(new QCheckBox(caption("背景塗りつぶし", "Use BackColor")), "CheckBox1");
    OKButton = named(new QPushButton("OK"), "OKButton");
    CancelButton = named(new QPushButton("Cancel"), "CancelButton");
    OKButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(CheckBox1);
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(textEdit);
    main->addWidget(GroupBox);
    main->addLayout(buttons);
    textEdit->setMinimumWidth(320);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

std::optional<TextInput> TStrInputForm::edit(const TextInput& input) {
    input_ = input;
    result_ = input;
    runModal(*this, runner_);
    return result_;
}

QRadioButton* TStrInputForm::radioFor(int code) const {
    switch (code) {
    case AlignUpperLeft:
        return LU;
    case AlignLowerRight:
        return RD;
    case AlignUpperRight:
        return RU;
    case AlignCenter:
        return CC;
    default:
        // Older documents give 2 and unknown codes are drawn lower left as well.
        return LD;
    }
}

int TStrInputForm::checkedAlignment() const {
    if (LU->isChecked()) return AlignUpperLeft;
    if (RD->isChecked()) return AlignLowerRight;
    if (RU->isChecked()) return AlignUpperRight;
    if (CC->isChecked()) return AlignCenter;
    return AlignLowerLeft;
}

// --- Opening --------------------------------------------------------------------------------

void TStrInputForm::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TStrInputForm::FormShow() {
    if (!input_) return;
    CheckBox1->setChecked(input_->backgroundBox);
    radioFor(input_->alignment)->setChecked(true);
    textEdit->setText(QString::fromStdString(input_->text));
    textEdit->selectAll();
    textEdit->setFocus();
}

// --- Closing --------------------------------------------------------------------------------

void TStrInputForm::OKButtonClick() {
    if (textEdit->text().isEmpty()) {
        CancelButtonClick();
        return;
    }
    result_ = TextInput{textEdit->text().toStdString(), checkedAlignment(), CheckBox1->isChecked()};
    done(QDialog::Accepted);
}

void TStrInputForm::CancelButtonClick() {
    result_.reset();
    done(QDialog::Rejected);
}

void TStrInputForm::keyPressEvent(QKeyEvent* event) {
    // The form sees Enter and Esc before its controls: whatever has the focus, they confirm
    // and cancel. A focused push button takes Enter itself.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        OKButtonClick();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        CancelButtonClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
