// The "eval" command of kreslit-cli: evaluates one graph expression and prints
// its value and error code, the way the function dialog and the samplers see them.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* EvalUsage = "eval EXPR [--x V] [--y V] [--t V] [--eps E]";
inline constexpr const char* EvalSummary =
    "Evaluates a function expression and prints its value and error code.";

// args: the words after "eval", options anywhere.
// Prints "VALUE ERR" on stdout and returns 0; bad usage: a message on stderr and 2.
int runEvalCommand(const std::vector<std::string>& args);
