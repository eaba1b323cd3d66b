// `kreslit --version` and `--help` are answered before Qt needs a display; other command
// lines go on to the editor.
#include "app/startup.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionOrUsage, AnswersOnlyItsOwnOptions) {
    const std::string version = std::string("Kreslit ") + KRESLIT_VERSION + "\n";
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> answer; // a prefix of it for the usage
    } cases[] = {
        {{"--version"}, version},
        {{"fig.tex", "--version"}, version},
        {{"--help"}, Usage},
        {{"-h"}, Usage},
        {{}, std::nullopt},
        {{"fig.tex", "--ini", "k.ini"}, std::nullopt},
        // A settings file may have any name, even one that looks like an option.
        {{"--ini", "--version"}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto answer = versionOrUsage(c.args);
        ASSERT_EQ(answer.has_value(), c.answer.has_value()) << testing::PrintToString(c.args);
        if (answer) {
            EXPECT_EQ(answer->rfind(*c.answer, 0), 0u) << *answer;
        }
    }
}

} // namespace
