// The tool chain's messages in the user's language (0 English, 1 Japanese).
#pragma once

#include <QString>

namespace tool_messages {

// "<program> can not execute"
QString cannotExecute(const QString& program);
// "<program> does not terminate."
QString doesNotTerminate(const QString& program);
// The program ended with a failure status or without the file it should have written.
QString illegalEnd(const QString& program, const QString& output, int language);
// The preview's compiler left no log, or no DVI file.
QString previewNoLog();
QString previewNoDvi();
// "_kresl001.texを作れません" and the like.
QString cannotWrite(const QString& file, const QString& reason, int language);
QString cannotCreateWorkFolder(const QString& folder, int language);
QString unclosedQuote(const QString& settingKey, int language);
QString badBoundingBox(const QString& file, const QString& line, int language);
QString noBoundingBox(const QString& file, int language);
QString cancelled(int language);
// The compiler's first error: "! message" and, when known, the line it stopped at.
QString texErrorLine(const QString& message, int line, int language);

} // namespace tool_messages
