// Message boxes and file dialogs on screen.
#include "window/qt_prompter.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Both question methods use this box, titled PrompterTitle, with the buttons the caller gives. Yes
// and No pass straight through. Every other result of exec, including Esc or a closed box that
// lands on the escape button, becomes Cancel.
Answer ask(QWidget* parent, const std::string& text, QMessageBox::StandardButtons buttons,
           QMessageBox::StandardButton escape) {
    QMessageBox box(QMessageBox::Question, PrompterTitle, qs(text), buttons, parent);
    // The escape button decides what Esc and the close button return, so each caller picks its own
    // harmless choice.
    box.setEscapeButton(escape);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

} // namespace

// Splits the filter on '|' and takes the parts two at a time, so a last description with no
// pattern part is dropped. Example: "Pictures (*.a)|*.a;*.b|All|*" gives "Pictures (*.a *.b);;All
// (*)".
QString qtFileFilter(const std::string& filter) {
    const QStringList parts = qs(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(';', ' ').trimmed();
        // QFileDialog reads the patterns from the last parentheses of an entry.
        const qsizetype open = description.lastIndexOf('(');
        // A description that already ends in its own parenthesised patterns is cut back to the
        // text before them. The rebuilt entry then has a single pair of parentheses, built from
        // the pattern part.
        if (description.endsWith(')') && open >= 0) description = description.left(open).trimmed();
        filters << description + " (" + patterns + ")";
    }
    return filters.join(";;");
}

Answer QtPrompter::askYesNoCancel(const std::string& text) {
    return ask(parent_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Cancel);
}

Answer QtPrompter::askYesNo(const std::string& text) {
    const Answer a = ask(parent_, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Escape maps to No here, and any result other than Yes is folded into No, so this method
    // never returns Cancel.
    return a == Answer::Yes ? Answer::Yes : Answer::No;
}

bool QtPrompter::askOkCancel(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Question, qs(title), qs(text),
                    QMessageBox::Ok | QMessageBox::Cancel, parent_);
    box.setEscapeButton(QMessageBox::Cancel);
    // Only the OK button gives true. Esc and closing the box go to Cancel and give false.
    return box.exec() == QMessageBox::Ok;
}

void QtPrompter::inform(const std::string& text, MessageKind kind) {
    // Error messages get the critical icon and every other kind the information icon, both titled
    // PrompterTitle.
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information,
                    PrompterTitle, qs(text), QMessageBox::Ok, parent_);
    box.exec();
}

void QtPrompter::informTitled(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Information, qs(title), qs(text), QMessageBox::Ok, parent_);
    box.exec();
}

std::optional<std::string> QtPrompter::chooseFileToOpen(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

std::optional<std::string> QtPrompter::chooseFileToSave(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

// The open and save choosers both run through here. Open mode accepts only an existing file, and
// save mode accepts any name. Each request field is applied only when it is non-empty, so empty
// fields leave the dialog's own defaults.
std::optional<std::string> QtPrompter::runFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Saving keeps a ".bak" of the old file, and a partly read document asks its own
    // question; a second overwrite question would only repeat it.
    if (save) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The converted filter is split back on ";;" because setNameFilters takes a list, one entry
    // per filter.
    if (!request.filter.empty()) dialog.setNameFilters(qtFileFilter(request.filter).split(";;"));
    // QFileDialog appends the default suffix to a chosen name that has none.
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(qs(request.defaultExt));
    if (!request.initialDir.empty()) dialog.setDirectory(qs(request.initialDir));
    if (!request.fileName.empty()) dialog.selectFile(qs(request.fileName));
    // A cancel, or an accept with nothing selected, gives nullopt. Otherwise the first selected
    // file is returned through toStdString, as UTF-8.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}
