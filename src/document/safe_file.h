// Writing a file so that a failure leaves the old one untouched: the bytes go to a
// temporary file in the same folder, which then replaces the target in one rename.
#pragma once

#include <string>

// Throws DocumentError naming the file and the reason.
void writeFileAtomically(const std::string& path, const std::string& bytes);

// Saving a document: the new bytes go to a temporary file in the same folder;
// only when that succeeded the old file becomes path with the extension ".bak"
// (replacing an older backup) and the temporary file takes the name. A failed
// save leaves the document and its backup as they were. Throws DocumentError.
void saveWithBackup(const std::string& path, const std::string& bytes);

// The backup name of a document: its extension replaced by ".bak".
std::string backupName(const std::string& path);

// No figure comes near this size; larger files (or endless ones) are not read.
inline constexpr size_t MaxDocumentBytes = size_t(128) << 20;

// The whole file; throws DocumentError when it cannot be read or holds more than
// MaxDocumentBytes.
std::string readWholeFile(const std::string& path);
