/*
 * Edits the user colour slots as rows of a fixed-geometry form: a name field, a colour patch with
 * its hex caption, and buttons to pick or reset the colour. edit loads the rows, remembers them
 * and the colour table, and runs the dialog modally; the row handlers only change the shown
 * controls. OK normalises the names, checks them for duplicates and stores result_. reject puts
 * back what the dialog opened on.
 */
#include "dialogs/user_color_dialog.h"

#include "dialogs/color_patch.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// Rows stand in two columns of ten; every control of a row is this high.
constexpr int RowsPerColumn = 10;
constexpr int ColumnWidth = 300;
constexpr int RowPitch = 35;
constexpr int FirstRowTop = 40;
constexpr int RowHeight = 24;
// Left offset and width of each control in its column.
constexpr int LabelLeft = 20, LabelWidth = 50;
constexpr int EditLeft = 75, EditWidth = 60;
constexpr int PanelLeft = 140, PanelWidth = 50;
constexpr int ChangeLeft = 195, ChangeWidth = 40;
constexpr int ClearLeft = 245, ClearWidth = 25;
constexpr int ClearFontPoints = 6;
// The buttons sit just below the tenth row: 40 + 10 × 35 + 5 = 395. The dialog ends 40 pixels
// lower, at 435, and is two columns less 10 wide, 590.
constexpr int ButtonTop = FirstRowTop + RowsPerColumn * RowPitch + 5;
constexpr int ButtonWidth = 80;
constexpr int DialogWidth = 2 * ColumnWidth - 10;
constexpr int DialogHeight = ButtonTop + 40;

QString hexCaption(ScreenColor color) {
    return QString::fromStdString(hexFromScreenColor(color));
}

} // namespace

QString UserColorDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

