// The commands of kreslit-cli. Two programs share main(): kreslit-cli itself, which links
// no Qt GUI library and so starts in a fraction of the time, and kreslit-cli-gui, which
// holds every command. kreslit-cli runs what needs no GUI (eval, and convert unless a
// string must be measured with the canvas font) and hands everything else to
// kreslit-cli-gui with the same arguments.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string>& args);
    const char* usage;   // the words after "kreslit-cli"
    const char* summary; // one sentence
    void (*details)();   // prints more for "COMMAND --help"; may be nullptr
};

// The commands of this program, in the order --help lists them.
std::span<const Command> commands();
