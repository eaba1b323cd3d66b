// kreslit-cli: the core without windows, for batch work and tests.
// Each command is one line in the command table and one file of its own.
#include "cli/command_arguments.h"
#include "cli/command_table.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int UsageError = 2;

constexpr const char* OptionRule =
    "Options may come before, between or after the arguments; \"--\" ends them, so that\n"
    "a word after it that begins with \"--\" is an argument.\n";
constexpr const char* SettingsRule =
    "--ini FILE takes the settings from FILE instead of the editor's settings file;\n"
    "--defaults takes the start values.\n";
constexpr const char* ExitRule =
    "Exit status: 0 done, 1 failed (one line on stderr, no output file), 2 wrong usage.\n";

// Linear search through the command table; returns nullptr when no name matches.
const Command* find(std::string_view name) {
    for (const Command& command : commands())
        if (command.name == name) return &command;
    return nullptr;
}

// One line, like every failure of kreslit-cli.
int usageError(const char* unknownCommand = nullptr) {
    // With a name, the line starts with the unknown command and continues with the list of
    // commands, all on one line of stderr.
    if (unknownCommand)
        std::fprintf(stderr, "kreslit-cli: unknown command \"%s\"; ", unknownCommand);
    std::fputs("usage: kreslit-cli COMMAND [ARGS...], COMMAND one of:", stderr);
    for (const Command& command : commands())
        std::fprintf(stderr, " %.*s", static_cast<int>(command.name.size()), command.name.data());
    std::fputs("; kreslit-cli --help tells more\n", stderr);
    return UsageError;
}

int help() {
    std::puts("usage: kreslit-cli COMMAND [ARGS...]\n\nCommands:");
    for (const Command& command : commands())
        std::printf("  %s\n      %s\n", command.usage, command.summary);
    std::printf("\n%s%s%s\"kreslit-cli COMMAND --help\" describes one command.\n", OptionRule,
                SettingsRule, ExitRule);
    return 0;
}

int commandHelp(const Command& command) {
    // A command is taken to accept the settings options when its usage text contains "--ini"; only
    // then is the settings rule printed. The render and export usages contain it; the eval usage
    // does not.
    const bool takesSettings =
        std::string_view(command.usage).find("--ini") != std::string_view::npos;
    std::printf("usage: kreslit-cli %s\n%s\n\n", command.usage, command.summary);
    if (command.details) {
        command.details();
        std::putchar('\n');
    }
    std::printf("%s%s%s", OptionRule, takesSettings ? SettingsRule : "", ExitRule);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // With no command at all, the usage goes to stderr with status 2.
    if (argc < 2) return usageError();
    const std::string_view name = argv[1];
    const std::vector<std::string> words(argv + 2, argv + argc);
    // "help COMMAND" shows that command's help. "--help", "-h" or "help" on its own shows the
    // general help, and any words after "--help" or "-h" are ignored.
    if (name == "--help" || name == "-h" || name == "help") {
        if (name == "help" && !words.empty()) {
            const Command* command = find(words[0]);
            return command ? commandHelp(*command) : usageError(words[0].c_str());
        }
        return help();
    }
    const Command* command = find(name);
    // Passes argv[1] because usageError prints a C string, while name is a string_view.
    if (!command) return usageError(argv[1]);
    // asksForHelp looks at the words after the command, so "COMMAND --help" prints that command's
    // help instead of running it.
    if (asksForHelp(words)) return commandHelp(*command);
    return command->run(words);
}
