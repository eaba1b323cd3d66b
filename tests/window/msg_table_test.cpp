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
    EXPECT_EQ(Msg(0, 0), "");
    EXPECT_EQ(Msg(0, 1), "");
    for (int n = 1; n < MsgCount; ++n) {
        EXPECT_FALSE(Msg(n, 0).empty()) << n;
        EXPECT_FALSE(Msg(n, 1).empty()) << n;
        EXPECT_TRUE(isAscii(Msg(n, 0))) << n;
    }
    // Every Japanese message but the ones made of latin letters and numbers alone.
    EXPECT_FALSE(isAscii(Msg(MsgAskSave, 1)));
    EXPECT_FALSE(isAscii(Msg(MsgFileMissing, 1)));
    EXPECT_EQ(Msg(MsgCount, 0), "");
    EXPECT_EQ(Msg(-1, 1), "");
}

TEST(MsgTableTest, FileFilterComesInPairs) {
    for (int language : {0, 1}) {
        const std::string filter = Msg(MsgFileFilter, language);
        EXPECT_EQ(std::count(filter.begin(), filter.end(), '|'), 5) << language;
    }
}

} // namespace
