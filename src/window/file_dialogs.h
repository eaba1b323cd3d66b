// The open and save dialogs of documents: their default filters and extension, which the
// settings file may replace, and the texts of the file commands' messages.
#pragma once

#include "document/safe_file.h"
#include "editing/prompter.h"
#include "settings/settings.h"

#include <string>
#include <vector>

inline constexpr const char* DocumentExtension = "tex";

// The built-in filters of the open and save dialogs in the language (0 English, 1 Japanese).
std::string openDialogFilter(int language);
std::string saveDialogFilter(int language);

FileDialogRequest openDialogRequest(const Settings& settings);
FileDialogRequest saveDialogRequest(const Settings& settings);

// The name without its folder.
std::string fileNameOnly(const std::string& path);
// The folder of a path; empty for a bare name.
std::string folderOf(const std::string& path);
// path with its extension (if any) replaced by extension (with its dot).
std::string withExtension(const std::string& path, const std::string& extension);
// Both name the same file (after resolving ".", ".." and links where they exist).
bool samePath(const std::string& a, const std::string& b);
bool fileExists(const std::string& path);

// The question before a document that a window already shows is opened a second time.
std::string alreadyOpenText(const std::string& path, int language);
// The information box of a missing document.
std::string missingFileText(const std::string& path, int language);
// A document read only up to a line: what the user is told when it opens.
std::string partialReadText(const std::string& path, int line, const std::string& reason,
                            int language);
// The question before a partly read document is replaced by the shorter figure.
std::string replaceShorterText(const std::string& path, int line, const std::string& reason,
                               int language);
// A file refused for reading or saving: a special file, or a read-only document.
std::string refusedFileText(const FileRefusedError& error, int language);
// The question after the backup of a document could not be made (the document is untouched).
std::string saveWithoutBackupText(const std::string& path, const BackupError& error, int language);
// A file that is no figure of this program (any LaTeX file, an image) is neither opened
// nor inserted; this says why.
std::string noFigureText(const std::string& path, int language);
// The question before saving over a file that holds no figure of this program, or that
// cannot be read to tell (readError says why).
std::string replaceForeignText(const std::string& path, const std::string& readError, int language);
// The question before a document that Shift_JIS cannot hold is saved in UTF-8 instead;
// characters: the lines of describeUnencodable.
std::string saveInUtf8Text(const std::vector<std::string>& characters, int language);
