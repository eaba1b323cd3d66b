// Private work folders of the tool chain under the user's cache folder, one per run, so
// that two windows never overwrite each other's files and the program's folder stays clean.
#pragma once

#include <QString>

#include <string>

// $XDG_CACHE_HOME/kreslit, or ~/.cache/kreslit when XDG_CACHE_HOME is unset or relative.
QString toolCacheFolder();

// Creates a new folder "<prefix>-XXXXXX" (readable only by the user) in toolCacheFolder().
// Empty when it cannot be made.
QString createWorkFolder(const QString& prefix);

// Writes a file of the work folder; false with the system's reason when it cannot.
bool writeWorkFile(const QString& path, const std::string& bytes, QString& reason);

// Removes a folder made by createWorkFolder with everything in it; nothing for an empty name.
void removeWorkFolder(const QString& folder);
