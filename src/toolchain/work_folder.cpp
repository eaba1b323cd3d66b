/*
 * Finds the tool chain's cache folder and makes, writes into and removes the per-run work folders
 * inside it.
 */
#include "toolchain/work_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

QString toolCacheFolder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.cache";
    return base + "/kreslit";
}

QString createWorkFolder(const QString& prefix) {
    const QString cache = toolCacheFolder();
    if (!QDir().mkpath(cache)) return {};
    QTemporaryDir folder(cache + "/" + prefix + "-XXXXXX");
    if (!folder.isValid()) return {};
    // Without this, QTemporaryDir would delete the new folder when it goes out of scope on return.
    folder.setAutoRemove(false);
    return folder.path();
}

void removeWorkFolder(const QString& folder) {
    // The empty check matters because QDir of an empty path is the current directory, which would
    // otherwise be removed.
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
}

bool writeWorkFile(const QString& path, const std::string& bytes, QString& reason) {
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
