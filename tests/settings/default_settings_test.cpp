// "To Default" of the settings dialog, and the Language the dialog chooses for the next start
// reaching the settings file while the running program keeps its own.
#include "settings/default_settings.h"
#include "settings/settings_file.h"

#include <gtest/gtest.h>

namespace {

// Every field is set away from what restoreDefaultSettings gives, so each check after the call
// tells a field it resets from one it leaves alone; texCompiler, lineEnd and magnification are the
// ones left as they were.
TEST(RestoreDefaultSettings, ResetsWhatTheDialogShowsAndKeepsTheRest) {
    Settings s;
    s.veryThin = 1, s.thin = 2, s.thick = 3, s.veryThick = 5;
    s.darkGray = 0.5, s.lightGray = 0.9, s.dotGap = 0.5, s.dashLength = 0.5;
    s.cursorColor = s.selectColor = s.moveColor = s.copyColor = screenColorFromName("Black");
    s.history[0] = "/tmp/a.tex";
    s.gridLength = 2, s.unitLength = 1;
    s.winDviPro = true, s.useGraphicx = false, s.colorOutput = true, s.useXcolor = true;
    s.boundingBoxMargin = 9;
    s.initialDir = "/tmp", s.defaultExt = "fig", s.filter = "F|*.fig";
    s.texCompiler = "uplatex";
    s.lineEnd = 2;
    s.magnification = 5;

    // The filter passed in is stored as given, while defaultExt comes out as "tex" from the same
    // call.
    restoreDefaultSettings(s, "TeX|*.tex");
    EXPECT_EQ((std::array{s.veryThin, s.thin, s.thick, s.veryThick}), (std::array{4, 8, 13, 20}));
    EXPECT_EQ((std::array{s.darkGray, s.lightGray, s.dotGap, s.dashLength}),
              (std::array{1.0, 0.3, 0.045, 0.07}));
    EXPECT_EQ(screenColorName(s.cursorColor), "Green");
    EXPECT_EQ(screenColorName(s.selectColor), "Red");
    EXPECT_EQ(screenColorName(s.moveColor), "Blue");
    EXPECT_EQ(screenColorName(s.copyColor), "Black");
    EXPECT_EQ(s.history[0], "");
    EXPECT_EQ(s.gridLength, 0);
    EXPECT_EQ(s.unitLength, 0);
    EXPECT_FALSE(s.winDviPro);
    EXPECT_TRUE(s.useGraphicx);
    EXPECT_FALSE(s.colorOutput);
    EXPECT_FALSE(s.useXcolor);
    EXPECT_EQ(s.boundingBoxMargin, 0);
    EXPECT_EQ(s.initialDir, "");
    EXPECT_EQ(s.defaultExt, "tex");
    EXPECT_EQ(s.filter, "TeX|*.tex");
    // Not among the values "To Default" restores.
    EXPECT_EQ(s.texCompiler, "uplatex");
    EXPECT_EQ(s.lineEnd, 2);
    EXPECT_EQ(s.magnification, 5);
}

// Each case pairs the running language with nextLanguage; with -1 as next the stored Language is
// the running one, otherwise the next one. The Line help text follows the stored language, so
// running 1 with next 0 writes the English help.
TEST(WriteSettings, StoresTheLanguageChosenForTheNextStart) {
    struct Case {
        int running, next;
        int stored;
        const char* lineHelp;
    };
    const Case cases[] = {
        {1, -1, 1, "//////// 太さはmminch, Dashの長さと Dotの間隔は inch単位"},
        {1, 0, 0, "//////// Width=mminch, DashLength and DotGap=inch"},
        {0, 1, 1, "//////// 太さはmminch, Dashの長さと Dotの間隔は inch単位"},
        {0, 0, 0, "//////// Width=mminch, DashLength and DotGap=inch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.running) + " " + std::to_string(c.next));
        Settings s;
        s.language = c.running;
        s.nextLanguage = c.next;
        IniFile ini;
        writeSettings(ini, s, TexColorTable{});
        // -1 as the default here cannot be mistaken for a stored 0 or 1, so a missing key would
        // fail every case.
        EXPECT_EQ(ini.readInteger("General", "Language", -1), c.stored);
        EXPECT_EQ(ini.readString("Line", "Help", ""), c.lineHelp);
        Settings read;
        TexColorTable colors;
        // Reading the written file back sets language to the stored value, which is how a choice
        // for the next start takes effect.
        readSettings(ini, read, colors);
        EXPECT_EQ(read.language, c.stored);
    }
}

} // namespace