UserColorDialog::UserColorDialog(int language, QWidget* parent)
    : QDialog(parent), language(language) {
    setObjectName("usercolorform");
    setModal(true);
    setWindowTitle("UserColor");
    setFixedSize(DialogWidth, DialogHeight);

    nameHeading = named(new QLabel(caption("ColorName", "Color Name"), this), "Label2");
    for (int column = 0; column < 2; ++column) {
        // Each column of names gets its heading; the first is the named control.
        QLabel* heading = column == 0 ? nameHeading : new QLabel(nameHeading->text(), this);
        // Both headings sit 22 pixels above the first row, over the name fields of their column: x
        // is 75 for the first column and 375 for the second.
        heading->setGeometry(column * ColumnWidth + EditLeft, FirstRowTop - 22, EditWidth + 20, 18);
    }
    QFont small = font();
    small.setPointSize(ClearFontPoints);
    for (int k = 1; k <= UserColorCount; ++k) {
        const int top = ((k - 1) % RowsPerColumn) * RowPitch + FirstRowTop;
        // Slots 1..10 fill the first column and the next ten fill the second. For slot 13, top is
        // (12 % 10) × 35 + 40 = 110 and left is (12 / 10) × 300 = 300.
        const int left = ((k - 1) / RowsPerColumn) * ColumnWidth;
        const QString n = QString::number(k);
        Row& row = rows_[k - 1];
        row.label = named(new QLabel("color" + n, this), "collabe" + n);
        row.label->setGeometry(left + LabelLeft, top, LabelWidth, RowHeight);
        row.nameEdit = named(new QLineEdit(this), "coledit" + n);
        row.nameEdit->setGeometry(left + EditLeft, top, EditWidth, RowHeight);
        row.colorPanel = named(new ColorPatch(0xFFFFFF, this), "colpanel" + n);
        row.colorPanel->setGeometry(left + PanelLeft, top, PanelWidth, RowHeight);
        row.changeButton = named(new QPushButton(caption("作成", "create"), this), "colbutton" + n);
        row.changeButton->setGeometry(left + ChangeLeft, top, ChangeWidth, RowHeight);
        row.clearButton = named(new QPushButton("Clear", this), "colclbutton" + n);
        row.clearButton->setGeometry(left + ClearLeft, top, ClearWidth, RowHeight);
        row.clearButton->setFont(small);
        for (QPushButton* b : {row.changeButton, row.clearButton})
            b->setAutoDefault(false);
        connect(row.changeButton, &QPushButton::clicked, this, [this, k] { changeButtonClick(k); });
        connect(row.clearButton, &QPushButton::clicked, this, [this, k] { clearButtonClick(k); });
    }
    okButton = named(new QPushButton("OK", this), "UCOKB");
    cancelButton = named(new QPushButton("Cancel", this), "UCCancelB");
    // OK and Cancel end at the right edge: Cancel starts at 590 − 90 = 500 and OK at 590 − 180 =
    // 410.
    okButton->setGeometry(DialogWidth - 2 * (ButtonWidth + 10), ButtonTop, ButtonWidth, 28);
    cancelButton->setGeometry(DialogWidth - (ButtonWidth + 10), ButtonTop, ButtonWidth, 28);
    okButton->setDefault(true);
    cancelButton->setAutoDefault(false);
    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

std::optional<UserColorRows> UserColorDialog::edit(const TexColorTable& table,
                                                   const UserColorRows& rows) {
    // The table is needed only for the duplicate check of OK, and it is dropped again after the
    // run.
    table_ = &table;
    opened_ = rows;
    result_.reset();
    showRows(rows);
    rows_[0].nameEdit->setFocus();
    runModal(*this, runner_);
    table_ = nullptr;
    // Returns result_ only when the dialog was accepted, which okButtonClick does only after its
    // checks pass.
    if (result() != QDialog::Accepted) return std::nullopt;
    return result_;
}

void UserColorDialog::showRows(const UserColorRows& rows) {
    for (int k = 1; k <= UserColorCount; ++k) {
        rows_[k - 1].nameEdit->setText(QString::fromStdString(rows[k - 1].name));
        setPanel(k, rows[k - 1].color);
    }
}

void UserColorDialog::setPanel(int k, ScreenColor color) {
    ColorPatch* panel = rows_[k - 1].colorPanel;
    panel->setColor(color);
    panel->setCaption(hexCaption(color));
}

UserColorRows UserColorDialog::shownRows() const {
    UserColorRows rows;
    for (int k = 1; k <= UserColorCount; ++k)
        rows[k - 1] = {rows_[k - 1].nameEdit->text().toStdString(),
                       rows_[k - 1].colorPanel->color()};
    return rows;
}

void UserColorDialog::changeButtonClick(int k) {
    Row& row = rows_[k - 1];
    QColorDialog chooser(qColorOf(row.colorPanel->color()), this);
    chooser.setOption(QColorDialog::DontUseNativeDialog);
    runModal(chooser, runner_);
    // The patch and its caption change only when a colour was accepted; the focus then goes back
    // to the row's name.
    if (chooser.result() == QDialog::Accepted) setPanel(k, screenColorOf(chooser.selectedColor()));
    row.nameEdit->setFocus();
}

void UserColorDialog::clearButtonClick(int k) {
    setPanel(k, 0xFFFFFF);
    rows_[k - 1].nameEdit->setText(QString::fromStdString(defaultUserColorName(k)));
}

void UserColorDialog::reject() {
    // Restoring here covers Cancel, Esc and the close button alike, since each of them ends in
    // reject.
    showRows(opened_);
    QDialog::reject();
}

void UserColorDialog::okButtonClick() {
    for (int k = 1; k <= UserColorCount; ++k) {
        QLineEdit* e = rows_[k - 1].nameEdit;
        // Names are trimmed in the fields themselves, so the user sees the normalised text even
        // when the check below refuses it.
        e->setText(e->text().trimmed());
        // An empty name is stored as the slot's own default, so that is the name to check.
        if (e->text().isEmpty()) e->setText(QString::fromStdString(defaultUserColorName(k)));
    }
    UserColorRows rows = shownRows();
    for (int k = 1; k <= UserColorCount; ++k) {
        // A name used twice is told at its second row: the first only finds a later one.
        const int other = duplicateColorIndex(*table_, rows, rows[k - 1].name, NoneColorIndex + k);
        // A negative index means no other use was found, and a later index is left to that later
        // row. So rows 3 and 7 sharing a name are told once, at row 7.
        if (other < 0 || other > NoneColorIndex + k) continue;
        QMessageBox box(QMessageBox::Warning, "Kreslit",
                        caption("色名に重複があり処理できません", "Color Name must be unique"),
                        QMessageBox::Ok, this);
        runModal(box, runner_);
        rows_[k - 1].nameEdit->setFocus();
        rows_[k - 1].nameEdit->selectAll();
        // Returning without accept keeps the dialog open on the offending name, selected for
        // retyping.
        return;
    }
    result_ = rows;
    accept();
}
