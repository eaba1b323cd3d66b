// A Prompter for tests: answers and file choices come from queues, and everything shown
// is recorded. Unscripted questions answer Cancel (No for Yes/No), dialogs are cancelled.
#pragma once

#include "editing/prompter.h"

#include <deque>
#include <functional>
#include <vector>

class ScriptedPrompter : public Prompter {
  public:
    struct Shown {
        enum Kind { YesNoCancel, YesNo, Message, OpenDialog, SaveDialog, OkCancel } kind;
        std::string text; // question or message
        MessageKind messageKind = MessageKind::Information;
        FileDialogRequest request; // of a file dialog
        std::string title;         // of an OK/Cancel box or a titled message; else PrompterTitle
    };

    // Yes answers OK in an OK/Cancel box, anything else Cancel.
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> files; // nothing = the dialog is cancelled
    std::vector<Shown> shown;
    // Called as each item is shown, before it is answered.
    std::function<void(const Shown&)> whenShown;

    Answer askYesNoCancel(const std::string& text) override;
    Answer askYesNo(const std::string& text) override;
    bool askOkCancel(const std::string& text, const std::string& title) override;
    void inform(const std::string& text, MessageKind kind) override;
    void informTitled(const std::string& text, const std::string& title) override;
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override;

    // How many of the shown items are of the kind.
    int count(Shown::Kind kind) const;

  private:
    void record(Shown s);
    Answer nextAnswer(Answer unscripted);
    std::optional<std::string> nextFile();
};
