/*
 * Reads and writes the Settings and the user colours through an IniFile, so that hand edits to the
 * file survive. At start, loadSettingsAtStart either reads an existing file through readSettings
 * or, when there is none, writes a first file from the current values with writeAll(firstRun =
 * true). At exit, saveSettingsAtExit loads the file again, overwrites the keys it owns with
 * writeAll(firstRun = false) and saves it. Reading validates most values and either keeps the
 * current setting or falls back to a default on missing or malformed entries. settingsFilePath
 * chooses where the file lives, and the colour-name and real-number helpers serve both directions.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Section names as written to a new file; IniFile matches them case-insensitively, so a
// hand-edited "[output]" still finds OutputSection.
constexpr const char* TexPreviewSection = "TeXPreview";
constexpr const char* TexEpsSection = "TexEPS";
constexpr const char* GeneralSection = "General";
constexpr const char* OutputSection = "OutPut";
constexpr const char* LineSection = "Line";
constexpr const char* PaintSection = "Paint";
constexpr const char* FileSection = "File";
constexpr const char* ColorSection = "Color";
constexpr const char* FrameSection = "Frame";

// Marks a missing key for the settings whose current value is kept then.
constexpr int MissingBBMERGE = -999;
// Used as the read fallback, so a key that really holds -1 is treated exactly like a missing one:
// readKept leaves the setting unchanged for it.
constexpr int MissingValue = -1;

// Comments for people editing the file by hand; the program never reads them back.
struct Comment {
    const char* english;
    const char* japanese;
    // In the language the file is written for, which the next start reads.
    const char* in(const Settings& s) const {
        // The Japanese text is chosen only when the language stored for the next start is 1, so
        // the comments follow a language change made in this session.
        return languageAtNextStart(s) == 1 ? japanese : english;
    }
};

// The plain help strings are the same in either language; the Comment ones switch with the stored
// Language. All are written as ordinary Help keys and never read back.
constexpr const char* MarginHelp = "//////// Mergin = mm";
constexpr const char* FirstMarginHelp1 = "//////// PATH is needed";
constexpr const char* FirstMarginHelp2 = "//////// Mergin = inch";
constexpr const char* LanguageHelp = "//////// Language = 0(English) / 1(Japanese)";
constexpr const char* MagnificationHelp = "//////// Magnification x1, x2, x5, x10";
constexpr const char* FirstMagnificationHelp =
    "//////// Magnification x1, x2, x5, x10(1 or 2 or 5 or 10)";
constexpr const char* TextAlignmentHelp = "//////// StrAlign = 0 1 2 / 3 4 5 / 6 7 8 or 9";
constexpr const char* FirstTextAlignmentHelp =
    "//////// StrAlign = 0 1 2 / 3 4 5 / 6 7 8 or 9(resume)";
constexpr const char* AngleHelp = "//////// ANGLELARGE/ANGLEMIDDLE/ANGLESMALL = 200 -- 50";
constexpr Comment UnitLengthHelp{
    "//////// UNITLENGTH=0(0.1inch),1(1pt),2(1cm) for picture environment",
    "//////// UNITLENGTH=0(0.1inch),1(1pt),2(1cm) picture環境の単位を指定します"};
constexpr Comment WinDviProHelp{
    "//////// WINDVIPRO=0(for dviout),1(for WinDviPro) ",
    "//////// WINDVIPRO=0(for dviout),1(for WinDviPro) WinDviOutは通過点のバッファが小さいのです"};
constexpr Comment LineHelp{"//////// Width=mminch, DashLength and DotGap=inch",
                           "//////// 太さはmminch, Dashの長さと Dotの間隔は inch単位"};
constexpr Comment PaintHelp{"//////// Between 0(Nothing)～1(Black)",
                            "//////// 0(塗りつぶしなし)～1(黒で塗りつぶし)の範囲の小数で指定"};
constexpr const char* FileHelp = "////////";
constexpr Comment CursorColorHelp{
    "//////// Color of CrossLineCursor. You can use ..:Green,Red,Blue,Fuchsia,Maroon,Purple,Teal",
    "//////// 十字カーソルの色の種類:Green,Red,Blue,Fuchsia,Maroon,Purple,Teal"};
constexpr const char* ColorNamesHelp =
    "//////// Aqua,Black,DkGray,Gray,Lime,LtGray,Navy,Olive,Silver,Yellow";
constexpr Comment CustomColorHelp{
    "//////// ColorDialog:CustomColors::ColorA=RRGGBB HexValue only! BlueGreenRed",
    "//////// ColorDialog:CustomColors::ColorA=RRGGBB 右辺は16進数  BGRの順"};
constexpr const char* FirstCustomColorHelp = "//////// ColorA=$A208FF 右辺は16進数RRGGBB";
constexpr Comment UserColorHelp{
    "//////// UserColor::ColorName=RRGGBB HexValue only! BlueGreenRed",
    "//////// UserColor::Color1=RRGGBB 左辺は色名，右辺は16進数  BGRの順"};
constexpr const char* FirstUserColorHelp = "//////// Color1=$A208FF 左辺は色名，右辺は16進数RRGGBB";

// Custom colour keys are built as 'A' + i for i below this count.
constexpr int CustomColorCount = 16; // ColorA .. ColorP

// Red goes in the low byte and blue in the high byte: rgb(255, 0, 0) is 0x0000FF and rgb(0, 0,
// 255) is 0xFF0000, the BBGGRR order that swapRedAndBlue converts.
constexpr ScreenColor rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

struct NamedScreenColor {
    const char* name;
    ScreenColor color;
    bool written; // Gray and Silver are aliases read from old files, never written
};

// Lookups scan in order and stop at the first match. DkGray comes before Gray and LtGray before
// Silver, and screenColorName skips unwritten entries, so grey values are written as DkGray or
// LtGray while reading still accepts Gray and Silver.
constexpr NamedScreenColor NamedScreenColors[] = {
    {"Black", rgb(0, 0, 0), true},        {"Maroon", rgb(128, 0, 0), true},
    {"Red", rgb(255, 0, 0), true},        {"Olive", rgb(128, 128, 0), true},
    {"Green", rgb(0, 128, 0), true},      {"Lime", rgb(0, 255, 0), true},
    {"Yellow", rgb(255, 255, 0), true},   {"Navy", rgb(0, 0, 128), true},
    {"Purple", rgb(128, 0, 128), true},   {"Teal", rgb(0, 128, 128), true},
    {"DkGray", rgb(128, 128, 128), true}, {"Gray", rgb(128, 128, 128), false},
    {"LtGray", rgb(192, 192, 192), true}, {"Silver", rgb(192, 192, 192), false},
    {"Blue", rgb(0, 0, 255), true},       {"Fuchsia", rgb(255, 0, 255), true},
    {"Aqua", rgb(0, 255, 255), true},
};

// Needs exactly six characters, each 0-9, a-f or A-F. The unsigned char cast keeps std::isxdigit
// defined for UTF-8 bytes above 127.
bool isSixHexDigits(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The colour dialog keeps BBGGRR, the file shows RRGGBB: one swap converts either way.
std::string swapRedAndBlue(std::string_view hex) {
    // Takes characters 4-5, then 2-3, then 0-1, so "A208FF" becomes "FF08A2". Needs at least six
    // characters, which each caller first checks with isSixHexDigits.
    return std::string(hex.substr(4, 2)) + std::string(hex.substr(2, 2)) +
           std::string(hex.substr(0, 2));
}

// Any magnification other than 1, 2, 5 or 10 becomes 1; for example, 3 gives 1.
int checkedMagnification(int m) {
    return (m == 1 || m == 2 || m == 5 || m == 10) ? m : 1;
}
// Out-of-range alignments become 6, the same default readSettings uses for a missing StrAlign.
int checkedTextAlignment(int a) {
    return (a >= 0 && a <= 9) ? a : 6;
}
// A size below 1 is replaced by the caller's default, so 0 or -5 for ANGLELARGE gives 200.
int checkedAngle(int size, int fallback) {
    return size >= 1 ? size : fallback;
}

constexpr int DefaultAngleLarge = 200;
constexpr int DefaultAngleMiddle = 100;
constexpr int DefaultAngleSmall = 50;

// A "keep" integer: the marker value stands for a missing key and leaves the setting alone.
void readKept(const IniFile& ini, const char* section, const char* key, int& value,
              int missing = MissingValue) {
    // readInteger returns the marker both for a missing key and for a malformed number, so a bad
    // value also leaves the setting as it was.
    const int read = ini.readInteger(section, key, missing);
    if (read != missing) value = read;
}

void readKeptFlag(const IniFile& ini, const char* section, const char* key, bool& flag) {
    const int read = ini.readInteger(section, key, MissingValue);
    // Only exactly 1 sets the flag and any other number clears it, while a missing or malformed
    // value keeps it.
    if (read != MissingValue) flag = read == 1;
}

void readReal(const IniFile& ini, const char* section, const char* key, const char* fallback,
              double& value, bool zeroAllowed) {
    // The fallback text is parsed like file text, so a fallback of "" never parses and the current
    // value is kept.
    const auto read = parseSettingReal(ini.readString(section, key, fallback));
    // The accepted range is [0, 1] when zero is allowed and (0, 1] otherwise. For example, DotGap
    // 0 or DashLength 1.5 is ignored and the old value stays.
    if (read && (zeroAllowed ? *read >= 0 : *read > 0) && *read <= 1) value = *read;
}

void readHistory(const IniFile& ini, Settings& s) {
    // Entries are packed to the front in file order, so empty slots end up at the end.
    s.history.fill({});
    int filled = 0;
    for (int i = 0; i < HistorySize; ++i) {
        std::string path = ini.readString(FileSection, "History" + std::to_string(i), "");
        // The first missing or empty HistoryN ends the scan, so keys after a gap are never read.
        if (path.empty()) break;
        // Older files kept the menu text with its accelerator prefix, such as "&3:".
        if (path.starts_with('&')) path.erase(0, 3);
        // A path that was only the prefix leaves nothing; it is skipped without ending the scan.
        if (path.empty()) continue;
        // Duplicates are searched only among the entries filled so far, so the first occurrence
        // keeps its place.
        if (std::find(s.history.begin(), s.history.begin() + filled, path) !=
            s.history.begin() + filled)
            continue;
        s.history[filled++] = std::move(path);
    }
}

void readCustomColors(const IniFile& ini, Settings& s) {
    s.customColors.clear();
    for (int i = 0; i < CustomColorCount; ++i) {
        const std::string key = std::string("Color") + static_cast<char>('A' + i);
        // A missing key falls back to "$000000" and so reads as black.
        std::string hex = ini.readString(ColorSection, key, "$000000");
        if (hex.starts_with('$')) hex.erase(0, 1);
        // Anything that is not six hex digits after an optional "$" becomes black, so all sixteen
        // entries exist after reading.
        if (!isSixHexDigits(hex)) hex = "000000";
        // Stored in the colour dialog's order: "$A208FF" in the file becomes "ColorA=FF08A2".
        s.customColors.push_back(key + "=" + swapRedAndBlue(hex));
    }
}

std::string defaultUserColor(int i) {
    // Both the fallback and the first file's value: Color1, Color2 and so on, all white.
    return "Color" + std::to_string(i) + "=$FFFFFF";
}

void readUserColors(const IniFile& ini, TexColorTable& colors) {
    for (int i = 1; i <= UserColorCount; ++i) {
        const std::string fallback = defaultUserColor(i);
        std::string value = ini.readString(ColorSection, "Color" + std::to_string(i), fallback);
        auto equals = value.find('=');
        // A value without "=" is replaced whole by the default, so its colour becomes white as
        // well as its name.
        if (equals == std::string::npos) {
            value = fallback;
            equals = value.find('=');
        }
        std::string name = value.substr(0, equals);
        // A nameless colour could never be referred to from a document.
        if (name.empty()) name = "Color" + std::to_string(i);
        // The text after the first "=" becomes a screen colour and then CMYK, the form in which
        // the table slot keeps user colours.
        const CMYK cmyk = cmykFromScreenColor(screenColorFromHex(value.substr(equals + 1)));
        TexColor& slot = colors.userColor(i);
        slot.name = std::move(name);
        slot.c = cmyk.c;
        slot.m = cmyk.m;
        slot.y = cmyk.y;
        slot.k = cmyk.k;
    }
}

// A place without a positive size, or with a malformed number, is no place.
FramePlace readFramePlace(const IniFile& ini) {
    FramePlace p;
    // Width and height default to 0, which fails kept(). Left and top use INT_MIN as the missing
    // marker instead, because 0 and negative numbers are ordinary positions.
    p.width = ini.readInteger(FrameSection, "Width", 0);
    p.height = ini.readInteger(FrameSection, "Height", 0);
    const int left = ini.readInteger(FrameSection, "Left", INT_MIN);
    const int top = ini.readInteger(FrameSection, "Top", INT_MIN);
    // The returned default FramePlace has no size, so kept() is false for it.
    if (!p.kept() || left == INT_MIN || top == INT_MIN) return {};
    p.left = left;
    p.top = top;
    // Only exactly 1 counts as maximized.
    p.maximized = ini.readInteger(FrameSection, "Maximized", 0) == 1;
    return p;
}

void writeFramePlace(IniFile& ini, const FramePlace& p) {
    ini.writeInteger(FrameSection, "Left", p.left);
    ini.writeInteger(FrameSection, "Top", p.top);
    ini.writeInteger(FrameSection, "Width", p.width);
    ini.writeInteger(FrameSection, "Height", p.height);
    ini.writeInteger(FrameSection, "Maximized", p.maximized ? 1 : 0);
}

void writeFlag(IniFile& ini, const char* section, const char* key, bool flag) {
    ini.writeInteger(section, key, flag ? 1 : 0);
}

void writeReal(IniFile& ini, const char* section, const char* key, double value) {
    ini.writeString(section, key, formatSettingReal(value));
}

// The mark sizes go through checkedAngle with the defaults readSettings uses, so a size below 1 in
// memory is written as the default.
void writeAngles(IniFile& ini, const Settings& s) {
    ini.writeString(GeneralSection, "Help4", AngleHelp);
    ini.writeInteger(GeneralSection, "ANGLELARGE",
                     checkedAngle(s.markSizeLarge, DefaultAngleLarge));
    ini.writeInteger(GeneralSection, "ANGLEMIDDLE",
                     checkedAngle(s.markSizeMiddle, DefaultAngleMiddle));
    ini.writeInteger(GeneralSection, "ANGLESMALL",
                     checkedAngle(s.markSizeSmall, DefaultAngleSmall));
}

void writeCustomColors(IniFile& ini, const Settings& s) {
    // Undoes readCustomColors: "ColorA=FF08A2" is written as key ColorA with value "$A208FF".
    // Lines without "=" or without six hex digits are skipped, and the file's existing value for
    // them stays.
    for (const std::string& line : s.customColors) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string_view hex = std::string_view(line).substr(equals + 1);
        if (hex.starts_with('$')) hex.remove_prefix(1);
        if (!isSixHexDigits(hex)) continue;
        ini.writeString(ColorSection, line.substr(0, equals), "$" + swapRedAndBlue(hex));
    }
}

// The first file and the file written at exit differ in a few comments, the order of a
// few keys, and in leaving out what only a session produces (history, custom colours).
void writeAll(IniFile& ini, const Settings& s, const TexColorTable& colors, bool firstRun) {
    // Each write replaces an existing key in place or appends it. Over a loaded file, unrelated
    // keys and comments therefore survive, and the order of the calls here decides only where keys
    // new to the file go.
    ini.writeString(TexPreviewSection, "TEXCOMPILER", s.texCompiler);
    ini.writeString(TexPreviewSection, "DVIWARE", s.dviViewer);
    ini.writeString(TexPreviewSection, "PACKAGEFILE", s.packages);
    ini.writeString(TexPreviewSection, "PAPERTYPE", s.paperType);
    ini.writeString(TexPreviewSection, "FONTSIZE", s.fontSize);
    ini.writeInteger(TexPreviewSection, "COMPILEDELAY", s.compileDelay);

    ini.writeString(TexEpsSection, "Help1", firstRun ? FirstMarginHelp1 : MarginHelp);
    // Only the first file gets Help2 here; at exit an existing Help2 line is neither rewritten nor
    // removed.
    if (firstRun) ini.writeString(TexEpsSection, "Help2", FirstMarginHelp2);
    ini.writeString(TexEpsSection, "DVIPDFMX", s.dviToPdfProgram);
    ini.writeString(TexEpsSection, "DVIPDFMXLINE", s.dviToPdfArguments);
    ini.writeString(TexEpsSection, "GS", s.ghostscript);
    ini.writeString(TexEpsSection, "PDFTOPSLINE", s.pdfToEpsArguments);
    ini.writeString(TexEpsSection, "PSTOPDFLINE", s.epsToPdfArguments);
    ini.writeInteger(TexEpsSection, "BBMERGE", s.boundingBoxMargin);
    // DEFPDFPATH is read only: the export's folder follows the dialog for this session, and a
    // folder set in the file by hand stays as it was.

    ini.writeString(GeneralSection, "Help1", LanguageHelp);
    // Goes through languageAtNextStart, so a choice made in the settings dialog reaches the next
    // start while s.language stays as read.
    ini.writeInteger(GeneralSection, "Language", languageAtNextStart(s));
    ini.writeString(GeneralSection, "Help2", firstRun ? FirstMagnificationHelp : MagnificationHelp);
    // The first file always gets 1, whatever s.magnification holds.
    ini.writeInteger(GeneralSection, "Magnification",
                     firstRun ? 1 : checkedMagnification(s.magnification));
    ini.writeString(GeneralSection, "Help3", firstRun ? FirstTextAlignmentHelp : TextAlignmentHelp);
    ini.writeInteger(GeneralSection, "StrAlign", checkedTextAlignment(s.textAlignment));
    // Before DEFFILEPATH in the first file and after it at exit; this matters only for keys new to
    // the section.
    if (firstRun) writeAngles(ini, s);
    ini.writeString(GeneralSection, "DEFFILEPATH", s.defaultFileFolder);
    if (!firstRun) writeAngles(ini, s);

    ini.writeString(OutputSection, "Help1", UnitLengthHelp.in(s));
    ini.writeString(OutputSection, "Help2", WinDviProHelp.in(s));
    ini.writeInteger(OutputSection, "UNITLENGTH", s.unitLength);
    ini.writeInteger(OutputSection, "GRIDLENGTH", s.gridLength);
    // USEGRAPHICX is placed before WINDVIPRO in the first file and after it at exit.
    if (firstRun) writeFlag(ini, OutputSection, "USEGRAPHICX", s.useGraphicx);
    writeFlag(ini, OutputSection, "WINDVIPRO", s.winDviPro);
    if (!firstRun) writeFlag(ini, OutputSection, "USEGRAPHICX", s.useGraphicx);
    writeFlag(ini, OutputSection, "COLORFLG", s.colorOutput);
    writeFlag(ini, OutputSection, "XCOLORFLG", s.useXcolor);
    writeFlag(ini, OutputSection, "UTF8FLG", s.utf8);
    // CR alone (2) has no place in the file: it is stored as CR LF.
    writeFlag(ini, OutputSection, "CRLFFLG", s.lineEnd != 0);

    ini.writeString(LineSection, "Help", LineHelp.in(s));
    ini.writeInteger(LineSection, "VeryThin", s.veryThin);
    ini.writeInteger(LineSection, "Thin", s.thin);
    ini.writeInteger(LineSection, "Thick", s.thick);
    ini.writeInteger(LineSection, "VeryThick", s.veryThick);
    writeReal(ini, LineSection, "DashLength", s.dashLength);
    writeReal(ini, LineSection, "DotGap", s.dotGap);

    ini.writeString(PaintSection, "Help", PaintHelp.in(s));
    writeReal(ini, PaintSection, "DarkGray", s.darkGray);
    writeReal(ini, PaintSection, "LightGray", s.lightGray);

    ini.writeString(FileSection, "Help", FileHelp);
    ini.writeString(FileSection, "InitialDir", s.initialDir);
    ini.writeString(FileSection, "DefaultExt", s.defaultExt);
    ini.writeString(FileSection, "Filter", s.filter);
    // Empty history entries are written as empty values, which clears slots left over from an
    // earlier, longer list.
    if (!firstRun)
        for (int i = 0; i < HistorySize; ++i)
            ini.writeString(FileSection, "History" + std::to_string(i), s.history[i]);

    ini.writeString(ColorSection, "Help1", CursorColorHelp.in(s));
    ini.writeString(ColorSection, "Help2", ColorNamesHelp);
    // Colours missing from the name table are written as "Green".
    ini.writeString(ColorSection, "Cursor", screenColorName(s.cursorColor));
    ini.writeString(ColorSection, "Select", screenColorName(s.selectColor));
    ini.writeString(ColorSection, "Move", screenColorName(s.moveColor));
    ini.writeString(ColorSection, "Copy", screenColorName(s.copyColor));
    ini.writeString(ColorSection, "Help3", firstRun ? FirstCustomColorHelp : CustomColorHelp.in(s));
    // Custom colours exist only after a session, so the first file has none.
    if (!firstRun) writeCustomColors(ini, s);
    ini.writeString(ColorSection, "Help4", firstRun ? FirstUserColorHelp : UserColorHelp.in(s));
    for (int i = 1; i <= UserColorCount; ++i) {
        const std::string key = "Color" + std::to_string(i);
        // The first file gets white defaults. At exit each value is the slot's name, "=$", and the
        // table's hex for entry NoneColorIndex + i.
        if (firstRun)
            ini.writeString(ColorSection, key, defaultUserColor(i));
        else
            ini.writeString(ColorSection, key,
                            colors.userColor(i).name + "=$" + colors.hexOf(NoneColorIndex + i));
    }
    // The first file writes "1" directly, which matches the reader's default for a missing key.
    if (firstRun)
        ini.writeString(ColorSection, "USEDEFINECOLOR", "1");
    else
        writeFlag(ini, ColorSection, "USEDEFINECOLOR", s.useDefineColor);

    // Only a frame that has been shown has a place to keep.
    if (!firstRun && s.framePlace.kept()) writeFramePlace(ini, s.framePlace);
}

} // namespace

// Exact, case-sensitive match that includes the aliases Gray and Silver. An unknown name gives
// Green's value, rgb(0, 128, 0).
ScreenColor screenColorFromName(std::string_view name) {
    for (const NamedScreenColor& c : NamedScreenColors)
        if (name == c.name) return c.color;
    return rgb(0, 128, 0);
}

// Returns the first written name with an equal value; a value not in the table, such as rgb(1, 2,
// 3), comes out as "Green".
std::string screenColorName(ScreenColor color) {
    for (const NamedScreenColor& c : NamedScreenColors)
        if (c.written && c.color == color) return c.name;
    return "Green";
}

std::string formatSettingReal(double value) {
    // to_chars ignores the locale, which a GUI toolkit may have set to use ",".
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0.000");
    constexpr size_t MinimumWidth = 5;
    // Three fixed decimals already give at least five characters, so 0.4 stays "0.400"; shorter
    // texts such as "inf" become "  inf".
    if (text.size() < MinimumWidth) text.insert(0, MinimumWidth - text.size(), ' ');
    return text;
}

std::optional<double> parseSettingReal(std::string_view text) {
    // Spaces and tabs are trimmed from both ends; an empty or all-blank text gives no value.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars takes "-" but not "+"; a second sign after "+" must still fail.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used, so "0.5x" fails. Infinities and NaN, which from_chars accepts,
    // are also rejected.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Reads in place over s. The TeX strings fall back to fixed literals, while the EPS tool strings
// and many numbers fall back to what s already holds, so calling it on default Settings fills gaps
// with those defaults.
void readSettings(const IniFile& ini, Settings& s, TexColorTable& colors) {
    s.texCompiler = ini.readString(TexPreviewSection, "TEXCOMPILER", "platex");
    s.dviViewer = ini.readString(TexPreviewSection, "DVIWARE", "xdvi");
    s.packages = ini.readString(TexPreviewSection, "PACKAGEFILE", "color");
    s.paperType = ini.readString(TexPreviewSection, "PAPERTYPE", "a4paper");
    s.fontSize = ini.readString(TexPreviewSection, "FONTSIZE", "10pt");
    s.compileDelay = ini.readInteger(TexPreviewSection, "COMPILEDELAY", 400);

    s.dviToPdfProgram = ini.readString(TexEpsSection, "DVIPDFMX", s.dviToPdfProgram);
    s.dviToPdfArguments = ini.readString(TexEpsSection, "DVIPDFMXLINE", s.dviToPdfArguments);
    s.ghostscript = ini.readString(TexEpsSection, "GS", s.ghostscript);
    s.pdfToEpsArguments = ini.readString(TexEpsSection, "PDFTOPSLINE", s.pdfToEpsArguments);
    s.epsToPdfArguments = ini.readString(TexEpsSection, "PSTOPDFLINE", s.epsToPdfArguments);
    // A margin of -1 is accepted here; only the MissingBBMERGE marker keeps the current margin.
    readKept(ini, TexEpsSection, "BBMERGE", s.boundingBoxMargin, MissingBBMERGE);
    // Read only, since writeAll never writes DEFPDFPATH; a missing key gives an empty folder.
    s.exportFolder = ini.readString(TexEpsSection, "DEFPDFPATH", "");

    const int language = ini.readInteger(GeneralSection, "Language", 1);
    // Any Language other than 0 or 1 becomes 1.
    s.language = (language == 0 || language == 1) ? language : 1;
    // New windows take their unitsPerPixel from this through unitsPerPixelAt.
    s.magnification = checkedMagnification(ini.readInteger(GeneralSection, "Magnification", 1));
    s.textAlignment = checkedTextAlignment(ini.readInteger(GeneralSection, "StrAlign", 6));
    s.defaultFileFolder = ini.readString(GeneralSection, "DEFFILEPATH", "");
    s.markSizeLarge = checkedAngle(ini.readInteger(GeneralSection, "ANGLELARGE", DefaultAngleLarge),
                                   DefaultAngleLarge);
    s.markSizeMiddle = checkedAngle(
        ini.readInteger(GeneralSection, "ANGLEMIDDLE", DefaultAngleMiddle), DefaultAngleMiddle);
    s.markSizeSmall = checkedAngle(ini.readInteger(GeneralSection, "ANGLESMALL", DefaultAngleSmall),
                                   DefaultAngleSmall);

    // Both are indexes into three-entry unit tables: anything else is treated as missing.
    int unit = s.unitLength, grid = s.gridLength;
    readKept(ini, OutputSection, "UNITLENGTH", unit);
    readKept(ini, OutputSection, "GRIDLENGTH", grid);
    if (unit >= 0 && unit <= 2) s.unitLength = unit;
    if (grid >= 0 && grid <= 2) s.gridLength = grid;
    readKeptFlag(ini, OutputSection, "WINDVIPRO", s.winDviPro);
    readKeptFlag(ini, OutputSection, "USEGRAPHICX", s.useGraphicx);
    readKeptFlag(ini, OutputSection, "COLORFLG", s.colorOutput);
    readKeptFlag(ini, OutputSection, "XCOLORFLG", s.useXcolor);
    // Unlike readKeptFlag, a missing UTF8FLG clears the flag rather than keeping it.
    s.utf8 = ini.readInteger(OutputSection, "UTF8FLG", 0) == 1;
    // Only 0 gives LF; a missing, 1, 2 or malformed value gives CR LF, so CR alone never comes
    // from the file.
    s.lineEnd = ini.readInteger(OutputSection, "CRLFFLG", 1) == 0 ? 0 : 1;

    readKept(ini, LineSection, "VeryThin", s.veryThin);
    readKept(ini, LineSection, "Thin", s.thin);
    readKept(ini, LineSection, "Thick", s.thick);
    readKept(ini, LineSection, "VeryThick", s.veryThick);
    // A missing real keeps the current value: an empty text never parses.
    readReal(ini, LineSection, "DashLength", "", s.dashLength, true);
    readReal(ini, LineSection, "DotGap", "", s.dotGap, false);
    // These two fall back to "1" and "0.4", so a missing key sets those values instead of keeping
    // the current ones.
    readReal(ini, PaintSection, "DarkGray", "1", s.darkGray, true);
    readReal(ini, PaintSection, "LightGray", "0.4", s.lightGray, true);

    s.initialDir = ini.readString(FileSection, "InitialDir", "");
    const std::string ext = ini.readString(FileSection, "DefaultExt", "");
    // The text after the first dot is kept, so "*.tex" gives "tex" and "tex" stays as it is; an
    // empty value keeps the current extension.
    if (!ext.empty()) {
        const auto dot = ext.find('.');
        s.defaultExt = dot == std::string::npos ? ext : ext.substr(dot + 1);
    }
    const std::string filter = ini.readString(FileSection, "Filter", "");
    if (!filter.empty()) s.filter = filter;
    readHistory(ini, s);

    // Unknown names map to Green's value through screenColorFromName.
    s.cursorColor = screenColorFromName(ini.readString(ColorSection, "Cursor", "Green"));
    s.selectColor = screenColorFromName(ini.readString(ColorSection, "Select", "Red"));
    s.moveColor = screenColorFromName(ini.readString(ColorSection, "Move", "Blue"));
    s.copyColor = screenColorFromName(ini.readString(ColorSection, "Copy", "Aqua"));
    readCustomColors(ini, s);
    readUserColors(ini, colors);
    // A missing key counts as 1, the same value the first file writes.
    s.useDefineColor = ini.readInteger(ColorSection, "USEDEFINECOLOR", 1) == 1;
    // Replaced whole; a file without a complete Frame section gives a place that is not kept.
    s.framePlace = readFramePlace(ini);
}

void writeFirstSettings(IniFile& ini, const Settings& s, const TexColorTable& colors) {
    writeAll(ini, s, colors, true);
}

void writeSettings(IniFile& ini, const Settings& s, const TexColorTable& colors) {
    writeAll(ini, s, colors, false);
}

// An override wins. Then comes an existing regular file beside the executable, then
// XDG_CONFIG_HOME, then HOME's .config. Otherwise the path beside the executable is returned even
// though no file is there, and with no executable folder it is a bare relative name.
std::string settingsFilePath(const std::string& executableDir, const std::string& override) {
    if (!override.empty()) return override;
    const fs::path beside =
        executableDir.empty() ? fs::path("kreslit.ini") : fs::path(executableDir) / "kreslit.ini";
    std::error_code ec;
    // The error_code overload turns a failing check into "not found" instead of an exception.
    if (!executableDir.empty() && fs::is_regular_file(beside, ec)) return beside.string();

    // The XDG rules ignore a relative or empty XDG_CONFIG_HOME.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && fs::path(config).is_absolute())
        return (fs::path(config) / "kreslit" / "kreslit.ini").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".config" / "kreslit" / "kreslit.ini").string();
    return beside.string();
}

bool saveSettingsFile(const std::string& path, const IniFile& ini) {
    // A bare file name has an empty parent path, so no folder is made for it.
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec); // a failure shows in the save
    return ini.save(path);
}

bool loadSettingsAtStart(const std::string& path, Settings& settings, TexColorTable& colors) {
    std::error_code ec;
    // A failing existence check counts as no file and leads to writing a first file.
    if (fs::exists(path, ec)) {
        IniFile ini;
        // An existing but unreadable file returns false and leaves the settings untouched.
        if (!ini.load(path)) return false;
        readSettings(ini, settings, colors);
        return true;
    }
    // With no file, the passed-in settings stay as they are; the return value reports only whether
    // writing the first file worked.
    IniFile first;
    writeFirstSettings(first, settings, colors);
    return saveSettingsFile(path, first);
}

bool saveSettingsAtExit(const std::string& path, const Settings& settings,
                        const TexColorTable& colors) {
    // Loading the current file first lets the rewrite keep hand edits and keys it does not own,
    // such as DEFPDFPATH.
    IniFile ini;
    ini.load(path); // a missing file simply starts empty
    writeSettings(ini, settings, colors);
    return saveSettingsFile(path, ini);
}
