// The small window that shows which program of the TeX tool chain runs, with Cancel. It
// never blocks: the event loop keeps running while the chain works in the background.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

class ToolProgressDialog : public QDialog {
    Q_OBJECT
  public:
    // language: 0 English, 1 Japanese.
    ToolProgressDialog(int language, QWidget* parent = nullptr);

    // Shown and raised, while the keyboard stays where it is: an Enter or a Space meant for
    // the drawing must not press Cancel. The user may still go to the dialog.
    void showBesideWork();
    // The name of the step that now runs.
    void showStep(const QString& name);
    QString stepText() const;
    QPushButton* cancelButton() const { return cancelButton_; }

  signals:
    // Cancel, Esc or the window's close button; the dialog is already hidden.
    void cancelRequested();

  protected:
    void reject() override;
    bool event(QEvent* event) override;

  private:
    QLabel* stepLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    // Where the keyboard was before showBesideWork, while the platform may still activate
    // the dialog for its showing (some do, whatever the dialog asks).
    QPointer<QWidget> returnWindow_;
    QPointer<QWidget> returnFocus_;
    bool handBack_ = false;
};
