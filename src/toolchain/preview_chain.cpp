/*
 * Runs one preview. It writes the figure and wrapper into a new work folder, runs the TeX compiler
 * on them, and after a clean compile starts the DVI viewer without waiting for it. start queues
 * writeFiles behind a zero timer guarded by generation_, the same way as the export chain.
 * compilerEnded, connected to the process's ended signal, decides the outcome. Cancelling and
 * success leave the folder in place, since the detached viewer reads the DVI from it; the next
 * start or the destructor removes it.
 */
#include "toolchain/preview_chain.h"

#include "document/text_encoding.h"
#include "toolchain/tex_log.h"
#include "toolchain/tex_programs.h"
#include "toolchain/tool_messages.h"
#include "toolchain/work_folder.h"
#include "toolchain/wrapper_document.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr const char* FigureFile = "_kresl00.tex";
constexpr const char* WrapperFile = "_kresl01.tex";
constexpr const char* DviFile = "_kresl01.dvi";
constexpr const char* LogFile = "_kresl01.log";

// The compiler may take COMPILEDELAY steps of this many milliseconds.
constexpr int WaitStepMs = 100;

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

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

} // namespace

TexPreviewRunner::Chain::Chain(Announce announce, Report report)
    : announce_(std::move(announce)), report_(std::move(report)) {
    connect(&process_, &ToolProcess::ended, this,
            [this](ToolProcess::End end, int exitCode) { compilerEnded(end, exitCode); });
}

TexPreviewRunner::Chain::~Chain() {
    // Cancels without a report, then removes the folder whether or not a run was going.
    cancel(true);
    removeWorkFolder(folder_);
}

QString TexPreviewRunner::Chain::path(const char* name) const {
    return folder_ + "/" + name;
}

void TexPreviewRunner::Chain::start(const TexPreviewRequest& request) {
    if (running_) return;
    // The viewer of the last preview has read its DVI file long ago.
    removeWorkFolder(folder_);
    folder_.clear();
    request_ = request;
    running_ = true;
    const int generation = ++generation_;
    QTimer::singleShot(0, this, [this, generation] {
        if (running_ && generation == generation_) writeFiles();
    });
}

void TexPreviewRunner::Chain::cancel(bool quietly) {
    ++generation_;
    if (!running_) return;
    running_ = false;
    // The folder is left for the next start or the destructor to remove.
    process_.stop();
    if (!quietly) report_(ToolOutcome::Cancelled, tool_messages::cancelled(language()));
}

void TexPreviewRunner::Chain::fail(const QString& message) {
    running_ = false;
    report_(ToolOutcome::Failed, message);
}

void TexPreviewRunner::Chain::writeFiles() {
    announce_(ToolStep::WriteFiles);
    folder_ = createWorkFolder("preview");
    if (folder_.isEmpty()) {
        fail(tool_messages::cannotCreateWorkFolder(toolCacheFolder(), language()));
        return;
    }
    const Settings& settings = request_.settings;
    // The compiler reads the figure in the encoding of documents; the wrapper is ASCII
    // apart from package names.
    std::string figure;
    // A figure that cannot be encoded is reported as a write failure of the figure file.
    try {
        figure =
            settings.utf8 ? request_.figureText : encodeDocumentText(request_.figureText, false);
    } catch (const std::runtime_error& e) {
        fail(tool_messages::cannotWrite(FigureFile, qs(e.what()), language()));
        return;
    }
    QString reason;
    if (!writeAll(path(FigureFile), figure, reason)) {
        fail(tool_messages::cannotWrite(FigureFile, reason, language()));
        return;
    }
    const std::string wrapper =
        wrapperDocument(settings, WrapperPurpose::Preview, settings.texCompiler, FigureFile);
    if (!writeAll(path(WrapperFile), wrapper, reason)) {
        fail(tool_messages::cannotWrite(WrapperFile, reason, language()));
        return;
    }
    announce_(ToolStep::Typeset);
    QStringList arguments;
    for (const std::string& argument :
         texArguments(settings.texCompiler, settings.utf8, folder_.toStdString(), WrapperFile))
        arguments << qs(argument);
    // For example, COMPILEDELAY 20 gives 2000 ms, and the minimum is one step of 100 ms.
    process_.start(qs(settings.texCompiler), arguments, folder_,
                   std::max(1, settings.compileDelay) * WaitStepMs);
}

void TexPreviewRunner::Chain::compilerEnded(ToolProcess::End end, int exitCode) {
    if (!running_) return;
    const QString compiler = qs(request_.settings.texCompiler);
    if (end == ToolProcess::End::FailedToStart) {
        fail(tool_messages::cannotExecute(compiler));
        return;
    }
    if (end == ToolProcess::End::TimedOut) {
        fail(tool_messages::doesNotTerminate(compiler));
        return;
    }
    // The log is checked first, so a run without a log fails with previewNoLog even if the DVI was
    // written.
    QFile log(path(LogFile));
    if (!log.open(QIODevice::ReadOnly)) {
        fail(tool_messages::previewNoLog());
        return;
    }
    if (end != ToolProcess::End::Exited || exitCode != 0 || !QFileInfo(path(DviFile)).isFile()) {
        // The log stays in the work folder; its first error says why.
        const std::string text =
            decodeDocumentBytes(log.readAll().toStdString(), request_.settings.utf8);
        const TexError error = firstTexError(text);
        QString message = tool_messages::previewNoDvi();
        if (!error.message.empty())
            message +=
                "\n" + tool_messages::texErrorLine(qs(error.message), error.line, language());
        fail(message);
        return;
    }
    announce_(ToolStep::StartViewer);
    const QString viewer = qs(request_.settings.dviViewer);
    // The viewer runs in the work folder and is not tracked; only a failure to start it is
    // reported.
    if (!QProcess::startDetached(viewer, {path(DviFile)}, folder_)) {
        fail(tool_messages::cannotExecute(viewer));
        return;
    }
    // Cleared before the report, so a report handler that calls start is not ignored by start's
    // running_ check.
    running_ = false;
    report_(ToolOutcome::Succeeded, {});
}
