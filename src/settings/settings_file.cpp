#include "settings/settings_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char* TeXPreview = "TeXPreview";
constexpr const char* TexEPS = "TexEPS";
constexpr const char* General = "General";
constexpr const char* OutPut = "OutPut";
constexpr const char* Line = "Line";
constexpr const char* Paint = "Paint";
constexpr const char* File = "File";
constexpr const char* Color = "Color";

// Marks a missing key for the settings whose current value is kept then.
constexpr int MissingBBMERGE = -999;
constexpr int MissingValue = -1;

// Comments for people editing the file by hand; the program never reads them back.
struct Comment {
    const char* english;
    const char* japanese;
    const char* in(const Settings& s) const { return s.Language == 1 ? japanese : english; }
};

constexpr const char* MerginHelp = "//////// Mergin = mm";
constexpr const char* FirstMerginHelp1 = "//////// PATH is needed";
constexpr const char* FirstMerginHelp2 = "//////// Mergin = inch";
constexpr const char* LanguageHelp = "//////// Language = 0(English) / 1(Japanese)";
constexpr const char* MagnificationHelp = "//////// Magnification x1, x2, x5, x10";
constexpr const char* FirstMagnificationHelp =
    "//////// Magnification x1, x2, x5, x10(1 or 2 or 5 or 10)";
constexpr const char* StrAlignHelp = "//////// StrAlign = 0 1 2 / 3 4 5 / 6 7 8 or 9";
constexpr const char* FirstStrAlignHelp = "//////// StrAlign = 0 1 2 / 3 4 5 / 6 7 8 or 9(resume)";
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

constexpr int CustomColorCount = 16; // ColorA .. ColorP

constexpr TColor rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

struct ScreenColor {
    const char* name;
    TColor color;
    bool written; // Gray and Silver are aliases read from old files, never written
};

