#include "toolchain/work_folder.h"

#include <QDir>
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
    folder.setAutoRemove(false);
    return folder.path();
}

void removeWorkFolder(const QString& folder) {
    if (!folder.isEmpty()) QDir(folder).removeRecursively();
}
