// Document dialogs and the texts of the file commands.
#include "window/file_dialogs.h"
#include "window/qt_prompter.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// For each interface language the test turns the stored open and save filters into Qt form. The
// open dialog lists all files first and the save dialog lists TeX first.
TEST(FileDialogs, FiltersSpeakTheInterfacesLanguage) {
    // English lists every file with "*", which also matches names without a dot.
    const struct {
        // Index of the interface language, 0 or 1, as set in the Settings.
        int language;
        const char* open;
        const char* save;
    } cases[] = {
        {0, "All files (*);;TeX files (*.tex)", "TeX files (*.tex);;All files (*)"},
        {1, "すべてのﾌｧｲﾙ (*.*);;TeX (*.tex)", "TeXファイル (*.tex);;すべてのファイル (*.*)"},
    };
    for (const auto& c : cases) {
        Settings s;
        s.language = c.language;
        // Streaming the language into the check names the failing case in the test output.
        EXPECT_EQ(qtFileFilter(openDialogRequest(s).filter).toStdString(), c.open) << c.language;
        EXPECT_EQ(qtFileFilter(saveDialogRequest(s).filter).toStdString(), c.save) << c.language;
    }
}

TEST(FileDialogs, FiltersBecomeQtFilters) {
    // Each label|pattern pair becomes "label (patterns)", the pairs are joined by ";;", and ";"
    // inside a pattern becomes a space. For "Figure File(*.fig;*.tpc)" the label's own parentheses
    // are not repeated: it comes out as "Figure File (*.fig *.tpc)".
    EXPECT_EQ(
        qtFileFilter("TeX|*.tex|Figure File(*.fig;*.tpc)|*.fig;*.tpc|All Files|*.*").toStdString(),
        "TeX (*.tex);;Figure File (*.fig *.tpc);;All Files (*.*)");
}

// Default Settings give the language's save filter and the extension "tex". A filter, extension or
// folder set in the Settings takes the place of the default in the request.
TEST(FileDialogs, SettingsReplaceTheDefaults) {
    Settings s;
    FileDialogRequest r = saveDialogRequest(s);
    EXPECT_EQ(r.filter, saveDialogFilter(s.language));
    EXPECT_EQ(r.defaultExt, "tex");
    s.filter = "TeX|*.tex";
    s.defaultExt = "fig";
    s.initialDir = "/tmp";
    r = openDialogRequest(s);
    EXPECT_EQ(r.filter, "TeX|*.tex");
    EXPECT_EQ(r.defaultExt, "fig");
    EXPECT_EQ(r.initialDir, "/tmp");
}

TEST(FileDialogs, NamesAndPaths) {
    // The extension is replaced when there is one and appended when there is none.
    EXPECT_EQ(withExtension("/a/fig.tex", ".bmp"), "/a/fig.bmp");
    EXPECT_EQ(withExtension("/a/fig", ".bmp"), "/a/fig.bmp");
    EXPECT_EQ(fileNameOnly("/a/b/fig.tex"), "fig.tex");
    EXPECT_EQ(folderOf("/a/b/fig.tex"), "/a/b");

    // The process id in the folder name keeps test runs that happen at the same time apart.
    const fs::path dir =
        fs::temp_directory_path() / ("kreslit-window-paths-" + std::to_string(::getpid()));
    // Clears anything an earlier run with the same id left behind.
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    std::ofstream(dir / "fig.tex") << "x";
    fs::create_symlink(dir / "fig.tex", dir / "link.tex");
    // The ".." must be resolved before comparing.
    EXPECT_TRUE(samePath((dir / "sub" / ".." / "fig.tex").string(), (dir / "fig.tex").string()));
    // The link and its target must count as the same path.
    EXPECT_TRUE(samePath((dir / "link.tex").string(), (dir / "fig.tex").string()));
    EXPECT_FALSE(samePath((dir / "other.tex").string(), (dir / "fig.tex").string()));
    EXPECT_TRUE(fileExists((dir / "fig.tex").string()));
    // A folder does not count as an existing file.
    EXPECT_FALSE(fileExists((dir / "sub").string()));
    fs::remove_all(dir);
}

TEST(FileDialogs, PartialReadTextsNameFileAndLine) {
    for (int language : {0, 1}) {
        for (const std::string& text :
             {partialReadText("/d/fig.tex", 12, "malformed number", language),
              replaceShorterText("/d/fig.tex", 12, "malformed number", language)}) {
            EXPECT_NE(text.find("/d/fig.tex"), std::string::npos);
            EXPECT_NE(text.find("12"), std::string::npos);
            EXPECT_NE(text.find("malformed number"), std::string::npos);
        }
    }
    // Language 0 puts the message first, then the bare file name without its folder.
    EXPECT_EQ(missingFileText("/d/fig.tex", 0), "The file does not exist.\nfig.tex");
}

} // namespace
