// The Help menu: the user's guide found beside the program or in an install, opened in the
// interface's language, and what the user is told when it is missing or no browser starts.
#include "app/help_about.h"
#include "frame_fixture.h"

#include <QUrl>

#include <fstream>

namespace frame_test {
namespace {

namespace fs = std::filesystem;

// The page holds only a doctype line, because the lookup needs only the file to exist at
// folder/language/index.html.
void writePage(const fs::path& folder, const char* language) {
    fs::create_directories(folder / language);
    std::ofstream(folder / language / "index.html") << "<!DOCTYPE html>\n";
}

using Help = FrameTest;

TEST_F(Help, GuideIsFoundBesideTheProgramOrInTheInstallPrefix) {
    // dir/prefix/bin holds the program; beside it a portable or build-folder copy,
    // and dir/prefix/share/kreslit/help an installed one.
    const fs::path prefix = dir / "prefix";
    const fs::path beside = prefix / "bin" / "help";
    const fs::path installed = prefix / "share" / "kreslit" / "help";
    // The bin folder is passed as the program's folder, so bin/help is the copy beside it and
    // ../share/kreslit/help is the installed one.
    const std::string bin = (prefix / "bin").string();
    fs::create_directories(prefix / "bin");
    struct Case {
        const char* what;
        std::vector<std::pair<fs::path, const char*>> pages;
        int language;
        fs::path expected; // empty: not found
    };
    const Case cases[] = {
        {"nothing installed", {}, 0, {}},
        {"installed, English", {{installed, "en"}, {installed, "ja"}}, 0, installed / "en"},
        {"installed, Japanese", {{installed, "en"}, {installed, "ja"}}, 1, installed / "ja"},
        {"beside the program wins", {{installed, "en"}, {beside, "en"}}, 0, beside / "en"},
        {"only the other language", {{installed, "en"}}, 1, {}},
    };
    for (const Case& c : cases) {
        // Both places are emptied before each case so pages from the previous case cannot be
        // found. The bin folder itself stays.
        fs::remove_all(beside);
        fs::remove_all(prefix / "share");
        for (const auto& [folder, language] : c.pages)
            writePage(folder, language);
        // In these cases language 0 selects the en folder and language 1 the ja folder. A guide
        // only in the other language counts as not found.
        const std::string page = findUserGuidePage(bin, c.language);
        if (c.expected.empty())
            EXPECT_EQ(page, "") << c.what;
        else
            EXPECT_TRUE(fs::equivalent(page, c.expected / "index.html")) << c.what << ": " << page;
    }
}

TEST_F(Help, OpensThePageOfTheInterfaceLanguage) {
    // start() makes dir the program folder, so dir/help is the guide beside the program.
    writePage(dir / "help", "en");
    writePage(dir / "help", "ja");
    for (int language : {0, 1}) {
        writeSettings("[General]\nLanguage=" + std::to_string(language) + "\n");
        start();
        std::vector<QUrl> opened;
        // The opener is replaced so that no browser starts. It records each URL and reports
        // success.
        frame->setUrlOpener([&](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        frame->runCommand(Command::Help);
        ASSERT_EQ(opened.size(), 1u) << language;
        EXPECT_TRUE(opened[0].isLocalFile());
        EXPECT_TRUE(fs::equivalent(opened[0].toLocalFile().toStdString(),
                                   dir / "help" / (language ? "ja" : "en") / "index.html"));
        // The streamed message is evaluated only when the expectation fails, and then shown holds
        // at least one entry to read.
        EXPECT_TRUE(prompter.shown.empty()) << prompter.shown[0].text;
        // Each language needs a new frame, because the settings are read when start() builds it.
        frame.reset();
    }
}

TEST_F(Help, MissingGuideOrBrowserIsToldInTheInterfaceLanguage) {
    struct Case {
        int language;
        bool guideThere;
        const char* expected; // a part of the message
    };
    const Case cases[] = {
        {0, false, "The user's guide was not found"},
        {1, false, "ユーザーズガイドが見つかりません"},
        {0, true, "no web browser could be started"},
        {1, true, "Web ブラウザを起動できませんでした"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir / "help");
        // A page is written only in the case's own language, and only when the guide should be
        // found.
        if (c.guideThere) writePage(dir / "help", c.language ? "ja" : "en");
        writeSettings("[General]\nLanguage=" + std::to_string(c.language) + "\n");
        start();
        prompter.shown.clear();
        int tries = 0;
        // The opener always fails, which stands for a browser that will not start, and it counts
        // how often it was tried.
        frame->setUrlOpener([&](const QUrl&) {
            ++tries;
            return false;
        });
        frame->runCommand(Command::Help);
        // A missing guide must be reported without any attempt to open it.
        EXPECT_EQ(tries, c.guideThere ? 1 : 0);
        ASSERT_EQ(prompter.shown.size(), 1u) << c.expected;
        const auto& message = prompter.shown[0];
        EXPECT_EQ(message.messageKind, MessageKind::Error);
        EXPECT_NE(message.text.find(c.expected), std::string::npos) << message.text;
        // The user learns where to look: the folders tried, or the page to open by hand.
        const std::string where = c.guideThere ? "index.html" : (dir / "help").string();
        EXPECT_NE(message.text.find(where), std::string::npos) << message.text;
        frame.reset();
    }
}

TEST(About, NamesVersionLicenceAndQtInBothLanguages) {
    for (int language : {0, 1}) {
        const std::string text = aboutText(language).toStdString();
        // qVersion gives the Qt version the program runs with, which the About text must name.
        for (const std::string& part : {std::string("Kreslit ") + KRESLIT_VERSION,
                                        std::string("MIT"), std::string("Qt ") + qVersion()})
            EXPECT_NE(text.find(part), std::string::npos) << language << ": " << text;
    }
}

} // namespace
} // namespace frame_test
