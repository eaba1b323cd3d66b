// The texts and the dialog of recovery: the offer at start to restore the figures a crashed
// program left, and the messages about recovery files that cannot be read or written.
#pragma once

#include "dialogs/modal_runner.h"
#include "recovery/recovery_files.h"

#include <string>
#include <vector>

class QWidget;

enum class RecoveryChoice {
    Restore, // open each figure as an unsaved window
    Discard, // delete the files
    Later,   // the dialog was closed: keep the files and offer them at the next start
};

// The question with one line per figure: its document (or "Untitled") and when it was kept.
std::string recoveryOfferText(const std::vector<LeftRecovery>& left, int language);
// "Restore" / "Discard" in the language.
std::string restoreButtonText(int language);
std::string discardButtonText(int language);
// A recovery file that could not be read, and where it was kept.
std::string recoveryUnreadableText(const std::string& path, const std::string& reason,
                                   const std::string& keptAt, int language);
// Recovery files cannot be written; editing goes on.
std::string recoveryWriteFailedText(const std::string& reason, int language);

// The offer as a message box with the buttons Restore and Discard, run by runner.
RecoveryChoice askRecoveryChoice(QWidget* parent, const std::string& text, int language,
                                 const ModalRunner& runner);
