// The restore offer at start and the frame's side of the recovery writer.
#include "app/recovery_offer.h"

#include "app/main_frame.h"
#include "editing/prompter.h"
#include "recovery/recovery_writer.h"
#include "window/file_dialogs.h"

#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

bool english(int language) {
    return language == 0;
}

// Seconds since the epoch as a local date and time, down to the second; this is the time shown
// beside each figure in the offer.
std::string whenKept(std::time_t time) {
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time))
        .toString("yyyy-MM-dd hh:mm:ss")
        .toStdString();
}

} // namespace

// One line per left figure, indented by two spaces. When its information could not be read, only
// the figure file's name shows with a marker. Otherwise the line shows the document path, or
// Untitled when there is none, followed by when it was kept. The English or Japanese text follows
// the language, and any value but 0 gives Japanese.
std::string recoveryOfferText(const std::vector<LeftRecovery>& left, int language) {
    std::string text =
        english(language) ? "Kreslit did not end normally. These figures were not saved:\n\n"
                          : "Kreslit は正常に終了しませんでした。保存されていない図があります:\n\n";
    for (const LeftRecovery& l : left) {
        text += "  ";
        // A null info means the information file could not be read, so the figure's file name is
        // all there is to show.
        if (!l.info)
            text += fileNameOnly(l.figurePath) +
                    (english(language) ? " (cannot be read)" : " (読めません)");
        else {
            text += l.info->documentPath.empty()
                        ? (english(language) ? std::string("Untitled") : std::string("無題"))
                        : l.info->documentPath;
            text += "  " + whenKept(l.info->time);
        }
        text += "\n";
    }
    text += english(language) ? "\nRestore them as unsaved windows, or discard them?"
                              : "\n未保存のウィンドウとして復元しますか、それとも破棄しますか?";
    return text;
}

std::string restoreButtonText(int language) {
    return english(language) ? "Restore" : "復元";
}

std::string discardButtonText(int language) {
    return english(language) ? "Discard" : "破棄";
}

std::string recoveryUnreadableText(const std::string& path, const std::string& reason,
                                   const std::string& keptAt, int language) {
    if (english(language))
        return "The recovery file cannot be read:\n" + path + "\n" + reason +
               "\n\nIt was kept as " + keptAt;
    return "復元用ファイルを読めません:\n" + path + "\n" + reason + "\n\n" + keptAt +
           " として残しました";
}

std::string recoveryWriteFailedText(const std::string& reason, int language) {
    if (english(language))
        return "The recovery file cannot be written:\n" + reason +
               "\n\nEditing goes on, but after a crash the figure cannot be restored. Save "
               "your work.";
    return "復元用ファイルを書けません:\n" + reason +
           "\n\n編集は続けられますが、異常終了したときに図を復元できません。図を保存してください。";
}

RecoveryChoice askRecoveryChoice(QWidget* parent, const std::string& text, int language,
                                 const ModalRunner& runner) {
    // Only the two buttons added below are on the box. Any other way it ends leaves clickedButton
    // matching neither, and that is read as Later.
    QMessageBox box(QMessageBox::Question, PrompterTitle, qs(text), QMessageBox::NoButton, parent);
    QPushButton* restore = box.addButton(qs(restoreButtonText(language)), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(qs(discardButtonText(language)), QMessageBox::DestructiveRole);
    // Enter restores.
    box.setDefaultButton(restore);
    runModal(box, runner);
    if (box.clickedButton() == restore) return RecoveryChoice::Restore;
    if (box.clickedButton() == discard) return RecoveryChoice::Discard;
    return RecoveryChoice::Later;
}

void MainWindow::startRecovery(const std::string& folder) {
    // With no folder, recovery_ stays null, so offerRecovery offers nothing and returns 0.
    if (folder.empty()) return;
    // Told on the writer's thread; the message is shown on the frame's.
    recovery_ = std::make_unique<RecoveryWriter>(folder, [this](const std::string& reason) {
        // The lambda is queued to the frame's event loop rather than run here. reason is captured
        // by value, so the copy outlives the writer's call.
        QMetaObject::invokeMethod(
            this,
            [this, reason] {
                prompter_->inform(recoveryWriteFailedText(reason, shared_.settings.language),
                                  MessageKind::Error);
            },
            Qt::QueuedConnection);
    });
    shared_.recovery = recovery_.get();
}

void MainWindow::stopRecovery() {
    // The shared pointer is cleared before the writer goes, so the windows can no longer reach it
    // through shared_ while it is being destroyed.
    shared_.recovery = nullptr;
    recovery_.reset(); // what the windows handed over is written or removed first
}

// The count decides formShow's start. Without a writer, with nothing left, or on Later or Discard
// it is 0, and with no file on the command line a new document is opened. Later keeps every file
// in place.
int MainWindow::offerRecovery() {
    if (!recovery_) return 0;
    const std::string& folder = recovery_->folder();
    const std::vector<LeftRecovery> left = findLeftRecoveries(folder);
    if (left.empty()) return 0;
    const int language = shared_.settings.language;
    switch (askRecoveryChoice(this, recoveryOfferText(left, language), language, modalRunner_)) {
    case RecoveryChoice::Later:
        return 0;
    case RecoveryChoice::Discard:
        for (const LeftRecovery& l : left)
            discardRecovery(l);
        return 0;
    case RecoveryChoice::Restore:
        break;
    }
    int restored = 0;
    // Each figure is handled on its own. An unreadable information file is kept aside and
    // reported, and the loop goes on with the next figure.
    for (const LeftRecovery& l : left) {
        if (!l.info) {
            const std::string kept = keepAsideRecovery(folder, l);
            prompter_->inform(recoveryUnreadableText(l.infoPath, l.problem, kept, language),
                              MessageKind::Error);
            continue;
        }
        // An untitled figure gets a free untitled caption: another program's untitled window
        // may have had the same one.
        const std::string caption =
            l.info->documentPath.empty() ? freeUntitledCaption() : l.info->title;
        // freeUntitledCaption gives an empty caption when every untitled caption is taken. The
        // loop then stops, and the figures after this one are neither restored, discarded nor kept
        // aside here.
        if (caption.empty()) {
            prompter_->inform("Too many Children");
            break;
        }
        DrawingWindow* form = createDrawingWindow(caption);
        // The window tells why the figure cannot be read (or not all of it); the file is
        // kept for the user, who may find more in it.
        const DrawingWindow::Restored outcome =
            form->restoreRecovered(l.figurePath, l.info->documentPath, caption);
        // An outcome that is neither No nor Whole keeps its window open and is counted, but its
        // file is still kept aside and reported like an unreadable one.
        if (outcome == DrawingWindow::Restored::No) closeDrawingWindow(*form);
        if (outcome != DrawingWindow::Restored::Whole) {
            const std::string kept = keepAsideRecovery(folder, l);
            prompter_->inform(recoveryUnreadableText(l.figurePath, "", kept, language),
                              MessageKind::Error);
        } else {
            // The restored window keeps the figure in recovery files of its own.
            discardRecovery(l);
        }
        if (outcome != DrawingWindow::Restored::No) ++restored;
    }
    return restored;
}
