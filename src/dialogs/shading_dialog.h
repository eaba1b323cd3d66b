// ShadingDialog, the modal dialog of the shaded polygon tool: the stripe pattern, the stripes'
// line and spacing, and the polygon's border and paint.
#pragma once

#include "dialogs/form_keys.h"
#include "dialogs/modal_runner.h"
#include "model/hatching.h"

#include <QDialog>

#include <array>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

class ShadingDialog : public FormDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit ShadingDialog(int language, QWidget* parent = nullptr);

    // The polygon's border and paint as the dialog opens on them (initial.border false or
    // borderType Invisible checks "no border"); nothing on Cancel. The stripes open close,
    // very thin and solid whatever initial.stripes holds; the pattern is the one checked at the
    // last opening of this dialog (rising at 45° at the first). A border type that no radio
    // offers comes back unchanged unless a type is chosen.
    std::optional<ShadingChoice> edit(const ShadingChoice& initial);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Event handlers, named after the control and the event.
    void formShow();
    void patternToggled();
    void borderWidthClick();
    void okButtonClick() override;
    void cancelButtonClick() override;

    // Controls, by the names the handlers use.
    QGroupBox* patternGroup;
    QGroupBox* stripeWidthGroup;
    QGroupBox* stripeTypeGroup;
    QGroupBox* stripeSpacingGroup;
    QRadioButton *wideRadio, *closeRadio;
    QGroupBox* borderWidthGroup;
    QGroupBox* borderTypeGroup;
    QRadioButton* noBorderRadio;
    QGroupBox* paintGroup;
    QRadioButton *noPaintRadio, *darkPaintRadio, *lightPaintRadio, *whitePaintRadio;
    QPushButton *okButton, *cancelButton;

    // Each group's radios by the value they choose.
    QButtonGroup *patternChoice, *stripeWidthChoice, *stripeTypeChoice, *spacingChoice,
        *borderWidthChoice, *borderTypeChoice, *paintChoice;

    int language;
    ShadingChoice initial_;
    std::optional<ShadingChoice> result_;
    QString caption(const char* japanese, const char* english) const;
};
