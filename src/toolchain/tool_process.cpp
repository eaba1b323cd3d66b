#include "toolchain/tool_process.h"

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

// A runaway program cannot fill the memory with its output.
constexpr qsizetype OutputLimit = 4 * 1024 * 1024;
// How long a killed program may take to be reaped.
constexpr int ReapMs = 3000;

} // namespace

ToolProcess::ToolProcess(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    // Its own process group, so that a kill reaches what the program started too (TeX's
    // font generators, a shell script's children).
    process_.setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(&process_, &QProcess::readyRead, this, [this] {
        output_ += process_.readAll();
        if (output_.size() > OutputLimit) output_.remove(0, output_.size() - OutputLimit);
    });
    connect(&process_, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) {
                output_ += process_.readAll();
                finish(status == QProcess::NormalExit ? End::Exited : End::Crashed, exitCode);
            });
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) finish(End::FailedToStart, -1);
    });
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!running_) return;
        running_ = false; // the kill's own end is not reported
        killGroup();
        emit ended(End::TimedOut, -1);
    });
}

ToolProcess::~ToolProcess() {
    stop();
}

void ToolProcess::start(const QString& program, const QStringList& arguments, const QString& folder,
                        int timeoutMs) {
    output_.clear();
    running_ = true;
    const int generation = ++generation_;
    process_.setWorkingDirectory(folder);
    // Started from the event loop, so that a program that cannot start reports after the
    // caller has returned.
    QTimer::singleShot(0, this, [this, generation, program, arguments, timeoutMs] {
        if (!running_ || generation != generation_) return;
        timer_.start(timeoutMs);
        process_.start(program, arguments);
        // Nothing reads the terminal: a program that asks gets end of file at once.
        if (running_) process_.closeWriteChannel();
    });
}

void ToolProcess::stop() {
    ++generation_;
    if (!running_) return;
    running_ = false;
    timer_.stop();
    killGroup();
}

void ToolProcess::killGroup() {
    if (process_.state() == QProcess::NotRunning) return;
    const qint64 pid = process_.processId();
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    process_.kill();
    process_.waitForFinished(ReapMs);
}

void ToolProcess::finish(End end, int exitCode) {
    if (!running_) return;
    running_ = false;
    timer_.stop();
    emit ended(end, exitCode);
}
