// The window's EPS and PDF export and its TeX preview: the question, the save of a titled
// document, the tool chain run in the background with a progress window, and at the end
// the result's save dialog or the failure in words. Closing the window cancels a run.
#include "window/drawing_window.h"

#include "dialogs/tool_progress_dialog.h"
#include "document/write_graph.h"
#include "document/writer.h"
#include "toolchain/tex_export.h"
#include "window/file_dialogs.h"
#include "window/tex_output_texts.h"

#include <QDir>

#include <filesystem>
#include <system_error>

namespace {

// The name an untitled window's figure takes in the export's work folder.
constexpr const char* UntitledFigureName = "_kresl000.tex";

bool isFolder(const std::string& path) {
    std::error_code e;
    return !path.empty() && std::filesystem::is_directory(path, e);
}

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

bool DrawingWindow::toolRunning() const {
    return exportRunner_ || (previewRunner_ && previewRunner_->isRunning());
}

std::optional<std::string> DrawingWindow::figureTextFor(bool forExport) {
    try {
        WriterContext context = documentWriterContext(shared_.settings, shared_.colors);
        context.offset = editor_.offset;
        return forExport ? figureTextForExport(editor_.figure, context)
                         : documentText(editor_.figure, context);
    } catch (const std::exception& e) {
        prompter_.inform(e.what(), MessageKind::Error);
        return std::nullopt;
    }
}

void DrawingWindow::exportPicture(ExportFormat format) {
    if (toolRunning()) return showToolProgress();
    if (editor_.figure.shapeCount == 0) return;
    if (!prompter_.askOkCancel(exportQuestionText(language()), exportQuestionTitle(language())))
        return;
    // A titled figure is exported as saved; the save may ask questions and be refused.
    std::string documentPath = UntitledFigureName;
    if (!file_.fileName.empty()) {
        if (!save()) return;
        documentPath = file_.fileName;
    }
    const std::optional<std::string> text = figureTextFor(true);
    if (!text) return;

    auto* runner = new TexExportRunner(this);
    exportRunner_ = runner;
    connect(runner, &TexExportRunner::stepStarted, this,
            [this](ToolStep, const QString& name) { showToolStep(name); });
    // Queued: the end may open dialogs, which must not run inside the chain's own call.
    connect(
        runner, &TexExportRunner::finished, this,
        [this, runner, format, documentPath](ToolOutcome outcome, const QString& message) {
            exportFinished(runner, format, documentPath, outcome, message);
        },
        Qt::QueuedConnection);
    showToolProgress();
    runner->start({shared_.settings, *text, format, {}});
}

void DrawingWindow::exportFinished(TexExportRunner* runner, ExportFormat format,
                                   const std::string& documentPath, ToolOutcome outcome,
                                   const QString& message) {
    if (runner != exportRunner_) return;
    hideToolProgress();
    if (outcome == ToolOutcome::Failed) {
        prompter_.inform(message.toStdString(), MessageKind::Error);
    } else if (outcome == ToolOutcome::Succeeded) {
        std::string& folder = shared_.settings.exportFolder;
        if (!isFolder(folder)) folder = exportFallbackFolder(documentPath);
        const auto chosen = prompter_.chooseFileToSave(exportSaveRequest(
            format, folder, proposedExportName(documentPath, format), language()));
        if (!chosen) {
            prompter_.inform(exportAbandonedText(format, language()));
        } else {
            folder = folderOf(*chosen);
            QString error;
            if (runner->saveResult(qs(*chosen), error))
                prompter_.inform(exportDoneText(format, language()));
            else
                prompter_.inform(error.toStdString(), MessageKind::Error);
        }
    }
    // The runner takes its work folder with it.
    exportRunner_ = nullptr;
    runner->deleteLater();
}

std::string DrawingWindow::exportFallbackFolder(const std::string& documentPath) const {
    if (!documentPath.empty() && documentPath != UntitledFigureName) return folderOf(documentPath);
    // An untitled figure has no folder of its own: where documents are opened from, or home.
    if (isFolder(shared_.settings.initialDir)) return shared_.settings.initialDir;
    return QDir::homePath().toStdString();
}

void DrawingWindow::showTexPreview() {
    if (toolRunning()) return showToolProgress();
    if (editor_.figure.shapeCount == 0) return;
    const std::optional<std::string> text = figureTextFor(false);
    if (!text) return;
    // One runner for the window's life: the viewer reads the DVI file from its work folder.
    if (!previewRunner_) {
        previewRunner_ = new TexPreviewRunner(this);
        connect(previewRunner_, &TexPreviewRunner::stepStarted, this,
                [this](ToolStep, const QString& name) { showToolStep(name); });
        connect(
            previewRunner_, &TexPreviewRunner::finished, this,
            [this](ToolOutcome outcome, const QString& message) {
                hideToolProgress();
                if (outcome == ToolOutcome::Failed)
                    prompter_.inform(message.toStdString(), MessageKind::Error);
            },
            Qt::QueuedConnection);
    }
    showToolProgress();
    previewRunner_->start({shared_.settings, *text});
}

void DrawingWindow::cancelToolRun() {
    if (exportRunner_ && exportRunner_->isRunning()) exportRunner_->cancel();
    if (previewRunner_ && previewRunner_->isRunning()) previewRunner_->cancel();
    hideToolProgress();
}

void DrawingWindow::showToolProgress() {
    if (!toolProgress_) {
        toolProgress_ = new ToolProgressDialog(language(), this);
        connect(toolProgress_, &ToolProgressDialog::cancelRequested, this,
                &DrawingWindow::cancelToolRun);
    }
    toolProgress_->showBesideWork();
}

void DrawingWindow::showToolStep(const QString& name) {
    if (toolProgress_) toolProgress_->showStep(name);
}

void DrawingWindow::hideToolProgress() {
    if (!toolProgress_) return;
    // Hidden, not closed: a close would count as Cancel.
    toolProgress_->hide();
    toolProgress_->deleteLater();
    toolProgress_ = nullptr;
}
