// The first TeX error of a log, as the failure message shows it.
#include "toolchain/tex_log.h"

#include <gtest/gtest.h>

namespace {

TEST(FirstTexError, FindsTheFirstErrorAndTheLineItStoppedAt) {
    const struct {
        const char* log;
        const char* message;
        int line;
    } cases[] = {
        {"This is e-upTeX\n(./_kresl001.tex\n! Undefined control sequence.\n"
         "l.12 \\foo\n          bar\n! Emergency stop.\nl.99 x\n",
         "Undefined control sequence.", 12},
        {"! LaTeX Error: File `nosuch.sty' not found.\r\n\r\nType X to quit or <RETURN> to "
         "proceed,\r\n"
         "or enter new name. (Default extension: sty)\r\n\r\nEnter file name: \r\n"
         "! Emergency stop.\r\n<read *> \r\n \r\nl.3 \\begin\r\n",
         "LaTeX Error: File `nosuch.sty' not found.", 3},
        // No "l.N" near the error: the message alone.
        {"! TeX capacity exceeded, sorry [main memory size=5000000].\n",
         "TeX capacity exceeded, sorry [main memory size=5000000].", 0},
        {"Output written on x.dvi\nl.5 not after an error\n", "", 0},
        {"", "", 0},
        {"!not an error line\n", "", 0},
    };
    for (const auto& c : cases) {
        const TexError error = firstTexError(c.log);
        EXPECT_EQ(error.message, c.message) << c.log;
        EXPECT_EQ(error.line, c.line) << c.log;
    }
}

} // namespace
