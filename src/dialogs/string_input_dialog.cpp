/*
 * Builds the modal text dialog, which holds a one-line text field, five radios for where the text
 * sits around its reference point, and a background-fill check box. edit stores the input both as
 * input_ and as result_, then runs the dialog modally. Each non-spontaneous show loads the
 * controls from input_ through radioFor, and on OK, checkedAlignment maps the checked radio back
 * to a code. OK with empty text behaves like Cancel.
 */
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

// Returns the same pointer, so a control can be created, named and stored in one expression.
template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

constexpr int EnglishFontSize = 9;

} // namespace

QString TextDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

TextDialog::TextDialog(int language, QWidget* parent) : FormDialog(parent), language(language) {
    setObjectName("StrInputForm");
    setModal(true);
    setWindowTitle(caption("文字列の入力", "Input Strings.."));
    if (language == 0) setFont(QFont("Times New Roman", EnglishFontSize));

    textEdit = named(new QLineEdit, "edit");
    placementGroup =
        named(new QGroupBox(caption("基準点に対し", "Put this String ..")), "GroupBox");
    upperLeftRadio = named(new QRadioButton(caption("左上寄", "UpperLeft")), "LU");
    lowerLeftRadio = named(new QRadioButton(caption("左下寄", "LowerLeft")), "LD");
    lowerRightRadio = named(new QRadioButton(caption("右下寄", "LowerRight")), "RD");
    upperRightRadio = named(new QRadioButton(caption("右上寄", "UpperRight")), "RU");
    centerRadio = named(new QRadioButton(caption("中央揃え", "Center")), "CC");
    // Each radio stands where the text goes from the reference point.
    auto* places = new QGridLayout(placementGroup);
    places->addWidget(upperLeftRadio, 0, 0);
    places->addWidget(upperRightRadio, 0, 2);
    places->addWidget(centerRadio, 1, 1);
    places->addWidget(lowerLeftRadio, 2, 0);
    places->addWidget(lowerRightRadio, 2, 2);

    backgroundBoxCheck =
        named(new QCheckBox(caption("背景塗りつぶし", "Use BackColor")), "backgroundBoxCheck");
    okButton = named(new QPushButton("OK"), "OKButton");
    cancelButton = named(new QPushButton("Cancel"), "CancelButton");
    // As the default button, OK is pressed by Enter while the text field has focus.
    okButton->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(backgroundBoxCheck);
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addWidget(textEdit);
    main->addWidget(placementGroup);
    main->addLayout(buttons);
    textEdit->setMinimumWidth(320);

    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelButtonClick(); });
}

std::optional<TextInput> TextDialog::edit(const TextInput& input) {
    input_ = input;
    // result_ starts as the input, so a close that goes through neither handler returns the input
    // unchanged.
    result_ = input;
    runModal(*this, runner_);
    return result_;
}

// Maps an alignment code to its radio, and any code without its own case opens as lower left.
QRadioButton* TextDialog::radioFor(int code) const {
    switch (code) {
    case AlignUpperLeft:
        return upperLeftRadio;
    case AlignLowerRight:
        return lowerRightRadio;
    case AlignUpperRight:
        return upperRightRadio;
    case AlignCenter:
        return centerRadio;
    default:
        // Older documents give 2 and unknown codes are drawn lower left as well.
        return lowerLeftRadio;
    }
}

// This reverses radioFor. An unknown code, for example 7, opens as lower left and comes back as
// AlignLowerLeft.
int TextDialog::checkedAlignment() const {
    if (upperLeftRadio->isChecked()) return AlignUpperLeft;
    if (lowerRightRadio->isChecked()) return AlignLowerRight;
    if (upperRightRadio->isChecked()) return AlignUpperRight;
    if (centerRadio->isChecked()) return AlignCenter;
    return AlignLowerLeft;
}

// --- Opening --------------------------------------------------------------------------------

void TextDialog::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) formShow();
    QDialog::showEvent(event);
}

void TextDialog::formShow() {
    // If the dialog is shown before any edit call, the controls are left as they are.
    if (!input_) return;
    backgroundBoxCheck->setChecked(input_->backgroundBox);
    radioFor(input_->alignment)->setChecked(true);
    textEdit->setText(QString::fromStdString(input_->text));
    // With all the text selected, typing replaces the old string.
    textEdit->selectAll();
    textEdit->setFocus();
}

// --- Closing --------------------------------------------------------------------------------

void TextDialog::okButtonClick() {
    // Only an empty field counts as empty, so a field holding just a space is still accepted.
    if (textEdit->text().isEmpty()) {
        cancelButtonClick();
        return;
    }
    // toStdString gives the text as UTF-8, the same encoding fromStdString reads in formShow.
    result_ = TextInput{textEdit->text().toStdString(), checkedAlignment(),
                        backgroundBoxCheck->isChecked()};
    done(QDialog::Accepted);
}

void TextDialog::cancelButtonClick() {
    result_.reset();
    done(QDialog::Rejected);
}
