/*
 * Splits a command's words into positional arguments, option values and flags, checked against a
 * table of known options, and separately looks for a request for help.
 */
#include "cli/command_arguments.h"

#include <algorithm>

const std::string* CommandArguments::value(std::string_view name) const {
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &it->second;
}

bool parseCommandArguments(const std::vector<std::string>& words,
                           std::span<const CommandOption> options, CommandArguments& out,
                           std::string& error) {
    // Clears out, so nothing from an earlier parse survives.
    out = {};
    bool optionsEnded = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (optionsEnded || !word.starts_with("--")) {
            out.positional.push_back(word);
            continue;
        }
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        const size_t equals = word.find('=');
        // For "--ini=a.ini", equals is 5 and substr(2, 3) gives "ini". Without '=', npos as the
        // length takes the rest of the word.
        const std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
        const auto known = std::find_if(options.begin(), options.end(),
                                        [&](const CommandOption& o) { return o.name == name; });
        if (known == options.end()) {
            error = "unknown option --" + name;
            return false;
        }
        if (!known->takesValue) {
            if (equals != std::string::npos) {
                error = "--" + name + " takes no value";
                return false;
            }
            out.flags.insert(name);
        } else if (equals != std::string::npos) {
            out.values[name] = word.substr(equals + 1);
        } else if (i + 1 < words.size()) {
            // The next word is consumed whatever it is, so in "--ini --defaults" the text
            // "--defaults" becomes the file name.
            out.values[name] = words[++i];
        } else {
            error = "missing value after --" + name;
            return false;
        }
    }
    return true;
}

// Words after "--" are arguments, so a "-h" there does not ask for help.
bool asksForHelp(const std::vector<std::string>& words) {
    for (const std::string& word : words) {
        if (word == "--") return false;
        if (word == "--help" || word == "-h") return true;
    }
    return false;
}
