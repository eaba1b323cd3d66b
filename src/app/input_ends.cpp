#include "app/input_ends.h"

#include "app/main_frame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>

InputEnds::InputEnds(MainWindow& frame) : QObject(&frame), frame_(frame) {
    qApp->installEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { settle(); });
}

bool InputEnds::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Drop:
        inputSeen_ = true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void InputEnds::settle() {
    // Mouse moves and repaints alone change no figure: a comparison per idle moment would
    // cost a large figure time for nothing.
    if (!inputSeen_) return;
    // A dialog's or menu's own loop: the command that opened it has not ended yet (a ratio
    // dialog's preview, a shaded polygon shown for "OK?").
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return;
    inputSeen_ = false;
    for (DrawingWindow* form : frame_.drawingWindows())
        form->settle();
}
