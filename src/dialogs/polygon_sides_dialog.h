// TSeiPoly, the modal dialog that asks how many sides the regular polygon tool draws.
#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

class TSeiPoly : public QDialog {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit TSeiPoly(int Language, QWidget* parent = nullptr);

    // What the polygon tool reads from Hen once the dialog has closed: the side count under
    // the tool's own range, nothing when the field is empty (cancelled) or not such a number.
    // Closing through the title bar leaves the text as typed, so this check still matters.
    std::optional<int> sides() const;

    // Event handlers, named after the control and the event.
    void FormShow();
    void HenOkClick();
    void HenCancelClick();

    // Controls, by the names the handlers use.
    QLabel* Label6;
    QLineEdit* Hen;
    QPushButton *HenOk, *HenCancel;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int Language;
    QString caption(const char* japanese, const char* english) const;
};