constexpr ScreenColor ScreenColors[] = {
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

bool isSixHexDigits(std::string_view s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// The colour dialog keeps BBGGRR, the file shows RRGGBB: one swap converts either way.
std::string swapRedAndBlue(std::string_view hex) {
    return std::string(hex.substr(4, 2)) + std::string(hex.substr(2, 2)) +
           std::string(hex.substr(0, 2));
}

int checkedMagnification(int m) {
    return (m == 1 || m == 2 || m == 5 || m == 10) ? m : 1;
}
int checkedStrAlign(int a) {
    return (a >= 0 && a <= 9) ? a : 6;
}
int checkedAngle(int size, int fallback) {
    return size >= 1 ? size : fallback;
}

constexpr int DefaultAngleLarge = 200;
constexpr int DefaultAngleMiddle = 100;
constexpr int DefaultAngleSmall = 50;

// A "keep" integer: the marker value stands for a missing key and leaves the setting alone.
void readKept(const IniFile& ini, const char* section, const char* key, int& value,
              int missing = MissingValue) {
    const int read = ini.readInteger(section, key, missing);
    if (read != missing) value = read;
}

void readKeptFlag(const IniFile& ini, const char* section, const char* key, bool& flag) {
    const int read = ini.readInteger(section, key, MissingValue);
    if (read != MissingValue) flag = read == 1;
}

void readReal(const IniFile& ini, const char* section, const char* key, const char* fallback,
              double& value, bool zeroAllowed) {
    const auto read = parseSettingReal(ini.readString(section, key, fallback));
    if (read && (zeroAllowed ? *read >= 0 : *read > 0) && *read <= 1) value = *read;
}

void readHistory(const IniFile& ini, Settings& s) {
    s.History.fill({});
    int filled = 0;
    for (int i = 0; i < HistorySize; ++i) {
        std::string path = ini.readString(File, "History" + std::to_string(i), "");
        if (path.empty()) break;
        // Older files kept the menu text with its accelerator prefix, such as "&3:".
        if (path.starts_with('&')) path.erase(0, 3);
        if (path.empty()) continue;
        if (std::find(s.History.begin(), s.History.begin() + filled, path) !=
            s.History.begin() + filled)
            continue;
        s.History[filled++] = std::move(path);
    }
}

void readCustomColors(const IniFile& ini, Settings& s) {
    s.CustomColors.clear();
    for (int i = 0; i < CustomColorCount; ++i) {
        const std::string key = std::string("Color") + static_cast<char>('A' + i);
        std::string hex = ini.readString(Color, key, "$000000");
        if (hex.starts_with('$')) hex.erase(0, 1);
        if (!isSixHexDigits(hex)) hex = "000000";
        s.CustomColors.push_back(key + "=" + swapRedAndBlue(hex));
    }
}

std::string defaultUserColor(int i) {
    return "Color" + std::to_string(i) + "=$FFFFFF";
}

void readUserColors(const IniFile& ini, TexColorTable& colors) {
    for (int i = 1; i <= UserColorCount; ++i) {
        const std::string fallback = defaultUserColor(i);
        std::string value = ini.readString(Color, "Color" + std::to_string(i), fallback);
        auto equals = value.find('=');
        if (equals == std::string::npos) {
            value = fallback;
            equals = value.find('=');
        }
        std::string name = value.substr(0, equals);
        // A nameless colour could never be referred to from a document.
        if (name.empty()) name = "Color" + std::to_string(i);
        const CMYK cmyk = TColor2CMYK(HexStr2TColor(value.substr(equals + 1)));
        TColorD& slot = colors.userColor(i);
        slot.name = std::move(name);
        slot.c = cmyk.c;
        slot.m = cmyk.m;
        slot.y = cmyk.y;
        slot.k = cmyk.k;
    }
}

void writeFlag(IniFile& ini, const char* section, const char* key, bool flag) {
    ini.writeInteger(section, key, flag ? 1 : 0);
}

void writeReal(IniFile& ini, const char* section, const char* key, double value) {
    ini.writeString(section, key, formatSettingReal(value));
}

void writeAngles(IniFile& ini, const Settings& s) {
    ini.writeString(General, "Help4", AngleHelp);
    ini.writeInteger(General, "ANGLELARGE", checkedAngle(s.ANGLELARGE, DefaultAngleLarge));
    ini.writeInteger(General, "ANGLEMIDDLE", checkedAngle(s.ANGLEMIDDLE, DefaultAngleMiddle));
    ini.writeInteger(General, "ANGLESMALL", checkedAngle(s.ANGLESMALL, DefaultAngleSmall));
}

void writeCustomColors(IniFile& ini, const Settings& s) {
    for (const std::string& line : s.CustomColors) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string_view hex = std::string_view(line).substr(equals + 1);
        if (hex.starts_with('$')) hex.remove_prefix(1);
        if (!isSixHexDigits(hex)) continue;
        ini.writeString(Color, line.substr(0, equals), "$" + swapRedAndBlue(hex));
    }
}

// The first file and the file written at exit differ in a few comments, the order of a
// few keys, and in leaving out what only a session produces (history, custom colours).
void writeAll(IniFile& ini, const Settings& s, const TexColorTable& colors, bool firstRun) {
    ini.writeString(TeXPreview, "TEXCOMPILER", s.TEXCOMPILER);
    ini.writeString(TeXPreview, "DVIWARE", s.DVIWARE);
    ini.writeString(TeXPreview, "PACKAGEFILE", s.PACKAGEFILE);
    ini.writeString(TeXPreview, "PAPERTYPE", s.PAPERTYPE);
    ini.writeString(TeXPreview, "FONTSIZE", s.FONTSIZE);
    ini.writeInteger(TeXPreview, "COMPILEDELAY", s.COMPILEDELAY);

    ini.writeString(TexEPS, "Help1", firstRun ? FirstMerginHelp1 : MerginHelp);
    if (firstRun) ini.writeString(TexEPS, "Help2", FirstMerginHelp2);
    ini.writeString(TexEPS, "DVIPDFMX", s.DVIPDFMX);
    ini.writeString(TexEPS, "DVIPDFMXLINE", s.DVIPDFMXLINE);
    ini.writeString(TexEPS, "GS", s.GS);
    ini.writeString(TexEPS, "PDFTOPSLINE", s.PDFTOPSLINE);
    ini.writeString(TexEPS, "PSTOPDFLINE", s.PSTOPDFLINE);
    ini.writeInteger(TexEPS, "BBMERGE", s.BBMERGE);

    ini.writeString(General, "Help1", LanguageHelp);
    ini.writeInteger(General, "Language", s.Language);
    ini.writeString(General, "Help2", firstRun ? FirstMagnificationHelp : MagnificationHelp);
    ini.writeInteger(General, "Magnification",
                     firstRun ? 1 : checkedMagnification(s.Magnification));
    ini.writeString(General, "Help3", firstRun ? FirstStrAlignHelp : StrAlignHelp);
    ini.writeInteger(General, "StrAlign", checkedStrAlign(s.StrAlign));
    if (firstRun) writeAngles(ini, s);
    ini.writeString(General, "DEFFILEPATH", s.DEFFILEPATH);
    if (!firstRun) writeAngles(ini, s);

    ini.writeString(OutPut, "Help1", UnitLengthHelp.in(s));
    ini.writeString(OutPut, "Help2", WinDviProHelp.in(s));
    ini.writeInteger(OutPut, "UNITLENGTH", s.UNITLENGTH);
    ini.writeInteger(OutPut, "GRIDLENGTH", s.GRIDLENGTH);
    if (firstRun) writeFlag(ini, OutPut, "USEGRAPHICX", s.USEGRAPHICX);
    writeFlag(ini, OutPut, "WINDVIPRO", s.WINDVIPRO);
    if (!firstRun) writeFlag(ini, OutPut, "USEGRAPHICX", s.USEGRAPHICX);
    writeFlag(ini, OutPut, "COLORFLG", s.COLORFLG);
    writeFlag(ini, OutPut, "XCOLORFLG", s.XCOLORFLG);
    writeFlag(ini, OutPut, "UTF8FLG", s.UTF8FLG);
    // CR alone (2) has no place in the file: it is stored as CR LF.
    writeFlag(ini, OutPut, "CRLFFLG", s.CRLFFLG != 0);

    ini.writeString(Line, "Help", LineHelp.in(s));
    ini.writeInteger(Line, "VeryThin", s.VeryThin);
    ini.writeInteger(Line, "Thin", s.Thin);
    ini.writeInteger(Line, "Thick", s.Thick);
    ini.writeInteger(Line, "VeryThick", s.VeryThick);
    writeReal(ini, Line, "DashLength", s.DashLength);
    writeReal(ini, Line, "DotGap", s.DotGap);

    ini.writeString(Paint, "Help", PaintHelp.in(s));
    writeReal(ini, Paint, "DarkGray", s.DarkGray);
    writeReal(ini, Paint, "LightGray", s.LightGray);

    ini.writeString(File, "Help", FileHelp);
    ini.writeString(File, "InitialDir", s.InitialDir);
    ini.writeString(File, "DefaultExt", s.DefaultExt);
    ini.writeString(File, "Filter", s.Filter);
    if (!firstRun)
        for (int i = 0; i < HistorySize; ++i)
            ini.writeString(File, "History" + std::to_string(i), s.History[i]);

    ini.writeString(Color, "Help1", CursorColorHelp.in(s));
    ini.writeString(Color, "Help2", ColorNamesHelp);
    ini.writeString(Color, "Cursor", screenColorName(s.CursorColor));
    ini.writeString(Color, "Select", screenColorName(s.SelectColor));
    ini.writeString(Color, "Move", screenColorName(s.MoveColor));
    ini.writeString(Color, "Copy", screenColorName(s.CopyColor));
    ini.writeString(Color, "Help3", firstRun ? FirstCustomColorHelp : CustomColorHelp.in(s));
    if (!firstRun) writeCustomColors(ini, s);
    ini.writeString(Color, "Help4", firstRun ? FirstUserColorHelp : UserColorHelp.in(s));
    for (int i = 1; i <= UserColorCount; ++i) {
        const std::string key = "Color" + std::to_string(i);
        if (firstRun)
            ini.writeString(Color, key, defaultUserColor(i));
        else
            ini.writeString(Color, key,
                            colors.userColor(i).name + "=$" + colors.hexOf(NoneColorIndex + i));
    }
    if (firstRun)
        ini.writeString(Color, "USEDEFINECOLOR", "1");
    else
        writeFlag(ini, Color, "USEDEFINECOLOR", s.USEDEFINECOLOR);
}

} // namespace

