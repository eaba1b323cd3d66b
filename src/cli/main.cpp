// kreslit-cli: the core without windows, for batch work and tests.
// Each command is one line in the table below and one file of its own.
#include "cli/convert_command.h"
#include "cli/eval_command.h"
#include "cli/render_command.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Command {
    std::string_view name;
    int (*run)(const std::vector<std::string>& args);
};

constexpr Command Commands[] = {
    {"eval", runEvalCommand},
    {"convert", runConvertCommand},
    {"render", runRenderCommand},
};

constexpr int UsageError = 2;

// One line, like every failure of kreslit-cli.
int usage(const char* unknownCommand = nullptr) {
    if (unknownCommand)
        std::fprintf(stderr, "kreslit-cli: unknown command \"%s\"; ", unknownCommand);
    std::fputs("usage: kreslit-cli COMMAND [ARGS...], COMMAND one of:", stderr);
    for (const Command& command : Commands)
        std::fprintf(stderr, " %.*s", static_cast<int>(command.name.size()), command.name.data());
    std::fputc('\n', stderr);
    return UsageError;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) return usage();
    const std::string_view name = argv[1];
    for (const Command& command : Commands)
        if (command.name == name)
            return command.run(std::vector<std::string>(argv + 2, argv + argc));
    return usage(argv[1]);
}
