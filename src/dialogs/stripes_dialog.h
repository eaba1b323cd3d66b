// StripesDialog, the modal dialog of the stripes tool: the stripe pattern, line and spacing of
// the stripes that fill the area the user pointed into.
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

class StripesDialog : public FormDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit StripesDialog(int language, QWidget* parent = nullptr);

    // Pattern Rising..Vertical, spacing 12/8/4; nothing on Cancel. Every opening starts from
    // the first pattern, very thin, solid and close.
    std::optional<StripeStyle> edit();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Event handlers, named after the control and the event.
    void formShow();
    void okButtonClick() override;
    void cancelButtonClick() override;

    // Controls, by the names the handlers use.
    QGroupBox* patternGroup;
    QGroupBox* stripeWidthGroup;
    QGroupBox* stripeTypeGroup;
    QGroupBox* stripeSpacingGroup;
    QRadioButton *wideRadio, *middleRadio, *closeRadio;
    QPushButton *okButton, *cancelButton;

    // Each group's radios by the value they choose.
    QButtonGroup *patternChoice, *stripeWidthChoice, *stripeTypeChoice, *spacingChoice;

    int language;
    std::optional<StripeStyle> result_;
    QString caption(const char* japanese, const char* english) const;
};
