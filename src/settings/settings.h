// Every value the settings file holds: the drawing settings, the output and
// tool-chain options, the file dialogs' properties and the recent files.
// User colours live in the colour table; the settings file reads and writes them there.
#pragma once

#include "model/drawing_settings.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int HistorySize = 10;

struct Settings : DrawingSettings {
    // TeX tool chain.
    std::string TEXCOMPILER = "platex";
    std::string DVIWARE = "xdvi";
    std::string PACKAGEFILE = "color";
    std::string PAPERTYPE = "a4paper";
    std::string FONTSIZE = "10pt";
    int COMPILEDELAY = 100;
    std::string DVIPDFMX = "dvipdfmx";
    std::string DVIPDFMXLINE = "  -f ptex-haranoaji.map -o \"#OUTPUTFILE#\" \"#INPUTFILE#\"";
    std::string GS = "gs";
    std::string PDFTOPSLINE = " -q -r20480 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=eps2write "
                              "-sOutputFile=\"#OUTPUTFILE#\" -c save pop -f \"#INPUTFILE#\"";
    std::string PSTOPDFLINE = " -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite -dEPSCrop "
                              "-sOutputFile=\"#OUTPUTFILE#\" -c save pop -f \"#INPUTFILE#\"";
    int BBMERGE = 0;
    std::string DEFFILEPATH;
    std::string DEFPDFPATH;

    // Output of documents.
    bool USEGRAPHICX = true;
    bool WINDVIPRO = false;
    bool XCOLORFLG = false;
    bool UTF8FLG = false;
    int CRLFFLG = 1; // 0 LF, 1 CR LF, 2 CR alone (set only by the settings dialog)
    bool USEDEFINECOLOR = true;

    // Open and save dialogs.
    std::string InitialDir;
    std::string DefaultExt;
    std::string Filter;

    // Recent files, most recent first; empty entries at the end.
    std::array<std::string, HistorySize> History;
    // The colour dialog's custom colours as "ColorA=BBGGRR" lines.
    std::vector<std::string> CustomColors;
};
