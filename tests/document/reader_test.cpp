// The document reader: shapes rebuilt from their comment lines, older layouts,
// user colours, packs, line ends, encodings and where a bad document stops.
#include "document/document_error.h"
#include "document/reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::string_literals;

// The version line that marks a document as written in figure units; the tests below show that
// without it, coordinates are taken as pixels and scaled by the units per pixel.
const std::string Header = "%KreslitVersion4.32a\n";

// Reads a fixture in binary so its line ends stay as stored; an unreadable file gives an empty
// string.
std::string fixture(const std::string& name) {
    std::ifstream in(std::string(KRESLIT_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Six pixels per byte across and twelve down; the twelve is the text height by which a one-point
// string's anchor is moved, multiplied by the units per pixel.
TextMeasure sixByTwelve() {
    return [](const std::string& s) { return TextSize{static_cast<int>(s.size()) * 6, 12}; };
}

// Collects an entry followed by its pack members in next order, so a test can check both the size
// and the order of a pack.
std::vector<const Shape*> chainOf(const Shape* s) {
    std::vector<const Shape*> out;
    for (; s != nullptr; s = s->next)
        out.push_back(s);
    return out;
}

// The figure, colour table and problem list live for the whole test, so a second read() adds to
// what the first one left, as the pack and cut-short tests rely on.
class ReaderTest : public ::testing::Test {
  protected:
    Figure figure;
    TexColorTable colors;
    ColorProblems problems;

    // Sets the figure's extents with the same units per pixel and measure that the read is given,
    // so extents and string anchors use one text size.
    ReadOutcome read(const std::string& text, int unitsPerPixel = 10,
                     TextMeasure measure = sixByTwelve()) {
        figure.extents = {unitsPerPixel, measure};
        return readDocumentText(text, figure, colors, problems, {false, unitsPerPixel, measure});
    }
    // 1-based, and the pointer is dereferenced without a null check, so callers assert shapeCount
    // before calling it.
    const Shape& entry(int i) { return *figure.shapeAt(i); }
};

// One expected entry of the every-kind fixture; width, type and paint are the first line's three
// numbers, and str is the expected text, empty for shapes without one.
struct KindCase {
    ShapeKind kind;
    int width, type, paint;
    const char* fore;
    const char* back;
    std::vector<Point> points;
    const char* str;
};

TEST_F(ReaderTest, EveryKindOfTheFixtureReadsBack) {
    const ReadOutcome outcome = read(fixture("reader_every_kind.tex"));
    // On failure, prints where the read stopped and why before any entry is compared.
    ASSERT_TRUE(outcome.complete) << outcome.line << ": " << outcome.reason;

    const std::vector<KindCase> expected = {
        {ShapeKind::Line,
         2,
         0,
         3,
         "Black",
         "White",
         {{100, 200}, {300, 400}, {500, 600}, {700, 800}},
         ""},
        {ShapeKind::Rectangle, 1, 1, 0, "Red", "Blue", {{0, 0}, {400, 300}}, ""},
        {ShapeKind::Circle,
         0,
         2,
         1,
         "Black",
         "White",
         {{500, 500}, {700, 500}, {700, 500}, {700, 500}},
         ""},
        {ShapeKind::Ellipse,
         3,
         3,
         2,
         "Black",
         "White",
         {{500, 500}, {800, 700}, {800, 500}, {800, 500}},
         ""},
        {ShapeKind::Dot, 2, 0, 3, "Black", "White", {{10, 10}, {20, 20}, {30, 30}}, ""},
        {ShapeKind::Polygon, 2, 4, 1, "Black", "White", {{0, 0}, {100, 0}, {50, 80}}, ""},
        {ShapeKind::Arrow, 0, 0, 3, "Black", "White", {{0, 0}, {100, 100}}, ""},
        {ShapeKind::ArrowHead, 2, 0, 3, "Black", "White", {{100, 100}, {150, 150}}, ""},
        // Strings keep thin, solid, unpainted whatever the document says.
        {ShapeKind::Text,
         2,
         0,
         3,
         "Black",
         "Mint",
         {{200, 100}, {200, 200}, {5, 0}, {1, 0}},
         "Hello world"},
        {ShapeKind::Function,
         2,
         0,
         3,
         "Black",
         "White",
         {{0, 0}, {1000, 1000}, {500, 500}, {600, 0}, {0, 600}, {-5, 5}, {10, 0}, {0, 0}, {1, 0}},
         "sin(x)"},
        {ShapeKind::Line, 2, 0, 3, "Black", "White", {{0, 0}, {50, 50}}, ""}, // MLINE
        {ShapeKind::Spline, 2, 5, 3, "Black", "White", {{0, 0}, {100, 100}, {200, 0}}, ""},
        {ShapeKind::OldSpline, 2, 0, 3, "Black", "White", {{0, 0}, {10, 10}}, ""},
        {ShapeKind::Polyline, 2, 0, 3, "Black", "White", {{0, 0}, {100, 0}, {100, 100}}, ""},
        {ShapeKind::RegularPolygon,
         1,
         0,
         0,
         "Black",
         "White",
         {{0, 0}, {200, 0}, {100, 100}, {6, 0}},
         ""},
        {ShapeKind::RegularPolygon,
         2,
         0,
         3,
         "Black",
         "White",
         {{0, 0}, {200, 0}, {100, 100}, {5, 0}},
         ""}, // POLY5
    };
    // Checked before the loop so expected[i - 1] is never indexed past its end.
    ASSERT_EQ(figure.shapeCount, static_cast<int>(expected.size()));
    EXPECT_EQ(outcome.shapesRead, figure.shapeCount);
    for (int i = 1; i <= figure.shapeCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const KindCase& e = expected[i - 1];
        const Shape& s = entry(i);
        EXPECT_EQ(s.kind, e.kind);
        EXPECT_EQ(s.penWidth, e.width);
        EXPECT_EQ(s.penType, e.type);
        EXPECT_EQ(s.paint, e.paint);
        EXPECT_EQ(s.foreColorName, e.fore);
        EXPECT_EQ(s.backColorName, e.back);
        // Screen colours come from the same table the read filled, so a user colour such as Mint
        // resolves to its registered value.
        EXPECT_EQ(s.foreColor, colors.screenColorOf(e.fore));
        EXPECT_EQ(s.backColor, colors.screenColorOf(e.back));
        // No fixture shape is a pack member, so every entry stands alone.
        EXPECT_EQ(s.next, nullptr);
        ASSERT_EQ(s.pointCount, static_cast<int>(e.points.size()));
        for (int j = 0; j < s.pointCount; ++j)
            EXPECT_EQ(s.points[j], e.points[j]) << "point " << j;
        EXPECT_EQ(s.text, e.str);
    }
    // Polygons repeat their first vertex beyond the last, polylines their last.
    for (int j = 3; j < PointsPerShape; ++j) {
        EXPECT_EQ(entry(6).points[j], (Point{0, 0}));
        EXPECT_EQ(entry(14).points[j], (Point{100, 100}));
    }
    // The extents are those of the figure units read.
    EXPECT_EQ(entry(2).areaMin, (Point{0, 0}));
    EXPECT_EQ(entry(2).areaMax, (Point{400, 300}));
    // Mint is not predefined: the hex digits from the fixture are registered and read back through
    // its index.
    EXPECT_EQ(colors.hexOf(colors.colorIndex("Mint")), "3DB38B");
    // Registering the fixture's user colour raised no problem.
    EXPECT_TRUE(problems.empty());
}

// The fourth number on a first line places the shape: 0 starts a new entry and any other value
// joins the previous entry's pack; with no previous entry, even a member becomes an entry.
TEST_F(ReaderTest, MemberPositionsRebuildPacks) {
    const std::string first =
        Header + "% LINE 2 0 3 1 Black White  \n% 2 0 0 1 1\n% \n"  // into an empty figure
                 "% LINE 2 0 3 0 Black White  \n% 2 0 0 2 2\n% \n"  // entry 2
                 "% BOX 2 0 3 1 Black White  \n% 2 0 0 30 30\n% \n" // member of 2
                 "% LINE 2 0 3 2 Black White  \n% 2 0 0 4 4\n% \n"  // member of 2
                 "% LINE 2 0 3 0 Black White  \n% 2 0 0 5 5\n% \n"; // entry 3
    ASSERT_TRUE(read(first).complete);
    ASSERT_EQ(figure.shapeCount, 3);
    // The shape list counts entries only, so the two pack members do not raise it above 3.
    EXPECT_EQ(figure.shapes->count(), 3);
    EXPECT_EQ(chainOf(&entry(1)).size(), 1u);
    const auto pack = chainOf(&entry(2));
    ASSERT_EQ(pack.size(), 3u);
    // Members follow their entry in document order.
    EXPECT_EQ(pack[0]->points[1], (Point{2, 2}));
    EXPECT_EQ(pack[1]->points[1], (Point{30, 30}));
    EXPECT_EQ(pack[2]->points[1], (Point{4, 4}));
    // Members get their extents once the whole document is in.
    EXPECT_EQ(pack[1]->areaMax, (Point{30, 30}));

    // Inserting a document whose first shape is a member continues the last entry's pack.
    const ReadOutcome more = read(Header + "% DOT 2 0 3 1 Black White  \n% 1 6 6\n% \n");
    ASSERT_TRUE(more.complete);
    EXPECT_EQ(more.shapesRead, 1);
    EXPECT_EQ(figure.shapeCount, 3);
    const auto last = chainOf(&entry(3));
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1]->kind, ShapeKind::Dot);
}

// Without the version line, coordinates are pixels multiplied by the units per pixel, 10 here, so
// the fixture's (1,2) becomes (10,20), except where expected notes that a shape keeps its values.
TEST_F(ReaderTest, DocumentsWithoutHeaderAreScaledFromPixels) {
    const std::string old = fixture("reader_old_pixels.tex");
    ASSERT_TRUE(read(old).complete);

    struct Case {
        ShapeKind kind;
        std::vector<Point> points;
    };
    const std::vector<Case> expected = {
        {ShapeKind::Line, {{10, 20}, {30, 40}}},
        {ShapeKind::Polygon, {{10, 10}, {40, 10}, {20, 30}}},
        {ShapeKind::Polyline, {{10, 10}, {50, 50}}},
        {ShapeKind::RegularPolygon, {{10, 10}, {30, 10}, {20, 20}, {7, 0}}}, // the side count stays
        {ShapeKind::RegularPolygon, {{10, 10}, {30, 10}, {20, 20}, {5, 0}}}, // POLY5
        // Six points of an older function shape, re-laid out; the last two stay unscaled.
        {ShapeKind::Function,
         {{10, 20}, {30, 40}, {50, 60}, {70, 80}, {90, 100}, {110, 20}, {0, 40}, {0, 0}, {12, 0}}},
        {ShapeKind::Line, {{1, 2}, {3, 4}}},      // MLINE: kept as it is
        {ShapeKind::OldSpline, {{1, 2}, {3, 4}}}, // kept as it is
        {ShapeKind::Spline, {{10, 20}, {30, 40}}},
        // VANGLE is skipped. A one-point string's anchor is one text height (12 px) lower.
        {ShapeKind::Text, {{100, 200}, {100, 320}, {2, 0}, {0, 0}}},
        {ShapeKind::Text, {{100, 200}, {100, 300}, {2, 0}, {0, 0}}},
    };
    // The VANGLE record yields no entry, so the count is that of expected.
    ASSERT_EQ(figure.shapeCount, static_cast<int>(expected.size()));
    for (int i = 1; i <= figure.shapeCount; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const Shape& s = entry(i);
        EXPECT_EQ(s.kind, expected[i - 1].kind);
        ASSERT_EQ(s.pointCount, static_cast<int>(expected[i - 1].points.size()));
        for (int j = 0; j < s.pointCount; ++j)
            EXPECT_EQ(s.points[j], expected[i - 1].points[j]) << "point " << j;
        // First lines that end after the paint value carry no colours.
        EXPECT_EQ(s.foreColorName, "Black");
        EXPECT_EQ(s.backColorName, "White");
    }
    // Although the first lines end after the paint value, pen type and paint are still taken from
    // them: line type 1 for the line, paint 1 for the polygon.
    EXPECT_EQ(entry(1).penType, 1);
    EXPECT_EQ(entry(2).paint, 1);
    // The padding is in scaled units: the polygon repeats (10,10), its first vertex, and the
    // polyline repeats (50,50), its last.
    for (int j = 3; j < PointsPerShape; ++j)
        EXPECT_EQ(entry(2).points[j], (Point{10, 10}));
    for (int j = 2; j < PointsPerShape; ++j)
        EXPECT_EQ(entry(3).points[j], (Point{50, 50}));
    EXPECT_EQ(entry(6).text, "x^2");
    EXPECT_EQ(entry(10).text, "one point");

    // The same records after a header line are taken as figure units.
    Figure units;
    ASSERT_TRUE(readDocumentText(Header + old, units, colors, problems, {false, 10, sixByTwelve()})
                    .complete);
    ASSERT_EQ(units.shapeCount, figure.shapeCount);
    // (3,4) rather than the scaled (30,40).
    EXPECT_EQ(units.shapeAt(1)->points[1], (Point{3, 4}));
    // The polygon's padding in the last slot is its unscaled first vertex.
    EXPECT_EQ(units.shapeAt(2)->points[99], (Point{1, 1}));
    // The one-point string's anchor sits at y 20 + 120 = 140, the same offset in units as in the
    // scaled read.
    EXPECT_EQ(units.shapeAt(10)->points[1], (Point{10, 20 + 120})); // height times unitsPerPixel 10
}

// Strings stored with one to three points are filled out to four: the second point defaults to the
// first moved down by the measured text height times the units per pixel, the third to (2,0) and
// the fourth to (0,0).
TEST_F(ReaderTest, OlderStringsAreUpgradedToFourPoints) {
    struct Case {
        const char* points;
        int unitsPerPixel;
        bool measured;
        std::vector<Point> expected;
    };
    // For the one point (50,60) with 12 px text, 10 units per pixel put the anchor at y 60 + 120 =
    // 180 and 5 units at 60 + 60 = 120; with no measure it stays on the first point, and any point
    // the record gives is kept.
    const std::vector<Case> cases = {
        {"1 50 60", 10, true, {{50, 60}, {50, 180}, {2, 0}, {0, 0}}},
        {"1 50 60", 5, true, {{50, 60}, {50, 120}, {2, 0}, {0, 0}}},
        {"1 50 60", 10, false, {{50, 60}, {50, 60}, {2, 0}, {0, 0}}},
        {"2 50 60 50 90", 10, true, {{50, 60}, {50, 90}, {2, 0}, {0, 0}}},
        {"3 50 60 50 90 4 7", 10, true, {{50, 60}, {50, 90}, {4, 7}, {0, 0}}},
        {"4 50 60 50 90 4 0 1 0", 10, true, {{50, 60}, {50, 90}, {4, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Figure f;
        // An empty TextMeasure gives no height, which leaves the anchor on the first point.
        const TextMeasure measure = c.measured ? sixByTwelve() : TextMeasure{};
        // The text line has three blanks after the comment sign: they are dropped, while the
        // trailing blanks and the inner % signs stay in the text.
        const std::string doc =
            Header + "% STR 0 5 0 0 Black White  \n% " + c.points + "\n%   %kept 100%  \n";
        ASSERT_TRUE(
            readDocumentText(doc, f, colors, problems, {false, c.unitsPerPixel, measure}).complete);
        ASSERT_EQ(f.shapeCount, 1);
        const Shape& s = *f.shapeAt(1);
        EXPECT_EQ(s.text, "%kept 100%  ");
        // The first line gives width 0 and type 5, yet the string reads back thin, solid and
        // unpainted.
        EXPECT_EQ(s.penWidth, PenWidth::Thin);
        EXPECT_EQ(s.penType, PenType::Solid);
        EXPECT_EQ(s.paint, Paint::None);
        ASSERT_EQ(s.pointCount, 4);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(s.points[j], c.expected[j]) << "point " << j;
    }
}

TEST_F(ReaderTest, ColourFieldsAreTakenByPosition) {
    struct Case {
        const char* colors; // what follows the member position on the first line
        const char* fore;
        const char* back;
        const char* registered; // a user colour the line brings, or ""
        const char* hex;
    };
    const std::vector<Case> cases = {
        // A predefined foreground leaves FH empty: the background's digits are BH.
        {" Black Mint  3DB38B", "Black", "Mint", "Mint", "3DB38B"},
        {" Sky White 87CEEB ", "Sky", "White", "Sky", "87CEEB"},
        {" Red Blue  ", "Red", "Blue", "", ""},
        {"  White  ", "Black", "White", "", ""}, // an empty foreground name
        {" Red", "Red", "White", "", ""},
        {"", "Black", "White", "", ""},
    };
    // A fresh table for each case, so a registered colour always lands in the first user slot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors);
        Figure f;
        TexColorTable table;
        // The colour text is appended right after the member position, so the cases also cover
        // lines that carry no names, one name or two names.
        const std::string doc = Header + "% LINE 2 0 3 0" + c.colors + "\n% 2 0 0 10 10\n% \n";
        ASSERT_TRUE(readDocumentText(doc, f, table, problems, {}).complete);
        EXPECT_TRUE(problems.empty());
        ASSERT_EQ(f.shapeCount, 1);
        EXPECT_EQ(f.shapeAt(1)->foreColorName, c.fore);
        EXPECT_EQ(f.shapeAt(1)->backColorName, c.back);
        // The user colour's screen value must equal the one its hex digits give with a "$" in
        // front, the form passed to screenColorFromHex here.
        if (*c.registered) {
            EXPECT_EQ(table.colorIndex(c.registered), FirstUserColor);
            EXPECT_EQ(table.hexOf(FirstUserColor), c.hex);
            EXPECT_EQ(table.screenColorOf(c.registered),
                      screenColorFromHex(std::string("$") + c.hex));
        } else {
            // Nothing was registered, so the first user slot is still free.
            EXPECT_TRUE(table.isUserColorFree(1));
        }
        // Taken from the table after registering, so a new user colour shows at once.
        EXPECT_EQ(f.shapeAt(1)->foreColor, table.screenColorOf(c.fore));
        EXPECT_EQ(f.shapeAt(1)->backColor, table.screenColorOf(c.back));
    }
}

// Seeded before reading; the two-entry check below shows that afterwards the list holds only this
// read's problems.
TEST_F(ReaderTest, UserColoursThatCannotBeRegisteredAreReported) {
    problems.add({"Stale", "000000", ColorProblem::NoSpace}); // from an earlier read
    // The first Sky registers 87CEEB, the second brings other digits under the same name and is a
    // collision, and the third repeats the registered value, which raises nothing.
    std::string doc = Header + "% LINE 2 0 3 0 Sky White 87CEEB \n% 2 0 0 1 1\n% \n" +
                      "% LINE 2 0 3 0 Sky White 00FF00 \n% 2 0 0 2 2\n% \n" +
                      "% LINE 2 0 3 0 Sky White 87CEEB \n% 2 0 0 3 3\n% \n";
    // Nineteen more new names fill the table; the twentieth finds no slot.
    for (int k = 1; k <= 20; ++k) {
        // Each U name carries six hex digits, zero-padded by hand: k = 7 gives 000007 and k = 12
        // gives 000012.
        doc += "% LINE 2 0 3 0 Black U" + std::to_string(k) + "  0000" + (k < 10 ? "0" : "") +
               std::to_string(k) + "\n% 2 0 0 4 4\n% \n";
    }
    ASSERT_TRUE(read(doc).complete);
    // Colour problems never stop the read: all 23 records become entries.
    EXPECT_EQ(figure.shapeCount, 23);
    ASSERT_EQ(problems.list().size(), 2u);
    EXPECT_EQ(problems.list()[0].name, "Sky");
    EXPECT_EQ(problems.list()[0].hex, "00FF00");
    EXPECT_EQ(problems.list()[0].kind, ColorProblem::NameCollision);
    EXPECT_EQ(problems.list()[1].name, "U20");
    EXPECT_EQ(problems.list()[1].kind, ColorProblem::NoSpace);
    // The clashing shape shows the registered value; the unregistered one keeps its name.
    EXPECT_EQ(entry(2).foreColor, colors.screenColorOf("Sky"));
    EXPECT_EQ(colors.hexOf(colors.colorIndex("Sky")), "87CEEB");
    // Entry 23 holds U20, which has no table index.
    EXPECT_EQ(entry(23).backColorName, "U20");
    EXPECT_EQ(colors.colorIndex("U20"), -1);
}

// A sign without digits, a sign after digits or a value outside 32 bits is malformed; reading
// stops at that line and keeps what came before.
TEST_F(ReaderTest, MalformedNumbersStopTheReadAndKeepEarlierShapes) {
    struct Case {
        const char* first;  // first comment line of the second shape (line 6)
        const char* points; // its point line (line 7)
        int line;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"% BOX + 0 3 0 Black White  ", "% 2 0 0 1 1", 6, "malformed number \"+\""},
        {"% BOX 2 - 3 0 Black White  ", "% 2 0 0 1 1", 6, "malformed number \"-\""},
        {"% BOX 2 0 --3 0 Black White  ", "% 2 0 0 1 1", 6, "malformed number \"--3\""},
        {"% BOX 2 0 3 1- Black White  ", "% 2 0 0 1 1", 6, "malformed number \"1-\""},
        {"% BOX 2 0 3 0 Black White  ", "% 3-4 0 0 1 1", 7, "malformed number \"3-4\""},
        {"% BOX 2 0 3 0 Black White  ", "% 2 0 0 2147483648 1", 7,
         "malformed number \"2147483648\""},
        {"% BOX 2 0 3 0 Black White  ", "% 2 0 0 1 -2147483649", 7,
         "malformed number \"-2147483649\""},
        {"% BOX 2 0 3 0 Black White  ", "% 2 0 0 1 99999999999999999999999", 7,
         "malformed number \"99999999999999999999999\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        Figure f;
        // Lines: 1 is the header, 2 to 4 the first record, 5 the \special line, and 6 and 7 the
        // bad record, so the reported line tells the first line from the point line; the third
        // record is never reached.
        const std::string doc = Header + "% LINE 2 0 3 0 Black White  \n% 2 0 0 10 10\n% \n" +
                                "\\special{fp}%\n" + c.first + "\n" + c.points + "\n% \n" +
                                "% LINE 2 0 3 0 Black White  \n% 2 0 0 10 10\n% \n";
        const ReadOutcome outcome = readDocumentText(doc, f, colors, problems, {});
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.line, c.line);
        EXPECT_EQ(outcome.reason, c.reason);
        // Only the first record counts, and its extents were still computed despite the stop.
        EXPECT_EQ(outcome.shapesRead, 1);
        ASSERT_EQ(f.shapeCount, 1);
        EXPECT_EQ(f.shapeAt(1)->areaMax, (Point{10, 10}));
    }
}

TEST_F(ReaderTest, NumbersAtTheEdgesOf32BitsAreRead) {
    // The member position and the point count take any 32-bit value.
    ASSERT_TRUE(read(Header +
                     "% DOT +2 0 3 +0 Black White  \n% +1 -1000000 +1000000\n% \n"
                     "% DOT 2 0 3 -2147483648 Black White  \n% +2147483647 1 2 -0 +0\n% \n")
                    .complete);
    // The second DOT, with member position -2147483648, joined the first as a pack member, so
    // there is one entry.
    ASSERT_EQ(figure.shapeCount, 1);
    EXPECT_EQ(entry(1).points[0], (Point{-CoordinateLimit, CoordinateLimit}));
    EXPECT_EQ(entry(1).penWidth, 2);
    ASSERT_NE(entry(1).next, nullptr); // a pack member
    // A count of 2147483647 is held to PointsPerShape; the four numbers given fill (1,2) and
    // (0,0), and the missing coordinates do not stop the read.
    EXPECT_EQ(entry(1).next->pointCount, PointsPerShape);
    EXPECT_EQ(entry(1).next->points[1], (Point{0, 0}));
}

// Coordinates beyond ±1000000 units stop the read at the point line; older layouts are checked
// after scaling.
TEST_F(ReaderTest, CoordinatesFarBeyondThePictureStopTheRead) {
    struct Case {
        bool header;
        const char* points; // of the second record, line 5 (6 after the header)
        const char* reason;
    };
    // The last case scales to 3000000000, beyond 32 bits, and the message still reports the full
    // product.
    const std::vector<Case> cases = {
        {true, "% 2 0 0 1000001 1", "coordinate 1000001 out of range (-1000000 to 1000000)"},
        {true, "% 2 0 -2147483648 1 1",
         "coordinate -2147483648 out of range (-1000000 to 1000000)"},
        // Older documents are scaled from pixels first: 100001 pixels are 1000010 units.
        {false, "% 2 0 0 100001 1", "coordinate 1000010 out of range (-1000000 to 1000000)"},
        {false, "% 2 0 0 300000000 1", "coordinate 3000000000 out of range (-1000000 to 1000000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Figure f;
        const std::string doc = std::string(c.header ? Header : "") +
                                "% LINE 2 0 3 0 Black White  \n% 2 0 0 10 10\n% \n"
                                "% LINE 2 0 3 0 Black White  \n" +
                                c.points + "\n% \n";
        // Default options scale pixels by 10 as well, as the 1000010 case shows.
        const ReadOutcome outcome = readDocumentText(doc, f, colors, problems, {});
        EXPECT_FALSE(outcome.complete);
        // With the version line every line number moves down by one.
        EXPECT_EQ(outcome.line, c.header ? 6 : 5);
        EXPECT_EQ(outcome.reason, c.reason);
        ASSERT_EQ(f.shapeCount, 1);
    }
    // 100000 pixels scale to the limit itself, which is still read.
    ASSERT_TRUE(read("% LINE 2 0 3 0 Black White  \n% 2 0 0 100000 -100000\n% \n").complete);
    EXPECT_EQ(entry(1).points[1], (Point{CoordinateLimit, -CoordinateLimit}));
}

TEST_F(ReaderTest, WidthLineTypeAndPaintOutOfRangeStopTheRead) {
    struct Case {
        const char* attributes; // W T P of the second record, line 5
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"99999 0 3", "width 99999 out of range (0 to 3)"},
        {"4 0 3", "width 4 out of range (0 to 3)"},
        {"-1 0 3", "width -1 out of range (0 to 3)"},
        {"2 77777 3", "line type 77777 out of range (0 to 5)"},
        {"2 6 3", "line type 6 out of range (0 to 5)"},
        {"2 0 -5", "paint -5 out of range (0 to 3)"},
        {"2 0 4", "paint 4 out of range (0 to 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        Figure f;
        const std::string doc = Header + "% BOX 0 5 0 0 Black White  \n% 2 0 0 10 10\n% \n" +
                                "% BOX " + c.attributes + " 0 Black White  \n% 2 0 0 1 1\n% \n";
        const ReadOutcome outcome = readDocumentText(doc, f, colors, problems, {});
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.line, 5);
        EXPECT_EQ(outcome.reason, c.reason);
        ASSERT_EQ(f.shapeCount, 1);
    }
    // The window says it in the interface's language.
    const ReadOutcome wide = read(Header + "% BOX 99999 0 3 0 Black White  \n% 2 0 0 1 1\n% \n");
    EXPECT_EQ(wide.reasonText(0), "width 99999 out of range (0 to 3)");
    EXPECT_EQ(wide.reasonText(1), "線幅 99999 が範囲外です (0 ～ 3)");

    // A string is thin, solid and unpainted whatever its first line says.
    ASSERT_TRUE(read(Header + "% STR 99999 77777 -5 0 Black White  \n% 1 5 5\n% a\n").complete);
    EXPECT_EQ(entry(1).penWidth, PenWidth::Thin);
}

TEST_F(ReaderTest, ControlCharactersNeverReachTextsOrColourNames) {
    // The literals are split after \x01 and \x85 because a hex escape would otherwise swallow the
    // following d; the final s suffix makes the last literal a std::string, so its embedded \0 is
    // kept.
    const std::string doc = Header +
                            "% STR 2 0 3 0 Re\x01"
                            "d Sky\x7F  \n% 1 5 5\n% " +
                            "a\0b\tc\x1B[0m\xC2\x85"
                            "d \xE5\x9B\xB3\n"s;
    ASSERT_TRUE(read(doc).complete);
    ASSERT_EQ(figure.shapeCount, 1);
    // NUL, ESC and the two-byte \xC2\x85 vanish, while the printable bytes and the final
    // three-byte sequence stay.
    EXPECT_EQ(entry(1).text, "ab c[0md \xE5\x9B\xB3"); // a tab becomes a space
    // Control bytes inside the colour names are dropped too, leaving two predefined names.
    EXPECT_EQ(entry(1).foreColorName, "Red");
    EXPECT_EQ(entry(1).backColorName, "Sky");
}

TEST_F(ReaderTest, ADocumentCutShortIsAReadErrorWhereItEnds) {
    // A whole document as the writer makes it: two records inside the picture.
    const std::string whole = Header + "{\\unitlength 0.1in%\n\\begin{picture}(1,1)(0,0)%\n" +
                              "% LINE 2 0 3 0 Black White  \n% 2 0 0 10 10\n% \n" +
                              "\\special{fp}%\n" +                                     // line 7
                              "% STR 2 0 3 0 Black White  \n% 4 0 0 0 100 2 0 0 0\n" + // 8, 9
                              "% a long text\n" +                                      // line 10
                              "\\put(0,0){a long text}%\n\\end{picture}}%\n";          // 11, 12
    // The uncut document reads completely, so each failure below comes from the cut alone.
    ASSERT_TRUE(read(whole).complete);
    ASSERT_EQ(figure.shapeCount, 2);

    struct Case {
        std::string cutAfter; // the document ends right after this text
        int line;
        const char* reason;
        int shapes;
    };
    const std::string end = "the document ends before \\end{picture}";
    const std::string inside = "the document ends inside a record";
    // Inside a record the reason is that the document ends there; after whole records it is the
    // missing \end{picture}. Each case gives the line where the text ends and keeps only complete
    // records.
    const std::vector<Case> cases = {
        {"% STR 2 0 3 0 Black White  \n", 8, inside.c_str(), 1}, // after a first line
        {"% STR 2 0 3 0 Bla", 8, inside.c_str(), 1},             // inside a first line
        {"% 4 0 0 0 100 2 0", 9, inside.c_str(), 1},             // inside a point line
        {"% 4 0 0 0 10", 9, inside.c_str(), 1},                  // inside a number
        {"% 4 0 0 0 100 2 0 0 0\n", 9, inside.c_str(), 1},       // the text line is missing
        {"% a long t", 10, inside.c_str(), 1},                   // inside the text line
        {"% a long text\n", 10, end.c_str(), 2},                 // whole records, no end
        {"\\special{fp}%\n", 7, end.c_str(), 1},
        {"\\put(0,0){a long", 11, end.c_str(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cutAfter);
        const size_t at = whole.find(c.cutAfter);
        ASSERT_NE(at, std::string::npos);
        // Each cut is read again with every LF turned into CR LF; line numbers and reasons must
        // not change.
        for (const char* lineEnd : {"\n", "\r\n"}) {
            std::string cut = whole.substr(0, at + c.cutAfter.size());
            if (std::string(lineEnd) == "\r\n") {
                std::string crlf;
                for (char ch : cut)
                    crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
                cut = crlf;
            }
            Figure f;
            const ReadOutcome outcome = readDocumentText(cut, f, colors, problems, {});
            EXPECT_FALSE(outcome.complete);
            EXPECT_EQ(outcome.line, c.line);
            EXPECT_EQ(outcome.reason, c.reason);
            EXPECT_EQ(f.shapeCount, c.shapes);
            EXPECT_EQ(outcome.shapesRead, c.shapes);
        }
    }

    // Records outside a picture, as older and hand-made documents have them, may end the
    // text without a line break; an empty field inside a line still reads as 0.
    ASSERT_TRUE(read(Header + "% LINE 2 0 3 0 Black White  \n% 2 0 0 10\n% text").complete);
    EXPECT_EQ(entry(3).points[1], (Point{10, 0}));
    EXPECT_EQ(entry(3).text, "text");
    const ReadOutcome bare = read(Header + "% LINE 2 0 3 0 Black White  \n% 2 0 0 10");
    EXPECT_FALSE(bare.complete);
    EXPECT_EQ(bare.reason, inside);
    EXPECT_EQ(bare.reasonText(1), "文書が図形の記録の途中で終わっています");
    EXPECT_EQ(bare.line, 3);
}

// Counts above PointsPerShape are cut to it, counts of zero or less drop the record without
// stopping the read, and some kinds reshape the count: one FUNC point gives nine, and POLY5 keeps
// two.
TEST_F(ReaderTest, AnyPointCountStaysWithinTheRecord) {
    // A 150-point line whose point j is (j,-j), so the kept points can be identified.
    std::string many = "% 150";
    for (int j = 0; j < 150; ++j)
        many += " " + std::to_string(j) + " " + std::to_string(-j);
    struct Case {
        const char* kind;
        std::string points;
        int pointCount; // 0: dropped
    };
    const std::vector<Case> cases = {
        {"POLYGON", many, 100},
        {"POLYLINE", many, 100},
        {"DOT", many, 100},
        {"POLYGON", "% -3 5 5", 0},
        {"POLYLINE", "% -3", 0},
        {"POLYLINE", "% 0", 0},
        {"FUNC", "% 0", 0},
        {"POLYN", "% -1", 0},
        {"STR", "% 0 1 1", 0},
        {"POLYN", "% -2147483648", 0},
        {"POLYGON", "% -2147483648", 0},
        {"POLYLINE", "% 1 7 8", 1},
        {"FUNC", "% 1 1 2", 9},
        {"POLY5", "% 2 0 0 1 1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.points.substr(0, 8));
        // Each case runs both with and without the version line, so in figure units and in pixels.
        for (const std::string& prefix : {Header, std::string()}) {
            Figure f;
            const std::string doc =
                prefix + "% " + c.kind + " 2 0 3 0 Black White  \n" + c.points + "\n% text\n";
            ASSERT_TRUE(readDocumentText(doc, f, colors, problems, {}).complete);
            ASSERT_EQ(f.shapeCount, c.pointCount == 0 ? 0 : 1);
            if (c.pointCount == 0) continue;
            EXPECT_EQ(f.shapeAt(1)->pointCount, c.pointCount);
        }
    }
    ASSERT_TRUE(read(Header + "% POLYLINE 2 0 3 0 Black White  \n" + many + "\n% \n").complete);
    // The 100th slot holds (99,-99): the first hundred points are kept and the rest ignored.
    EXPECT_EQ(entry(1).points[99], (Point{99, -99}));
    // Entry 2 of the shared figure: its single point fills every slot with (7,8).
    ASSERT_TRUE(read(Header + "% POLYLINE 2 0 3 0 Black White  \n% 1 7 8\n% \n").complete);
    for (const Point& p : entry(2).points)
        EXPECT_EQ(p, (Point{7, 8}));
}

// The same document with LF, CR LF or lone CR line ends; blank lines and the \begin and \end lines
// between records are passed over.
TEST_F(ReaderTest, LineEndsOfEveryKindReadAlike) {
    const std::string lf = Header + "\\begin{picture}(1,1)\n\n% LINE 2 0 3 0 Red White  \n"
                                    "% 2 0 0 10 10\n% one\n\n\n% STR 2 0 3 0 Black White  \n"
                                    "% 4 0 0 0 10 2 0 0 0\n%  two words\n"
                                    "% BOX 2 0 3 0 Black White  \n% 2 0 0 x\n% \n"
                                    "\\end{picture}\n";
    // Rewrites every LF of lf into the given line end.
    auto with = [&](const std::string& end) {
        std::string out;
        for (char ch : lf)
            out += ch == '\n' ? end : std::string(1, ch);
        return out;
    };
    for (const std::string& end : {std::string("\n"), std::string("\r\n"), std::string("\r")}) {
        SCOPED_TRACE(end == "\n" ? "LF" : end == "\r" ? "CR" : "CR LF");
        Figure f;
        const ReadOutcome outcome = readDocumentText(with(end), f, colors, problems, {});
        ASSERT_EQ(f.shapeCount, 3);
        EXPECT_EQ(f.shapeAt(1)->foreColorName, "Red");
        EXPECT_EQ(f.shapeAt(1)->points[1], (Point{10, 10}));
        EXPECT_EQ(f.shapeAt(1)->text, "one");
        EXPECT_EQ(f.shapeAt(2)->text, "two words");
        // The string's second point (0,10) comes from its four-point line, and the two leading
        // blanks of its text are dropped.
        EXPECT_EQ(f.shapeAt(2)->points[1], (Point{0, 10}));
        // "x" ends the collected digits: the box keeps two points, (0,0) and (0,0).
        EXPECT_EQ(f.shapeAt(3)->pointCount, 2);
        EXPECT_TRUE(outcome.complete);
    }
    // An editor counts CR LF as one line end and LF CR as two.
    const std::string bad =
        "%KreslitVersion4.32a\r\n\n\r% LINE 2 0 3 0 Black White  \r\n% 2 0 0 -- 1\r\n";
    const ReadOutcome outcome = read(bad);
    EXPECT_FALSE(outcome.complete);
    EXPECT_EQ(outcome.line, 5);
}

// Only the indented DOT record is read: the VANGLE record and its lines, the lowercase and longer
// kind words, a record inside \put braces and a doubled comment sign all leave no shape, while
// blanks before the comment sign are allowed.
TEST_F(ReaderTest, LinesThatAreNoShapeRecordsAreSkipped) {
    const std::string doc = Header + "% VANGLE 2 0 3 0 Black White  \n% 3 1 1 2 2 3 3\n% \n"
                                     "% line 2 0 3 0 Black White  \n% 2 0 0 1 1\n% \n"
                                     "% LINES 2 0 3 0 Black White  \n% 2 0 0 1 1\n% \n"
                                     "\\put(1,1){% BOX 2 0 3 0 Black White  }\n"
                                     "%% CIRCLE 2 0 3 0 Black White  \n"
                                     "  % DOT 2 0 3 0 Black White  \n% 1 5 5\n% \n";
    const ReadOutcome outcome = read(doc);
    EXPECT_TRUE(outcome.complete);
    ASSERT_EQ(figure.shapeCount, 1);
    EXPECT_EQ(entry(1).kind, ShapeKind::Dot);
    EXPECT_EQ(entry(1).points[0], (Point{5, 5}));
}

// holdsFigure is true for a document with the version line, even one without shapes, or with at
// least one complete record; other text, an empty document and a record with an empty point line
// are not figures.
TEST_F(ReaderTest, OnlyTheHeaderLineOrAShapeRecordMakeAFigure) {
    struct Case {
        const char* name;
        std::string text;
        bool holdsFigure;
    };
    const std::string line = "% LINE 2 0 3 0 Black White  \n% 2 0 0 200 0\n% \n";
    // The image case passes its length, 16, so the NUL bytes inside it are kept.
    const std::vector<Case> cases = {
        {"the empty figure the writer writes",
         Header + "{\\unitlength 0.1in%\n\\begin{picture}(0.0000,0.0000)(0.0000,0.0000)%\n"
                  "\\end{picture}}%\n",
         true},
        {"a figure", Header + line, true},
        {"an old layout without the header line", fixture("reader_old_pixels.tex"), true},
        {"a hand-written picture",
         "\\begin{picture}(10,10)\n\\put(0,0){\\line(1,0){10}}\n\\end{picture}\n", false},
        {"a LaTeX file that names the program",
         "% Kreslit figure below\n\\documentclass{article}\n% LINE by line\n\\input{fig}\n", false},
        {"an image", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), false},
        {"nothing", "", false},
        {"a record whose points are missing", "% LINE 2 0 3 0\n%\n% \n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure fresh;
        EXPECT_EQ(readDocumentText(c.text, fresh, colors, problems, {}).holdsFigure, c.holdsFigure);
    }
}

// Writes test files into a directory named after the process id, created before each test and
// removed with everything in it afterwards.
class ReadDocumentFile : public ReaderTest {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kreslit-reader-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The ofstream is a temporary, so it is flushed and closed at the end of the statement, before
    // the path is handed to readDocument.
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// The same string record stored three ways must yield the same UTF-8 text: with a byte order mark
// it decodes as UTF-8 although options.utf8 is false, without the mark options.utf8 must be set,
// and the third file's other bytes are read with options.utf8 false.
TEST_F(ReadDocumentFile, BomUtf8AndShiftJisDecode) {
    const std::string japaneseText = "\xE5\x9B\xB3\xE5\xBD\xA2"; // 図形
    const std::string record = "% STR 2 0 3 0 Black White  \r\n% 4 0 0 0 10 2 0 0 0\r\n% ";
    struct Case {
        const char* name;
        std::string bytes;
        bool utf8;
    };
    const std::vector<Case> cases = {
        {"bom.tex", "\xEF\xBB\xBF" + Header + record + japaneseText + "\r\n", false},
        {"plain-utf8.tex", Header + record + japaneseText + "\r\n", true},
        {"sjis.tex", Header + record + "\x90\x7D\x8C\x60\r\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure f;
        ReadOptions options;
        options.utf8 = c.utf8;
        const ReadOutcome outcome =
            readDocument(file(c.name, c.bytes), f, colors, problems, options);
        EXPECT_TRUE(outcome.complete);
        ASSERT_EQ(f.shapeCount, 1);
        EXPECT_EQ(f.shapeAt(1)->text, japaneseText);
    }
}

// Opening a file that does not exist throws DocumentError before anything reaches the figure.
TEST_F(ReadDocumentFile, AMissingFileThrows) {
    EXPECT_THROW(readDocument((dir / "none.tex").string(), figure, colors, problems, {}),
                 DocumentError);
    EXPECT_EQ(figure.shapeCount, 0);
}

} // namespace
