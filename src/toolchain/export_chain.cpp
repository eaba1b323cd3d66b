/*
 * Runs one export as a chain of steps on the Qt event loop. It writes the figure and its wrapper,
 * typesets them to DVI, converts DVI to PDF and PDF to EPS, and widens the EPS bounding box. For
 * PDF it then crops the converted PDF to that box, and finally delivers the result. Each program
 * is started by run, which stores the step, the program, the expected file and the next member.
 * programEnded receives the ended signal and calls that member only when the program exited with 0
 * and left the expected file. start, cancel and the queued writeFiles share running_ and
 * generation_. A failure keeps the work folder, with its log, until the next start or destruction.
 */
#include "toolchain/export_chain.h"

#include "document/safe_file.h"
#include "toolchain/bounding_box.h"
#include "toolchain/command_line.h"
#include "toolchain/tex_log.h"
#include "toolchain/tex_programs.h"
#include "toolchain/tool_messages.h"
#include "toolchain/work_folder.h"
#include "toolchain/wrapper_document.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <optional>

namespace {

// All names live inside the run's work folder. ConvertedPdfFile is the output of the DVI
// converter, while PdfFile is the cropped PDF made from it.
constexpr const char* FigureFile = "_kresl000.tex";
constexpr const char* WrapperFile = "_kresl001.tex";
constexpr const char* DviFile = "_kresl001.dvi";
constexpr const char* LogFile = "_kresl001.log";
constexpr const char* ConvertedPdfFile = "_kresl001-2.pdf";
constexpr const char* EpsFile = "_kresl001.eps";
constexpr const char* WidenedEpsFile = "_kresl001-2.eps";
constexpr const char* PdfFile = "_kresl001.pdf";

// Each program may take COMPILEDELAY steps of this many milliseconds.
constexpr int WaitStepMs = 50;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Fails only when the file cannot be opened; the whole content is read in one call.
std::optional<QByteArray> readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// A short write or a failing flush also counts as failure, and reason takes QFile's error text.
bool writeAll(const QString& path, const std::string& bytes, QString& reason) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

// The last line a program wrote that says something, to tell why it failed.
QString lastOutputLine(const QByteArray& output) {
    // Splitting at LF and trimming also removes the CR of CR LF output. For example, "error
    // x\r\n\n" gives "error x".
    const QList<QByteArray> lines = output.split('\n');
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const QByteArray trimmed = line->trimmed();
        if (!trimmed.isEmpty()) return QString::fromUtf8(trimmed);
    }
    return {};
}

} // namespace

TexExportRunner::Chain::Chain(Announce announce, Report report)
    : announce_(std::move(announce)), report_(std::move(report)) {
    connect(&process_, &ToolProcess::ended, this,
            [this](ToolProcess::End end, int exitCode) { programEnded(end, exitCode); });
}

TexExportRunner::Chain::~Chain() {
    // cancel removes the folder only while running, so the folder of a failed or undelivered run
    // is removed here.
    cancel(true);
    removeWorkFolder(folder_); // a failed run's log, an unsaved result
}

QString TexExportRunner::Chain::path(const char* name) const {
    return folder_ + "/" + name;
}

void TexExportRunner::Chain::start(const TexExportRequest& request) {
    // A start during a run is ignored without any report.
    if (running_) return;
    // A failed run's folder stayed for its log; a new run needs it no longer.
    removeWorkFolder(folder_);
    folder_.clear();
    result_.clear();
    transcript_.clear();
    request_ = request;
    running_ = true;
    // The zero timer lets start return before any step begins. In the sequence start, cancel,
    // start, the counter goes 1, 2, 3. The first queued lambda then holds 1, not 3, so only the
    // second run writes files.
    const int generation = ++generation_;
    QTimer::singleShot(0, this, [this, generation] {
        if (running_ && generation == generation_) writeFiles();
    });
}

void TexExportRunner::Chain::cancel(bool quietly) {
    // Bumped even when idle, so every earlier queued start is outdated.
    ++generation_;
    if (!running_) return;
    // Cleared before stopping the process, so any end it reports afterwards is dropped by
    // programEnded's first check.
    running_ = false;
    process_.stop();
    removeWorkFolder(folder_);
    folder_.clear();
    if (!quietly) report_(ToolOutcome::Cancelled, tool_messages::cancelled(language()));
}

