/*
 * Builds the stripes tool's dialog from shared radio-group helpers and reads the checked radios
 * back into a StripeStyle. The constructor lays out four groups and resets them once through
 * formShow. Each non-spontaneous show repeats that reset, so every opening starts from the same
 * choices. edit clears result_ and runs the dialog modally; only OK fills result_, so Cancel, Esc
 * and the close button all leave it empty.
 */
#include "dialogs/stripes_dialog.h"

#include "dialogs/hatch_dialog_parts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

using namespace hatch_dialog_parts;

namespace {

// The English face of the dialogs, at a size that stays legible on every screen.
constexpr int EnglishFontSize = 9;

} // namespace

// Language 0 picks the English text; any other value picks the Japanese.
QString StripesDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

StripesDialog::StripesDialog(int language, QWidget* parent)
    : FormDialog(parent), language(language) {
    setObjectName("Diag2Form");
    setModal(true);
    setWindowTitle(caption("斜線Ⅱ", "Stripes"));
    // Only the English face is set here; in Japanese the dialog keeps the font it inherits.
    if (language == 0) setFont(QFont("Times New Roman", EnglishFontSize));

    // The fill offers the four 45° and upright families, Rising .. Vertical.
    patternGroup = named(new QGroupBox(caption("斜線の種類", "Shading Pat")), "diagpatpanel");
    patternChoice = patternRadios(
        patternGroup, Hatch::Rising,
        {{"dpat3", "pat3"}, {"dpat4", "pat4"}, {"dpat5", "pat5"}, {"dpat6", "pat6"}}, 1, QString());

    stripeWidthGroup = named(new QGroupBox(caption("斜線の太さ", "Line Width")), "futosa");
    stripeWidthChoice =
        widthRadios(stripeWidthGroup, {"SGOKUHOSO", "SHOSO", "SCHUU", "SFUTO"}, language);

    stripeTypeGroup = named(new QGroupBox(caption("斜線の種類", "Line Type")), "GroupBox4");
    stripeTypeChoice = lineTypeRadios(stripeTypeGroup, {"SJISSEN", "STENSEN", "SHASEN"}, language);

    stripeSpacingGroup = named(new QGroupBox(caption("斜線の間隔", "Gap of Lines")), "GroupBox2");
    wideRadio = named(new QRadioButton(caption("疎", "Wide")), "SSO");
    middleRadio = named(new QRadioButton(caption("中", "Middle")), "SNAKA");
    closeRadio = named(new QRadioButton(caption("密", "Close")), "SMITSU");
    // The value stored with each radio is the spacing OK returns: Close checked gives spacing 4,
    // Wide gives 12.
    spacingChoice =
        stackRadios(stripeSpacingGroup, {{wideRadio, 12}, {middleRadio, 8}, {closeRadio, 4}});

    auto* line = new QHBoxLayout;
    line->addWidget(stripeWidthGroup);
    line->addWidget(stripeTypeGroup);
    line->addWidget(stripeSpacingGroup);
    auto* main = new QVBoxLayout(this);
    main->addWidget(patternGroup);
    main->addLayout(line);
    main->addLayout(okCancelRow(okButton, cancelButton));
    // The dialog takes the layout's size and cannot be resized by the user.
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelButtonClick(); });
    // Called here too, so the controls already hold the defaults before the first show.
    formShow();
}

std::optional<StripeStyle> StripesDialog::edit() {
    // Cleared first, so a result from an earlier opening never comes back from this one.
    result_.reset();
    runModal(*this, runner_);
    return result_;
}

// --- Opening --------------------------------------------------------------------------------

void StripesDialog::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) formShow();
    QDialog::showEvent(event);
}

void StripesDialog::formShow() {
    // Every opening starts over.
    checkValue(patternChoice, Hatch::Rising);
    checkValue(stripeWidthChoice, PenWidth::VeryThin);
    checkValue(stripeTypeChoice, PenType::Solid);
    closeRadio->setChecked(true);
    // Needs a pattern radio checked by the line above, since checkedButton() returns null when
    // none is.
    patternChoice->checkedButton()->setFocus();
}

// --- Closing --------------------------------------------------------------------------------

void StripesDialog::okButtonClick() {
    StripeStyle style;
    style.pattern = static_cast<Hatch>(checkedValue(patternChoice, Hatch::Rising));
    style.width = static_cast<PenWidth>(checkedValue(stripeWidthChoice, PenWidth::VeryThin));
    // Each value comes from its group's checked radio and is cast back to the model's type; the
    // pen type is stored as a byte.
    style.penType = static_cast<uint8_t>(checkedValue(stripeTypeChoice, PenType::Solid));
    style.spacing = checkedValue(spacingChoice, 4);
    result_ = style;
    done(QDialog::Accepted);
}

void StripesDialog::cancelButtonClick() {
    result_.reset();
    done(QDialog::Rejected);
}
