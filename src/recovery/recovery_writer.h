// Writes each window's figure to its recovery file on a thread of its own, so that editing
// never waits for the disk: a window hands over its newest snapshot and goes on.
#pragma once

#include "colors/color_table.h"
#include "model/figure_snapshot.h"
#include "model/point.h"
#include "recovery/recovery_files.h"
#include "settings/settings.h"

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// What the window knows besides its figure, copied with every snapshot: the settings and
// the colour table may change on the editing thread while a write runs.
struct RecoveryDocument {
    std::string documentPath; // empty for an untitled window
    std::string title;
    Settings settings;
    TexColorTable colors;
    Point offset{0, 0};
};

class RecoveryWriter {
  public:
    // Told on the writer thread, at most once per writer, why a recovery file could not be
    // written (with the file's name); later failures are not reported again.
    using FailureReport = std::function<void(const std::string& reason)>;

    // folder is created (mode 0700) before the first write.
    explicit RecoveryWriter(std::string folder, FailureReport failed = {});
    // Writes or removes what is still pending, then ends the thread.
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // The figure of the window is to be written. A snapshot still waiting for the same
    // window is replaced: only the newest is written.
    void update(int windowId, FigureSnapshot snapshot, RecoveryDocument document);
    // The window's files are to be deleted (it closed normally); a pending write is dropped.
    void remove(int windowId);
    // Waits until everything handed over so far is written or removed.
    void flush();

    const std::string& folder() const { return folder_; }
    std::string figurePath(int windowId) const;

  private:
    struct Job {
        // Empty for a removal.
        std::optional<FigureSnapshot> snapshot;
        RecoveryDocument document;
    };

    void run();
    void write(int windowId, const Job& job);
    void erase(int windowId);
    void reportFailure(const std::string& reason);

    const std::string folder_;
    const FailureReport failed_;
    const ProcessIdentity self_;
    bool folderMade_ = false; // writer thread only
    bool reported_ = false;   // writer thread only

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<int, Job> pending_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_; // last: it starts once everything above is ready
};