void TexExportRunner::Chain::fail(const QString& message) {
    // The folder is kept so that its log and transcript can explain the failure.
    running_ = false;
    report_(ToolOutcome::Failed, message);
}

void TexExportRunner::Chain::succeed() {
    running_ = false;
    report_(ToolOutcome::Succeeded, {});
}

void TexExportRunner::Chain::writeFiles() {
    announce_(ToolStep::WriteFiles);
    folder_ = createWorkFolder("export");
    if (folder_.isEmpty()) {
        fail(tool_messages::cannotCreateWorkFolder(toolCacheFolder(), language()));
        return;
    }
    // Unlike the preview, the figure text is written unconverted, and texArguments gets true where
    // the preview passes settings.utf8.
    const std::string compiler = exportCompiler(request_.settings.texCompiler);
    const std::string wrapper =
        wrapperDocument(request_.settings, WrapperPurpose::Export, compiler, FigureFile);
    QString reason;
    if (!writeAll(path(FigureFile), request_.figureText, reason)) {
        fail(tool_messages::cannotWrite(path(FigureFile), reason, language()));
        return;
    }
    if (!writeAll(path(WrapperFile), wrapper, reason)) {
        fail(tool_messages::cannotWrite(WrapperFile, reason, language()));
        return;
    }
    typeset();
}

void TexExportRunner::Chain::typeset() {
    const std::string compiler = exportCompiler(request_.settings.texCompiler);
    QStringList arguments;
    for (const std::string& argument :
         texArguments(compiler, true, folder_.toStdString(), WrapperFile))
        arguments << qs(argument);
    // The expected DVI must exist after a clean exit before dviToPdf runs.
    run(ToolStep::Typeset, qs(compiler), arguments, path(DviFile), &Chain::dviToPdf);
}

bool TexExportRunner::Chain::lineArguments(const std::string& line, const char* key,
                                           const QString& input, const QString& output,
                                           QStringList& arguments) {
    // An unclosed quote fails the run and names the settings key, for example "DVIPDFMXLINE".
    const auto words = splitArguments(line);
    if (!words) {
        fail(tool_messages::unclosedQuote(key, language()));
        return false;
    }
    for (const std::string& word :
         substituteFiles(*words, input.toStdString(), output.toStdString()))
        arguments << qs(word);
    return true;
}

void TexExportRunner::Chain::dviToPdf() {
    // No paper option: the wrapper gives the page the picture's size, and "-p" would
    // override it.
    QStringList arguments;
    if (!lineArguments(request_.settings.dviToPdfArguments, "DVIPDFMXLINE", path(DviFile),
                       path(ConvertedPdfFile), arguments))
        return;
    run(ToolStep::DviToPdf, qs(request_.settings.dviToPdfProgram), arguments,
        path(ConvertedPdfFile), &Chain::pdfToEps);
}

void TexExportRunner::Chain::pdfToEps() {
    QStringList arguments;
    if (!lineArguments(request_.settings.pdfToEpsArguments, "PDFTOPSLINE", path(ConvertedPdfFile),
                       path(EpsFile), arguments))
        return;
    // The PDF-to-EPS arguments come from PDFTOPSLINE, but the program run is the ghostscript
    // setting.
    run(ToolStep::PdfToEps, qs(request_.settings.ghostscript), arguments, path(EpsFile),
        &Chain::widenBoundingBox);
}

void TexExportRunner::Chain::widenBoundingBox() {
    announce_(ToolStep::WidenBoundingBox);
    const auto eps = readAll(path(EpsFile));
    // Even though programEnded saw the file, a read failure here is reported as an illegal end of
    // the converter.
    if (!eps) {
        fail(tool_messages::illegalEnd(qs(request_.settings.ghostscript), path(EpsFile),
                                       language()));
        return;
    }
    // The leading :: calls the free function, which this member of the same name would otherwise
    // hide.
    const WidenedEps widened = ::widenBoundingBox(std::string_view(eps->constData(), eps->size()),
                                                  request_.settings.boundingBoxMargin);
    if (!widened.badLine.empty()) {
        fail(tool_messages::badBoundingBox(path(EpsFile), qs(widened.badLine), language()));
        return;
    }
    QString reason;
    if (!writeAll(path(WidenedEpsFile), widened.text, reason)) {
        fail(tool_messages::cannotWrite(path(WidenedEpsFile), reason, language()));
        return;
    }
    if (request_.format == ExportFormat::Eps) {
        result_ = path(WidenedEpsFile);
        deliver();
    } else {
        cropPdf();
    }
}

