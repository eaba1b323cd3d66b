/*
 * Builds a fixed-size dialog whose swatches show the table's palette entries on a grid and the
 * user colours in a group box, with a radio and a preview for each side and three buttons. edit()
 * loads the palette and user colours into the swatches, runs the dialog modally and returns the
 * pending choice only when it was accepted. Swatch clicks change pendingFore_ or pendingBack_, the
 * user colour button replaces pendingRows_ and rechecks both pending colours against them, and OK
 * packs everything into result_. table_ is set only for the length of edit(), so the handlers that
 * read it work only while the dialog runs.
 */
#include "dialogs/color_dialog.h"

#include "dialogs/color_patch.h"
#include "dialogs/user_color_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// Sets the Qt object name and hands back the same pointer, so a widget can be created, named and
// stored in one expression.
template <class W> W* named(W* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

// The palette: swatches 30 x 15, eight to a row, 40 and 25 pixels apart.
constexpr int SwatchWidth = 30, SwatchHeight = 15;
constexpr int SwatchPitchX = 40, SwatchPitchY = 25;
constexpr int PaletteColumns = 8;
constexpr int PaletteLeft = 10, PaletteTop = 10;
// The user colours: two columns of ten inside their group.
constexpr int UserRows = 10;
constexpr int UserLeft = 15, UserTop = 30;
// The group starts 5 pixels right of the eighth palette column, at 10 + 8 * 40 + 5 = 335. Its
// width is 15 + 40 + 30 + 15 = 100, which fits two columns and both margins, and its height is 30
// + 9 * 25 + 15 + 15 = 285, which fits ten rows.
constexpr int GroupLeft = PaletteLeft + PaletteColumns * SwatchPitchX + 5;
constexpr int GroupWidth = UserLeft + SwatchPitchX + SwatchWidth + UserLeft;
constexpr int GroupHeight = UserTop + (UserRows - 1) * SwatchPitchY + SwatchHeight + 15;
// Radios, previews and buttons under the palette.
constexpr int ControlsTop = PaletteTop + 9 * SwatchPitchY + 10;
constexpr int LineHeight = 26;
// The width is 335 + 100 + 10 = 445. ControlsTop reserves nine palette rows (10 + 9 * 25 + 10 =
// 245), so the height is 245 + 3 * 26 + 15 = 338.
constexpr int DialogWidth = GroupLeft + GroupWidth + 10;
constexpr int DialogHeight = ControlsTop + 3 * LineHeight + 15;

QString swatchName(int index) {
    return "colorSwatch" + QString::number(index);
}

} // namespace

// A language of 0 picks the English text and any other value picks the Japanese. Both strings are
// read as UTF-8.
QString ColorDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

ColorDialog::ColorDialog(int language, QWidget* parent) : QDialog(parent), language(language) {
    setObjectName("Texcolor");
    setModal(true);
    setWindowTitle("TeX Color");
    setFixedSize(DialogWidth, DialogHeight);

    userColorGroup = named(new QGroupBox("UserColor", this), "UserColBox");
    userColorGroup->setGeometry(GroupLeft, 0, GroupWidth, GroupHeight);
    // Palette swatches go row-major: i = 10 is column 2, row 1, at (90, 35). User swatches go
    // column-major inside the group: j = 12 is column 1, row 2, at (55, 80).
    for (int i = 0; i < ColorTableSize; ++i) {
        ColorPatch* s;
        if (i < FirstUserColor) {
            s = new ColorPatch(0xFFFFFF, this);
            s->setGeometry(PaletteLeft + SwatchPitchX * (i % PaletteColumns),
                           PaletteTop + SwatchPitchY * (i / PaletteColumns), SwatchWidth,
                           SwatchHeight);
        } else {
            const int j = i - FirstUserColor;
            s = new ColorPatch(0xFFFFFF, userColorGroup);
            s->setGeometry(UserLeft + SwatchPitchX * (j / UserRows),
                           UserTop + SwatchPitchY * (j % UserRows), SwatchWidth, SwatchHeight);
        }
        // The lambda captures i by value, so each swatch reports its own index to swatchClick.
        swatches_[i] = named(s, swatchName(i));
        connect(s, &ColorPatch::clicked, this,
                [this, i](Qt::MouseButton button) { swatchClick(i, button); });
    }

    foreRadio = named(new QRadioButton(caption("前面色", "ForeColor"), this), "RBF");
    backRadio = named(new QRadioButton(caption("背面色", "BackColor"), this), "RBB");
    forePreview = named(new ColorPatch(0x000000, this), "ShapeF");
    backPreview = named(new ColorPatch(0xFFFFFF, this), "ShapeB");
    foreRadio->setGeometry(PaletteLeft, ControlsTop, 100, 22);
    backRadio->setGeometry(PaletteLeft, ControlsTop + LineHeight, 100, 22);
    forePreview->setGeometry(PaletteLeft + 105, ControlsTop, 60, 22);
    backPreview->setGeometry(PaletteLeft + 105, ControlsTop + LineHeight, 60, 22);
    // Clicking a preview checks its side's radio, so the next left click on a swatch goes to that
    // side.
    connect(forePreview, &ColorPatch::clicked, foreRadio, [this] { foreRadio->setChecked(true); });
    connect(backPreview, &ColorPatch::clicked, backRadio, [this] { backRadio->setChecked(true); });

    userColorButton =
        named(new QPushButton(caption("UserColor設定", "SetUserColor"), this), "Button1");
    okButton = named(new QPushButton("OK", this), "OKButton");
    cancelButton = named(new QPushButton("Cancel", this), "CancelButton");
    const int buttonsLeft = PaletteLeft + 190;
    userColorButton->setGeometry(buttonsLeft, ControlsTop, 170, 26);
    okButton->setGeometry(buttonsLeft, ControlsTop + 2 * LineHeight, 80, 26);
    cancelButton->setGeometry(buttonsLeft + 90, ControlsTop + 2 * LineHeight, 80, 26);
    // Only OK is a default button; turning autoDefault off on the others keeps Enter going to OK
    // even when one of them has the focus.
    okButton->setDefault(true);
    userColorButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    connect(userColorButton, &QPushButton::clicked, this, [this] { userColorButtonClick(); });
    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { reject(); });

    // The user colour dialog is built once and reused for every edit.
    userColorDialog_ = new UserColorDialog(language, this);
}

