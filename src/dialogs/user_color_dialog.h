// UserColorDialog, the "UserColor" dialog: the names and colours of the 20 user colours, one
// row each, with a colour chooser and a clear button per row; OK refuses names twice used.
#pragma once

#include "colors/user_color_rows.h"
#include "dialogs/modal_runner.h"

#include <QDialog>

#include <array>
#include <optional>

class ColorPatch;
class QLabel;
class QLineEdit;
class QPushButton;

// Its modal runner also shows its message box and the system colour dialog.
class UserColorDialog : public QDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit UserColorDialog(int language, QWidget* parent = nullptr);

    // Opens on rows. OK returns the rows with their names trimmed and an empty name made
    // "Color" k, once every name is unique against the named colours of table and the other
    // rows; a name used twice is told and its edit takes the focus. Nothing on Cancel.
    std::optional<UserColorRows> edit(const TexColorTable& table, const UserColorRows& rows);

  public slots:
    void reject() override;

  private:
    struct Row {
        QLabel* label;
        QLineEdit* nameEdit;
        ColorPatch* colorPanel;
        QPushButton* changeButton;
        QPushButton* clearButton;
    };
    // Event handlers, named after the control and the event.
    void changeButtonClick(int k);
    void clearButtonClick(int k);
    void okButtonClick();
    void showRows(const UserColorRows& rows);
    void setPanel(int k, ScreenColor color);
    UserColorRows shownRows() const;

    std::array<Row, UserColorCount> rows_; // rows_[k - 1] is slot k
    QLabel* nameHeading;
    QPushButton *okButton, *cancelButton;

    int language;
    const TexColorTable* table_ = nullptr;
    // What the dialog opened on: Cancel shows it again.
    UserColorRows opened_;
    std::optional<UserColorRows> result_;
    QString caption(const char* japanese, const char* english) const;
};
