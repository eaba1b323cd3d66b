// The document frame: number format, picture box, scales, comment lines, packs,
// line ends, encodings and writing the file.
#include "writer_fixture.h"

#include "document/document_error.h"
#include "document/reader.h"
#include "document/safe_file.h"
#include "document/text_encoding.h"
#include "document/unencodable_characters.h"

#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale>
#include <numbers>
#include <random>
#include <sys/resource.h>

namespace {

// One expected result of fixed(value, p, d): the value rounded to p significant digits and printed
// with exactly d decimals.
struct FixedCase {
    double value;
    int p, d;
    const char* text;
};

// Rounding stops at whichever comes first, the p-th significant digit or the d-th decimal. For
// example, 0.123456789 with p 5 keeps 0.12346 and pads it to seven decimals, while 9.9996 with p 4
// carries into 10.00 and prints as 10.000.
TEST(Fixed, RoundsToSignificantDigitsAndPrintsFixedDecimals) {
    const FixedCase cases[] = {
        {2 * std::numbers::pi, 10, 7, "6.2831853"},
        {1.5 * std::numbers::pi, 7, 4, "4.7124"},
        {0, 8, 4, "0.0000"},
        {-0.0, 8, 4, "0.0000"},     // negative zero has no sign
        {-0.00004, 8, 4, "0.0000"}, // nor has what rounds to zero
        {1.0, 5, 3, "1.000"},
        {0.3, 5, 3, "0.300"},
        {-0.045, 5, 3, "-0.045"},
        {255 / 256.0, 6, 4, "0.9961"}, // white of \definecolor
        {4 * 7.227, 8, 4, "28.9080"},
        {-90, 7, 4, "-90.0000"},
        {0.0625, 5, 3, "0.063"}, // an exact half goes away from zero
        {-0.0625, 5, 3, "-0.063"},
        {9.9996, 4, 3, "10.000"},         // the carry adds a digit
        {0.123456789, 5, 7, "0.1234600"}, // fewer significant digits than decimals
        {123456.789, 6, 4, "123457.0000"},
        {123456789.0, 8, 4, "123456790.0000"}, // too large for p digits: zeros, no exponent
        {1e-300, 8, 4, "0.0000"},
        {-10000 * 7.227, 8, 4, "-72270.0000"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(fixed(c.value, c.p, c.d), c.text) << c.value << " p=" << c.p << " d=" << c.d;
}

// fixed() by the definition, from the exact decimal expansion std::to_chars gives with
// enough decimals: digit strings rounded by hand, half away from zero.
std::string fixedByDefinition(double value, int p, int d) {
    // The buffer holds up to 309 integer digits of the largest double, the point and 1100
    // decimals. 1100 decimals exceed the 1074 any double can need, so the expansion is exact.
    char buffer[1500];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::fixed, 1100)
                         .ptr;
    const std::string expansion(buffer, end);
    const size_t point = expansion.find('.');
    // The digits with the point removed; integerDigits records where the point stood.
    std::string digits = expansion.substr(0, point) + expansion.substr(point + 1);
    const int integerDigits = static_cast<int>(point);
    // The place of the first significant digit, counted from the front of digits.
    const size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    // Keeps whichever ends first. For 0.0625 with p 5 and d 3, the digits are 00625…, first is 2,
    // and keep is min(7, 4) = 4, giving 0062. The next digit, 5, rounds that to 0063, printed
    // 0.063.
    const int keep = std::min<int>(static_cast<int>(first) + p, integerDigits + d);
    std::string kept = digits.substr(0, static_cast<size_t>(keep));
    // digits[keep] exists because keep is at most integerDigits + d, and d stays far below 1100.
    // The magnitude is rounded, so halves go away from zero whatever the sign.
    if (digits[static_cast<size_t>(keep)] >= '5') {
        int j = keep - 1;
        // Nines turn to zeros as the carry passes them. If every kept digit was 9, a leading 1 is
        // added.
        while (j >= 0 && kept[static_cast<size_t>(j)] == '9')
            kept[static_cast<size_t>(j--)] = '0';
        if (j >= 0)
            ++kept[static_cast<size_t>(j)];
        else
            kept.insert(kept.begin(), '1');
    }
    const int shift = static_cast<int>(kept.size()) - keep; // 1 after a carry
    // Pads with zeros to d decimals. For 123456789 with p 8, the kept digits round to 12345679 and
    // pad to 1234567900000, which prints as 123456790.0000.
    kept.resize(static_cast<size_t>(integerDigits + shift + d), '0');
    const size_t decimals = kept.size() - static_cast<size_t>(d);
    std::string text = kept.substr(0, decimals);
    // Leading zeros of the integer part go, but one digit stays.
    text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
    if (d > 0) text += "." + kept.substr(decimals);
    // The sign is kept only when a nonzero digit is printed, so -0.0 and -0.00004 both give
    // 0.0000.
    if (value < 0 && text.find_first_of("123456789") != std::string::npos) text = "-" + text;
    return text;
}

// The fixed seed makes the 200000 values the same on every run. The formats include d = 0, which
// prints no point, and more decimals than significant digits.
TEST(Fixed, AgreesWithTheDefinitionOverRandomValues) {
    std::mt19937_64 rng(7);
    const int formats[][2] = {{5, 3}, {6, 4},   {7, 4}, {8, 4}, {10, 7},
                              {3, 6}, {17, 17}, {4, 0}, {6, 20}};
    for (int i = 0; i < 200000; ++i) {
        const auto [p, d] = formats[i % std::size(formats)];
        double v;
        switch (i % 4) {
        case 0: // any magnitude a figure or a setting can produce, and far beyond
            // 53 random bits scaled by a power of two from 2^-120 to 2^19.
            v = std::ldexp(double(rng() >> 11), static_cast<int>(rng() % 140) - 120);
            break;
        case 1: // halves at the rounding place and next to it
            // A value next to a tie at the d-th decimal, either left as the division gives it or
            // moved by up to two steps of 2^-40 to either side.
            v = (double(rng() % 2000000) + 0.5) / std::pow(10.0, d) +
                (rng() % 3 == 0 ? 0 : std::ldexp(1.0, -40) * (double(rng() % 5) - 2));
            break;
        case 2: // runs of nines that carry into a new digit
            // 10^k minus 10^-j: a run of nines just below a power of ten.
            v = std::pow(10.0, double(rng() % 12)) - std::pow(10.0, -double(rng() % 9));
            break;
        default: // binary fractions: exact ties
            v = double(rng() % 100000) / double(1 << (rng() % 16));
            break;
        }
        if (rng() % 2) v = -v;
        ASSERT_EQ(fixed(v, p, d), fixedByDefinition(v, p, d))
            << std::hexfloat << v << " p=" << p << " d=" << d;
    }
    // Beyond 2^63 and at the largest doubles.
    for (double v : {9.3e18, 1.8446744073709552e19, 1e22, 1.7976931348623157e308})
        EXPECT_EQ(fixed(v, 8, 4), fixedByDefinition(v, 8, 4)) << v;
}

// A numpunct facet that gives ',' as the decimal point; the locale built from it below takes
// ownership of it.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// fixed must print '.' even while the global locale says ','. The old locale is restored before
// the check, so a failure leaves no changed locale behind.
TEST(Fixed, IgnoresTheProgramLocale) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const std::string text = fixed(1.5, 5, 3);
    std::locale::global(previous);
    EXPECT_EQ(text, "1.500");
}

// lineEnd 1 ends every line with CR LF. The line runs from x 200 to 600 at y 400, which makes a 4
// by 0 box in 0.1in units at (2,-4), with y taken negative. The empty "% " line stands where a
// text shape's record holds its text.
TEST_F(WriterTest, OneLineDocumentIsWrittenLineForLine) {
    settings.lineEnd = 1;
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    EXPECT_EQ(documentText(fig, context()), "%KreslitVersion4.32a\r\n"
                                            "{\\unitlength 0.1in%\r\n"
                                            "\\begin{picture}(4.0000,0.0000)(2.0000,-4.0000)%\r\n"
                                            "% LINE 2 0 3 0 Black White  \r\n"
                                            "% 2 200 400 600 400\r\n"
                                            "% \r\n"
                                            "\\special{pn 8}%\r\n"
                                            "\\special{pa 200 400}%\r\n"
                                            "\\special{pa 600 400}%\r\n"
                                            "\\special{fp}%\r\n"
                                            "\\end{picture}}%\r\n");
}

// With no shapes there are no comment or TeX lines, and the box is zero-sized at the origin.
TEST_F(WriterTest, EmptyFigureIsAZeroSizePictureAtTheOrigin) {
    EXPECT_EQ(document(), (std::vector<std::string>{
                              "%KreslitVersion4.32a",
                              "{\\unitlength 0.1in%",
                              "\\begin{picture}(0.0000,0.0000)(0.0000,0.0000)%",
                              "\\end{picture}}%",
                          }));
}

TEST_F(WriterTest, GridLengthScalesTpicPointsAndThePicture) {
    settings.gridLength = 1; // 200 units are 5 mm
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    const auto lines = document();
    // With gridLength 1, 200 units are 5 mm, or 0.19685 in. That is written as 1.9685 in 0.1in
    // units and as 197 in tpic units.
    EXPECT_EQ(lines[2], "\\begin{picture}(3.9370,0.0000)(1.9685,-3.9370)%");
    EXPECT_EQ(lines[7], pa(197, 394));
    EXPECT_EQ(lines[8], pa(591, 394));

    settings.gridLength = 2; // 1 cm
    // 400 units are 2 cm, or 787.4 tpic units, rounded to 787.
    EXPECT_EQ(document()[7], pa(394, 787));
}

// 400 units are 0.4 in: 28.9080 pt at 72.27 pt per inch, or 1.0160 cm. An unknown unit, 7 here,
// falls back to 0.1in.
TEST_F(WriterTest, UnitLengthChoosesTheUnitLineAndThePictureNumbers) {
    add(makeShape(ShapeKind::Line, {{0, 0}, {400, 0}}));
    const struct {
        int unit;
        const char* unitLine;
        const char* picture;
    } cases[] = {
        {0, "{\\unitlength 0.1in%", "\\begin{picture}(4.0000,0.0000)(0.0000,0.0000)%"},
        {1, "{\\unitlength 1pt%", "\\begin{picture}(28.9080,0.0000)(0.0000,0.0000)%"},
        {2, "{\\unitlength 1cm%", "\\begin{picture}(1.0160,0.0000)(0.0000,0.0000)%"},
        {7, "{\\unitlength 0.1in%", "\\begin{picture}(4.0000,0.0000)(0.0000,0.0000)%"},
    };
    for (const auto& c : cases) {
        settings.unitLength = c.unit;
        const auto lines = document();
        EXPECT_EQ(lines[1], c.unitLine);
        EXPECT_EQ(lines[2], c.picture);
    }
}

// Only the line and the text's anchor count. x from 200 to 800 and y from 400 to 600 give a 6 by 2
// box at (2,-6); the text's areaMax and the pack member's far corner are left out.
TEST_F(WriterTest, PictureBoxTakesTheFirstShapeOfEachEntryAndOnlyTheAnchorOfStrings) {
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    add(makeShape(ShapeKind::Text, {{800, 500}, {800, 600}, {2, 0}, {0, 0}}, PenWidth::Thin,
                  PenType::Solid, Paint::None, "x"));
    fig.shapeAt(2)->areaMin = {800, 600};
    fig.shapeAt(2)->areaMax = {5000, 5000}; // the text's own size: TeX places it
    Shape* head = fig.shapeAt(1);
    head->next = new Shape(makeShape(ShapeKind::Line, {{0, 0}, {9000, 9000}}));
    head->next->areaMax = {9000, 9000}; // members behind the first do not count
    EXPECT_EQ(document()[2], "\\begin{picture}(6.0000,2.0000)(2.0000,-6.0000)%");
}

// Three comment lines: the kind with pen and colour names, the point count with the coordinates,
// and the text.
TEST_F(WriterTest, CommentLinesCarryTheRecord) {
    Shape s = makeShape(ShapeKind::Text, {{200, 300}, {200, 400}, {2, 0}, {0, 0}}, PenWidth::Thin,
                        PenType::Solid, Paint::None, "a b");
    s.foreColorName = "Red";
    add(s);
    const auto lines = document();
    EXPECT_EQ(lines[3], "% STR 2 0 3 0 Red White  ");
    EXPECT_EQ(lines[4], "% 4 200 300 200 400 2 0 0 0");
    EXPECT_EQ(lines[5], "% a b");
}

// A user colour's digits follow the colour names, foreground first and background second. A slot
// stays empty for a named colour and for a name the table lacks. Each shape takes seven lines
// here, so the records start at 3, 10 and 17.
TEST_F(WriterTest, CommentLinesGiveTheDigitsOfUserColours) {
    colors.userColor(1) = {"Sky", 1, 0, 0, 0};
    colors.userColor(2) = {"Dusk", 0, 0, 0, 1};
    Shape s = makeShape(ShapeKind::Line, {{0, 0}, {100, 0}});
    s.foreColorName = "Sky";
    add(s);
    s.foreColorName = "Red";
    s.backColorName = "Dusk";
    add(s);
    s.foreColorName = "NotInTheTable";
    s.backColorName = "White";
    add(s);
    const auto lines = document();
    EXPECT_EQ(lines[3], "% LINE 2 0 3 0 Sky White 00FFFF ");
    EXPECT_EQ(lines[10], "% LINE 2 0 3 0 Red Dusk  000000");
    EXPECT_EQ(lines[17], "% LINE 2 0 3 0 NotInTheTable White  ");
}

// The filter keeps each record's first comment line: it starts with "% ", is longer than eight
// characters, and has a letter where the point lines have a digit. The member without points is
// skipped, and the others follow the next chain in order.
TEST_F(WriterTest, PackMembersAreWrittenInChainOrderSkippingEmptyOnes) {
    Shape head = makeShape(ShapeKind::Line, {{0, 0}, {100, 0}});
    Shape* empty = new Shape(makeShape(ShapeKind::Line, {}));
    Shape* second =
        new Shape(makeShape(ShapeKind::Arrow, {{0, 100}, {100, 100}}, PenWidth::VeryThick));
    Shape* third = new Shape(makeShape(ShapeKind::Rectangle, {{0, 200}, {100, 300}}));
    head.next = empty;
    empty->next = second;
    second->next = third;
    add(head);
    std::vector<std::string> comments;
    for (const std::string& line : document())
        if (line.rfind("% ", 0) == 0 && line.size() > 8 && line[2] >= 'A') comments.push_back(line);
    EXPECT_EQ(comments, (std::vector<std::string>{"% LINE 2 0 3 0 Black White  ",
                                                  "% VECTOR 0 0 3 1 Black White  ",
                                                  "% BOX 2 0 3 2 Black White  "}));
}

// Seven tool kinds with three comment lines each, on top of the four frame lines, and no TeX
// lines.
TEST_F(WriterTest, ToolKindsGetOnlyTheirCommentLines) {
    for (ShapeKind kind :
         {ShapeKind::None, ShapeKind::OldPentagon, ShapeKind::Stripes, ShapeKind::ShadedPolygon,
          ShapeKind::RightAngleMark, ShapeKind::AngleMark, ShapeKind::UnusedPolyline})
        add(makeShape(kind, {{0, 0}, {100, 100}, {200, 0}}));
    EXPECT_TRUE(tex().empty());
    EXPECT_EQ(document().size(), 4u + 3 * 7);
}

// In the jog case, a one-unit diagonal step between two runs of 10 is merged with them into one
// segment from (0,0) to (21,1). After such a cut, the next jog from (21,1) is kept, as the fourth
// case shows. Two points are left as they are.
TEST_F(WriterTest, SimplifyPathDropsCollinearPointsAndUnitJogs) {
    const struct {
        const char* what;
        std::vector<Point> in, out;
    } cases[] = {
        {"collinear run", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}, {{0, 0}, {3, 0}, {3, 1}}},
        {"back along the line", {{0, 0}, {5, 0}, {2, 0}, {2, 7}}, {{0, 0}, {2, 0}, {2, 7}}},
        {"a jog between equal steps", {{0, 0}, {10, 0}, {11, 1}, {21, 1}}, {{0, 0}, {21, 1}}},
        {"the window stays after a cut",
         {{0, 0}, {10, 0}, {11, 1}, {21, 1}, {22, 2}, {32, 2}},
         {{0, 0}, {21, 1}, {22, 2}, {32, 2}}},
        {"a jog further on",
         {{0, 5}, {0, 9}, {10, 9}, {11, 10}, {21, 10}, {30, 2}},
         {{0, 5}, {0, 9}, {21, 10}, {30, 2}}},
        {"too short", {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}},
    };
    for (const auto& c : cases) {
        DocumentWriter writer(fig, context());
        for (Point p : c.in)
            writer.addPoint(p);
        writer.simplifyBufferedPath();
        EXPECT_EQ(writer.path(), c.out) << c.what;
    }
}

