// Texts and save dialog of the EPS and PDF export.
#include "window/tex_output_texts.h"

#include "window/file_dialogs.h"

#include <filesystem>

namespace {
// The Japanese messages have the tag right after the text, the English ones after a blank.
std::string withFormatTag(const char* english, const char* japanese, ExportFormat format,
                          int language) {
    // Any format other than Eps gets the "(PDF)" tag, so a new export format would be labelled PDF
    // here until this choice is widened.
    const char* tag = format == ExportFormat::Eps ? "(EPS)" : "(PDF)";
    // Only language 0 gives English; every other value takes the Japanese text. For example, Eps
    // with language 0 gives the English text, a blank, then "(EPS)".
    return language == 0 ? std::string(english) + " " + tag : std::string(japanese) + tag;
}
} // namespace

// As everywhere in this file, language 0 selects English and any other value selects Japanese.
std::string exportQuestionText(int language) {
    if (language == 0)
        return "\\special{papersize=***} is not processed correctly.\n"
               "Do you want to continue (confirmation)?";
    return "\\special{papersize=***}があると正しく処理されません．\n処理を続けますか(確認)？";
}

std::string exportQuestionTitle(int language) {
    return language == 0 ? "Kreslit Confirmation" : "Kreslit確認";
}

FileDialogRequest exportSaveRequest(ExportFormat format, const std::string& folder,
                                    const std::string& proposedName, int language) {
    FileDialogRequest r;
    const bool eps = format == ExportFormat::Eps;
    // Each filter is pairs of "description|pattern". The English all-files pattern is "*" and the
    // Japanese one is "*.*".
    if (language == 0)
        r.filter = eps ? "EPS files (*.eps)|*.eps|All files (*)|*"
                       : "PDF files (*.pdf)|*.pdf|All files (*)|*";
    else
        r.filter = eps ? "EPSファイル(*.EPS)|*.eps|すべてのファイル(*.*)|*.*"
                       : "PDFファイル(*.pdf)|*.pdf|すべてのファイル(*.*)|*.*";
    r.defaultExt = eps ? "eps" : "pdf";
    r.initialDir = folder;
    // The proposed name is joined onto the folder as a path. For example, folder "/home/a" and
    // name "fig.eps" give "/home/a/fig.eps"; an empty folder leaves just "fig.eps".
    r.fileName = (std::filesystem::path(folder) / proposedName).string();
    return r;
}

std::string proposedExportName(const std::string& documentPath, ExportFormat format) {
    // The PDF extension is upper case ".PDF" here, while the dialog's default extension is lower
    // case "pdf".
    return withExtension(fileNameOnly(documentPath), format == ExportFormat::Eps ? ".eps" : ".PDF");
}

std::string exportDoneText(ExportFormat format, int language) {
    return withFormatTag("Completed successfully", "正常に終了しました", format, language);
}

std::string exportAbandonedText(ExportFormat format, int language) {
    return withFormatTag("Interrupted", "中断しました", format, language);
}
