// One external program of the chain: started with an argument list (never a shell), its
// output kept, its end reported, and killed with everything it started when it takes too long.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

class ToolProcess : public QObject {
    Q_OBJECT
  public:
    enum class End { FailedToStart, TimedOut, Exited, Crashed };

    explicit ToolProcess(QObject* parent = nullptr);
    ~ToolProcess() override;

    // Starts program in folder; after timeoutMs it is killed and ends with TimedOut.
    // ended() follows exactly once, never from inside start().
    void start(const QString& program, const QStringList& arguments, const QString& folder,
               int timeoutMs);
    // Kills the program and whatever it started; ended() does not follow.
    void stop();
    bool isRunning() const { return running_; }
    // What the program wrote on stdout and stderr, the last megabytes of it.
    const QByteArray& output() const { return output_; }

  signals:
    void ended(ToolProcess::End end, int exitCode);

  private:
    void finish(End end, int exitCode);
    void killGroup();

    QProcess process_;
    QTimer timer_;
    QByteArray output_;
    bool running_ = false;
    int generation_ = 0; // tells a start queued before a stop from the one after it
};
