// Document dialogs and file-command texts.
#include "window/file_dialogs.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// A non-empty filter or default extension in the settings replaces the built-in one. The initial
// folder is copied as it is, even when empty. For example, with an empty settings filter and
// language 0, an open request gets the English "All files" filter.
FileDialogRequest dialogRequest(const Settings& settings, const std::string& filter) {
    FileDialogRequest r;
    r.filter = settings.filter.empty() ? filter : settings.filter;
    r.defaultExt = settings.defaultExt.empty() ? DocumentExtension : settings.defaultExt;
    r.initialDir = settings.initialDir;
    return r;
}
} // namespace

// Any language other than 0 gets the Japanese text. Each filter is a sequence of
// description|pattern pairs joined by "|".
std::string openDialogFilter(int language) {
    return language == 0 ? "All files (*)|*|TeX files (*.tex)|*.tex"
                         : "すべてのﾌｧｲﾙ (*.*)|*.*|TeX(*.tex)|*.tex";
}

std::string saveDialogFilter(int language) {
    return language == 0 ? "TeX files (*.tex)|*.tex|All files (*)|*"
                         : "TeXファイル(*.tex)|*.tex|すべてのファイル(*.*)|*.*";
}

FileDialogRequest openDialogRequest(const Settings& settings) {
    return dialogRequest(settings, openDialogFilter(settings.language));
}

FileDialogRequest saveDialogRequest(const Settings& settings) {
    return dialogRequest(settings, saveDialogFilter(settings.language));
}

// For example, "doc/fig.tex" gives "fig.tex". A path ending in a slash gives an empty name.
std::string fileNameOnly(const std::string& path) {
    return fs::path(path).filename().string();
}

std::string folderOf(const std::string& path) {
    return fs::path(path).parent_path().string();
}

// std::filesystem adds the dot when the new extension lacks one. "fig.tex" with ".bak" and plain
// "fig" with ".bak" both give "fig.bak".
std::string withExtension(const std::string& path, const std::string& extension) {
    return fs::path(path).replace_extension(extension).string();
}

// weakly_canonical follows links only through the part of the path that exists. If either path
// gives an error, the comparison falls back to lexically normalised absolute paths, which resolve
// "." and ".." but no links.
bool samePath(const std::string& a, const std::string& b) {
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a), ea);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b), eb);
    if (ea || eb) return fs::absolute(a).lexically_normal() == fs::absolute(b).lexically_normal();
    return ca == cb;
}

// An empty path gives false before the filesystem is asked. The error_code overload turns a
// failing query into false. Folders and special files also give false.
bool fileExists(const std::string& path) {
    std::error_code e;
    return !path.empty() && fs::is_regular_file(path, e);
}

// Shows only the file name, without its folder, whereas alreadyOpenText shows the whole path.
std::string missingFileText(const std::string& path, int language) {
    return (language == 0 ? "The file does not exist.\n" : "ファイルがありません\n") +
           fileNameOnly(path);
}

std::string alreadyOpenText(const std::string& path, int language) {
    if (language == 0) return path + "\nis already open. Open it in a second window?";
    return path + "\nはすでに開いています。もう一つのウィンドウで開きますか？";
}

// The line number is written in decimal, and the reason is inserted as given, untranslated.
std::string partialReadText(const std::string& path, int line, const std::string& reason,
                            int language) {
    const std::string n = std::to_string(line);
    if (language == 0)
        return path + "\nReading stopped at line " + n + ": " + reason +
               "\nThe shapes read before that line are shown. Saving asks for a file name, so "
               "that the document is not replaced by the shorter figure unasked.";
    return path + "\n" + n + " 行目で読み込みを中止しました: " + reason +
           "\nそこまでに読めた図形を表示します。保存するときはファイル名を尋ねます"
           "(短くなった図形で元の文書を黙って置き換えないため)。";
}

std::string replaceShorterText(const std::string& path, int line, const std::string& reason,
                               int language) {
    const std::string n = std::to_string(line);
    if (language == 0)
        return path + " was read only up to line " + n + " (" + reason +
               ").\nSaving under this name loses the shapes after that line.\n"
               "Replace it with the shorter figure?";
    return path + " は " + n + " 行目までしか読めませんでした(" + reason +
           ")。\nこの名前で保存すると、それより後の図形は失われます。\n"
           "短くなった図形で置き換えますか？";
}

// A refusal value not handled below falls back to the exception's own what() text, which is never
// translated.
std::string refusedFileText(const FileRefusedError& error, int language) {
    switch (error.refusal()) {
    case FileRefusal::NotRegularFile:
        if (language == 0)
            return error.path() +
                   "\nis not a regular file (it is a folder, a FIFO, a device or a socket).\n"
                   "Documents are read and saved only as regular files.";
        return error.path() +
               "\nは通常のファイルではありません(フォルダ、FIFO、デバイスまたはソケット)。\n"
               "文書は通常のファイルとしてだけ読み書きします。";
    case FileRefusal::ReadOnly:
        if (language == 0)
            return error.path() + "\nis read-only and was not replaced.\n"
                                  "Allow writing it, or save under another name.";
        return error.path() + "\nは読み取り専用のため、置き換えませんでした。\n"
                              "書き込みを許可するか、別の名前で保存してください。";
    }
    return error.what();
}

std::string saveWithoutBackupText(const std::string& path, const BackupError& error, int language) {
    if (language == 0)
        return "The backup " + error.backupPath() + " cannot be made: " + error.reason() +
               ".\nSave " + path + " without a backup?";
    return "バックアップ " + error.backupPath() + " を作れません: " + error.reason() +
           "。\nバックアップなしで " + path + " を保存しますか？";
}

std::string noFigureText(const std::string& path, int language) {
    return path + (language == 0 ? " holds no figure of this program"
                                 : " にはこのプログラムの図形がありません");
}

// An empty readError selects the "holds no figure" wording; otherwise the read error is quoted as
// the reason.
std::string replaceForeignText(const std::string& path, const std::string& readError,
                               int language) {
    if (language == 0)
        return (readError.empty() ? path + " holds no figure of this program."
                                  : path + " cannot be read as a figure: " + readError) +
               "\nSaving under this name replaces it with the figure.\nReplace it?";
    return (readError.empty() ? path + " にはこのプログラムの図形がありません。"
                              : path + " を図形として読めません: " + readError) +
           "\nこの名前で保存すると、図形で置き換えられます。\n置き換えますか？";
}

// Each description goes on its own line, indented by two spaces. An empty list leaves only the
// question.
std::string saveInUtf8Text(const std::vector<std::string>& characters, int language) {
    std::string list;
    for (const std::string& line : characters)
        list += "\n  " + line;
    if (language == 0)
        return "Shift_JIS cannot hold these characters of the figure:" + list +
               "\nSave this document in UTF-8 instead?\n(No cancels the save.)";
    return "次の文字は Shift_JIS で保存できません:" + list +
           "\nこの文書を UTF-8 で保存しますか？\n(「いいえ」で保存を中止します)";
}
