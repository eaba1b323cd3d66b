// The keyboard goes back to the active drawing window whenever a menu or a dialog closes,
// so that the next key reaches the keyboard machine, not the menu bar or nowhere.
#pragma once

#include <QObject>

class MainWindow;

class FocusReturn : public QObject {
  public:
    // Watches every menu and dialog of the application while the frame lives.
    explicit FocusReturn(MainWindow& frame);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void giveBack();

    MainWindow& frame_;
    bool pending_ = false;
};
