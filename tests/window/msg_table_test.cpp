// The message table: English in the first column, Japanese in the second, every entry but
// the first filled in both.
#include "window/msg_table.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

bool isAscii(const std::string& s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

TEST(MsgTableTest, BothLanguagesFilledEnglishFirst) {
    EXPECT_EQ(msg(0, 0), "");
    EXPECT_EQ(msg(0, 1), "");
    for (int n = 1; n < MsgCount; ++n) {
        EXPECT_FALSE(msg(n, 0).empty()) << n;
        EXPECT_FALSE(msg(n, 1).empty()) << n;
        EXPECT_TRUE(isAscii(msg(n, 0))) << n;
    }
    // Every Japanese message but the ones made of latin letters and numbers alone.
    EXPECT_FALSE(isAscii(msg(MsgAskSave, 1)));
    EXPECT_FALSE(isAscii(msg(MsgFileMissing, 1)));
    EXPECT_EQ(msg(MsgCount, 0), "");
    EXPECT_EQ(msg(-1, 1), "");
}

TEST(MsgTableTest, EnglishParenthesesAreClosed) {
    // The select help line alone goes on in the status line: "(" current ")(CutB" deletedCount ")".
    for (int n = 1; n < MsgCount; ++n) {
        if (n == MsgSelectHelp) continue;
        const std::string text = msg(n, 0);
        int depth = 0;
        for (char c : text)
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        EXPECT_EQ(depth, 0) << n << ": " << text;
    }
}

TEST(MsgTableTest, FileFilterComesInPairs) {
    for (int language : {0, 1}) {
        const std::string filter = msg(MsgFileFilter, language);
        EXPECT_EQ(std::count(filter.begin(), filter.end(), '|'), 5) << language;
    }
}

} // namespace
