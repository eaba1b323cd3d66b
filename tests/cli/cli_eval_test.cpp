// Tests of "kreslit-cli eval", run as a separate process: output, exit status, usage errors.
#include "cli_runner.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace cli_test;

// Each output line is the value, a space and the error code.
TEST(CliEval, PrintsValueAndErrorCode) {
    struct Case {
        std::vector<std::string> args;
        const char* out;
    };
    // Worked: 2x^2+3x-1 at x=2 is 8+6-1 = 13, and x*y+t at 2, 3 and 0.5 is 6.5. 1/x at x=1e-10
    // gives 0 with code 4 under the default Eps, but 1e10 once --eps is 1e-11.
    const Case cases[] = {
        {{"eval", "2x^2+3x-1", "--x", "2"}, "13 0\n"},
        {{"eval", "x*y+t", "--x", "2", "--y", "3", "--t", "0.5"}, "6.5 0\n"},
        {{"eval", "1/3"}, "0.33333333333333331 0\n"}, // all 17 significant digits
        {{"eval", "-x^2", "--x", "3"}, "-9 0\n"},     // the expression may begin with "-"
        {{"eval", "1/x", "--x", "1e-10"}, "0 4\n"},   // default Eps 1e-9
        {{"eval", "1/x", "--x", "1e-10", "--eps", "1e-11"}, "10000000000 0\n"},
        {{"eval", "x)", "--x", "-1.5"}, "-1.5 -2\n"}, // an error code is a result too
        {{"eval", "10^400"}, "0 3\n"},
        // Options anywhere, "--name=value" too; "--" ends them.
        {{"eval", "--x", "2", "x+1"}, "3 0\n"},
        {{"eval", "--x=2", "x*x", "--y", "-1"}, "4 0\n"},
        {{"eval", "--x", "2", "--", "-x"}, "-2 0\n"},
        {{"eval", "--x", "3", "--", "--x"}, "-3 0\n"}, // an expression, not an option
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const CliRun run = runCli(c.args);
        // The exit status is 0 in every case; a nonzero error code shows only in the printed line.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(CliEval, UsageErrorsExitWithTwoAndOneLineOnStderr) {
    // The cases cover no command, an unknown command and a missing expression. They also cover an
    // unknown variable, an option without a value, and values that are not plain numbers (a comma,
    // a trailing letter, nan). The rest are two expressions, an option with no expression, an
    // option eval does not take, and help for an unknown command.
    const std::vector<std::string> cases[] = {
        {},
        {"frobnicate"},
        {"eval"},
        {"eval", "x", "--z", "1"},
        {"eval", "x", "--x"},
        {"eval", "x", "--x", "abc"},
        {"eval", "x", "--x", "1,5"},
        {"eval", "x", "--x", "2x"},
        {"eval", "x", "--eps", "nan"},
        {"eval", "x", "y"},
        {"eval", "--x", "1"},
        {"eval", "x", "--defaults"},
        {"help", "frobnicate"},
    };
    for (const auto& args : cases) {
        // args.back() is undefined on the empty case, hence the label.
        SCOPED_TRACE(args.empty() ? "(no command)" : args.back());
        // Each case runs twice: once for stdout, which must stay empty, and once with true for
        // stderr, which must hold a single line ending in a newline.
        EXPECT_EQ(runCli(args).out, ""); // nothing on stdout
        const CliRun run = runCli(args, true);
        EXPECT_EQ(run.status, 2);
        ASSERT_FALSE(run.out.empty());
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
    }
}

TEST(CliHelp, PrintsTheUsageOnStdoutWithStatusZero) {
    const std::vector<std::string> cases[] = {
        {"--help"},
        {"-h"},
        {"help"},
        {"eval", "--help"},
        {"convert", "-h"},
        {"help", "render"},
        {"render", "in", "--help", "out"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.back());
        // The reverse of the usage errors: stderr stays empty, stdout begins with the usage, and
        // the status is 0.
        EXPECT_EQ(runCli(args, true).out, ""); // nothing on stderr
        const CliRun run = runCli(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out.rfind("usage: kreslit-cli ", 0), 0u) << run.out;
    }
    const std::string all = runCli({"--help"}).out;
    // The full help lists each command at the start of an indented line.
    for (const char* command : {"\n  eval EXPR", "\n  convert IN OUT", "\n  render IN OUT.png"})
        EXPECT_NE(all.find(command), std::string::npos) << command;
    EXPECT_EQ(runCli({"convert", "--help"}).out.rfind("usage: kreslit-cli convert IN OUT", 0), 0u);
    // After "--" it is an argument.
    EXPECT_EQ(runCli({"eval", "--", "-h"}).out, "0 -2\n");
}

namespace {

// Output of a shell command, "" when it cannot run.
std::string shellOutput(const std::string& command) {
    std::string out;
    // If popen fails the result stays empty. pclose's status is not checked.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        // fread returns 0 at the end of the output, which ends the loop.
        while (const size_t n = fread(buffer, 1, sizeof buffer, pipe))
            out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

} // namespace

TEST(CliEval, NumbersUseThePointWhateverTheLocale) {
    // A locale with a decimal comma, compiled for this test so that it need not be installed.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kreslit-locale-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string environment = "LOCPATH=" + shellQuoted(dir.string()) + " LC_ALL=cs_CZ.UTF-8";
    // localedef writes the compiled locale into the temporary folder, and LOCPATH points the runs
    // there, so no installed cs_CZ locale is needed.
    shellOutput("localedef -i cs_CZ -f UTF-8 " + shellQuoted((dir / "cs_CZ.UTF-8").string()) +
                " >/dev/null 2>&1");
    // The test counts only if the built locale really has a comma as its decimal point.
    const bool commaLocale =
        shellOutput(environment + " locale decimal_point 2>/dev/null") == ",\n";

    const CliRun run = runCli({"eval", "x/4", "--x", "2.5"}, false, environment);
    // The folder is removed before the skip, so it is cleaned up either way.
    std::filesystem::remove_all(dir);
    if (!commaLocale) GTEST_SKIP() << "no locale with a decimal comma could be built";
    EXPECT_EQ(run.status, 0);
    // 2.5 / 4 = 0.625, read and printed with a point despite the locale.
    EXPECT_EQ(run.out, "0.625 0\n");
}
