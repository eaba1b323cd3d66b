/*
 * Builds the modal dialog for the shaded polygon tool out of seven radio groups: the stripe
 * pattern, the stripes' width, type and spacing, and the polygon's border width, border type and
 * paint. edit stores the polygon's values in initial_, clears result_ and runs the dialog modally.
 * Each non-spontaneous show calls formShow, which loads the border and paint from initial_ and
 * resets the stripe controls. patternToggled greys out the stripe groups while "no stripes" is
 * checked. OK builds result_ as a copy of initial_ with the checked values written over it, and
 * Cancel leaves result_ empty.
 */
#include "dialogs/shading_dialog.h"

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

// The English face of the dialogs, at a size that stays legible on every screen; the small
// spacing, border and paint captions are drawn at this size too.
constexpr int EnglishFontSize = 9;

} // namespace

QString ShadingDialog::caption(const char* japanese, const char* english) const {
    return QString::fromUtf8(language == 0 ? english : japanese);
}

ShadingDialog::ShadingDialog(int language, QWidget* parent)
    : FormDialog(parent), language(language) {
    setObjectName("DiagForm");
    setModal(true);
    setWindowTitle(caption("多角形", "Polygon Shading"));
    if (language == 0) setFont(QFont("Times New Roman", EnglishFontSize));

    // Patterns 0 .. 6 are NoStripes .. Vertical; each picture stands above its radio.
    patternGroup = named(new QGroupBox(caption("斜線の種類", "Stripe Pat")), "diagpatpanel");
    // The pattern radios are keyed by Hatch values starting at NoStripes, and each entry pairs a
    // picture name with a radio name.
    patternChoice = patternRadios(patternGroup, Hatch::NoStripes,
                                  {{"dpat0", "Spatb0"},
                                   {"dpat1", "Spatb1"},
                                   {"dpat2", "Spatb2"},
                                   {"dpat3", "Spatb3"},
                                   {"dpat4", "Spatb4"},
                                   {"dpat5", "Spatb5"},
                                   {"dpat6", "Spatb6"}},
                                  0, caption("なし", ""));
    // The pattern is checked only here, because formShow never resets it, so this is the choice
    // shown at the first opening.
    checkValue(patternChoice, Hatch::Rising);

    stripeWidthGroup = named(new QGroupBox(caption("斜線の太さ", "Line Width")), "SFUTOSA");
    stripeWidthChoice =
        widthRadios(stripeWidthGroup, {"SGOKUHOSO", "SHOSO", "SCHUU", "SFUTO"}, language);

    stripeTypeGroup = named(new QGroupBox(caption("斜線の種類", "Line Type")), "SSHURUI");
    stripeTypeChoice = lineTypeRadios(stripeTypeGroup, {"SJISSEN", "STENSEN", "SHASEN"}, language);

    stripeSpacingGroup = named(new QGroupBox(caption("斜線の間隔", "Gap of Lines")), "SKANKAKU");
    wideRadio = named(new QRadioButton(caption("疎", "Wide")), "SSO");
    closeRadio = named(new QRadioButton(caption("密", "Close")), "SMITSU");
    // The numbers are the button ids, and OK stores the checked one as stripes.spacing; "Close"
    // has id 4, the same as OK's fallback.
    spacingChoice = stackRadios(stripeSpacingGroup, {{wideRadio, 12}, {closeRadio, 4}});

    borderWidthGroup = named(new QGroupBox(caption("枠の太さ", "BorderWidth")), "FUTOSABox1");
    borderWidthChoice = widthRadios(borderWidthGroup,
                                    {"WakuGOKUHOSO", "WakuHOSO", "WakuCHUU", "WakuFUTO"}, language);

    borderTypeGroup = named(new QGroupBox(caption("枠の種類", "BorderType")), "WakuSyuBox");
    noBorderRadio = named(new QRadioButton(caption("枠なし", "Nothing")), "WakuNASHI");
    // "No border" joins the line-type radios in borderTypeChoice under the id PenType::Invisible,
    // so the border type and "no border" are one choice.
    borderTypeChoice = lineTypeRadios(borderTypeGroup, {"WakuJISSEN", "WakuTENSEN", "WakuHASEN"},
                                      language, {{noBorderRadio, PenType::Invisible}});

    paintGroup = named(new QGroupBox(caption("塗りつぶし", "Paint")), "GroupBox3");
    noPaintRadio = named(new QRadioButton(caption("なし", "Nothing")), "paintNASHI");
    darkPaintRadio = named(new QRadioButton(caption("濃い", "DarkGray")), "PaintKOI");
    lightPaintRadio = named(new QRadioButton(caption("薄い", "LightGray")), "paintUSUI");
    whitePaintRadio = named(new QRadioButton(caption("白", "White")), "paintSHIRO");
    paintChoice = stackRadios(paintGroup, {{noPaintRadio, Paint::None},
                                           {darkPaintRadio, Paint::Dark},
                                           {lightPaintRadio, Paint::Light},
                                           {whitePaintRadio, Paint::White}});

    // The stripes' line in the first row, the polygon's own border and paint in the second.
    auto* groups = new QGridLayout;
    groups->addWidget(stripeWidthGroup, 0, 0);
    groups->addWidget(stripeTypeGroup, 0, 1);
    groups->addWidget(stripeSpacingGroup, 0, 2);
    groups->addWidget(borderWidthGroup, 1, 0);
    groups->addWidget(borderTypeGroup, 1, 1);
    groups->addWidget(paintGroup, 1, 2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(patternGroup);
    main->addLayout(groups);
    main->addLayout(okCancelRow(okButton, cancelButton));
    main->setSizeConstraint(QLayout::SetFixedSize);

    // Only the NoStripes radio is watched, and toggled fires both when it becomes checked and when
    // it becomes unchecked. Any move into or out of "no stripes" therefore re-runs patternToggled,
    // while a move between two striped patterns needs no update.
    connect(patternChoice->button(Hatch::NoStripes), &QAbstractButton::toggled, this,
            [this] { patternToggled(); });
    for (QAbstractButton* radio : borderWidthChoice->buttons()) {
        // clicked fires only for user clicks, so the checkValue calls in formShow do not trigger
        // this handler when a border width is loaded for a polygon without a border.
        connect(radio, &QRadioButton::clicked, this, [this] { borderWidthClick(); });
    }
    connect(okButton, &QPushButton::clicked, this, [this] { okButtonClick(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelButtonClick(); });
    // The radio checked earlier changed before any connection existed, so this call sets the first
    // enabled state of the stripe groups.
    patternToggled();
}

std::optional<ShadingChoice> ShadingDialog::edit(const ShadingChoice& initial) {
    // initial_ and result_ must be set before runModal, because formShow reads initial_ during the
    // show. result_ is cleared first so that a close through neither OK nor Cancel returns
    // nothing.
    initial_ = initial;
    result_.reset();
    runModal(*this, runner_);
    return result_;
}

// --- Opening --------------------------------------------------------------------------------

void ShadingDialog::showEvent(QShowEvent* event) {
    // A window restored by the platform is no new opening.
    if (!event->spontaneous()) formShow();
    QDialog::showEvent(event);
}

void ShadingDialog::formShow() {
    // The stripes' line and spacing start over; the pattern stays as last chosen.
    checkValue(stripeWidthChoice, PenWidth::VeryThin);
    checkValue(stripeTypeChoice, PenType::Solid);
    closeRadio->setChecked(true);
    checkValue(borderWidthChoice, initial_.borderWidth);
    // If either condition holds, "no border" is checked. For example, border true with borderType
    // Invisible still opens with "no border".
    if (!initial_.border || initial_.borderType == PenType::Invisible) {
        noBorderRadio->setChecked(true);
    } else {
        checkValue(borderTypeChoice, initial_.borderType);
    }
    checkValue(paintChoice, initial_.paint);
    patternToggled();
    // This relies on a pattern radio being checked, which has been true since the constructor.
    patternChoice->checkedButton()->setFocus();
}

// --- Choosing -------------------------------------------------------------------------------

void ShadingDialog::patternToggled() {
    // Without stripes there is no stripe line to choose.
    const bool stripes = patternChoice->checkedId() != Hatch::NoStripes;
    stripeWidthGroup->setEnabled(stripes);
    stripeTypeGroup->setEnabled(stripes);
    stripeSpacingGroup->setEnabled(stripes);
}

void ShadingDialog::borderWidthClick() {
    // Choosing a border width asks for a border.
    if (noBorderRadio->isChecked()) checkValue(borderTypeChoice, PenType::Solid);
}

// --- Closing --------------------------------------------------------------------------------

void ShadingDialog::okButtonClick() {
    // Starting from initial_ keeps every field this form does not show.
    ShadingChoice choice = initial_;
    choice.stripes.pattern =
        static_cast<Hatch>(checkedValue(patternChoice, initial_.stripes.pattern));
    choice.stripes.width =
        static_cast<PenWidth>(checkedValue(stripeWidthChoice, PenWidth::VeryThin));
    choice.stripes.penType = static_cast<uint8_t>(checkedValue(stripeTypeChoice, PenType::Solid));
    choice.stripes.spacing = checkedValue(spacingChoice, 4);
    choice.borderWidth =
        static_cast<PenWidth>(checkedValue(borderWidthChoice, initial_.borderWidth));
    // A type no radio offers stays as the polygon had it.
    choice.borderType = static_cast<uint8_t>(checkedValue(borderTypeChoice, initial_.borderType));
    choice.paint = static_cast<uint8_t>(checkedValue(paintChoice, initial_.paint));
    // A painted polygon is kept even without a border line: it carries the paint.
    choice.border = !noBorderRadio->isChecked() || choice.paint != Paint::None;
    result_ = choice;
    // result_ is set before done so that edit returns it once runModal ends.
    done(QDialog::Accepted);
}

void ShadingDialog::cancelButtonClick() {
    result_.reset();
    done(QDialog::Rejected);
}
