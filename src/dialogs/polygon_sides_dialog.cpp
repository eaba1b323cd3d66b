#include "dialogs/polygon_sides_dialog.h"

#include "model/polygon_sides.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

template <class W> W* named(W* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

} // namespace

QString TSeiPoly::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(Language == 0 ? english : japanese);
}

TSeiPoly::TSeiPoly(int Language, QWidget* parent) : QDialog(parent), Language(Language) {
    setObjectName("SeiPoly");
    setModal(true);
    setWindowTitle(caption("正多角形", "Regular Polygon"));
    if (Language == 0) setFont(QFont("Times New Roman"));

    Label6 = named(new QLabel(caption("辺の数＝", "How many\nvertexes?")), "Label6");
    Hen = named(new QLineEdit, "Hen");
    // A number is typed here: an open input method would only turn the digits full-width.
    Hen->setAttribute(Qt::WA_InputMethodEnabled, false);
    HenOk = named(new QPushButton("OK"), "HenOk");
    HenCancel = named(new QPushButton("Cancel"), "HenCancel");
    HenOk->setDefault(true);

    auto* field = new QHBoxLayout;
    field->addWidget(Label6);
    field->addWidget(Hen);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(HenOk);
    buttons->addWidget(HenCancel);
    auto* main = new QVBoxLayout(this);
    main->addLayout(field);
    main->addLayout(buttons);

    connect(HenOk, &QPushButton::clicked, this, [this] { HenOkClick(); });
    connect(HenCancel, &QPushButton::clicked, this, [this] { HenCancelClick(); });
}

std::optional<int> TSeiPoly::edit() {
    runModal(*this, runner_);
    return ParsePolygonSides(Hen->text().toStdString());
}

void TSeiPoly::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TSeiPoly::FormShow() {
    Hen->clear();
    Hen->setFocus();
}

void TSeiPoly::HenOkClick() {
    const bool accepted = ParsePolygonSides(Hen->text().toStdString(), MaxDialogSides).has_value();
    // Refused or not, the field keeps the focus: a refused count is typed over.
    Hen->setFocus();
    Hen->selectAll();
    if (accepted) done(QDialog::Accepted);
}

void TSeiPoly::HenCancelClick() {
    Hen->clear();
    done(QDialog::Rejected);
}

void TSeiPoly::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        HenOkClick();
        return;
    }
    if (plain && event->key() == Qt::Key_Escape) {
        HenCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}
