// The recovery writer's thread: it takes the newest job of a window, rebuilds the figure
// and writes it as a document, UTF-8 whatever the settings say, so that no character is lost.
#include "recovery/recovery_writer.h"

#include "document/document_error.h"
#include "document/safe_file.h"
#include "document/text_encoding.h"
#include "document/write_graph.h"
#include "document/writer.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int WriterNiceness = 10;

// mkdir -p with mode 0700 for every folder it makes: the figures are the user's own.
void makePrivateFolder(const std::string& folder) {
    std::error_code e;
    if (fs::is_directory(folder, e)) return;
    const fs::path parent = fs::path(folder).parent_path();
    if (!parent.empty() && parent != fs::path(folder)) makePrivateFolder(parent.string());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw DocumentError(folder + ": " + std::strerror(errno));
    if (!fs::is_directory(folder, e)) throw DocumentError(folder + ": not a folder");
}

} // namespace

RecoveryWriter::RecoveryWriter(std::string folder, FailureReport failed)
    : folder_(std::move(folder)), failed_(std::move(failed)), self_(currentProcess()),
      thread_([this] { run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::string RecoveryWriter::figurePath(int windowId) const {
    return recoveryFigurePath(folder_, self_.pid, windowId);
}

void RecoveryWriter::update(int windowId, FigureSnapshot snapshot, RecoveryDocument document) {
    {
        std::lock_guard lock(mutex_);
        pending_[windowId] = Job{std::move(snapshot), std::move(document)};
    }
    wake_.notify_one();
}

void RecoveryWriter::remove(int windowId) {
    {
        std::lock_guard lock(mutex_);
        pending_[windowId] = Job{};
    }
    wake_.notify_one();
}

void RecoveryWriter::flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return pending_.empty() && !busy_; });
}

void RecoveryWriter::run() {
    // On a busy machine the editing thread goes first; a write may wait. (On Linux the nice
    // value belongs to the thread.) Failing to lower it changes nothing else.
    ::setpriority(PRIO_PROCESS, ::gettid(), WriterNiceness);
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) break; // stopping, and nothing left to do
        auto node = pending_.extract(pending_.begin());
        busy_ = true;
        lock.unlock();
        if (node.mapped().snapshot)
            write(node.key(), node.mapped());
        else
            erase(node.key());
        node = {}; // the snapshot's chains are let go outside the lock
        lock.lock();
        busy_ = false;
        if (pending_.empty()) idle_.notify_all();
    }
}

void RecoveryWriter::write(int windowId, const Job& job) {
    const std::string figure = figurePath(windowId);
    try {
        if (!folderMade_) {
            makePrivateFolder(folder_);
            folderMade_ = true;
        }
        std::string bytes;
        try {
            Figure rebuilt;
            restoreSnapshot(rebuilt, *job.snapshot);
            WriterContext context =
                documentWriterContext(job.document.settings, job.document.colors);
            context.offset = job.document.offset;
            bytes = encodeDocumentText(documentText(rebuilt, context), true);
        } catch (const std::bad_alloc&) {
            throw DocumentError(notEnoughMemoryToWrite(figure));
        } catch (const DocumentError&) {
            throw;
        } catch (const std::exception& e) {
            throw DocumentError(figure + ": " + e.what());
        }
        RecoveryInfo info;
        info.writer = self_;
        info.time = std::time(nullptr);
        info.documentPath = job.document.documentPath;
        info.title = job.document.title;
        // The info first: a figure is never found without the info that names it.
        writeFileAtomically(recoveryInfoPath(figure), infoText(info));
        writeFileAtomically(figure, bytes);
    } catch (const DocumentError& e) {
        reportFailure(e.what());
    } catch (const std::exception& e) {
        reportFailure(figure + ": " + e.what());
    }
}

void RecoveryWriter::erase(int windowId) {
    const std::string figure = figurePath(windowId);
    std::error_code e;
    fs::remove(figure, e);
    fs::remove(recoveryInfoPath(figure), e);
}

void RecoveryWriter::reportFailure(const std::string& reason) {
    if (reported_) return;
    reported_ = true;
    if (failed_) failed_(reason);
}
