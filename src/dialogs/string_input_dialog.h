// TStrInputForm, the modal dialog that asks for a string shape's text, its placement against
// the reference point and whether a background box is painted behind it.
#pragma once

#include "model/shape.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Placement codes of a dtStr shape (Pts[2].X), as the dialog's radios give them.
enum : int {
    AlignUpperLeft = 1,
    AlignLowerLeft = 2,
    AlignLowerRight = 3,
    AlignUpperRight = 4,
    AlignCenter = 5,
};

class TStrInputForm : public QDialog {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit TStrInputForm(int Language, QWidget* parent = nullptr);

    // What the next opening edits: the window's CShape (a new string or a copy of the one
    // re-edited) and whether it is re-edited. The shape must outlive the opening.
    void setInput(TTShape& CShape, bool reEditing);

    // The code of the checked placement radio; AlignLowerLeft while none has been checked.
    // The radios keep the last choice between openings, which the "as last chosen"
    // alignment setting reads.
    int checkedAlignment() const;

    // Event handlers, named after the control and the event.
    void FormShow();
    void OKButtonClick();
    void CancelButtonClick();

    // Controls, by the names the handlers use.
    QLineEdit* edit;
    QGroupBox* GroupBox;
    QRadioButton *LU, *LD, *RD, *RU, *CC;
    QCheckBox* CheckBox1;
    QPushButton *OKButton, *CancelButton;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int Language;
    TTShape* shape = nullptr;
    bool reEditing = false;

    QString caption(const char* japanese, const char* english) const;
    QRadioButton* radioFor(int code) const;
};
