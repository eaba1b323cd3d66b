// Closing the program: every drawing window closes in turn with its own save question;
// the settings file is written only when all of them went. A cancelled question keeps
// the program running with the windows that are left.
#include "app/main_frame.h"

#include "settings/settings_file.h"

#include <QCloseEvent>

void TMF::closeEvent(QCloseEvent* event) {
    shared_.clipboard.ClearClipB();
    CloseFlags& flags = shared_.closeFlags;
    flags.AppClosing = true;
    flags.CloseAborted = false;
    while (!flags.CloseAborted) {
        if (forms_.empty() && flags.AppClosing) {
            // Failing to write the settings is not reported: the program ends either way.
            saveSettingsAtExit(shared_.settingsPath, shared_.settings, shared_.colors);
            event->accept();
            return;
        }
        TForm1* form = activeForm();
        if (!form) break;
        flags.ChildDestroyed = false;
        // A window that refuses without saying so must still stop the loop.
        if (!closeForm(*form)) flags.CloseAborted = true;
    }
    flags.AppClosing = false;
    event->ignore();
}
