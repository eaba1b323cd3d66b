// The files that keep each window's figure for a restart after a crash: where they live,
// the small info file beside each figure, and finding those a dead program left behind.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// $XDG_STATE_HOME/kreslit, or ~/.local/state/kreslit; empty when neither is known.
std::string recoveryFolder();

// Identifies a running process across pid reuse: the pid, its start time in clock ticks
// since boot and the boot it runs in.
struct ProcessIdentity {
    int64_t pid = 0;
    uint64_t startTicks = 0;
    std::string bootId;
    friend bool operator==(const ProcessIdentity&, const ProcessIdentity&) = default;
};

ProcessIdentity currentProcess();
// The process of that pid now, if it runs; nullopt when there is none.
std::optional<ProcessIdentity> runningProcess(int64_t pid);
// Whether the process that wrote a recovery file still runs.
bool processRuns(const ProcessIdentity& writer);

// What the info file beside a recovery figure tells.
struct RecoveryInfo {
    ProcessIdentity writer;
    std::time_t time = 0;     // of the last write
    std::string documentPath; // empty for an untitled window
    std::string title;        // the window's caption
};

// The lines of an info file, and back; nullopt when the text is not one.
std::string infoText(const RecoveryInfo& info);
std::optional<RecoveryInfo> parseInfoText(const std::string& text);

// The figure and info files of one window of one process.
std::string recoveryFigurePath(const std::string& folder, int64_t pid, int windowId);
std::string recoveryInfoPath(const std::string& figurePath);

// A figure left by a program that is no longer running.
struct LeftRecovery {
    std::string figurePath;
    std::string infoPath;
    // Empty when the info file could not be read; problem says why.
    std::optional<RecoveryInfo> info;
    std::string problem;
};

// Every recovery figure in the folder whose writer no longer runs, oldest first. The files
// of running programs are left alone; an info file without its figure (the program died
// before the first figure was written) holds nothing to restore and is removed.
std::vector<LeftRecovery> findLeftRecoveries(const std::string& folder);

// Deletes both files of a left recovery.
void discardRecovery(const LeftRecovery& left);
// Moves both files into the folder's "unreadable" subfolder, where the user may look at
// them; returns the figure's new path (the old one when moving failed).
std::string keepAsideRecovery(const std::string& folder, const LeftRecovery& left);
