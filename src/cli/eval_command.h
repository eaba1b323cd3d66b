// The "eval" command of kreslit-cli: evaluates one graph expression and prints
// its value and error code, the way the function dialog and the samplers see them.
#pragma once

#include <string>
#include <vector>

// args: EXPR [--x V] [--y V] [--t V] [--eps E] (the words after "eval").
// Prints "VALUE ERR" on stdout and returns 0; bad usage: a message on stderr and 2.
int runEvalCommand(const std::vector<std::string>& args);
