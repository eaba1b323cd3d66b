/*
 * Turns a figure into the export's own text and gives the chain's steps their names. It then wraps
 * the export and preview chains in QObject runners whose public methods only forward to the Chain
 * each one owns. Each runner builds its Chain with two callbacks: one emits stepStarted with the
 * step's name in the chain's language, the other emits finished. runExportAndWait drives an export
 * runner with a local event loop, for callers without one, and collects the outcome, the last step
 * and the transcript.
 */
#include "toolchain/tex_export.h"

#include "document/writer.h"
#include "toolchain/export_chain.h"
#include "toolchain/preview_chain.h"

#include <QEventLoop>

std::string figureTextForExport(const Figure& figure, const WriterContext& context) {
    // The caller's context is copied, so its own settings stay as they were; only the copy asks
    // the writer for the typesetting form.
    WriterContext copyContext = context;
    copyContext.typesettingCopy = true;
    return documentText(figure, copyContext);
}

QString toolStepName(ToolStep step, int language) {
    // Only 1 selects Japanese; any other value gets the English names.
    const bool japanese = language == 1;
    switch (step) {
    case ToolStep::WriteFiles:
        return japanese ? "TeXファイルを書いています" : "Writing the TeX files";
    case ToolStep::Typeset:
        return japanese ? "TeXで組版しています" : "Typesetting with TeX";
    case ToolStep::DviToPdf:
        return japanese ? "DVIをPDFに変換しています" : "Converting the DVI file to PDF";
    case ToolStep::PdfToEps:
        return japanese ? "PDFをEPSに変換しています" : "Converting the PDF file to EPS";
    case ToolStep::WidenBoundingBox:
        return japanese ? "BoundingBoxを広げています" : "Widening the bounding box";
    case ToolStep::EpsToPdf:
        return japanese ? "PDFを図の大きさに切り取っています" : "Cutting the PDF to the figure";
    case ToolStep::CopyResult:
        return japanese ? "結果を保存しています" : "Saving the result";
    case ToolStep::StartViewer:
        return japanese ? "DVIビューアを起動しています" : "Starting the DVI viewer";
    }
    // Reached only for a value outside the enumerators, and then it names no step.
    return {};
}

TexExportRunner::TexExportRunner(QObject* parent) : QObject(parent) {
    // The step name is built from chain_->language() at the moment each step is announced.
    chain_ = std::make_unique<Chain>(
        [this](ToolStep step) { emit stepStarted(step, toolStepName(step, chain_->language())); },
        [this](ToolOutcome outcome, const QString& message) { emit finished(outcome, message); });
}

TexExportRunner::~TexExportRunner() = default;

void TexExportRunner::start(const TexExportRequest& request) {
    chain_->start(request);
}
void TexExportRunner::cancel() {
    chain_->cancel(false);
}
bool TexExportRunner::isRunning() const {
    return chain_->isRunning();
}
QString TexExportRunner::resultPath() const {
    return chain_->resultPath();
}
QString TexExportRunner::workFolder() const {
    return chain_->workFolder();
}
QString TexExportRunner::transcript() const {
    return chain_->transcript();
}

bool TexExportRunner::saveResult(const QString& destination, QString& message) {
    return chain_->copyResult(destination, message);
}

TexPreviewRunner::TexPreviewRunner(QObject* parent) : QObject(parent) {
    chain_ = std::make_unique<Chain>(
        [this](ToolStep step) { emit stepStarted(step, toolStepName(step, chain_->language())); },
        [this](ToolOutcome outcome, const QString& message) { emit finished(outcome, message); });
}

TexPreviewRunner::~TexPreviewRunner() = default;

void TexPreviewRunner::start(const TexPreviewRequest& request) {
    chain_->start(request);
}
void TexPreviewRunner::cancel() {
    chain_->cancel(false);
}
bool TexPreviewRunner::isRunning() const {
    return chain_->isRunning();
}
QString TexPreviewRunner::workFolder() const {
    return chain_->workFolder();
}

ToolResult runExportAndWait(const TexExportRequest& request) {
    TexExportRunner runner;
    QEventLoop loop;
    ToolResult result;
    // The loop is the context of both connections, so they are dropped with it. finished stops the
    // loop, and the runner stays alive until the transcript is read.
    QObject::connect(&runner, &TexExportRunner::finished, &loop,
                     [&](ToolOutcome outcome, const QString& message) {
                         result.outcome = outcome;
                         result.message = message;
                         loop.quit();
                     });
    QObject::connect(&runner, &TexExportRunner::stepStarted, &loop,
                     [&](ToolStep step, const QString&) { result.step = step; });
    runner.start(request);
    loop.exec();
    // Read while the runner still exists, because it is destroyed on return.
    result.transcript = runner.transcript();
    return result;
}
