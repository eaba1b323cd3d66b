// Parameter lines split as a shell splits words, without a shell, and the placeholders
// filled in after splitting.
#include "toolchain/command_line.h"

#include <gtest/gtest.h>

namespace {

using Words = std::vector<std::string>;

TEST(SplitArguments, SplitsLikeAShellWithoutRunningAnything) {
    const struct {
        const char* line;
        Words words;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"  -f ptex-haranoaji.map -o x", {"-f", "ptex-haranoaji.map", "-o", "x"}},
        {"a\tb\nc", {"a", "b", "c"}},
        {R"(-sOutputFile="#OUTPUTFILE#" -f "#INPUTFILE#")",
         {"-sOutputFile=#OUTPUTFILE#", "-f", "#INPUTFILE#"}},
        {R"("two words" 'single $x' mixed"quo"'ted')", {"two words", "single $x", "mixedquoted"}},
        {R"("" '')", {"", ""}},
        {R"(a\ b c\"d \\e)", {"a b", "c\"d", "\\e"}},
        {R"("a \" \\ \$ \x")", {"a \" \\ $ \\x"}},
        {"'a \\\" b'", {"a \\\" b"}},
        {"ab\\\ncd", {"abcd"}},
        {"\"ab\\\ncd\"", {"abcd"}},
        {"trailing\\", {"trailing\\"}},
        // Shell syntax is ordinary text: nothing separates, expands or runs.
        {"a;b | c && $(rm -rf x) `id` *.eps ~ $HOME",
         {"a;b", "|", "c", "&&", "$(rm", "-rf", "x)", "`id`", "*.eps", "~", "$HOME"}},
        {"\"$(rm -rf x); echo\"", {"$(rm -rf x); echo"}},
    };
    for (const auto& c : cases) {
        const auto words = splitArguments(c.line);
        ASSERT_TRUE(words) << c.line;
        EXPECT_EQ(*words, c.words) << c.line;
    }
}

TEST(SplitArguments, AnUnclosedQuoteIsAnError) {
    for (const char* line : {"\"abc", "'abc", "a \"b\\\"", "ok 'x\"y"})
        EXPECT_FALSE(splitArguments(line)) << line;
}

TEST(SubstituteFiles, FillsPlaceholdersInsideEachWordAndKeepsFileNamesWhole) {
    const auto words = splitArguments(
        R"(  -o "#OUTPUTFILE#" "#INPUTFILE#" -sOutputFile=#OUTPUTFILE# x#INPUTFILE#,#INPUTFILE# #inputfile#)");
    ASSERT_TRUE(words);
    // Blanks, quotes, ";" and "$()" in a file name stay inside one argument; a placeholder
    // inside a file name is not filled again.
    const std::string in = "/tmp/my dir/a'b\";$(touch x).dvi";
    const std::string out = "/tmp/out #OUTPUTFILE# #INPUTFILE#.pdf";
    const Words expected = {"-o",         out, in, "-sOutputFile=" + out, "x" + in + "," + in,
                            "#inputfile#"};
    EXPECT_EQ(substituteFiles(*words, in, out), expected);
}

} // namespace
