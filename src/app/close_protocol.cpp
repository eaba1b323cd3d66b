// Closing the program: every drawing window closes in turn with its own save question;
// the settings file is written and the clipboard emptied only when all of them went. A
// cancelled question keeps the program running with the windows and the clipboard that are left.
#include "app/main_frame.h"

#include "settings/settings_file.h"

#include <QCloseEvent>

void MainWindow::closeEvent(QCloseEvent* event) {
    CloseFlags& flags = shared_.closeFlags;
    flags.appClosing = true;
    flags.closeAborted = false;
    while (!flags.closeAborted) {
        if (drawingWindows_.empty() && flags.appClosing) {
            // The next start opens the frame where it is now.
            shared_.settings.framePlace = currentPlace();
            // Failing to write the settings is not reported: the program ends either way.
            saveSettingsAtExit(shared_.settingsPath, shared_.settings, shared_.colors);
            // Only now is the exit certain: a cancelled question keeps the clipboard.
            shared_.clipboard.clear();
            event->accept();
            return;
        }
        DrawingWindow* form = activeDrawingWindow();
        if (!form) break;
        flags.windowDestroyed = false;
        // A window that refuses without saying so must still stop the loop.
        if (!closeDrawingWindow(*form)) flags.closeAborted = true;
    }
    flags.appClosing = false;
    event->ignore();
}
