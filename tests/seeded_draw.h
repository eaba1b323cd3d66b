// Random numbers that every library draws alike for a seed: the figures of the corpora.
#pragma once

#include "model/shape.h"

#include <cstdint>
#include <random>

// Draws from a seeded std::mt19937, whose sequence the standard fixes, without the
// distributions, whose results it leaves to the library.
class Draw {
  public:
    explicit Draw(uint32_t seed) : rng_(seed) {}
    int below(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    Point point(int span) { return {between(0, span), between(0, span)}; }

  private:
    std::mt19937 rng_;
};
