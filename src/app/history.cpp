// Recent-file list operations.
#include "app/history.h"

void historyClear(History& history) {
    history.fill({});
}

int historyFind(const History& history, const std::string& path) {
    for (int k = 0; k < HistorySize; ++k)
        if (history[k] == path) return k;
    return -1;
}

void historyPush(History& history, const std::string& path) {
    int k = historyFind(history, path);
    // A path not in the list starts from the last slot, whose entry is dropped: pushing a new path
    // moves 0..8 to 1..9, while one found at 3 moves only 0..2 down.
    if (k < 0) k = HistorySize - 1;
    for (int j = k - 1; j >= 0; --j)
        history[j + 1] = history[j];
    history[0] = path;
}

void historyAppend(History& history, const std::string& path) {
    for (auto& entry : history) {
        // An entry of only spaces counts as empty, as does "".
        if (entry.find_first_not_of(' ') == std::string::npos) {
            entry = path;
            return;
        }
    }
}

std::string historyCaption(int k, const std::string& path) {
    // The digit is the item's mnemonic; an "&" of the path is shown as it is.
    std::string caption = "&" + std::to_string(k) + ":";
    for (char c : path) {
        // With k 2 and path a&b the caption is &2:a&&b.
        if (c == '&') caption += '&';
        caption += c;
    }
    return caption;
}