void TexExportRunner::Chain::cropPdf() {
    // The box read back already includes the margin, so the PDF is cropped to the widened picture.
    const auto eps = readAll(path(WidenedEpsFile));
    const auto box =
        eps ? readBoundingBox(std::string_view(eps->constData(), eps->size())) : std::nullopt;
    if (!box) {
        fail(tool_messages::noBoundingBox(path(WidenedEpsFile), language()));
        return;
    }
    QStringList arguments;
    for (const std::string& argument :
         pdfCropArguments(*box, path(ConvertedPdfFile).toStdString(), path(PdfFile).toStdString()))
        arguments << qs(argument);
    // deliver copies result_, so it is set before the program is started.
    result_ = path(PdfFile);
    run(ToolStep::EpsToPdf, qs(request_.settings.ghostscript), arguments, path(PdfFile),
        &Chain::deliver);
}

void TexExportRunner::Chain::deliver() {
    // With no destination, the result stays in the work folder. It is still reachable through
    // resultPath and copyResult.
    if (request_.destination.empty()) {
        succeed(); // the window copies the result after its save dialog
        return;
    }
    announce_(ToolStep::CopyResult);
    QString message;
    if (!copyResult(qs(request_.destination), message)) {
        fail(message);
        return;
    }
    succeed();
}

bool TexExportRunner::Chain::copyResult(const QString& destination, QString& message) {
    // The folder and result_ are cleared only after a successful write, so a failed copy can be
    // retried; after a success a further call finds nothing to read.
    const auto bytes = readAll(result_);
    if (!bytes) {
        message = tool_messages::cannotWrite(destination, result_, language());
        return false;
    }
    try {
        writeFileAtomically(destination.toStdString(), bytes->toStdString());
    } catch (const DocumentError& e) {
        message = tool_messages::cannotWrite(destination, qs(e.what()), language());
        return false;
    }
    removeWorkFolder(folder_);
    folder_.clear();
    result_.clear();
    return true;
}

void TexExportRunner::Chain::run(ToolStep step, const QString& program,
                                 const QStringList& arguments, const QString& expected,
                                 void (Chain::*next)()) {
    announce_(step);
    step_ = step;
    program_ = program;
    expected_ = expected;
    next_ = next;
    // An expected file left from an earlier step cannot pass the existence check in programEnded.
    QFile::remove(expected);
    // For example, COMPILEDELAY 20 gives 1000 ms; a value of 0 or less still gives one step of 50
    // ms.
    const int timeoutMs = std::max(1, request_.settings.compileDelay) * WaitStepMs;
    process_.start(program, arguments, folder_, timeoutMs);
}

void TexExportRunner::Chain::programEnded(ToolProcess::End end, int exitCode) {
    // A cancelled run ignores the end of its stopped program.
    if (!running_) return;
    // Output is appended before the outcome is judged, so the transcript also holds the failing
    // program's output.
    transcript_ += "$ " + program_ + "\n" + QString::fromLocal8Bit(process_.output());
    switch (end) {
    case ToolProcess::End::FailedToStart:
        fail(tool_messages::cannotExecute(program_));
        return;
    case ToolProcess::End::TimedOut:
        fail(tool_messages::doesNotTerminate(program_));
        return;
    // A crash falls through to the illegal-end message below, because the success test requires
    // Exited.
    case ToolProcess::End::Exited:
    case ToolProcess::End::Crashed:
        break;
    }
    if (end == ToolProcess::End::Exited && exitCode == 0 && QFileInfo(expected_).isFile()) {
        (this->*next_)();
        return;
    }
    QString message = tool_messages::illegalEnd(program_, expected_, language());
    // For the TeX step, the first error from its log explains the failure. For the other programs,
    // their last non-empty output line does.
    if (step_ == ToolStep::Typeset) {
        const auto log = readAll(path(LogFile));
        const TexError error =
            log ? firstTexError(std::string_view(log->constData(), log->size())) : TexError{};
        if (!error.message.empty())
            message +=
                "\n" + tool_messages::texErrorLine(qs(error.message), error.line, language());
    } else if (const QString line = lastOutputLine(process_.output()); !line.isEmpty()) {
        message += "\n" + line;
    }
    fail(message);
}
