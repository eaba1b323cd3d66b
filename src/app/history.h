// The ten most recent documents, most recent first, as the File menu lists them: a path
// opened or saved moves to the top, a new one pushes out the oldest.
#pragma once

#include "settings/settings.h"

#include <string>

using History = std::array<std::string, HistorySize>;

// Every entry empty.
void historyClear(History& history);
// The first entry equal to path (exact comparison), -1 when none.
int historyFind(const History& history, const std::string& path);
// path becomes entry 0; the entries above its old place (or all but the last) move down.
void historyPush(History& history, const std::string& path);
// path fills the first entry that is empty or blank; nothing when none is.
void historyAppend(History& history, const std::string& path);
// The menu caption of entry k: "&k:" followed by the path, whose "&" are doubled so that
// the menu shows them.
std::string historyCaption(int k, const std::string& path);
