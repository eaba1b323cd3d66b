// A figure, its settings and colour table, and the portable outputs written from them.
#pragma once

#include "../shape_with_points.h"
#include "document/write_graph.h"
#include "portable/portable_output.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// fig, settings and colors live across a whole test. context() is rebuilt on every call, so a
// change to settings in the middle of a test applies to the next output.
class PortableTest : public ::testing::Test {
  protected:
    Settings settings;
    TexColorTable colors;
    Figure fig;

    // The expected strings in the tests assume this lineEnd value.
    PortableTest() { settings.lineEnd = 0; }

    WriterContext context() { return documentWriterContext(settings, colors); }
    // Each shape is copied in after the last one, and the test stops if the insert fails.
    void add(const Shape& s) { ASSERT_TRUE(fig.insertCopy(fig.shapeCount + 1, s)); }
    std::string tikz() { return portableText(fig, context(), PortableFormat::Tikz); }
    std::string pict2e() { return portableText(fig, context(), PortableFormat::Pict2e); }
};

// The lines of text that hold needle.
inline int linesHolding(const std::string& text, const std::string& needle) {
    // Lines are counted, not occurrences: a line holding needle twice counts once. A final line
    // with no newline after it is still checked.
    int n = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        n += text.substr(start, end - start).find(needle) != std::string::npos;
        start = end + 1;
    }
    return n;
}
