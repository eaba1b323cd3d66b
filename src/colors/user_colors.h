// Registering the user colours a document names, and the problems found doing so.
#pragma once

#include "colors/color_table.h"

#include <string>
#include <vector>

struct ColorProblem {
    enum Kind { NoSpace = -1, NameCollision = 1 };
    std::string name;
    std::string hex;
    Kind kind;
};

// The problems of one document read; at most 200 are kept.
class ColorProblems {
  public:
    static constexpr int Limit = 200;
    void clear() { list_.clear(); }
    void add(ColorProblem p) {
        if (static_cast<int>(list_.size()) < Limit) list_.push_back(std::move(p));
    }
    bool empty() const { return list_.empty(); }
    const std::vector<ColorProblem>& list() const { return list_; }
    // Lines as the check dialog lists them: the name padded to 10, a blank, the hex text.
    std::vector<std::string> lines(ColorProblem::Kind kind) const;

  private:
    std::vector<ColorProblem> list_;
};

// Enters a new name into the first free user slot, or records a problem
// (no free slot, or the same name with another value).
void registerUserColor(TexColorTable& table, ColorProblems& problems, const std::string& name,
                       const std::string& hex);
