/*
 * Tests the settings file. writeFirstSettings writes fixed start values with first-run comments;
 * writeSettings writes current values with corrections and help text in the chosen language;
 * readSettings checks each key and then accepts it, falls back to a default or keeps the current
 * value. Other functions choose the file's path and load or save it at start and exit. Expected
 * texts are spelled out whole, so section order, key order and help lines are all compared.
 * changedSettings differs from every default so that kept and defaulted values can be told apart,
 * and expectSameSettings compares each field the file holds.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>

namespace fs = std::filesystem;

namespace {

// The twenty user-colour lines of a table left at its defaults: slot i is named "Colori" and is
// white, and each line reads key=name=$hex, e.g. "Color1=Color1=$FFFFFF".
std::string defaultUserColorLines() {
    std::string lines;
    for (int i = 1; i <= 20; ++i)
        lines += "Color" + std::to_string(i) + "=Color" + std::to_string(i) + "=$FFFFFF\n";
    return lines;
}

// The hex is turned into a screen colour and then into CMYK, the form the slot stores; hexOf gives
// the hex back later, which the round-trip tests compare.
void setUserColor(TexColorTable& colors, int slot, const std::string& name,
                  const std::string& hex) {
    const CMYK cmyk = cmykFromScreenColor(screenColorFromHex("$" + hex));
    colors.userColor(slot) = {name, cmyk.c, cmyk.m, cmyk.y, cmyk.k};
}

// Values that differ from the start values wherever the file can hold them.
Settings changedSettings() {
    Settings s;
    s.texCompiler = "uplatex";
    s.dviViewer = "evince";
    s.packages = "color,graphicx";
    s.paperType = "b5paper";
    s.fontSize = "12pt";
    s.compileDelay = 250;
    s.dviToPdfProgram = "/usr/local/bin/dvipdfmx";
    s.dviToPdfArguments = "-o \"#OUTPUTFILE#\" \"#INPUTFILE#\"";
    s.ghostscript = "gs-10";
    s.pdfToEpsArguments = "-sDEVICE=eps2write";
    s.epsToPdfArguments = "-sDEVICE=pdfwrite";
    s.boundingBoxMargin = -3;
    s.defaultFileFolder = "/home/u/figs";
    s.language = 0;
    s.magnification = 5;
    s.textAlignment = 2;
    s.markSizeLarge = 180;
    s.markSizeMiddle = 120;
    s.markSizeSmall = 60;
    s.unitLength = 1;
    s.gridLength = 2;
    s.winDviPro = true;
    s.useGraphicx = false;
    s.colorOutput = true;
    s.useXcolor = true;
    s.utf8 = true;
    s.lineEnd = 0;
    s.veryThin = 3;
    s.thin = 7;
    s.thick = 15;
    s.veryThick = 25;
    s.dashLength = 0.1;
    s.dotGap = 0.05;
    s.darkGray = 0.75;
    s.lightGray = 0.25;
    s.initialDir = "/home/u";
    s.defaultExt = "tex";
    s.filter = "TeX files (*.tex)|*.tex";
    s.history = {"/home/u/a.tex", "/home/u/b b.tex", "/tmp/c.tex"};
    // The low byte is red: 0x00FFFF is written as Yellow, and 0x0000FF, read as the Select
    // default, is Red.
    s.cursorColor = 0x808080; // DkGray
    s.selectColor = 0x800080; // Purple
    s.moveColor = 0x00FFFF;   // Yellow
    s.copyColor = 0xC0C0C0;   // LtGray
    s.useDefineColor = false;
    s.customColors.clear();
    // Sixteen custom colour lines, ColorA to ColorP, each with different hex digits; i = 1 gives
    // "ColorB=0110FE".
    for (int i = 0; i < 16; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "Color%c=%02X%02X%02X", 'A' + i, i, 0x10 * i, 0xFF - i);
        s.customColors.push_back(line);
    }
    // Left, top, width, height and maximized, written as the Frame keys Left=-40, Top=30,
    // Width=700, Height=480 and Maximized=1.
    s.framePlace = {-40, 30, 700, 480, true};
    return s;
}

// Each comparison names its field in the failure message; fields not listed here, such as
// nextLanguage, are not compared.
void expectSameSettings(const Settings& a, const Settings& b) {
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    // clang-format off
    SAME(texCompiler); SAME(dviViewer); SAME(packages); SAME(paperType); SAME(fontSize);
    SAME(compileDelay); SAME(dviToPdfProgram); SAME(dviToPdfArguments); SAME(ghostscript); SAME(pdfToEpsArguments);
    SAME(epsToPdfArguments); SAME(boundingBoxMargin); SAME(defaultFileFolder); SAME(exportFolder);
    SAME(language); SAME(magnification); SAME(textAlignment);
    SAME(markSizeLarge); SAME(markSizeMiddle); SAME(markSizeSmall);
    SAME(unitLength); SAME(gridLength); SAME(winDviPro); SAME(useGraphicx); SAME(colorOutput);
    SAME(useXcolor); SAME(utf8); SAME(lineEnd);
    SAME(veryThin); SAME(thin); SAME(thick); SAME(veryThick);
    SAME(dashLength); SAME(dotGap); SAME(darkGray); SAME(lightGray);
    SAME(initialDir); SAME(defaultExt); SAME(filter); SAME(history);
    SAME(cursorColor); SAME(selectColor); SAME(moveColor); SAME(copyColor);
    SAME(useDefineColor); SAME(customColors); SAME(framePlace);
    // clang-format on
#undef SAME
}

// Reads over a copy of start and returns it, so a case sees the values the reader kept from start
// as well as those it set; the user colours go into a table that is thrown away.
Settings read(const std::string& text, Settings start = {}) {
    TexColorTable colors;
    readSettings(IniFile(text), start, colors);
    return start;
}

// As in the IniFile tests, a random-named temporary folder removed with its contents; operator/
// joins a name and returns a string, for functions that take paths as strings.
class TempFolder {
  public:
    TempFolder() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("kreslit-settings-test-" + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  private:
    fs::path path_;
};

// Sets or removes an environment variable for the life of a test.
class ScopedEnv {
  public:
    // The old value is saved before the change, and a null value removes the variable; setenv and
    // unsetenv are POSIX calls.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts back the old value, or removes the variable if there was none, so later tests see the
    // environment unchanged; name_ keeps the caller's pointer, so the name must outlive the
    // object, as the literals passed here do.
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// Binary mode keeps line ends as written; a missing file gives an empty string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(WriteFirstSettings, WritesStartValuesWithTheFirstRunCommentsAndOrder) {
    IniFile ini;
    writeFirstSettings(ini, Settings{}, TexColorTable{});
    // The first file orders some keys unlike writeSettings, with USEGRAPHICX before WINDVIPRO and
    // DEFFILEPATH last in General, keeps the leading blanks of the command lines and has its own
    // help texts; it holds no History keys and no Frame section.
    const std::string expected =
        "[TeXPreview]\n"
        "TEXCOMPILER=platex\n"
        "DVIWARE=xdvi\n"
        "PACKAGEFILE=color\n"
        "PAPERTYPE=a4paper\n"
        "FONTSIZE=10pt\n"
        "COMPILEDELAY=100\n"
        "\n"
        "[TexEPS]\n"
        "Help1=//////// PATH is needed\n"
        "Help2=//////// Mergin = inch\n"
        "DVIPDFMX=dvipdfmx\n"
        "DVIPDFMXLINE=  -f ptex-haranoaji.map -f uptex-haranoaji.map -o \"#OUTPUTFILE#\" "
        "\"#INPUTFILE#\"\n"
        "GS=gs\n"
        "PDFTOPSLINE= -q -r20480 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=eps2write "
        "-sOutputFile=\"#OUTPUTFILE#\" -c save pop -f \"#INPUTFILE#\"\n"
        "PSTOPDFLINE= -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dEPSCrop "
        "-sOutputFile=\"#OUTPUTFILE#\" -c save pop -f \"#INPUTFILE#\"\n"
        "BBMERGE=0\n"
        "\n"
        "[General]\n"
        "Help1=//////// Language = 0(English) / 1(Japanese)\n"
        "Language=1\n"
        "Help2=//////// Magnification x1, x2, x5, x10(1 or 2 or 5 or 10)\n"
        "Magnification=1\n"
        "Help3=//////// StrAlign = 0 1 2 / 3 4 5 / 6 7 8 or 9(resume)\n"
        "StrAlign=6\n"
        "Help4=//////// ANGLELARGE/ANGLEMIDDLE/ANGLESMALL = 200 -- 50\n"
        "ANGLELARGE=200\n"
        "ANGLEMIDDLE=150\n"
        "ANGLESMALL=100\n"
        "DEFFILEPATH=\n"
        "\n"
        "[OutPut]\n"
        "Help1=//////// UNITLENGTH=0(0.1inch),1(1pt),2(1cm) picture環境の単位を指定します\n"
        "Help2=//////// WINDVIPRO=0(for dviout),1(for WinDviPro) "
        "WinDviOutは通過点のバッファが小さいのです\n"
        "UNITLENGTH=0\n"
        "GRIDLENGTH=0\n"
        "USEGRAPHICX=1\n"
        "WINDVIPRO=0\n"
        "COLORFLG=0\n"
        "XCOLORFLG=0\n"
        "UTF8FLG=0\n"
        "CRLFFLG=1\n"
        "\n"
        "[Line]\n"
        "Help=//////// 太さはmminch, Dashの長さと Dotの間隔は inch単位\n"
        "VeryThin=4\n"
        "Thin=8\n"
        "Thick=13\n"
        "VeryThick=20\n"
        "DashLength=0.070\n"
        "DotGap=0.045\n"
        "\n"
        "[Paint]\n"
        "Help=//////// 0(塗りつぶしなし)～1(黒で塗りつぶし)の範囲の小数で指定\n"
        "DarkGray=1.000\n"
        "LightGray=0.300\n"
        "\n"
        "[File]\n"
        "Help=////////\n"
        "InitialDir=\n"
        "DefaultExt=\n"
        "Filter=\n"
        "\n"
        "[Color]\n"
        "Help1=//////// 十字カーソルの色の種類:Green,Red,Blue,Fuchsia,Maroon,Purple,Teal\n"
        "Help2=//////// Aqua,Black,DkGray,Gray,Lime,LtGray,Navy,Olive,Silver,Yellow\n"
        "Cursor=Green\n"
        "Select=Red\n"
        "Move=Blue\n"
        "Copy=Aqua\n"
        "Help3=//////// ColorA=$A208FF 右辺は16進数RRGGBB\n"
        "Help4=//////// Color1=$A208FF 左辺は色名，右辺は16進数RRGGBB\n" +
        defaultUserColorLines() + "USEDEFINECOLOR=1\n";
    EXPECT_EQ(ini.text(), expected);
}

TEST(WriteFirstSettings, IgnoresSessionValuesThatAFirstFileNeverHolds) {
    Settings s;
    s.magnification = 5;
    s.history[0] = "/home/u/a.tex";
    s.customColors = {"ColorA=0000FF"};
    s.useDefineColor = false;
    s.framePlace = {10, 20, 700, 480, false};
    TexColorTable colors;
    setUserColor(colors, 1, "Brick", "B22222");
    IniFile ini;
    // Values from the session are not used: magnification 5 comes out as 1, history, custom
    // colours and the frame are left out, the user colour set in slot 1 is ignored, and
    // USEDEFINECOLOR is 1 though the settings say false.
    writeFirstSettings(ini, s, colors);
    EXPECT_EQ(ini.readString("Frame", "Width", "<none>"), "<none>");
    EXPECT_EQ(ini.readString("General", "Magnification", ""), "1");
    EXPECT_EQ(ini.readString("File", "History0", "<none>"), "<none>");
    EXPECT_EQ(ini.readString("Color", "ColorA", "<none>"), "<none>");
    // The value of a user-colour key is everything after its first "=", the name and the hex
    // together.
    EXPECT_EQ(ini.readString("Color", "Color1", ""), "Color1=$FFFFFF");
    EXPECT_EQ(ini.readString("Color", "USEDEFINECOLOR", ""), "1");
}

TEST(WriteSettings, WritesCurrentValuesWithCorrectionsInEnglish) {
    Settings s = changedSettings();
    s.magnification = 3;      // not a magnification: written as 1
    s.textAlignment = 12;     // outside 0..9: written as 6
    s.markSizeSmall = 0;      // below 1: written as 50
    s.lineEnd = 2;            // CR alone is kept in the file as CR LF
    s.dotGap = 0.0456;        // "%5.3f" rounds
    s.selectColor = 0x123456; // no name: Green
    // Only two history entries: the file still holds all ten History keys, the rest empty.
    s.history = {"/home/u/a.tex", "/home/u/b.tex"};
    // The six digits of a line are written with their byte pairs reversed, 0000FF as $FF0000 and
    // A208FF as $FF08A2, and the third line, which has no "=", does not appear.
    s.customColors = {"ColorA=0000FF", "ColorB=$A208FF", "not a colour line"};
    TexColorTable colors;
    // Slot 2 of the table replaces the default Color2 line, and the expected user-colour lines are
    // edited to match just below.
    setUserColor(colors, 2, "Brick", "B22222");

    IniFile ini;
    writeSettings(ini, s, colors);
    std::string userColors = defaultUserColorLines();
    const std::string defaultSlot2 = "Color2=Color2=$FFFFFF";
    userColors.replace(userColors.find(defaultSlot2), defaultSlot2.size(), "Color2=Brick=$B22222");
    // English help lines, as language is 0. Compared with the first file, DEFFILEPATH comes before
    // the angle lines, the margin help says mm, WINDVIPRO precedes USEGRAPHICX, and a Frame
    // section ends the file; ANGLESMALL shows 50 and DotGap 0.046 from the corrections above.
    const std::string expected =
        "[TeXPreview]\n"
        "TEXCOMPILER=uplatex\n"
        "DVIWARE=evince\n"
        "PACKAGEFILE=color,graphicx\n"
        "PAPERTYPE=b5paper\n"
        "FONTSIZE=12pt\n"
        "COMPILEDELAY=250\n"
        "\n"
        "[TexEPS]\n"
        "Help1=//////// Mergin = mm\n"
        "DVIPDFMX=/usr/local/bin/dvipdfmx\n"
        "DVIPDFMXLINE=-o \"#OUTPUTFILE#\" \"#INPUTFILE#\"\n"
        "GS=gs-10\n"
        "PDFTOPSLINE=-sDEVICE=eps2write\n"
        "PSTOPDFLINE=-sDEVICE=pdfwrite\n"
        "BBMERGE=-3\n"
        "\n"
        "[General]\n"
        "Help1=//////// Language = 0(English) / 1(Japanese)\n"
        "Language=0\n"
        "Help2=//////// Magnification x1, x2, x5, x10\n"
        "Magnification=1\n"
        "Help3=//////// StrAlign = 0 1 2 / 3 4 5 / 6 7 8 or 9\n"
        "StrAlign=6\n"
        "DEFFILEPATH=/home/u/figs\n"
        "Help4=//////// ANGLELARGE/ANGLEMIDDLE/ANGLESMALL = 200 -- 50\n"
        "ANGLELARGE=180\n"
        "ANGLEMIDDLE=120\n"
        "ANGLESMALL=50\n"
        "\n"
        "[OutPut]\n"
        "Help1=//////// UNITLENGTH=0(0.1inch),1(1pt),2(1cm) for picture environment\n"
        "Help2=//////// WINDVIPRO=0(for dviout),1(for WinDviPro) \n" // the blank is part of it
        "UNITLENGTH=1\n"
        "GRIDLENGTH=2\n"
        "WINDVIPRO=1\n"
        "USEGRAPHICX=0\n"
        "COLORFLG=1\n"
        "XCOLORFLG=1\n"
        "UTF8FLG=1\n"
        "CRLFFLG=1\n"
        "\n"
        "[Line]\n"
        "Help=//////// Width=mminch, DashLength and DotGap=inch\n"
        "VeryThin=3\n"
        "Thin=7\n"
        "Thick=15\n"
        "VeryThick=25\n"
        "DashLength=0.100\n"
        "DotGap=0.046\n"
        "\n"
        "[Paint]\n"
        "Help=//////// Between 0(Nothing)～1(Black)\n"
        "DarkGray=0.750\n"
        "LightGray=0.250\n"
        "\n"
        "[File]\n"
        "Help=////////\n"
        "InitialDir=/home/u\n"
        "DefaultExt=tex\n"
        "Filter=TeX files (*.tex)|*.tex\n"
        "History0=/home/u/a.tex\n"
        "History1=/home/u/b.tex\n"
        "History2=\n"
        "History3=\n"
        "History4=\n"
        "History5=\n"
        "History6=\n"
        "History7=\n"
        "History8=\n"
        "History9=\n"
        "\n"
        "[Color]\n"
        "Help1=//////// Color of CrossLineCursor. You can use "
        "..:Green,Red,Blue,Fuchsia,Maroon,Purple,Teal\n"
        "Help2=//////// Aqua,Black,DkGray,Gray,Lime,LtGray,Navy,Olive,Silver,Yellow\n"
        "Cursor=DkGray\n"
        "Select=Green\n"
        "Move=Yellow\n"
        "Copy=LtGray\n"
        "Help3=//////// ColorDialog:CustomColors::ColorA=RRGGBB HexValue only! BlueGreenRed\n"
        "ColorA=$FF0000\n"
        "ColorB=$FF08A2\n"
        "Help4=//////// UserColor::ColorName=RRGGBB HexValue only! BlueGreenRed\n" +
        userColors +
        "USEDEFINECOLOR=0\n"
        "\n"
        "[Frame]\n"
        "Left=-40\n"
        "Top=30\n"
        "Width=700\n"
        "Height=480\n"
        "Maximized=1\n";
    EXPECT_EQ(ini.text(), expected);
}

// With language 1 the help lines are Japanese; the Color Help3 and Help4 texts differ from the
// Japanese ones of the first file.
TEST(WriteSettings, JapaneseCommentsWhenLanguageIsOne) {
    Settings s;
    s.language = 1;
    IniFile ini;
    writeSettings(ini, s, TexColorTable{});
    struct Case {
        const char* section;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"OutPut", "Help1",
         "//////// UNITLENGTH=0(0.1inch),1(1pt),2(1cm) picture環境の単位を指定します"},
        {"Line", "Help", "//////// 太さはmminch, Dashの長さと Dotの間隔は inch単位"},
        {"Color", "Help1",
         "//////// 十字カーソルの色の種類:Green,Red,Blue,Fuchsia,Maroon,Purple,Teal"},
        {"Color", "Help3",
         "//////// ColorDialog:CustomColors::ColorA=RRGGBB 右辺は16進数  BGRの順"},
        {"Color", "Help4", "//////// UserColor::Color1=RRGGBB 左辺は色名，右辺は16進数  BGRの順"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, ""), c.text) << c.section << "/" << c.key;
}

TEST(Settings, WriteThenReadGivesTheSameValues) {
    // Slots 1 and 20 are set so the first and last user colours both go through the file.
    const Settings written = changedSettings();
    TexColorTable writtenColors;
    setUserColor(writtenColors, 1, "Brick", "B22222");
    setUserColor(writtenColors, 20, "Sky", "87CEEB");
    IniFile ini;
    writeSettings(ini, written, writtenColors);

    Settings readBack;
    TexColorTable readColors;
    // A new IniFile built from the text, so the reader sees only what was written.
    readSettings(IniFile(ini.text()), readBack, readColors);
    expectSameSettings(readBack, written);
    for (int i = 1; i <= UserColorCount; ++i) {
        EXPECT_EQ(readColors.userColor(i).name, writtenColors.userColor(i).name) << i;
        EXPECT_EQ(readColors.hexOf(NoneColorIndex + i), writtenColors.hexOf(NoneColorIndex + i))
            << i;
    }
    // Slot 1 reads back as B22222, so for this colour the CMYK form in the table converts back to
    // the same hex.
    EXPECT_EQ(readColors.hexOf(NoneColorIndex + 1), "B22222");
}

// Each case reads one small file over start values that differ from every reader
// default, so that "keep" and "default" cannot be confused.
TEST(ReadSettings, ChecksAndDefaults) {
    Settings start = changedSettings();
    // changedSettings does not set exportFolder, so it is set here to show the empty file
    // resetting it to "".
    start.exportFolder = "/old/pdf";
    struct Case {
        const char* file;
        std::function<void(const Settings&)> check;
    };
    const Case cases[] = {
        {"",
         [](const Settings& s) {
             // Defaults of keys the reader always sets.
             EXPECT_EQ(s.texCompiler, "platex");
             EXPECT_EQ(s.dviViewer, "xdvi");
             EXPECT_EQ(s.packages, "color");
             EXPECT_EQ(s.paperType, "a4paper");
             EXPECT_EQ(s.fontSize, "10pt");
             // The reader's default delay is 400, while the first file writes COMPILEDELAY=100.
             EXPECT_EQ(s.compileDelay, 400);
             EXPECT_EQ(s.exportFolder, "");
             EXPECT_EQ(s.defaultFileFolder, "");
             EXPECT_EQ(s.language, 1);
             EXPECT_EQ(s.magnification, 1);
             EXPECT_EQ(s.textAlignment, 6);
             EXPECT_EQ(s.markSizeLarge, 200);
             EXPECT_EQ(s.markSizeMiddle, 100);
             EXPECT_EQ(s.markSizeSmall, 50);
             EXPECT_FALSE(s.utf8);
             EXPECT_EQ(s.lineEnd, 1);
             EXPECT_EQ(s.darkGray, 1.0);
             // The reader's default is 0.4, while a new Settings starts with 0.3.
             EXPECT_EQ(s.lightGray, 0.4);
             EXPECT_EQ(s.initialDir, "");
             EXPECT_EQ(s.cursorColor, 0x008000);
             EXPECT_EQ(s.selectColor, 0x0000FF);
             EXPECT_EQ(s.moveColor, 0xFF0000);
             EXPECT_EQ(s.copyColor, 0xFFFF00);
             EXPECT_TRUE(s.useDefineColor);
             EXPECT_EQ(s.history, decltype(s.history){});
             // Keys whose absence keeps the current value.
             const Settings kept = changedSettings();
             EXPECT_EQ(s.dviToPdfProgram, kept.dviToPdfProgram);
             EXPECT_EQ(s.dviToPdfArguments, kept.dviToPdfArguments);
             EXPECT_EQ(s.ghostscript, kept.ghostscript);
             EXPECT_EQ(s.pdfToEpsArguments, kept.pdfToEpsArguments);
             EXPECT_EQ(s.epsToPdfArguments, kept.epsToPdfArguments);
             EXPECT_EQ(s.boundingBoxMargin, kept.boundingBoxMargin);
             EXPECT_EQ(s.unitLength, kept.unitLength);
             EXPECT_EQ(s.gridLength, kept.gridLength);
             EXPECT_EQ(s.winDviPro, kept.winDviPro);
             EXPECT_EQ(s.useGraphicx, kept.useGraphicx);
             EXPECT_EQ(s.colorOutput, kept.colorOutput);
             EXPECT_EQ(s.useXcolor, kept.useXcolor);
             EXPECT_EQ(s.veryThin, kept.veryThin);
             EXPECT_EQ(s.veryThick, kept.veryThick);
             EXPECT_EQ(s.dashLength, kept.dashLength);
             EXPECT_EQ(s.dotGap, kept.dotGap);
             EXPECT_EQ(s.defaultExt, kept.defaultExt);
             EXPECT_EQ(s.filter, kept.filter);
         }},
        {"[General]\nLanguage=5\nMagnification=3\nStrAlign=12\nANGLESMALL=0\nANGLELARGE=-4\n",
         [](const Settings& s) {
             EXPECT_EQ(s.language, 1);
             EXPECT_EQ(s.magnification, 1);
             EXPECT_EQ(s.textAlignment, 6);
             EXPECT_EQ(s.markSizeSmall, 50);
             EXPECT_EQ(s.markSizeLarge, 200);
         }},
        {"[General]\nLanguage=0\nMagnification=10\nStrAlign=0\nANGLEMIDDLE=1\n",
         [](const Settings& s) {
             EXPECT_EQ(s.language, 0);
             EXPECT_EQ(s.magnification, 10);
             EXPECT_EQ(s.textAlignment, 0);
             EXPECT_EQ(s.markSizeMiddle, 1);
         }},
        {"[General]\nLanguage=zero\nStrAlign=$3\n[TeXPreview]\nCOMPILEDELAY=12x\n",
         [](const Settings& s) {
             EXPECT_EQ(s.language, 1);      // malformed: the default
             EXPECT_EQ(s.textAlignment, 3); // "$" hexadecimal is a number
             EXPECT_EQ(s.compileDelay, 400);
         }},
        {"[OutPut]\nCRLFFLG=7\nUTF8FLG=2\nWINDVIPRO=2\nUSEGRAPHICX=1\nCOLORFLG=0\nXCOLORFLG=-1\n",
         [](const Settings& s) {
             EXPECT_EQ(s.lineEnd, 1);
             EXPECT_FALSE(s.utf8);
             EXPECT_FALSE(s.winDviPro); // present and not 1: off
             EXPECT_TRUE(s.useGraphicx);
             EXPECT_FALSE(s.colorOutput);
             EXPECT_TRUE(s.useXcolor); // -1 marks "missing": kept
         }},
        {"[OutPut]\nCRLFFLG=0\nUTF8FLG=1\nUNITLENGTH=0\nGRIDLENGTH=7\n",
         [](const Settings& s) {
             EXPECT_EQ(s.lineEnd, 0);
             EXPECT_TRUE(s.utf8);
             EXPECT_EQ(s.unitLength, 0);
             EXPECT_EQ(s.gridLength, 2); // no such grid: kept
         }},
        {"[TexEPS]\nBBMERGE=-999\nDVIPDFMX=\n",
         [](const Settings& s) {
             EXPECT_EQ(s.boundingBoxMargin, -3);
             EXPECT_EQ(s.dviToPdfProgram, ""); // present but empty is a value
         }},
        {"[TexEPS]\nBBMERGE=-5\nDEFPDFPATH=/pdf\n",
         [](const Settings& s) {
             EXPECT_EQ(s.boundingBoxMargin, -5);
             EXPECT_EQ(s.exportFolder, "/pdf");
         }},
        {"[Line]\nVeryThin=-1\nThin=abc\nThick=0\nDashLength=1.5\nDotGap=0\n"
         "[Paint]\nDarkGray=-0.1\nLightGray=0,5\n",
         [](const Settings& s) {
             EXPECT_EQ(s.veryThin, 3);
             EXPECT_EQ(s.thin, 7);
             EXPECT_EQ(s.thick, 0);
             EXPECT_EQ(s.dashLength, 0.1);
             EXPECT_EQ(s.dotGap, 0.05);
             EXPECT_EQ(s.darkGray, 0.75);
             EXPECT_EQ(s.lightGray, 0.25); // a comma is not a decimal point here
         }},
        {"[Line]\nDashLength=0\nDotGap=1\n[Paint]\nDarkGray=+0.5\nLightGray= 2.5e-1 \n",
         [](const Settings& s) {
             EXPECT_EQ(s.dashLength, 0.0);
             EXPECT_EQ(s.dotGap, 1.0);
             EXPECT_EQ(s.darkGray, 0.5);
             EXPECT_EQ(s.lightGray, 0.25);
         }},
        {"[File]\nDefaultExt=.tex\nFilter=All|*\n",
         [](const Settings& s) {
             EXPECT_EQ(s.defaultExt, "tex");
             EXPECT_EQ(s.filter, "All|*");
         }},
        {"[File]\nDefaultExt=*.pic.tex\n",
         [](const Settings& s) { EXPECT_EQ(s.defaultExt, "pic.tex"); }},
        {"[Color]\nCursor=red\nSelect=Gray\nMove=Silver\nCopy=Teal\n",
         [](const Settings& s) {
             EXPECT_EQ(s.cursorColor, 0x008000); // names are case-sensitive
             EXPECT_EQ(s.selectColor, 0x808080);
             EXPECT_EQ(s.moveColor, 0xC0C0C0);
             EXPECT_EQ(s.copyColor, 0x808000);
         }},
        {"[Color]\nUSEDEFINECOLOR=0\n", [](const Settings& s) { EXPECT_FALSE(s.useDefineColor); }},
        // The frame's place: a file without it keeps none; one without a size or with a
        // malformed number is none either.
        {"", [](const Settings& s) { EXPECT_FALSE(s.framePlace.kept()); }},
        {"[Frame]\nLeft=-8\nTop=0\nWidth=640\nHeight=400\n",
         [](const Settings& s) {
             // Without a Maximized key the place is not maximized.
             EXPECT_EQ(s.framePlace, (FramePlace{-8, 0, 640, 400, false}));
         }},
        {"[Frame]\nLeft=10\nTop=20\nWidth=640\nHeight=0\nMaximized=1\n",
         [](const Settings& s) { EXPECT_FALSE(s.framePlace.kept()); }},
        {"[Frame]\nLeft=ten\nTop=20\nWidth=640\nHeight=400\n",
         [](const Settings& s) { EXPECT_FALSE(s.framePlace.kept()); }},
    };
    for (const Case& c : cases) {
        // The file text appears in the message of any failing check.
        SCOPED_TRACE(c.file);
        c.check(read(c.file, start));
    }
}

TEST(ReadSettings, HistoryStopsAtTheFirstEmptyEntry) {
    struct Case {
        const char* file;
        std::array<std::string, HistorySize> expected;
    };
    // History2 is empty, so reading stops there and History3 is ignored; three entries with "&n:"
    // prefixes and a repeated path give two paths; a missing History0 gives an empty history;
    // History10 lies beyond the ten entries kept.
    const Case cases[] = {
        {"[File]\nHistory0=/a.tex\nHistory1=/b.tex\nHistory2=\nHistory3=/d.tex\n",
         {"/a.tex", "/b.tex"}},
        {"[File]\nHistory0=&1:/a.tex\nHistory1=/a.tex\nHistory2=&3:/c.tex\n", {"/a.tex", "/c.tex"}},
        {"[File]\nHistory1=/b.tex\n", {}},
        {"[File]\nHistory0=0\nHistory1=1\nHistory2=2\nHistory3=3\nHistory4=4\nHistory5=5\n"
         "History6=6\nHistory7=7\nHistory8=8\nHistory9=9\nHistory10=10\n",
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const Case& c : cases) {
        Settings start;
        // start holds a path, so each case shows the whole history replaced, not merged with what
        // was there.
        start.history = {"/left/over.tex"};
        EXPECT_EQ(read(c.file, start).history, c.expected) << c.file;
    }
}

TEST(ReadSettings, CustomColorsAreSwappedIntoTheDialogsOrder) {
    // Custom colours are read with their byte pairs reversed and "$" optional, so $FF0000 becomes
    // 0000FF and lower-case abcdef becomes efcdab; the list always holds sixteen lines.
    const Settings s = read("[Color]\nColorA=$FF0000\nColorB=A208FF\nColorC=$12\nColorP=$abcdef\n");
    ASSERT_EQ(s.customColors.size(), 16u);
    EXPECT_EQ(s.customColors[0], "ColorA=0000FF");
    EXPECT_EQ(s.customColors[1], "ColorB=FF08A2");
    EXPECT_EQ(s.customColors[2], "ColorC=000000"); // not six digits: the default
    // A missing key gives the default 000000.
    EXPECT_EQ(s.customColors[3], "ColorD=000000");
    EXPECT_EQ(s.customColors[15], "ColorP=efcdab");
}

TEST(ReadSettings, UserColorsTakeNameAndColour) {
    TexColorTable colors;
    // Slot 4 is set before reading, so the missing Color4 line shows the default replacing it.
    setUserColor(colors, 4, "Stale", "123456");
    Settings s;
    readSettings(IniFile("[Color]\n"
                         "Color1=Brick=$B22222\n"
                         "Color2=no equals sign\n"
                         "Color3=Odd=zz\n"
                         "Color5==$00FF00\n"
                         "Color6=Sea=$2E8B57=extra\n"),
                 s, colors);
    struct Case {
        int slot;
        const char* name;
        const char* hex;
    };
    const Case cases[] = {
        {1, "Brick", "B22222"},  {2, "Color2", "FFFFFF"}, // no "=": the default
        {3, "Odd", "FFFFFF"},                             // a colour that does not convert is white
        {4, "Color4", "FFFFFF"}, // missing: the default replaces what was there
        {5, "Color5", "00FF00"}, // a colour needs a name
        {6, "Sea", "FFFFFF"},    // the name ends at the first "="; the rest is no colour
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colors.userColor(c.slot).name, c.name) << c.slot;
        EXPECT_EQ(colors.hexOf(NoneColorIndex + c.slot), c.hex) << c.slot;
    }
}

TEST(Settings, RewritingAFileKeepsItsOwnLinesInPlace) {
    const std::string handEdited = "; my kreslit settings\n"
                                   "[general]\n"
                                   "language=0\n"
                                   "; angles tuned for the projector\n"
                                   "ANGLESMALL=80\n"
                                   "Unknown=kept\n"
                                   "\n"
                                   "[Mine]\n"
                                   "Foo=bar\n";
    Settings s = changedSettings();
    s.language = 1;
    s.markSizeSmall = 70;
    // A hand-edited file with lower-case names and a section writeSettings does not know.
    IniFile ini(handEdited);
    writeSettings(ini, s, TexColorTable{});
    const std::string text = ini.text();
    // Keys already present are rewritten where they stand, other General keys, help lines
    // included, follow Unknown=kept in writeSettings' order, [Mine] stays as it was, and the
    // missing sections are appended after it from [TeXPreview] on.
    const std::string expectedStart =
        "; my kreslit settings\n"
        "[general]\n"
        "language=1\n"
        "; angles tuned for the projector\n"
        "ANGLESMALL=70\n"
        "Unknown=kept\n"
        "Help1=//////// Language = 0(English) / 1(Japanese)\n"
        "Help2=//////// Magnification x1, x2, x5, x10\n"
        "Magnification=5\n"
        "Help3=//////// StrAlign = 0 1 2 / 3 4 5 / 6 7 8 or 9\n"
        "StrAlign=2\n"
        "DEFFILEPATH=/home/u/figs\n"
        "Help4=//////// ANGLELARGE/ANGLEMIDDLE/ANGLESMALL = 200 -- 50\n"
        "ANGLELARGE=180\n"
        "ANGLEMIDDLE=120\n"
        "\n"
        "[Mine]\n"
        "Foo=bar\n"
        "\n"
        "[TeXPreview]\n";
    // Only the start of the text is compared; reading it all back then shows the rewritten file
    // still gives every compared value.
    EXPECT_EQ(text.substr(0, expectedStart.size()), expectedStart);

    Settings readBack;
    TexColorTable colors;
    readSettings(IniFile(text), readBack, colors);
    expectSameSettings(readBack, s);
}

TEST(SettingReal, FormatsWithThreeDecimalsAndParsesStrictly) {
    // Three decimals, rounded: 0.0456 gives "0.046", and a negative value keeps its sign.
    EXPECT_EQ(formatSettingReal(0.07), "0.070");
    EXPECT_EQ(formatSettingReal(0.045), "0.045");
    EXPECT_EQ(formatSettingReal(1), "1.000");
    EXPECT_EQ(formatSettingReal(0.0456), "0.046");
    EXPECT_EQ(formatSettingReal(12.5), "12.500");
    EXPECT_EQ(formatSettingReal(-0.25), "-0.250");

    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // nullopt marks a rejected text: blanks around the number, a sign, a leading "." and an
    // exponent are accepted; a comma, a lone or doubled sign, trailing text, an inner blank, "nan"
    // and "inf" are not.
    const Case cases[] = {
        {"0.5", 0.5},
        {" 0.5 ", 0.5},
        {"+0.5", 0.5},
        {"-0.5", -0.5},
        {".5", 0.5},
        {"5e-1", 0.5},
        {"1", 1.0},
        {"0,5", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"+-1", std::nullopt},
        {"0.5x", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"0. 5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseSettingReal(c.text), c.value) << '"' << c.text << '"';
}

TEST(SettingsFilePath, OverrideThenPortableThenXdg) {
    TempFolder folder;
    const std::string executableDir = folder / "bin";
    fs::create_directories(executableDir);
    const std::string home = folder / "home";
    // HOME points into the temporary folder, so the fallback without XDG_CONFIG_HOME lands there.
    ScopedEnv homeEnv("HOME", home.c_str());

    {
        ScopedEnv xdg("XDG_CONFIG_HOME", (folder / "config").c_str());
        // A non-empty override is returned as given.
        EXPECT_EQ(settingsFilePath(executableDir, "/etc/other.ini"), "/etc/other.ini");
        // An absolute XDG_CONFIG_HOME gives <XDG_CONFIG_HOME>/kreslit/kreslit.ini.
        EXPECT_EQ(settingsFilePath(executableDir, ""), folder / "config/kreslit/kreslit.ini");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", nullptr);
        // Without XDG_CONFIG_HOME the path falls back to $HOME/.config/kreslit/kreslit.ini.
        EXPECT_EQ(settingsFilePath(executableDir, ""), home + "/.config/kreslit/kreslit.ini");
    }
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", "relative/config"); // ignored, as XDG asks
        EXPECT_EQ(settingsFilePath(executableDir, ""), home + "/.config/kreslit/kreslit.ini");
    }
    // A kreslit.ini beside the executable now exists: it wins over XDG_CONFIG_HOME, but an
    // override still wins over it.
    std::ofstream(executableDir + "/kreslit.ini") << "[General]\n";
    {
        ScopedEnv xdg("XDG_CONFIG_HOME", (folder / "config").c_str());
        EXPECT_EQ(settingsFilePath(executableDir, ""), executableDir + "/kreslit.ini");
        EXPECT_EQ(settingsFilePath(executableDir, "/etc/other.ini"), "/etc/other.ini");
    }
}

TEST(SettingsFileOnDisk, FirstStartWritesTheFirstFileAndKeepsTheStartValues) {
    TempFolder folder;
    const std::string path = folder / "config/kreslit/kreslit.ini";
    Settings s;
    TexColorTable colors;
    // Neither the file nor its folders exist yet; loading at start writes the first file there and
    // reports true.
    ASSERT_TRUE(loadSettingsAtStart(path, s, colors));

    IniFile first;
    writeFirstSettings(first, Settings{}, TexColorTable{});
    EXPECT_EQ(readFile(path), first.text());
    // The file is not read back: the blanks that lead the parameter lines stay.
    expectSameSettings(s, Settings{});
    // 0.3 is the start value of Settings, not the reader's default 0.4, which shows again that the
    // new file was not read.
    EXPECT_EQ(s.lightGray, 0.3);

    // The next start reads the file.
    Settings next;
    next.compileDelay = 7;
    // This time the file exists and is read: its COMPILEDELAY=100 replaces 7.
    ASSERT_TRUE(loadSettingsAtStart(path, next, colors));
    EXPECT_EQ(next.compileDelay, 100);
}

TEST(SettingsFileOnDisk, ExitRewritesTheExistingFile) {
    TempFolder folder;
    const std::string path = folder / "kreslit.ini";
    // An existing file that holds only an unknown section.
    std::ofstream(path) << "[Mine]\nFoo=bar\n";
    Settings s = changedSettings();
    TexColorTable colors;
    setUserColor(colors, 3, "Moss", "8A9A5B");
    // Saving at exit rewrites that file: [Mine] stays at the top, the settings sections follow,
    // and loading it at start gives back every compared value and the user colour of slot 3.
    ASSERT_TRUE(saveSettingsAtExit(path, s, colors));

    const std::string text = readFile(path);
    EXPECT_TRUE(text.starts_with("[Mine]\nFoo=bar\n\n[TeXPreview]\n")) << text;
    Settings readBack;
    TexColorTable readColors;
    ASSERT_TRUE(loadSettingsAtStart(path, readBack, readColors));
    expectSameSettings(readBack, s);
    EXPECT_EQ(readColors.userColor(3).name, "Moss");
    EXPECT_EQ(readColors.hexOf(NoneColorIndex + 3), "8A9A5B");
}
