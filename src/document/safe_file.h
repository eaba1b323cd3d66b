// Writing a file so that a failure or a kill leaves the old one untouched: the bytes go to
// a temporary file in the same folder, which then replaces the target in one rename.
#pragma once

#include "document/document_error.h"

#include <functional>
#include <string>
#include <string_view>

// Why a file is neither written nor read, for messages in the user's language.
enum class FileRefusal {
    NotRegularFile, // a folder, a FIFO, a device or a socket stands at the name
    ReadOnly,       // the file's permissions (or its file system) forbid writing it
};

// A save or a read refused before anything was touched. path() is the file itself: the
// end of the links the name leads through.
class FileRefusedError : public DocumentError {
  public:
    FileRefusedError(const std::string& path, FileRefusal refusal, const std::string& detail);
    const std::string& path() const { return path_; }
    FileRefusal refusal() const { return refusal_; }

  private:
    std::string path_;
    FileRefusal refusal_;
};

// The backup of the old document could not be made. The document is as it was, and
// saving without a backup (writeFileAtomically) may still succeed.
class BackupError : public DocumentError {
  public:
    BackupError(const std::string& backupPath, const std::string& reason);
    const std::string& backupPath() const { return backupPath_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string backupPath_;
    std::string reason_;
};

// Both writers below save into the file a symbolic link leads to (the link stays), refuse
// a special file or a read-only file at the name (FileRefusedError), give the new file the
// permissions and, where allowed, the owner of the file it replaces, and first remove the
// temporary files that killed saves left in the folder. The name always holds either the
// old or the new contents, even when the process is killed part-way.

// Throws DocumentError naming the file and the reason.
void writeFileAtomically(const std::string& path, const std::string& bytes);

// The bytes of a file in pieces: each call gives the next one, an empty piece ends the file.
// A piece stays valid until the next call.
using FilePieces = std::function<std::string_view()>;
// writeFileAtomically for a file too large to hold in memory at once. Whatever next throws
// passes on, and no file is left.
void writePiecesAtomically(const std::string& path, const FilePieces& next);

// Saving a document: the new bytes go to a temporary file in the same folder; only when
// that succeeded the old file is linked (or copied) to the name with the extension ".bak",
// replacing an older backup, and the temporary file takes the document's name. A failed
// save leaves the document and its backup as they were. Throws BackupError when the
// backup cannot be made, DocumentError otherwise.
void saveWithBackup(const std::string& path, const std::string& bytes);
// saveWithBackup for a document written in pieces as it is produced (documentFilePieces):
// its size never has to fit in memory at once. Whatever next throws passes on, and the
// document and its backup stay as they were.
void savePiecesWithBackup(const std::string& path, const FilePieces& next);

// The backup name of a document: its extension replaced by ".bak".
std::string backupName(const std::string& path);

// No figure comes near this size; larger files (or endless ones) are not read.
inline constexpr size_t MaxDocumentBytes = size_t(128) << 20;

// The whole file; throws DocumentError when it cannot be read or holds more than
// MaxDocumentBytes, FileRefusedError when it is not a regular file (reading a FIFO or a
// device could wait for ever).
std::string readWholeFile(const std::string& path);
