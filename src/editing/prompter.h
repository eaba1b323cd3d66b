// Every question, message box and file dialog a drawing window or the frame shows goes
// through a Prompter, so that tests answer them without a screen.
#pragma once

#include <optional>
#include <string>

// The title of every message box.
inline constexpr const char* PrompterTitle = "Kreslit";

enum class Answer { Yes, No, Cancel };
enum class MessageKind { Information, Error };

struct FileDialogRequest {
    std::string filter;     // "Description|patterns|Description|patterns", patterns split by ';'
    std::string defaultExt; // added to a name typed without extension; no dot
    std::string initialDir; // empty: the dialog's own choice
    std::string fileName;   // preset name, a path or a bare name
};

class Prompter {
  public:
    virtual ~Prompter() = default;
    // Buttons Yes, No and Cancel; closing the box is Cancel.
    virtual Answer askYesNoCancel(const std::string& text) = 0;
    // Buttons Yes and No; closing the box is No.
    virtual Answer askYesNo(const std::string& text) = 0;
    // Buttons OK and Cancel under a title of the caller's; closing the box is Cancel.
    // True for OK.
    virtual bool askOkCancel(const std::string& text, const std::string& title) = 0;
    // One OK button.
    virtual void inform(const std::string& text, MessageKind kind = MessageKind::Information) = 0;
    // One OK button under a title of the caller's.
    virtual void informTitled(const std::string& text, const std::string& title) = 0;
    // The chosen path, or nothing when the dialog was cancelled.
    virtual std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) = 0;
};
