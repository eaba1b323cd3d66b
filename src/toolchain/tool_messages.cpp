/*
 * Builds the tool chain's messages for the user by plain string joining. The messages that take a
 * language choose Japanese only for 1; the ones without a language parameter are always English.
 */
#include "toolchain/tool_messages.h"

namespace tool_messages {

namespace {
bool japanese(int language) {
    return language == 1;
}
} // namespace

QString cannotExecute(const QString& program) {
    return program + " can not execute";
}

QString doesNotTerminate(const QString& program) {
    return program + " does not terminate.";
}

QString illegalEnd(const QString& program, const QString& output, int language) {
    // The Japanese form keeps the English opening and ends in Japanese.
    if (japanese(language)) return "Illegal end of " + program + ". " + output + "がありません";
    return "Illegal end of " + program + ". No " + output + ".";
}

QString previewNoLog() {
    return "Illegal end of compiler. No log file.";
}

QString previewNoDvi() {
    return "Illegal end of compiler. No dvi file.";
}

QString cannotWrite(const QString& file, const QString& reason, int language) {
    // An empty reason leaves the parentheses out: ("a.tex", "Permission denied", 0) gives "Cannot
    // write a.tex (Permission denied)", while ("a.tex", "", 0) gives just "Cannot write a.tex".
    const QString tail = reason.isEmpty() ? QString() : " (" + reason + ")";
    if (japanese(language)) return file + "を作れません" + tail;
    return "Cannot write " + file + tail;
}

QString cannotCreateWorkFolder(const QString& folder, int language) {
    if (japanese(language)) return "作業フォルダ " + folder + " を作れません";
    return "Cannot create the work folder " + folder;
}

QString unclosedQuote(const QString& settingKey, int language) {
    if (japanese(language)) return settingKey + " の引用符が閉じていません";
    return "A quote in " + settingKey + " is not closed";
}

QString badBoundingBox(const QString& file, const QString& line, int language) {
    if (japanese(language)) return file + " のBoundingBoxの数値が読めません: " + line;
    return "The bounding box numbers of " + file + " do not read: " + line;
}

QString noBoundingBox(const QString& file, int language) {
    if (japanese(language)) return file + " にBoundingBoxがありません";
    return file + " has no bounding box";
}

QString cancelled(int language) {
    return japanese(language) ? "中止しました" : "Cancelled";
}

QString texErrorLine(const QString& message, int line, int language) {
    QString text = "! " + message;
    if (line > 0)
        text +=
            japanese(language) ? QString(" (%1行目)").arg(line) : QString(" (line %1)").arg(line);
    return text;
}

} // namespace tool_messages
