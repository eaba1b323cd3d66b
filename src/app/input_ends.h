// Where every input ends: when the event loop has handled the inputs that came and is about to
// wait for more, outside any dialog or menu loop. There each drawing window settles its editor,
// which records a change of its figure as an undo step.
#pragma once

#include <QObject>

class MainWindow;

class InputEnds : public QObject {
  public:
    // Watches the application's inputs while the frame lives.
    explicit InputEnds(MainWindow& frame);
    // An input that came another way than as an event (a command run by the program).
    void note() { inputSeen_ = true; }
    // Settles every drawing window now, when an input came since the last time and no
    // dialog or menu loop is open (the input has not ended while one is).
    void settle();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    MainWindow& frame_;
    bool inputSeen_ = false;
};
