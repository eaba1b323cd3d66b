// Every value the settings file holds: the drawing settings, the output and
// tool-chain options, the file dialogs' properties and the recent files.
// User colours live in the colour table; the settings file reads and writes them there.
#pragma once

#include "model/drawing_settings.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int HistorySize = 10;

// Where the main frame was when the program last ended: its client area on the desktop in
// pixels, and whether it filled its screen. Without a size nothing is kept (a first start).
struct FramePlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    bool kept() const { return width > 0 && height > 0; }
    bool operator==(const FramePlace&) const = default;
};

struct Settings : DrawingSettings {
    // TeX tool chain.
    std::string texCompiler = "platex";
    std::string dviViewer = "xdvi";
    std::string packages = "color";
    std::string paperType = "a4paper";
    std::string fontSize = "10pt";
    int compileDelay = 100;
    std::string dviToPdfProgram = "dvipdfmx";
    std::string dviToPdfArguments =
        "  -f ptex-haranoaji.map -f uptex-haranoaji.map -o \"#OUTPUTFILE#\" \"#INPUTFILE#\"";
    std::string ghostscript = "gs";
    std::string pdfToEpsArguments = " -q -r20480 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=eps2write "
                                    "-sOutputFile=\"#OUTPUTFILE#\" -c save pop -f \"#INPUTFILE#\"";
    std::string epsToPdfArguments = " -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dEPSCrop "
                                    "-sOutputFile=\"#OUTPUTFILE#\" -c save pop -f \"#INPUTFILE#\"";
    int boundingBoxMargin = 0;
    std::string defaultFileFolder;
    std::string exportFolder;

    // Output of documents.
    bool useGraphicx = true;
    bool winDviPro = false;
    bool useXcolor = false;
    bool utf8 = false;
    int lineEnd = 1; // 0 LF, 1 CR LF, 2 CR alone (set only by the settings dialog)
    bool useDefineColor = true;

    // Open and save dialogs.
    std::string initialDir;
    std::string defaultExt;
    std::string filter;

    // The Language chosen in the settings dialog. Captions and messages keep `language` for
    // the whole run; the settings file stores this one, so it takes effect at the next start.
    // -1: no new choice.
    int nextLanguage = -1;

    // Recent files, most recent first; empty entries at the end.
    std::array<std::string, HistorySize> history;
    // The colour dialog's custom colours as "ColorA=BBGGRR" lines.
    std::vector<std::string> customColors;

    FramePlace framePlace;
};

// The Language the settings file stores: the settings dialog's choice when there is one.
inline int languageAtNextStart(const Settings& s) {
    return s.nextLanguage == 0 || s.nextLanguage == 1 ? s.nextLanguage : s.language;
}
