// A private recovery folder per test and figures of numbered lines to hand to the writer.
#pragma once

#include "../shape_with_points.h"
#include "colors/user_colors.h"
#include "document/reader.h"
#include "model/figure_snapshot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <stdlib.h>

class RecoveryFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/kreslit-recovery-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        folder = root + "/state/kreslit";
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    std::string root;
    std::string folder;
};

// n horizontal lines, line k from (10, 10 k) to (100 + n, 10 k): the last line's end tells
// which figure was written.
inline FigureSnapshot linesSnapshot(int n) {
    FigureSnapshot snapshot;
    for (int k = 1; k <= n; ++k) {
        auto chain = std::make_shared<ShapeChain>();
        chain->records.push_back(
            shapeWithPoints(ShapeKind::Line, {{10, 10 * k}, {100 + n, 10 * k}}));
        snapshot.entries.push_back(std::move(chain));
    }
    return snapshot;
}

// The shapes of a document file read back: count and the last shape's end.
struct ReadBack {
    int shapes = 0;
    Point lastEnd{0, 0};
    bool complete = false;
};

inline ReadBack readBack(const std::string& path) {
    Figure figure;
    TexColorTable colors;
    ColorProblems problems;
    const ReadOutcome outcome = readDocument(path, figure, colors, problems, {});
    ReadBack r;
    r.shapes = figure.shapeCount;
    r.complete = outcome.complete && outcome.holdsFigure;
    if (figure.shapeCount > 0) {
        const Shape* last = figure.shapeAt(figure.shapeCount);
        r.lastEnd = last->points[last->pointCount - 1];
    }
    return r;
}
