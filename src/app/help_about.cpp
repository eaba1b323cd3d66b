// The Help and About commands of the main frame: the guide opens in the desktop's browser.
#include "app/help_about.h"

#include "app/main_frame.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace {

constexpr const char* GuideFirstPage = "index.html";

// Language 0 chooses English and every other value Japanese: 1 or 2 both give "ja".
const char* languageFolder(int language) {
    return language == 0 ? "en" : "ja";
}

} // namespace

std::vector<std::string> userGuideFolders(const std::string& executableDir) {
    // lexically_normal folds the "..": for /usr/bin the folders are /usr/bin/help, tried first,
    // and /usr/share/kreslit/help.
    const std::filesystem::path dir(executableDir);
    return {(dir / "help").lexically_normal().string(),
            (dir / ".." / "share" / "kreslit" / "help").lexically_normal().string()};
}

std::string findUserGuidePage(const std::string& executableDir, int language) {
    for (const std::string& folder : userGuideFolders(executableDir)) {
        // For language 0 and the folder /usr/bin/help the page is /usr/bin/help/en/index.html.
        const auto page = std::filesystem::path(folder) / languageFolder(language) / GuideFirstPage;
        // The error_code overload turns an unreadable folder into a false answer instead of an
        // exception, so the search goes on to the next folder.
        std::error_code e;
        if (std::filesystem::is_regular_file(page, e)) return page.string();
    }
    return {};
}

QString missingGuideText(const std::vector<std::string>& folders, int language) {
    QString where;
    // Each folder goes on its own indented line after the sentence.
    for (const std::string& folder : folders)
        where += "\n  " + QString::fromStdString(folder);
    if (language == 0)
        return "The user's guide was not found. It was looked for in:" + where +
               "\nInstall Kreslit again, or open docs/help/en/index.html of its sources.";
    return "ユーザーズガイドが見つかりません。次の場所を探しました:" + where +
           "\nKreslit をインストールし直すか、ソースの docs/help/ja/index.html を開いてください。";
}

QString browserFailedText(const std::string& page, int language) {
    const QString file = QString::fromStdString(page);
    if (language == 0)
        return "The user's guide could not be shown: no web browser could be started "
               "(xdg-open is missing or failed).\nOpen this file in a browser:\n  " +
               file;
    return "ユーザーズガイドを表示できません: Web ブラウザを起動できませんでした"
           "(xdg-open がないか、失敗しました)。\nこのファイルをブラウザで開いてください:\n  " +
           file;
}

QString aboutText(int language) {
    // KRESLIT_VERSION must expand to a string literal for QStringLiteral; qVersion gives the Qt
    // library loaded at run time.
    const QString version = QStringLiteral(KRESLIT_VERSION);
    const QString qt = QString::fromLatin1(qVersion());
    if (language == 0)
        return "Kreslit " + version +
               "\nA figure editor for TeX.\n\n"
               "Copyright (c) 2026 the Kreslit developers.\n"
               "Kreslit is free software under the MIT License.\n\n"
               "Qt " +
               qt;
    return "Kreslit " + version +
           "\nTeX のための図形エディタ\n\n"
           "Copyright (c) 2026 the Kreslit developers.\n"
           "Kreslit は MIT ライセンスのフリーソフトです。\n\n"
           "Qt " +
           qt;
}

void MainWindow::showHelp() {
    const int language = shared_.settings.language;
    const std::string page = findUserGuidePage(shared_.executableDir, language);
    // The error lists every folder searched, the same list findUserGuidePage walked.
    if (page.empty()) {
        prompter_->inform(
            missingGuideText(userGuideFolders(shared_.executableDir), language).toStdString(),
            MessageKind::Error);
        return;
    }
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(page));
    // A set urlOpener_ takes the place of QDesktopServices; either reports whether a browser could
    // be started, and false brings the message naming the page.
    const bool opened = urlOpener_ ? urlOpener_(url) : QDesktopServices::openUrl(url);
    if (!opened)
        prompter_->inform(browserFailedText(page, language).toStdString(), MessageKind::Error);
}

void MainWindow::showAbout() {
    // The About box is titled with PrompterTitle and written in the interface's language.
    QMessageBox::about(this, PrompterTitle, aboutText(shared_.settings.language));
}