// Flag 0 is LF, 1 is CR LF, 2 is CR, and another value, 5 here, gives CR LF. Counting every CR and
// LF byte checks that no other break appears: eleven lines times the length of the end.
TEST_F(WriterTest, EveryLineEndsWithTheChosenLineEnd) {
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    const struct {
        int flag;
        const char* end;
    } cases[] = {{0, "\n"}, {1, "\r\n"}, {2, "\r"}, {5, "\r\n"}};
    for (const auto& c : cases) {
        settings.lineEnd = c.flag;
        const std::string text = documentText(fig, context());
        EXPECT_EQ(splitLines(text, c.end).size(), 11u) << c.flag;
        const size_t breaks =
            std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r');
        EXPECT_EQ(breaks, 11u * std::string(c.end).size()) << c.flag;
    }
}

// Each test gets a fresh folder, made by mkdtemp and removed with everything in it afterwards, so
// the folder's contents are only what the test wrote.
class WriterFileTest : public WriterTest {
  protected:
    std::filesystem::path folder;

    void SetUp() override {
        char name[] = "/tmp/kreslit-writer-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string bytesOf(const std::filesystem::path& p) { return readWholeFile(p.string()); }
};

// A large document goes to the file in bounded pieces, whole lines each, and the file
// holds what documentText gives in the chosen encoding, the characters beyond ASCII of
// every piece included.
TEST_F(WriterFileTest, LargeDocumentsAreWrittenInPiecesOfBoundedSize) {
    // The long dashed and dotted polylines give many lines each, and the text shapes spread
    // characters beyond ASCII through the whole document.
    for (int i = 0; i < 1500; ++i) {
        add(makeShape(ShapeKind::Polyline, {{0, 0}, {20000, 0}, {20000, 100}}, PenWidth::Thin,
                      i % 2 ? PenType::Dashed : PenType::Dotted));
        add(makeShape(ShapeKind::Text, {{0, -100}, {0, 0}, {2, 0}, {0, 0}}, PenWidth::Thin,
                      PenType::Solid, Paint::None, "図形 " + std::to_string(i)));
    }
    const std::string path = (folder / "large.tex").string();
    for (const bool utf8 : {true, false}) {
        settings.utf8 = utf8;
        const std::string text = documentText(fig, context());
        const FilePieces next = documentFilePieces(fig, context(), utf8);
        std::string joined;
        size_t pieces = 0, largest = 0;
        // next() hands out pieces until it returns an empty one.
        for (std::string_view piece; !(piece = next()).empty(); ++pieces) {
            largest = std::max(largest, piece.size());
            // Whole lines: a piece never ends inside a line or a character. UTF-8 starts
            // with its byte-order mark alone.
            EXPECT_TRUE(piece.back() == '\n' || (utf8 && pieces == 0 && piece.size() == 3));
            joined += piece;
        }
        // The document is over 5 MiB and each piece under 1 MiB, so getting more than ten pieces
        // shows the writer does cut it.
        EXPECT_GT(text.size(), size_t(5) << 20) << "the figure is too small to show pieces";
        EXPECT_GT(pieces, 10u);
        EXPECT_LT(largest, size_t(1) << 20);
        // The joined pieces must equal the whole text encoded at once, which holds only if no cut
        // splits a character's bytes.
        EXPECT_TRUE(joined == encodeDocumentText(text, utf8)) << "utf8 " << utf8;

        writeDocument(path, fig, context());
        EXPECT_TRUE(bytesOf(path) == joined) << "utf8 " << utf8;
    }
}

// A piece that cannot be written in Shift_JIS, late in the document, leaves the old file
// as it was, and no temporary file.
TEST_F(WriterFileTest, APieceThatFailsLeavesTheOldFile) {
    // Three thousand dotted polylines push the text with é far from the start, so the failure
    // comes in a late piece. Both write paths must still leave "old" as the folder's only file.
    for (int i = 0; i < 3000; ++i)
        add(makeShape(ShapeKind::Polyline, {{0, 0}, {20000, 0}}, PenWidth::Thin, PenType::Dotted));
    add(makeShape(ShapeKind::Text, {{0, -100}, {0, 0}, {2, 0}, {0, 0}}, PenWidth::Thin,
                  PenType::Solid, Paint::None, "Café"));
    const std::filesystem::path old = folder / "old.tex";
    std::ofstream(old) << "old";
    for (const bool backup : {false, true}) {
        const FilePieces next = documentFilePieces(fig, context(), false);
        if (backup)
            EXPECT_THROW(savePiecesWithBackup(old.string(), next), std::runtime_error);
        else
            EXPECT_THROW(writePiecesAtomically(old.string(), next), std::runtime_error);
        EXPECT_EQ(bytesOf(old), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                                std::filesystem::directory_iterator()),
                  1);
    }
}

