// Runs the built kreslit-cli as a separate process and captures what it prints.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace cli_test {

struct CliRun {
    std::string out; // stdout, or stderr when asked for
    int status;
};

inline std::string shellQuoted(const std::string& word) {
    std::string q = "'";
    for (char c : word)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs program with args; captures stdout, or stderr alone when wantStderr is set.
inline CliRun runProgram(const std::string& program, const std::vector<std::string>& args,
                         bool wantStderr = false, const std::string& environment = "") {
    std::string command = environment;
    command.append(" ").append(shellQuoted(program));
    for (const std::string& a : args)
        command.append(" ").append(shellQuoted(a));
    command.append(wantStderr ? " 2>&1 >/dev/null" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"popen failed", -1};
    CliRun run{"", 0};
    char buffer[256];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe))
        run.out.append(buffer, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Runs the built kreslit-cli with args.
inline CliRun runCli(const std::vector<std::string>& args, bool wantStderr = false,
                     const std::string& environment = "") {
    return runProgram(KRESLIT_CLI, args, wantStderr, environment);
}

} // namespace cli_test
