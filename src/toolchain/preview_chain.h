// The steps of one TeX preview: the files, the compiler, and the DVI viewer started on its
// own.
#pragma once

#include "toolchain/tex_export.h"
#include "toolchain/tool_process.h"

#include <QObject>
#include <QString>

#include <functional>

class TexPreviewRunner::Chain : public QObject {
  public:
    using Report = std::function<void(ToolOutcome, const QString&)>;
    using Announce = std::function<void(ToolStep)>;

    Chain(Announce announce, Report report);
    ~Chain() override;

    void start(const TexPreviewRequest& request);
    void cancel(bool quietly);
    bool isRunning() const { return running_; }
    QString workFolder() const { return folder_; }
    int language() const { return request_.settings.language; }

  private:
    void writeFiles();
    void compilerEnded(ToolProcess::End end, int exitCode);
    void fail(const QString& message);
    QString path(const char* name) const;

    Announce announce_;
    Report report_;
    TexPreviewRequest request_;
    ToolProcess process_;
    QString folder_;
    bool running_ = false;
    int generation_ = 0; // tells a start queued before a cancel from the one after it
};
