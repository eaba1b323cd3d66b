// The words after a kreslit-cli command: options anywhere among the positional arguments
// ("--name VALUE", "--name=VALUE", or "--name" alone for a flag), "--" ending the options.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CommandOption {
    std::string_view name; // without the leading "--"
    bool takesValue;
};

struct CommandArguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> values; // the last one given wins
    std::set<std::string, std::less<>> flags;

    // The value given to an option, or nothing.
    const std::string* value(std::string_view name) const;
    bool has(std::string_view flag) const { return flags.contains(flag); }
};

// Fills out; false with a message for an unknown option, a missing value, or a value
// given to a flag. Only words that begin with "--" are options: one "-" begins an
// argument (an expression like "-x^2", a negative number), as does anything after "--".
bool parseCommandArguments(const std::vector<std::string>& words,
                           std::span<const CommandOption> options, CommandArguments& out,
                           std::string& error);

// Whether the words ask for help: "--help" or "-h" before any "--".
bool asksForHelp(const std::vector<std::string>& words);
