// kreslit-cli's way to kreslit-cli-gui, the program with the commands that need Qt's GUI.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Replaces this process with kreslit-cli-gui running `command args...`: found next to
// this program, else in ../libexec/kreslit/ from it (an installed kreslit-cli). Returns
// only when it cannot be started, after telling why on stderr: the failure status, 1.
int handOver(std::string_view command, const std::vector<std::string>& args);
