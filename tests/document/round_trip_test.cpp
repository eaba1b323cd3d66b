// Every document the writer produces reads back into the same figure, and
// writing that figure again gives the same bytes.
#include "document/reader.h"
#include "document/writer.h"
#include "writer_fixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

TextMeasure fixedMeasure() {
    return [](const std::string& s) { return TextSize{static_cast<int>(s.size()) * 6, 12}; };
}

class RoundTrip : public ::testing::Test {
protected:
    Settings settings;
    TexColorTable colors;

    std::string write(Figure& figure) { return DocumentText(figure, {settings, colors}); }

    void read(const std::string& text, Figure& figure) {
        figure.extents = {10, fixedMeasure()};
        ColorProblems problems;
        const ReadOutcome outcome = ReadDocumentText(text, figure, colors, problems,
                                                     {settings.UTF8FLG, 10, fixedMeasure()});
        ASSERT_TRUE(outcome.complete) << outcome.line << ": " << outcome.reason;
        EXPECT_TRUE(problems.empty());
    }

    // Fills a figure with every kind the editor stores, a pack and user colours.
    void fillEveryKind(Figure& figure) {
        figure.extents = {10, fixedMeasure()};
        const TTShape shapes[] = {
            makeShape(dtLine, {{200, 400}, {600, 400}, {0, 0}, {100, 900}}, pwFUTO, psDash),
            makeShape(dtRectangle, {{300, 200}, {100, 100}}, pwCHUU, psDot, PaintLight),
            makeShape(dtCircle, {{400, 400}, {500, 400}, {450, 300}, {300, 450}}, pwHOSO, psDashDot),
            makeShape(dtCircle, {{400, 400}, {500, 400}, {0, 0}, {0, 0}}, pwHOSO, psSolid, PaintDark),
            makeShape(dtEllipse, {{1000, 1000}, {1200, 1100}, {1300, 1000}, {1000, 700}}, pwGOKUHOSO,
                 psDashDotDot),
            makeShape(dtDot, {{10, 10}, {20, 30}, {40, 50}}),
            makeShape(dtPolygon, {{0, 0}, {400, 0}, {200, 300}}, pwHOSO, psClear, PaintWhite),
            makeShape(dtArrow, {{0, 0}, {400, 400}, {400, 0}, {800, 0}}),
            makeShape(dtStr, {{1000, 900}, {1000, 1000}, {1, 0}, {1, 0}}, pwHOSO, psSolid, NoPaint,
                 "図形 $x^2$"),
            makeShape(dtStr, {{900, 1000}, {1000, 1000}, {5, 0}, {0, 0}}, pwHOSO, psSolid, NoPaint,
                 "turned"),
            makeShape(dtSpline, {{0, 0}, {500, 800}, {1000, 0}, {1500, 800}}, pwHOSO, psDot),
            makeShape(dtPolyline, {{0, 0}, {300, 300}, {600, 0}}, pwCHUU, psDash),
            makeShape(dtPolyn, {{0, 0}, {200, 0}, {100, 100}, {6, 0}}, pwHOSO, psSolid, PaintDark),
        };
        for (const TTShape& s : shapes) ASSERT_TRUE(figure.insCS(figure.SLn + 1, s));

        // A pack: a box with an attached arrow head.
        TTShape head = makeShape(dtRectangle, {{2000, 2000}, {2400, 2300}});
        head.Next = new TTShape(makeShape(dtSArrow, {{1800, 1800}, {2000, 2000}}));
        ASSERT_TRUE(figure.insCS(figure.SLn + 1, head));

        // User colours, foreground and background.
        colors.userColor(1).name = "Mint";
        colors.userColor(1).c = 0.76;
        colors.userColor(1).y = 0.45;
        colors.userColor(1).k = 0.3;
        TTShape coloured = makeShape(dtRectangle, {{0, 3000}, {400, 3400}}, pwHOSO, psSolid, PaintDark);
        coloured.Bcolorname = "Mint";
        ASSERT_TRUE(figure.insCS(figure.SLn + 1, coloured));
        coloured.Fcolorname = "Mint";
        coloured.Bcolorname = "Dandelion";
        ASSERT_TRUE(figure.insCS(figure.SLn + 1, coloured));
    }
};

void expectSameShape(const TTShape& a, const TTShape& b, int entry) {
    SCOPED_TRACE("entry " + std::to_string(entry) + " kind " + KindNames[a.Kind]);
    EXPECT_EQ(b.Kind, a.Kind);
    EXPECT_EQ(b.PenWidth, a.PenWidth);
    EXPECT_EQ(b.PenType, a.PenType);
    EXPECT_EQ(b.Paint, a.Paint);
    EXPECT_EQ(b.Fcolorname, a.Fcolorname);
    EXPECT_EQ(b.Bcolorname, a.Bcolorname);
    EXPECT_EQ(b.PtCount, a.PtCount);
    for (int i = 0; i < a.PtCount; ++i) EXPECT_EQ(b.Pts[i], a.Pts[i]) << "point " << i;
    EXPECT_EQ(b.Str, a.Str);
}

} // namespace

TEST_F(RoundTrip, EveryKindAndPackReadsBackAndWritesTheSameBytes) {
    Figure original;
    fillEveryKind(original);
    const std::string first = write(original);

    Figure copy;
    read(first, copy);
    ASSERT_EQ(copy.SLn, original.SLn);
    for (int i = 1; i <= original.SLn; ++i) {
        const TTShape* a = original.GSList(i);
        const TTShape* b = copy.GSList(i);
        for (; a != nullptr && b != nullptr; a = a->Next, b = b->Next) expectSameShape(*a, *b, i);
        EXPECT_EQ(a, nullptr);
        EXPECT_EQ(b, nullptr);
    }
    EXPECT_EQ(write(copy), first);
}

TEST_F(RoundTrip, EveryOutputSettingWritesStableBytes) {
    const struct {
        int unit, grid, crlf;
        bool colour, xcolor, utf8, graphicx, define;
    } cases[] = {
        {0, 0, 1, false, false, false, true, true},
        {1, 1, 0, true, false, true, false, true},
        {2, 2, 2, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        settings.UNITLENGTH = c.unit;
        settings.GRIDLENGTH = c.grid;
        settings.CRLFFLG = c.crlf;
        settings.COLORFLG = c.colour;
        settings.XCOLORFLG = c.xcolor;
        settings.UTF8FLG = c.utf8;
        settings.USEGRAPHICX = c.graphicx;
        settings.USEDEFINECOLOR = c.define;
        Figure original;
        fillEveryKind(original);
        const std::string first = write(original);
        Figure copy;
        read(first, copy);
        EXPECT_EQ(write(copy), first) << "unit " << c.unit << " grid " << c.grid;
    }
}
