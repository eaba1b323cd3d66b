// The bilingual prompts and messages of the status line and the message boxes.
// Row n holds the English text first (Language 0), then the Japanese one (Language 1).
#pragma once

#include <string>

inline constexpr int MsgCount = 33;
extern const char* const MsgTable[MsgCount][2];

// Entry n in the language (0 English, anything else Japanese); empty outside the table.
std::string msg(int n, int language);

// Entries the window and the frame name by their meaning.
inline constexpr int MsgAngle = 1;
inline constexpr int MsgZoomRatio = 2;
inline constexpr int MsgZoomHelp = 3;
inline constexpr int MsgSelectHelp = 24;
inline constexpr int MsgMoveHelp = 25;
inline constexpr int MsgAskSave = 30;
inline constexpr int MsgFileMissing = 31;
inline constexpr int MsgFileFilter = 32;