// UTF-8 begins with the byte-order mark and puts the text's UTF-8 bytes in the makebox line.
// Shift_JIS has no mark and none of those bytes.
TEST_F(WriterFileTest, Utf8WithMarkOrShiftJis) {
    add(makeShape(ShapeKind::Text, {{0, -100}, {0, 0}, {2, 0}, {0, 0}}, PenWidth::Thin,
                  PenType::Solid, Paint::None, "図形"));
    const std::string path = (folder / "a.tex").string();

    settings.utf8 = true;
    writeDocument(path, fig, context());
    std::string bytes = bytesOf(path);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF%KreslitVersion4.32a\n", 0), 0u);
    EXPECT_NE(bytes.find("{\\makebox(0,0)[lb]{\xE5\x9B\xB3\xE5\xBD\xA2}}%\n"), std::string::npos);

    settings.utf8 = false;
    writeDocument(path, fig, context());
    bytes = bytesOf(path);
    EXPECT_EQ(bytes.rfind("%KreslitVersion4.32a\n", 0), 0u);
    EXPECT_NE(bytes.find("% \x90\x7D\x8C\x60\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\xE5\x9B\xB3"), std::string::npos);
}

// Characters are listed in order of first appearance, each with the entries it occurs in, once per
// entry. A pack member counts under its entry's number, and a colour name counts too, as with è
// from Crème in shape 3. Five characters and three shape numbers are listed, then a count of the
// rest; 1 picks the Japanese wording.
TEST_F(WriterTest, CharactersShiftJisCannotHoldAreNamedWithTheirShapes) {
    auto text = [](const std::string& str) {
        return makeShape(ShapeKind::Text, {{0, 0}, {0, 100}, {2, 0}, {0, 0}}, PenWidth::Thin,
                         PenType::Solid, Paint::None, str);
    };
    add(text("図形 ok"));
    add(text("é"));
    fig.shapeAt(2)->next = new Shape(text("ü")); // a pack member counts under its entry
    Shape colored = text("plain");
    colored.backColorName = "Crème";
    add(colored);
    for (int i = 0; i < 4; ++i)
        add(text("éa\x01"));
    add(text("😀\xC2\x85αβγ ①ÆØ"));

    auto found = charactersShiftJisCannotHold(fig);
    // é, ü, è, 😀 and U+0085, plus two more from shape 8.
    ASSERT_EQ(found.size(), 7u);
    EXPECT_EQ(found[0].character, "é");
    EXPECT_EQ(found[0].shapes, (std::vector<int>{2, 4, 5, 6, 7}));

    EXPECT_EQ(describeUnencodable(found, 0),
              (std::vector<std::string>{"é (U+00E9) in shapes 2, 4, 5 and 2 more",
                                        "ü (U+00FC) in shape 2", "è (U+00E8) in shape 3",
                                        "😀 (U+1F600) in shape 8", "U+0085 in shape 8",
                                        "and 2 more characters"}));
    EXPECT_EQ(describeUnencodable(found, 1)[0], "é (U+00E9) 図形 2, 4, 5 ほか 2 個");
    EXPECT_EQ(describeUnencodable(found, 1)[5], "ほか 2 文字");
    found.pop_back();
    // With one character left over, the count is singular.
    EXPECT_EQ(describeUnencodable(found, 0).back(), "and 1 more character");
}

