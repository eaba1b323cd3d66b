// PolygonSidesDialog, the modal dialog that asks how many sides the regular polygon tool draws.
#pragma once

#include "dialogs/form_keys.h"
#include "dialogs/modal_runner.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class PolygonSidesDialog : public FormDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit PolygonSidesDialog(int language, QWidget* parent = nullptr);

    // Asks the side count. The field opens empty, so no count goes in. What comes back is the
    // tool's reading of the field once the dialog has closed: the count under the tool's own
    // range, nothing when the field is empty (cancelled) or holds no such number. Closing
    // through the title bar leaves the text as typed, so this check still matters.
    std::optional<int> edit();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Event handlers, named after the control and the event.
    void formShow();
    void okButtonClick() override;
    void cancelButtonClick() override;

    // Controls, by the names the handlers use.
    QLabel* promptLabel;
    QLineEdit* sidesEdit;
    QPushButton *okButton, *cancelButton;

    int language;
    QString caption(const char* japanese, const char* english) const;
};
