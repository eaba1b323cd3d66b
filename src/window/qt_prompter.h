// The Prompter of the running editor: QMessageBox titled "Kreslit" and QFileDialog.
#pragma once

#include "editing/prompter.h"

#include <QString>

class QWidget;

class QtPrompter : public Prompter {
  public:
    explicit QtPrompter(QWidget* parent) : parent_(parent) {}

    Answer askYesNoCancel(const std::string& text) override;
    Answer askYesNo(const std::string& text) override;
    bool askOkCancel(const std::string& text, const std::string& title) override;
    void inform(const std::string& text, MessageKind kind) override;
    void informTitled(const std::string& text, const std::string& title) override;
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override;

  private:
    std::optional<std::string> runFileDialog(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

// A "Description|*.a;*.b|..." filter as QFileDialog takes it: "Description (*.a *.b);;...".
QString qtFileFilter(const std::string& filter);
