// What the EPS and PDF export and the TeX preview show the user: the question before an
// export, the result's save dialog and the closing messages, in both languages.
#pragma once

#include "editing/prompter.h"
#include "toolchain/tex_export.h"

#include <string>

// The question before an export (wrappers cannot set a paper size of their own) and its title.
std::string exportQuestionText(int language);
std::string exportQuestionTitle(int language);

// The save dialog of the result: filter, default extension, the proposed name in folder.
FileDialogRequest exportSaveRequest(ExportFormat format, const std::string& folder,
                                    const std::string& proposedName, int language);
// The proposed file name: the document's name without folder, with ".eps" or ".PDF".
std::string proposedExportName(const std::string& documentPath, ExportFormat format);

// "正常に終了しました(EPS)" after the result was saved, "中断しました(EPS)" after the save
// dialog was cancelled; the same with "(PDF)".
std::string exportDoneText(ExportFormat format, int language);
std::string exportAbandonedText(ExportFormat format, int language);