TColor screenColorFromName(std::string_view name) {
    for (const ScreenColor& c : ScreenColors)
        if (name == c.name) return c.color;
    return rgb(0, 128, 0);
}

std::string screenColorName(TColor color) {
    for (const ScreenColor& c : ScreenColors)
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
    if (text.size() < MinimumWidth) text.insert(0, MinimumWidth - text.size(), ' ');
    return text;
}

std::optional<double> parseSettingReal(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars takes "-" but not "+"; a second sign after "+" must still fail.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

void ReadSettings(const IniFile& ini, Settings& s, TexColorTable& colors) {
    s.TEXCOMPILER = ini.readString(TeXPreview, "TEXCOMPILER", "platex");
    s.DVIWARE = ini.readString(TeXPreview, "DVIWARE", "xdvi");
    s.PACKAGEFILE = ini.readString(TeXPreview, "PACKAGEFILE", "color");
    s.PAPERTYPE = ini.readString(TeXPreview, "PAPERTYPE", "a4paper");
    s.FONTSIZE = ini.readString(TeXPreview, "FONTSIZE", "10pt");
    s.COMPILEDELAY = ini.readInteger(TeXPreview, "COMPILEDELAY", 400);

    s.DVIPDFMX = ini.readString(TexEPS, "DVIPDFMX", s.DVIPDFMX);
    s.DVIPDFMXLINE = ini.readString(TexEPS, "DVIPDFMXLINE", s.DVIPDFMXLINE);
    s.GS = ini.readString(TexEPS, "GS", s.GS);
    s.PDFTOPSLINE = ini.readString(TexEPS, "PDFTOPSLINE", s.PDFTOPSLINE);
    s.PSTOPDFLINE = ini.readString(TexEPS, "PSTOPDFLINE", s.PSTOPDFLINE);
    readKept(ini, TexEPS, "BBMERGE", s.BBMERGE, MissingBBMERGE);
    s.DEFPDFPATH = ini.readString(TexEPS, "DEFPDFPATH", "");

    const int language = ini.readInteger(General, "Language", 1);
    s.Language = (language == 0 || language == 1) ? language : 1;
    // New windows take their SEIDO from this through SeidoOf.
    s.Magnification = checkedMagnification(ini.readInteger(General, "Magnification", 1));
    s.StrAlign = checkedStrAlign(ini.readInteger(General, "StrAlign", 6));
    s.DEFFILEPATH = ini.readString(General, "DEFFILEPATH", "");
    s.ANGLELARGE =
        checkedAngle(ini.readInteger(General, "ANGLELARGE", DefaultAngleLarge), DefaultAngleLarge);
    s.ANGLEMIDDLE = checkedAngle(ini.readInteger(General, "ANGLEMIDDLE", DefaultAngleMiddle),
                                 DefaultAngleMiddle);
    s.ANGLESMALL =
        checkedAngle(ini.readInteger(General, "ANGLESMALL", DefaultAngleSmall), DefaultAngleSmall);

    // Both are indexes into three-entry unit tables: anything else is treated as missing.
    int unit = s.UNITLENGTH, grid = s.GRIDLENGTH;
    readKept(ini, OutPut, "UNITLENGTH", unit);
    readKept(ini, OutPut, "GRIDLENGTH", grid);
    if (unit >= 0 && unit <= 2) s.UNITLENGTH = unit;
    if (grid >= 0 && grid <= 2) s.GRIDLENGTH = grid;
    readKeptFlag(ini, OutPut, "WINDVIPRO", s.WINDVIPRO);
    readKeptFlag(ini, OutPut, "USEGRAPHICX", s.USEGRAPHICX);
    readKeptFlag(ini, OutPut, "COLORFLG", s.COLORFLG);
    readKeptFlag(ini, OutPut, "XCOLORFLG", s.XCOLORFLG);
    s.UTF8FLG = ini.readInteger(OutPut, "UTF8FLG", 0) == 1;
    s.CRLFFLG = ini.readInteger(OutPut, "CRLFFLG", 1) == 0 ? 0 : 1;

    readKept(ini, Line, "VeryThin", s.VeryThin);
    readKept(ini, Line, "Thin", s.Thin);
    readKept(ini, Line, "Thick", s.Thick);
    readKept(ini, Line, "VeryThick", s.VeryThick);
    // A missing real keeps the current value: an empty text never parses.
    readReal(ini, Line, "DashLength", "", s.DashLength, true);
    readReal(ini, Line, "DotGap", "", s.DotGap, false);
    readReal(ini, Paint, "DarkGray", "1", s.DarkGray, true);
    readReal(ini, Paint, "LightGray", "0.4", s.LightGray, true);

    s.InitialDir = ini.readString(File, "InitialDir", "");
    const std::string ext = ini.readString(File, "DefaultExt", "");
    if (!ext.empty()) {
        const auto dot = ext.find('.');
        s.DefaultExt = dot == std::string::npos ? ext : ext.substr(dot + 1);
    }
    const std::string filter = ini.readString(File, "Filter", "");
    if (!filter.empty()) s.Filter = filter;
    readHistory(ini, s);

    s.CursorColor = screenColorFromName(ini.readString(Color, "Cursor", "Green"));
    s.SelectColor = screenColorFromName(ini.readString(Color, "Select", "Red"));
    s.MoveColor = screenColorFromName(ini.readString(Color, "Move", "Blue"));
    s.CopyColor = screenColorFromName(ini.readString(Color, "Copy", "Aqua"));
    readCustomColors(ini, s);
    readUserColors(ini, colors);
    s.USEDEFINECOLOR = ini.readInteger(Color, "USEDEFINECOLOR", 1) == 1;
}

void WriteFirstSettings(IniFile& ini, const Settings& s, const TexColorTable& colors) {
    writeAll(ini, s, colors, true);
}

void WriteSettings(IniFile& ini, const Settings& s, const TexColorTable& colors) {
    writeAll(ini, s, colors, false);
}

std::string settingsFilePath(const std::string& executableDir, const std::string& override) {
    if (!override.empty()) return override;
    const fs::path beside =
        executableDir.empty() ? fs::path("kreslit.ini") : fs::path(executableDir) / "kreslit.ini";
    std::error_code ec;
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
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec); // a failure shows in the save
    return ini.save(path);
}

bool loadSettingsAtStart(const std::string& path, Settings& settings, TexColorTable& colors) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        IniFile ini;
        if (!ini.load(path)) return false;
        ReadSettings(ini, settings, colors);
        return true;
    }
    IniFile first;
    WriteFirstSettings(first, settings, colors);
    return saveSettingsFile(path, first);
}

bool saveSettingsAtExit(const std::string& path, const Settings& settings,
                        const TexColorTable& colors) {
    IniFile ini;
    ini.load(path); // a missing file simply starts empty
    WriteSettings(ini, settings, colors);
    return saveSettingsFile(path, ini);
}