void ColorDialog::setModalRunner(ModalRunner runner) {
    runner_ = runner;
    // The runner is copied here and moved on, so both dialogs are shown the same way.
    userColorDialog_->setModalRunner(std::move(runner));
}

std::optional<ColorChoice> ColorDialog::edit(const NamedColor& foreground,
                                             const NamedColor& background, ColorSide side,
                                             const TexColorTable& table) {
    // Cleared again after the modal run; colorOf and userColorButtonClick dereference it.
    table_ = &table;
    pendingFore_ = foreground;
    pendingBack_ = background;
    // openedRows_ is kept so that OK can tell whether the user colours changed.
    openedRows_ = pendingRows_ = userColorRows(table);
    result_.reset();
    for (int i = 0; i < FirstUserColor; ++i) {
        const TexColor& e = table.entries[i];
        // The tooltip carries the entry's name, which swatchClick reads back as the chosen
        // colour's name.
        swatches_[i]->setColor(screenColorFromCmyk(e.c, e.m, e.y, e.k));
        swatches_[i]->setToolTip(QString::fromStdString(e.name));
    }
    showUserColors();
    showPending();
    (side == ColorSide::Foreground ? foreRadio : backRadio)->setChecked(true);
    runModal(*this, runner_);
    table_ = nullptr;
    // Cancel or closing the window gives nullopt; only OK fills result_.
    if (result() != QDialog::Accepted) return std::nullopt;
    return result_;
}

void ColorDialog::showUserColors() {
    for (int k = 1; k <= UserColorCount; ++k) {
        ColorPatch* s = swatches_[NoneColorIndex + k];
        s->setColor(pendingRows_[k - 1].color);
        s->setToolTip(QString::fromStdString(pendingRows_[k - 1].name));
    }
}

void ColorDialog::showPending() {
    forePreview->setColor(pendingFore_.color);
    forePreview->setToolTip(QString::fromStdString(pendingFore_.name));
    backPreview->setColor(pendingBack_.color);
    backPreview->setToolTip(QString::fromStdString(pendingBack_.name));
}

void ColorDialog::swatchClick(int index, Qt::MouseButton button) {
    // Other buttons are ignored. A right click always sets the background, and a left click sets
    // whichever side's radio is checked.
    if (button != Qt::LeftButton && button != Qt::RightButton) return;
    const ColorPatch* s = swatches_[index];
    const NamedColor chosen{s->color(), s->toolTip().toStdString()};
    if (button == Qt::RightButton || backRadio->isChecked())
        pendingBack_ = chosen;
    else
        pendingFore_ = chosen;
    showPending();
}

NamedColor ColorDialog::colorOf(const std::string& name) const {
    return {table_->screenColorOf(name), name};
}

NamedColor ColorDialog::afterUserColors(const NamedColor& pending, const char* fallback) const {
    // A table name is kept as it is, and a name found in the new user rows takes that row's
    // colour. Any other name falls back, so a user colour whose row was renamed becomes Black as a
    // foreground.
    if (table_->namedColorIndex(pending.name) >= 0) return pending;
    const auto row = std::find_if(pendingRows_.begin(), pendingRows_.end(),
                                  [&](const UserColorRow& r) { return r.name == pending.name; });
    if (row != pendingRows_.end()) return {row->color, pending.name};
    return colorOf(fallback);
}

void ColorDialog::userColorButtonClick() {
    const std::optional<UserColorRows> rows = userColorDialog_->edit(*table_, pendingRows_);
    // A cancelled user colour dialog changes nothing.
    if (!rows) return;
    pendingRows_ = *rows;
    showUserColors();
    pendingFore_ = afterUserColors(pendingFore_, "Black");
    pendingBack_ = afterUserColors(pendingBack_, "White");
    showPending();
}

void ColorDialog::okButtonClick() {
    result_ = ColorChoice{pendingFore_, pendingBack_, std::nullopt};
    // The user colours are reported only when they differ from those at opening, so editing them
    // and then restoring them reports nothing.
    if (pendingRows_ != openedRows_) result_->userColors = pendingRows_;
    accept();
}
