// UserColorCheckDialog, the "UserColor Check" report: the user colours of a document just
// read that found no free slot or whose name is registered with another colour.
#pragma once

#include "colors/user_colors.h"
#include "dialogs/modal_runner.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class UserColorCheckDialog : public QDialog, public RunsModally {
    Q_OBJECT
  public:
    // Language: 0 English, 1 Japanese, fixed for the program's run.
    explicit UserColorCheckDialog(int language, QWidget* parent = nullptr);

    // Lists the problems in the order found and waits for OK.
    void report(const ColorProblems& problems);

  private:
    QLabel* heading;
    QListWidget *nameCollisionList, *noSpaceList;
    QPushButton* okButton;

    int language;
    QString caption(const char* japanese, const char* english) const;
};
