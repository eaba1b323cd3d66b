// The reader against damaged documents: seeded mutations of the fixtures must
// never crash it and must always leave a figure whose records are usable.
#include "document/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace {

// Reads the whole fixture in binary mode so CR LF pairs reach the reader untouched; a file that
// cannot be opened gives an empty string, which the test rejects before mutating anything.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KRESLIT_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pieces that steer the reader into its number, keyword and line-end paths.
const std::vector<std::string> Insertions = {
    "0",
    "7",
    "-",
    "+",
    "--",
    "+-1",
    "%",
    "% ",
    "\n",
    "\r",
    "\r\n",
    " ",
    "\t",
    "LINE",
    "POLYGON",
    "POLYLINE",
    "STR",
    "FUNC",
    "POLY5",
    "POLYN",
    "MLINE",
    "VANGLE",
    "%KreslitVersion4.32a",
    "2147483647",
    "-2147483648",
    "99999999999",
    "100",
    "150",
    "-1",
    " Black Mint  3DB38B",
    " Sky White 87CEEB ",
};

// Edits documents with a fixed-seed mt19937, so the same seed always yields the same sequence of
// mutations and a failing mutation index can be replayed.
class Mutator {
  public:
    explicit Mutator(uint32_t seed) : rng_(seed) {}

    // Takes the text by value, so the seed documents stay intact; pick(4) gives 0 to 3, so each
    // call applies one to four edits, each drawn from five kinds.
    std::string mutate(std::string text) {
        const int steps = 1 + pick(4);
        for (int i = 0; i < steps; ++i) {
            switch (pick(5)) {
            case 0: // byte flip
                // Empty text is skipped because pick(0) returns 0 and text[0] would be out of
                // range; otherwise one of the eight bits of one byte is toggled.
                if (!text.empty()) text[pick(text.size())] ^= static_cast<char>(1 << pick(8));
                break;
            case 1:
                // The position runs up to the size inclusive, so a piece may also be appended
                // after the last byte.
                text.insert(pick(text.size() + 1), Insertions[pick(Insertions.size())]);
                break;
            case 2:
                // Truncates to any length from 0 to the full size, the latter leaving the text
                // unchanged; this is what cuts records short.
                text.resize(pick(text.size() + 1));
                break;
            case 3:
                duplicateLine(text);
                break;
            case 4: { // a run of bytes removed
                // Erases up to 39 bytes; when the position equals the size or the run passes the
                // end, std::string::erase simply removes fewer bytes.
                const size_t at = pick(text.size() + 1);
                text.erase(at, pick(40));
                break;
            }
            }
        }
        return text;
    }

  private:
    // Returns a value in [0, n), and 0 when n is 0 so the modulo never divides by zero.
    size_t pick(size_t n) { return n == 0 ? 0 : rng_() % n; }

    // Copies the line holding a random byte, with its trailing newline, and inserts the copy in
    // front of it: "A\nB\n" with the byte on B becomes "A\nB\nB\n", repeating a first line or
    // point line of a record.
    void duplicateLine(std::string& text) {
        if (text.empty()) return;
        const size_t at = pick(text.size());
        const size_t start =
            text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        const size_t end = text.find('\n', at);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start + 1);
        text.insert(start, line);
    }

    std::mt19937 rng_;
};

// Counts lines as an editor does: a lone CR, a lone LF or a CR LF pair each end one line, and the
// count starts at 1 for the last line; "a\r\nb\rc\n" gives 4. It bounds the line a stopped read
// reports.
int lineCount(const std::string& text) {
    int n = 1;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))) ++n;
    }
    return n;
}

// Each mutation is read into a fresh figure, and then the entries, their pack chains and the
// outcome's counts must agree whether or not the read stopped.
TEST(ReaderRobustness, MutatedDocumentsLeaveAConsistentFigure) {
    const std::vector<std::string> seeds = {
        fixture("reader_every_kind.tex"),
        fixture("reader_old_pixels.tex"),
        "%KreslitVersion4.32a\r\n% LINE 2 0 3 0 Black White  \r\n% 2 0 0 10 10\r\n% \r\n"
        "% BOX 2 0 3 1 Sky White 87CEEB \r\n% 2 0 0 30 30\r\n% \r\n"
        "% STR 2 0 3 2 Black Mint  3DB38B\r\n% 1 5 5\r\n% text\r\n",
    };
    // Only the two fixtures can be empty; the third seed is written inline.
    ASSERT_FALSE(seeds[0].empty());
    ASSERT_FALSE(seeds[1].empty());
    const TextMeasure measure = [](const std::string& s) {
        return TextSize{static_cast<int>(s.size()) * 6, 12};
    };

    constexpr int Mutations = 3000;
    Mutator mutator(20240611);
    int stopped = 0;
    for (int i = 0; i < Mutations; ++i) {
        // i % 3 cycles through the seeds, so each is mutated one thousand times.
        const std::string text = mutator.mutate(seeds[i % seeds.size()]);
        Figure figure;
        figure.extents = {10, measure};
        TexColorTable colors;
        ColorProblems problems;
        const ReadOutcome outcome =
            readDocumentText(text, figure, colors, problems, {false, 10, measure});

        // Printed with any failure below, giving the exact text to replay.
        SCOPED_TRACE("mutation " + std::to_string(i) + ":\n" + text);
        ASSERT_EQ(figure.shapeCount, figure.shapes->count());
        int shapes = 0;
        // Entries are numbered from 1; the running total is checked inside the chain walk, so a
        // chain that loops back fails here instead of hanging the test.
        for (int e = 1; e <= figure.shapeCount; ++e) {
            for (const Shape* s = figure.shapeAt(e); s != nullptr; s = s->next) {
                ++shapes;
                ASSERT_LE(shapes, outcome.shapesRead);
                // Whatever the damage, no shape left behind may have zero points, more than a
                // record holds, or a kind outside the range the figure uses; the test also
                // requires that no OldLine remains after a read.
                ASSERT_GE(s->pointCount, 1);
                ASSERT_LE(s->pointCount, PointsPerShape);
                ASSERT_LE(s->kind, ShapeKind::ShadedPolygon);
                ASSERT_NE(s->kind, ShapeKind::OldLine);
            }
        }
        ASSERT_EQ(shapes, outcome.shapesRead);
        // A stopped read must explain itself in both languages and point at a line that exists in
        // the mutated text.
        if (!outcome.complete) {
            ++stopped;
            ASSERT_FALSE(outcome.reason.empty());
            ASSERT_FALSE(outcome.reasonJapanese.empty()) << outcome.reason;
            ASSERT_GE(outcome.line, 1);
            ASSERT_LE(outcome.line, lineCount(text));
        }
    }
    // The mutations reach the stopping paths too, not only the skipping ones.
    EXPECT_GT(stopped, 0);
    // Also kept below Mutations, so not every mutation may end in a stopped read.
    EXPECT_LT(stopped, Mutations);
}

} // namespace
