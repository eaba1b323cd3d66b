// The steps of one EPS or PDF export: the files, the three programs and the result, each
// started when the one before it ended.
#pragma once

#include "toolchain/tex_export.h"
#include "toolchain/tool_process.h"

#include <QObject>
#include <QString>

#include <functional>

class TexExportRunner::Chain : public QObject {
  public:
    using Report = std::function<void(ToolOutcome, const QString&)>;
    using Announce = std::function<void(ToolStep)>;

    Chain(Announce announce, Report report);
    ~Chain() override;

    void start(const TexExportRequest& request);
    void cancel(bool quietly);
    bool isRunning() const { return running_; }
    QString resultPath() const { return result_; }
    QString workFolder() const { return folder_; }
    QString transcript() const { return transcript_; }
    int language() const { return request_.settings.language; }
    // The result to destination, atomically; then the work folder goes.
    bool copyResult(const QString& destination, QString& message);

  private:
    void writeFiles();
    void typeset();
    void dviToPdf();
    void pdfToEps();
    void widenBoundingBox();
    void cropPdf();
    void deliver();

    // Runs program; next() follows when it ended well and wrote expected.
    void run(ToolStep step, const QString& program, const QStringList& arguments,
             const QString& expected, void (Chain::*next)());
    void programEnded(ToolProcess::End end, int exitCode);
    // Arguments of a settings line with the placeholders filled in; false after a failure.
    bool lineArguments(const std::string& line, const char* key, const QString& input,
                       const QString& output, QStringList& arguments);
    void fail(const QString& message);
    void succeed();
    QString path(const char* name) const;

    Announce announce_;
    Report report_;
    TexExportRequest request_;
    ToolProcess process_;
    QString folder_;
    QString result_;
    QString transcript_;
    bool running_ = false;
    int generation_ = 0; // tells a start queued before a cancel from the one after it
    // The program that runs now.
    ToolStep step_ = ToolStep::WriteFiles;
    QString program_;
    QString expected_;
    void (Chain::*next_)() = nullptr;
};
