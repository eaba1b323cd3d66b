// Closing a drawing window: the save question for a modified figure, and what the
// frame's close of the whole program learns from each window.
#include "window/tform1.h"

#include "window/msg_table.h"

#include <QCloseEvent>

void TForm1::endInputInProgress() {
    // Whatever was under way ends as Esc ends it: the shape being drawn is dropped and
    // select mode left, so that neither reaches a save made from the question below.
    const bool underWay =
        figure.CShape.Kind != dtNon || figure.CShape.PtCount > 0 || mode() != EditorMode::Drawing;
    if (!underWay) return;
    figure.CShape.PtCount = 0;
    figure.CShape.Kind = dtNon;
    changeMode(ModeEvent::Reset);
    figure.ssel.clear();
    FormPaint();
}

bool TForm1::FormClose() {
    CloseFlags& flags = shared_.closeFlags;
    endInputInProgress();
    if (!TpicModified) {
        flags.ChildClosing = true;
        return true;
    }
    const std::string question = Msg(MsgAskSave, language()) + "\n[ " + Caption() + " ]";
    switch (prompter_.askYesNoCancel(question)) {
    case Answer::Yes:
        SaveAs1Click();
        if (!TpicModified) {
            flags.ChildClosing = true;
            return true;
        }
        break; // the file dialog was cancelled or the save failed: refused as for Cancel
    case Answer::No:
        flags.ChildClosing = true;
        return true;
    case Answer::Cancel:
        break;
    }
    keyctrl_on();
    flags.ChildClosing = false;
    flags.AppClosing = false;
    flags.CloseAborted = true;
    return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormClose())
        event->accept();
    else
        event->ignore();
}

void TForm1::FormDestroy() {
    if (destroyed_) return;
    destroyed_ = true;
    shared_.closeFlags.ChildDestroyed = true;
    Panel1Enabled(false);
    frame_.formDestroyed(*this);
    frame_.UpdateMenuItems();
}
