// A figure, the settings and the colour table the writer reads, and helpers that
// build shapes and cut the written document into lines.
#pragma once

#include "../shape_with_points.h"
#include "document/document_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

inline std::string pa(int x, int y) {
    return "\\special{pa " + std::to_string(x) + " " + std::to_string(y) + "}%";
}

inline std::vector<std::string> splitLines(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size())
        lines.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size()) << "the last line has no line end";
    return lines;
}

class WriterTest : public ::testing::Test {
  protected:
    Settings settings;
    TexColorTable colors;
    Figure fig;

    WriterTest() { settings.lineEnd = 0; }

    WriterContext context() { return {settings, colors}; }

    void add(const Shape& s) { ASSERT_TRUE(fig.insertCopy(fig.shapeCount + 1, s)); }

    std::vector<std::string> document() { return splitLines(documentText(fig, context()), "\n"); }

    // The TeX lines of the shapes: the document without its frame and comment lines.
    std::vector<std::string> tex() {
        const std::vector<std::string> all = document();
        std::vector<std::string> out;
        for (size_t i = 3; i + 1 < all.size(); ++i)
            if (all[i].rfind("% ", 0) != 0) out.push_back(all[i]);
        return out;
    }

    // The TeX lines of one shape written alone.
    std::vector<std::string> texOf(const Shape& s) {
        add(s);
        return tex();
    }
};

// The points of every "pa" line, in order.
inline std::vector<Point> paPoints(const std::vector<std::string>& lines) {
    std::vector<Point> points;
    for (const std::string& line : lines) {
        int x, y;
        if (std::sscanf(line.c_str(), "\\special{pa %d %d}%%", &x, &y) == 2)
            points.push_back({x, y});
    }
    return points;
}

inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
    int n = 0;
    for (const std::string& l : lines)
        n += l == line;
    return n;
}
