// TextDialog, the modal dialog that asks for a string shape's text, its placement against
// the reference point and whether a background box is painted behind it.
#pragma once

#include "dialogs/form_keys.h"
#include "dialogs/modal_runner.h"
#include "model/text_input.h"

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TextDialog : public FormDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit TextDialog(int language, QWidget* parent = nullptr);

    // Edits a new string or a copy of the one re-edited: the typed text, placement and box on
    // OK; nothing on Cancel, Esc or OK with an empty text. Closing the dialog otherwise changes
    // nothing: input comes back as it went in.
    std::optional<TextInput> edit(const TextInput& input);

    // The code of the checked placement radio; AlignLowerLeft while none has been checked.
    // The radios keep the last choice between openings, which the "as last chosen"
    // alignment setting reads.
    int checkedAlignment() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Event handlers, named after the control and the event.
    void formShow();
    void okButtonClick() override;
    void cancelButtonClick() override;

    // Controls, by the names the handlers use; the text field keeps the object name "edit".
    QLineEdit* textEdit;
    QGroupBox* placementGroup;
    QRadioButton *upperLeftRadio, *lowerLeftRadio, *lowerRightRadio, *upperRightRadio, *centerRadio;
    QCheckBox* backgroundBoxCheck;
    QPushButton *okButton, *cancelButton;

    int language;
    // What the opening shows (none before the first edit()), and what edit() returns: the
    // input until OK or Cancel decides.
    std::optional<TextInput> input_;
    std::optional<TextInput> result_;

    QString caption(const char* japanese, const char* english) const;
    QRadioButton* radioFor(int code) const;
};
