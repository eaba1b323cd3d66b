// The EPS margin: bounding box lines widened, everything else copied byte for byte.
#include "toolchain/bounding_box.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

TEST(WidenBoundingBox, WidensBothLinesInTheirFormats) {
    // Each case widens one line and checks the exact text. With margin 5, the box 10 20 110 220
    // loses 5 at the lower-left corner and gains 5 at the upper-right, giving 5 15 115 225. A
    // margin of -12 shrinks it the same way, to 22 32 98 208.
    const struct {
        std::string eps;
        int margin;
        std::string expected;
    } cases[] = {
        {"%%BoundingBox: 10 20 110 220\n", 5, "%%BoundingBox:      5     15    115    225\n"},
        {"%%BoundingBox: 10 20 110 220\n", 0, "%%BoundingBox:     10     20    110    220\n"},
        {"%%BoundingBox: 10 20 110 220\n", -12, "%%BoundingBox:     22     32     98    208\n"},
        // Numbers round to the nearest integer, halves to even; a line end of CR stays CR.
        {"%%BoundingBox: 10.5 11.5 -0.5 3.49\r", 1, "%%BoundingBox:      9     11      1      4\r"},
        {"%%HiResBoundingBox: 71.71 84.21 316.94 158.87\r\n", 2,
         "%%HiResBoundingBox:    69.710000    82.210000   318.940000   160.870000\r\n"},
        // Our own output widens again: fields may be apart by several blanks.
        {"%%BoundingBox:      5     15    115    225", 1,
         "%%BoundingBox:      4     14    116    226"},
    };
    // In the rounding case each number rounds before the margin applies: 10.5 rounds to 10, minus
    // 1 gives 9, and 11.5 rounds to 12, minus 1 gives 11. Integers come out right-aligned in
    // seven-character fields, and hi-res numbers in thirteen-character fields with six decimals.
    for (const auto& c : cases) {
        const WidenedEps widened = widenBoundingBox(c.eps, c.margin);
        // An empty badLine means every number on the line read.
        EXPECT_EQ(widened.badLine, "") << c.eps;
        EXPECT_EQ(widened.text, c.expected) << c.eps;
    }
}

TEST(WidenBoundingBox, StopsAtTheHiResLineAndCopiesTheRestUnchanged) {
    // The s suffix makes each literal a std::string with its full length, so the NUL byte in the
    // tail stays in the text instead of ending it.
    const std::string eps = "%!PS-Adobe-3.0 EPSF-3.0\n"s + "%%BoundingBox: 0 0 10 10\n"
                                                           "%%HiResBoundingBox: 0 0 10 10\n"
                                                           "%%BoundingBox: 1 2 3 4\n"
                                                           "%%BoundingBox: not numbers\n"
                                                           "\x00\xff binary\r\rend"s;
    // Only the first plain line and the first hi-res line change. The later box lines, even one
    // that does not read, and the binary tail with its bare CRs pass through unchanged.
    const WidenedEps widened = widenBoundingBox(eps, 1);
    EXPECT_EQ(widened.badLine, "");
    EXPECT_EQ(widened.text,
              "%!PS-Adobe-3.0 EPSF-3.0\n"s +
                  "%%BoundingBox:     -1     -1     11     11\n"
                  "%%HiResBoundingBox:    -1.000000    -1.000000    11.000000    11.000000\n"
                  "%%BoundingBox: 1 2 3 4\n"
                  "%%BoundingBox: not numbers\n"
                  "\x00\xff binary\r\rend"s);
}

TEST(WidenBoundingBox, NumbersThatDoNotReadGiveTheLineInsteadOfAText) {
    for (const char* line :
         {"%%BoundingBox: (atend)", "%%BoundingBox: 1 2 3", "%%BoundingBox: 1 2 3 4 5",
          "%%BoundingBox: 1 2 3 x4", "%%HiResBoundingBox: 1 2 3 nan", "%%BoundingBox: 1 2 3 1e300",
          "%%BoundingBox:"}) {
        // The bad line sits between other lines. It comes back without its newline, and no text
        // comes back with it.
        const WidenedEps widened = widenBoundingBox(std::string("%!PS\n") + line + "\nrest\n", 3);
        EXPECT_EQ(widened.badLine, line);
        EXPECT_EQ(widened.text, "");
    }
}

// The hi-res line before the plain line is skipped and later plain lines are ignored. A plain line
// holding (atend), or no plain line at all, gives a value that tests false.
TEST(ReadBoundingBox, TakesTheFirstBoundingBoxLine) {
    EXPECT_EQ(readBoundingBox("%!PS\n%%HiResBoundingBox: 1 1 2 2\n%%BoundingBox: -3 4 50 60\n"
                              "%%BoundingBox: 0 0 1 1\n"),
              (std::array<int, 4>{-3, 4, 50, 60}));
    EXPECT_FALSE(readBoundingBox("%!PS\n%%HiResBoundingBox: 1 1 2 2\n"));
    EXPECT_FALSE(readBoundingBox("%%BoundingBox: (atend)\n"));
}

} // namespace
