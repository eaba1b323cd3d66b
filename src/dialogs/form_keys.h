// Enter and Esc as a form sees them before its controls: whatever has the focus, they confirm
// and cancel the dialog (a focused push button still takes Enter itself).
#pragma once

#include <QDialog>
#include <QKeyEvent>

enum class FormKey { Other, Confirm, Cancel };

// Return or Enter (the keypad's too) without modifiers confirms; Esc without them cancels.
inline FormKey formKey(const QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return FormKey::Other;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FormKey::Confirm;
    case Qt::Key_Escape:
        return FormKey::Cancel;
    default:
        return FormKey::Other;
    }
}

// A dialog whose OK and Cancel buttons Enter and Esc press.
class FormDialog : public QDialog {
  public:
    using QDialog::QDialog;

  protected:
    virtual void okButtonClick() = 0;
    virtual void cancelButtonClick() = 0;

    void keyPressEvent(QKeyEvent* event) override {
        switch (formKey(event)) {
        case FormKey::Confirm:
            okButtonClick();
            return;
        case FormKey::Cancel:
            cancelButtonClick();
            return;
        case FormKey::Other:
            break;
        }
        QDialog::keyPressEvent(event);
    }
};
