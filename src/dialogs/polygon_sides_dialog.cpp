/*
 * A modal dialog that asks for a polygon's side count in one text field. Every opening that is not
 * spontaneous clears the field, so edit() reads only what was typed in that opening. OK closes the
 * dialog only when parsePolygonSides accepts the text within MaxDialogSides, and Cancel clears the
 * field first. After the dialog closes, edit() parses the field once more and returns that result.
 */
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

QString PolygonSidesDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

PolygonSidesDialog::PolygonSidesDialog(int language, QWidget* parent)
    : FormDialog(parent), language(language) {
    setObjectName("SeiPoly");
    setModal(true);
    setWindowTitle(caption("正多角形", "Regular Polygon"));
    // Only English gets its own font; Japanese captions keep the font the dialog inherits.
    if (language == 0) setFont(QFont("Times New Roman"));

    // The "\n" splits the English prompt over two lines.
    promptLabel = named(new QLabel(caption("辺の数＝", "How many\nvertexes?")), "promptLabel");
    sidesEdit = named(new QLineEdit, "Hen");
    // A number is typed here: an open input method would only turn the digits full-width.
    sidesEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    okButton = named(new QPushButton("OK"), "HenOk");
    cancelButton = named(new QPushButton("Cancel"), "HenCancel");
    okButton->setDefault(true);

    auto* field = new QHBoxLayout;
    field->addWidget(promptLabel);
    field->addWidget(sidesEdit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    auto* main = new QVBoxLayout(this);
    main->addLayout(field);
    main->addLayout(buttons);

    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelButtonClick(); });
}

std::optional<int> PolygonSidesDialog::edit() {
    runModal(*this, runner_);
    // The field is read after every kind of closing, and this parse is not given the
    // MaxDialogSides bound that OK uses.
    return parsePolygonSides(sidesEdit->text().toStdString());
}

void PolygonSidesDialog::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) formShow();
    QDialog::showEvent(event);
}

void PolygonSidesDialog::formShow() {
    sidesEdit->clear();
    sidesEdit->setFocus();
}

void PolygonSidesDialog::okButtonClick() {
    // For example, a count that the parser refuses keeps the dialog open with the text selected,
    // so the next keystroke replaces it.
    const bool accepted =
        parsePolygonSides(sidesEdit->text().toStdString(), MaxDialogSides).has_value();
    // Refused or not, the field keeps the focus: a refused count is typed over.
    sidesEdit->setFocus();
    sidesEdit->selectAll();
    // done() is only reached for a count that parses, so Accepted always comes with a readable
    // field.
    if (accepted) done(QDialog::Accepted);
}

void PolygonSidesDialog::cancelButtonClick() {
    // The field is cleared before closing, so edit() finds it empty.
    sidesEdit->clear();
    done(QDialog::Rejected);
}