// The error names the file and lists the characters in order of appearance, joined by "; ", while
// the old file keeps its bytes. After a UTF-8 write, the file reads back the same under either
// read option.
TEST_F(WriterFileTest, ShiftJisWritesNothingItCannotHoldAndUtf8ReadsBackWhateverTheSetting) {
    add(makeShape(ShapeKind::Text, {{0, -100}, {0, 0}, {2, 0}, {0, 0}}, PenWidth::Thin,
                  PenType::Solid, Paint::None, "Größe 😀 図"));
    const std::string path = (folder / "a.tex").string();
    std::ofstream(path) << "old";
    try {
        writeDocument(path, fig, context());
        ADD_FAILURE() << "written with characters Shift_JIS cannot hold";
    } catch (const DocumentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(path), std::string::npos) << what;
        EXPECT_NE(what.find("ö (U+00F6) in shape 1; ß (U+00DF) in shape 1; 😀 (U+1F600) in shape 1"),
                  std::string::npos)
            << what;
    }
    EXPECT_EQ(bytesOf(path), "old");

    settings.utf8 = true;
    writeDocument(path, fig, context());
    for (bool utf8 : {false, true}) {
        Figure back;
        TexColorTable readColors;
        ColorProblems problems;
        ReadOptions options;
        options.utf8 = utf8;
        ASSERT_TRUE(readDocument(path, back, readColors, problems, options).complete);
        ASSERT_EQ(back.shapeCount, 1);
        EXPECT_EQ(back.shapeAt(1)->text, "Größe 😀 図");
    }
}

