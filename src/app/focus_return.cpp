// After a menu or dialog closes, once the event loop has finished closing it: a menu
// closed with Esc leaves the menu bar holding the keyboard, and a dialog's window going
// away leaves no window of ours with the focus when there is no window manager.
#include "app/focus_return.h"

#include "app/main_frame.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMenu>
#include <QScrollArea>
#include <QTimer>

FocusReturn::FocusReturn(MainWindow& frame) : QObject(&frame), frame_(frame) {
    qApp->installEventFilter(this);
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && !pending_ && watched->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(watched);
        // A menu that closes because the user went to another program (ours no longer
        // active) leaves the keyboard there; a dialog is closed in ours.
        const bool menu = qobject_cast<const QMenu*>(w) && QApplication::activeWindow();
        if (w->isWindow() && (menu || qobject_cast<const QDialog*>(w))) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                giveBack();
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::giveBack() {
    // Another menu or dialog still up (a submenu's parent, the dialog a menu item opened)
    // keeps the keyboard; its own closing gives it back.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
    if (!frame_.isVisible()) return;
    frame_.activateWindow();
    if (DrawingWindow* form = frame_.activeDrawingWindow())
        form->focusDrawing();
    else
        frame_.setFocus(Qt::OtherFocusReason);
}
