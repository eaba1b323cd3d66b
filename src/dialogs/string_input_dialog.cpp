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

// Pts[2].Y and Pts[3].Y of a finished string are 0; a 1 in Pts[2].Y tells the caller that
// the dialog was cancelled.
constexpr int32_t StrAccepted = 0;
constexpr int32_t StrCancelled = 1;
constexpr int32_t StrPointCount = 4;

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

    edit = named(new QLineEdit, "edit");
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
    main->addWidget(edit);
    main->addWidget(GroupBox);
    main->addLayout(buttons);
    edit->setMinimumWidth(320);

    connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
}

void TStrInputForm::setInput(TTShape& CShape, bool reEditingShape) {
    shape = &CShape;
    reEditing = reEditingShape;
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
    if (shape == nullptr) return;
    const TTShape& s = *shape;
    CheckBox1->setChecked(s.Pts[3].X >= 1);
    radioFor(s.Pts[2].X)->setChecked(true);
    edit->setText(QString::fromStdString(s.Str));
    edit->selectAll();
    edit->setFocus();
}

// --- Closing --------------------------------------------------------------------------------

void TStrInputForm::OKButtonClick() {
    if (edit->text().isEmpty()) {
        CancelButtonClick();
        return;
    }
    if (shape != nullptr) {
        TTShape& s = *shape;
        s.Pts[2].X = checkedAlignment();
        s.Str = edit->text().toStdString();
        s.Pts[2].Y = StrAccepted;
        s.Pts[3].Y = 0;
        s.Pts[3].X = CheckBox1->isChecked() ? 1 : 0;
        s.PtCount = StrPointCount;
    }
    done(QDialog::Accepted);
}

void TStrInputForm::CancelButtonClick() {
    if (shape != nullptr) {
        TTShape& s = *shape;
        // A re-edited string keeps its text and placement: the caller restores it whole.
        if (!reEditing) {
            s.Str.clear();
            s.Pts[2].X = 0;
        }
        s.Pts[2].Y = StrCancelled;
    }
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
