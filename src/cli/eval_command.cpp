// The "eval" command: option parsing and output formatting around evaluateExpression.
#include "cli/eval_command.h"

#include "cli/command_arguments.h"
#include "graphs/eval_expr.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>

namespace {

constexpr double DialogEps = 1e-9; // the tolerance the function dialog checks definitions with
constexpr int UsageError = 2;

// from_chars ignores the locale, so "0.5" reads the same under any LC_NUMERIC.
bool parseNumber(std::string_view text, double& out) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "kreslit-cli eval: %s\n", message.c_str());
    return UsageError;
}

} // namespace

int runEvalCommand(const std::vector<std::string>& words) {
    static constexpr CommandOption options[] = {
        {"x", true}, {"y", true}, {"t", true}, {"eps", true}};
    CommandArguments args;
    std::string error;
    if (!parseCommandArguments(words, options, args, error)) return usageError(error);
    if (args.positional.size() != 1)
        return usageError(
            std::string(args.positional.empty() ? "missing expression" : "one expression only") +
            "; usage: kreslit-cli " + EvalUsage);
    ExpressionVariables vars;
    double eps = DialogEps;
    const struct {
        const char* name;
        double* target;
    } numbers[] = {{"x", &vars.x}, {"y", &vars.y}, {"t", &vars.t}, {"eps", &eps}};
    for (const auto& number : numbers) {
        const std::string* given = args.value(number.name);
        if (given && !parseNumber(*given, *number.target))
            return usageError("not a finite number: " + *given);
    }

    double value = 0;
    int err = 0;
    evaluateExpression(args.positional[0], value, err, eps, vars);
    // to_chars with a precision is printf's %.17g in the "C" locale, whatever the environment.
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17).ptr;
    std::printf("%.*s %d\n", static_cast<int>(end - buffer), buffer, err);
    return 0;
}