TEST_F(WriterFileTest, TypesettingCopyIsUtf8WhateverTheSettingAndReadsBack) {
    // The export's copy holds every character for upLaTeX, while the user's document with
    // the same settings stays Shift_JIS (and refuses what Shift_JIS cannot hold).
    add(makeShape(ShapeKind::Text, {{0, -100}, {0, 0}, {2, 0}, {0, 0}}, PenWidth::Thin,
                  PenType::Solid, Paint::None, "Größe ｶﾀｶﾅ 図"));
    settings.utf8 = false;
    const std::string path = (folder / "copy.tex").string();
    WriterContext copy = context();
    copy.typesettingCopy = true;
    // writesUtf8 reports UTF-8 for the copy even though settings.utf8 is false.
    EXPECT_TRUE(writesUtf8(copy));
    EXPECT_FALSE(writesUtf8(context()));
    writeDocument(path, fig, copy);
    const std::string bytes = bytesOf(path);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF%KreslitVersion4.32a\n", 0), 0u);
    EXPECT_NE(bytes.find("{Größe ｶﾀｶﾅ 図}}%\n"), std::string::npos);
    Figure back;
    TexColorTable readColors;
    ColorProblems problems;
    ReadOptions options; // Shift_JIS by the settings: the mark decides
    ASSERT_TRUE(readDocument(path, back, readColors, problems, options).complete);
    ASSERT_EQ(back.shapeCount, 1);
    EXPECT_EQ(back.shapeAt(1)->text, "Größe ｶﾀｶﾅ 図");
    // Under the plain context the same figure stays Shift_JIS and refuses the characters it cannot
    // hold.
    EXPECT_THROW(writeDocument(path, fig, context()), DocumentError);
}

// Writing into a missing folder throws a DocumentError whose message holds the path.
TEST_F(WriterFileTest, AFailedWriteThrowsWithTheFileNameAndKeepsTheOldFile) {
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    const std::string missing = (folder / "no-such-folder" / "a.tex").string();
    try {
        writeDocument(missing, fig, context());
        ADD_FAILURE() << "no error";
    } catch (const DocumentError& e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
    }

    // A write that fails part-way (the file size limit) leaves the old file as it was.
    const std::filesystem::path old = folder / "old.tex";
    std::ofstream(old) << "old";
    // A 16-byte RLIMIT_FSIZE makes the write fail after its first bytes. SIGXFSZ is ignored so
    // that the write returns an error instead of the signal stopping the process.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    EXPECT_THROW(writeDocument(old.string(), fig, context()), DocumentError);
    // The limit and the handler are restored before the checks, so a failing check cannot carry
    // them into later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(bytesOf(old), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1); // no temporary file left behind
}

} // namespace
