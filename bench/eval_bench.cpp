// Cost of one evaluateExpression call, as the graph samplers pay it once per sample point.
#include "graphs/eval_expr.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double SamplerEps = 1e-10;
constexpr int SamplesPerSweep = 1000; // x runs over [-10, 10) in this many steps

void evaluateOverRange(benchmark::State& state, const std::string& text) {
    ExpressionVariables vars;
    int i = 0;
    for (auto _ : state) {
        vars.x = -10 + 20.0 * i / SamplesPerSweep;
        if (++i == SamplesPerSweep) i = 0;
        double value;
        int err;
        evaluateExpression(text, value, err, SamplerEps, vars);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(err);
    }
}

void BM_Polynomial(benchmark::State& state) {
    evaluateOverRange(state, "2x^2+3x-1");
}
void BM_DampedWave(benchmark::State& state) {
    evaluateOverRange(state, "sin(x)*exp(-x/5)+sqrt(abs(x))");
}

BENCHMARK(BM_Polynomial);
BENCHMARK(BM_DampedWave);

} // namespace
