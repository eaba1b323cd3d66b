// The Help menu's two commands: the user's guide (HTML pages installed with the program),
// found for the interface's language, and the About box's text.
#pragma once

#include <QString>

#include <string>
#include <vector>

// The folders that may hold the guide, in the order they are tried: `help` beside the
// program (the build folder and a portable copy) and `../share/kreslit/help` (an install).
std::vector<std::string> userGuideFolders(const std::string& executableDir);

// The guide's first page in the interface's language (0 English, else Japanese) in the first
// folder that has it; empty when none has.
std::string findUserGuidePage(const std::string& executableDir, int language);

// What the Help command says when no folder holds the guide, or the browser did not start.
QString missingGuideText(const std::vector<std::string>& folders, int language);
QString browserFailedText(const std::string& page, int language);

// The About box: name, version, licence and the Qt library in use.
QString aboutText(int language);
