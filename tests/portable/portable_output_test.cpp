// The TikZ and pict2e outputs of figures: commands and coordinates per kind, colours,
// texts, dashes, units, and the file names that ask for them.
#include "portable_fixture.h"

namespace {

// Each case lists lines that must appear exactly once in each output, without fixing the rest of
// the text. Coordinates are document units divided by 100, with y negated, so (200, 400) is
// written as (2,-4).
TEST_F(PortableTest, EveryKindIsDrawnAtTheDocumentsCoordinates) {
    const struct {
        const char* name;
        Shape shape;
        std::vector<std::string> tikz, pict2e;
    } cases[] = {
        {"line",
         makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}),
         {"\\draw[line width=0.008in] (2,-4) -- (6,-4);"},
         {"{\\linethickness{0.008in}%", "\\polyline(2,-4)(6,-4)%"}},
        // The head is the filled quadrilateral the document draws, closed and outlined.
        {"vector",
         makeShape(ShapeKind::Arrow, {{200, 400}, {600, 400}}),
         {"\\filldraw[line width=0.008in,fill=.] (6,-4) -- (5.33,-3.8) -- (5.47,-4) -- "
          "(5.33,-4.2) -- (6,-4) -- cycle;"},
         {"{\\color{.}\\polygon*(6,-4)(5.33,-3.8)(5.47,-4)(5.33,-4.2)(6,-4)}%",
          "\\polygon(6,-4)(5.33,-3.8)(5.47,-4)(5.33,-4.2)(6,-4)%"}},
        // Light paint is the colour at 30 per cent; the outline keeps dvipdfmx's dashes.
        {"box",
         makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}, PenWidth::Thick, PenType::Dashed,
                   Paint::Light),
         {"\\fill[fill=.!30] (1,-1) -- (3,-1) -- (3,-2) -- (1,-2) -- (1,-1);",
          "\\draw[line width=0.013in,dash pattern=on 0.07in off 0.07in] (1,-1) -- (3,-1) -- "
          "(3,-2) -- (1,-2) -- (1,-1);"},
         {"{\\color{.!30}\\polygon*(1,-1)(3,-1)(3,-2)(1,-2)(1,-1)}%", "{\\linethickness{0.013in}%",
          "\\polyline(1,-1)(1.7,-1)%", "\\polyline(2.4,-1)(3,-1)(3,-1.1)%"}},
        {"circle",
         makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {400, 400}, {400, 400}},
                   PenWidth::Thin, PenType::Solid, Paint::Dark),
         {"\\fill[fill=.] (4,-4) ellipse[x radius=1,y radius=1];",
          "\\draw[line width=0.008in] (4,-4) ellipse[x radius=1,y radius=1];"},
         {"{\\color{.}\\put(4,-4){\\circle*{2}}}%", "\\put(4,-4){\\circle{2}}%"}},
        // A quarter of an ellipse from its top clockwise to its right end.
        {"ellipse arc",
         makeShape(ShapeKind::Ellipse, {{400, 400}, {600, 500}, {600, 400}, {400, 300}}),
         {"\\draw[line width=0.008in] (4,-3) arc[start angle=-270.000001,end angle=-360,"
          "x radius=2,y radius=1];"},
         {"\\moveto(4,-3)\\curveto(5.10457,-3)(6,-3.447715)(6,-4)\\strokepath%"}},
        {"circle arc",
         makeShape(ShapeKind::Circle, {{400, 400}, {500, 400}, {500, 400}, {400, 300}}),
         {"\\draw[line width=0.008in] (4,-3) arc[start angle=-270.000001,end angle=-360,"
          "x radius=1,y radius=1];"},
         {"\\put(4,-4){\\arc[-360,-270.000001]{1}}%"}},
        {"dot",
         makeShape(ShapeKind::Dot, {{400, 400}}),
         {"\\filldraw[line width=0.004in,fill=.] (4,-4) ellipse[x radius=0.08,y radius=0.08];"},
         {"{\\color{.}\\put(4,-4){\\circle*{0.16}}}%", "{\\linethickness{0.004in}%",
          "\\put(4,-4){\\circle{0.16}}%"}},
        {"polygon",
         makeShape(ShapeKind::Polygon, {{0, 0}, {200, 0}, {0, 200}, {0, 0}}, PenWidth::Thin,
                   PenType::Solid, Paint::Dark),
         {"\\fill[fill=.] (0,0) -- (2,0) -- (0,-2) -- (0,0);",
          "\\draw[line width=0.008in] (0,0) -- (2,0) -- (0,-2) -- (0,0) -- (2,0);"},
         {"{\\color{.}\\polygon*(0,0)(2,0)(0,-2)(0,0)}%", "\\polyline(0,0)(2,0)(0,-2)(0,0)(2,0)%"}},
        // Texts keep the \put point and the box the document puts there.
        {"text",
         makeShape(ShapeKind::Text, {{200, 300}, {200, 400}, {5, 0}, {0, 0}}, PenWidth::Thin,
                   PenType::Solid, Paint::None, "abc"),
         {"\\node[inner sep=0pt] at (2.0000,-4.0000) {{\\makebox(0,0){abc}}};"},
         {"\\put(2.0000,-4.0000){\\makebox(0,0){abc}}%"}},
        {"rotated boxed text",
         makeShape(ShapeKind::Text, {{100, 400}, {200, 400}, {2, 0}, {1, 0}}, PenWidth::Thin,
                   PenType::Solid, Paint::None, "up"),
         {"\\node[inner sep=0pt] at (2.0000,-4.0000) "
          "{{\\rotatebox{90.0000}{\\makebox(0,0)[lb]{\\colorbox{White}{up}}}}};"},
         {"\\put(2.0000,-4.0000){\\rotatebox{90.0000}{\\makebox(0,0)[lb]{\\colorbox{White}{up}}}}"
          "%"}},
    };
    for (const auto& c : cases) {
        // The figure is emptied for each case, so only that case's shape adds lines.
        fig.freeAllShapes();
        add(c.shape);
        const std::string tikzText = tikz(), pict2eText = pict2e();
        for (const std::string& line : c.tikz)
            EXPECT_EQ(linesHolding(tikzText, line), 1) << c.name << ": " << line << "\n"
                                                       << tikzText;
        for (const std::string& line : c.pict2e)
            EXPECT_EQ(linesHolding(pict2eText, line), 1) << c.name << ": " << line << "\n"
                                                         << pict2eText;
    }
}

TEST_F(PortableTest, FramesKeepThePictureBoxAndUnit) {
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    const std::string t = tikz();
    // The box begins at the shape's lowest corner, and its size is the extent of the shape: x runs
    // from 2 to 6, a width of 4, and the flat line has height 0.
    EXPECT_EQ(t.substr(0, t.find('\n', t.find("useasboundingbox"))),
              "\\begin{tikzpicture}[x=0.1in,y=0.1in,line join=round]%\n"
              "\\useasboundingbox (2.0000,-4.0000) rectangle ++(4.0000,0.0000);");
    // The 19 counts the characters of "\end{tikzpicture}%" plus the newline.
    EXPECT_EQ(t.substr(t.size() - 19), "\\end{tikzpicture}%\n");
    const std::string p = pict2e();
    EXPECT_EQ(p.substr(0, p.find("\\roundjoin")),
              "{\\unitlength 0.1in%\n\\begin{picture}(4.0000,0.0000)(2.0000,-4.0000)%\n");
    // The 16 counts the characters of "\end{picture}}%" plus the newline.
    EXPECT_EQ(p.substr(p.size() - 16), "\\end{picture}}%\n");
}

TEST_F(PortableTest, OtherUnitsAndGridsScaleTheTpicPoints) {
    const struct {
        int unitLength, gridLength;
        const char* unit;
        const char* line;
    } cases[] = {
        {0, 0, "x=0.1in,y=0.1in", "(2,-4) -- (6,-4)"},
        // 5 mm grids: tpic points 197 394 and 591 394, in points of 1/72.27 inch.
        {1, 1, "x=1pt,y=1pt", "(14.23719,-28.47438) -- (42.71157,-28.47438)"},
        {2, 0, "x=1cm,y=1cm", "(0.508,-1.016) -- (1.524,-1.016)"},
    };
    // The same line is rendered under each setting, and tikz() picks up the changed settings
    // because it rebuilds the context.
    add(makeShape(ShapeKind::Line, {{200, 400}, {600, 400}}));
    for (const auto& c : cases) {
        settings.unitLength = c.unitLength;
        settings.gridLength = c.gridLength;
        const std::string t = tikz();
        EXPECT_NE(t.find(c.unit), std::string::npos) << c.unit;
        EXPECT_NE(t.find(c.line), std::string::npos) << c.line << "\n" << t;
    }
}

TEST_F(PortableTest, DashesAndDotsLieWhereDvipdfmxPutsThem) {
    // A dashed line of 0.5 inch: dvipdfmx's dash array [0.07in] from the start.
    add(makeShape(ShapeKind::Line, {{0, 0}, {500, 0}}, PenWidth::Thin, PenType::Dashed));
    EXPECT_EQ(linesHolding(tikz(), "\\draw[line width=0.008in,dash pattern=on 0.07in off 0.07in] "
                                   "(0,0) -- (5,0);"),
              1);
    const std::string dashes = pict2e();
    for (const char* dash : {"(0,0)(0.7,0)", "(1.4,0)(2.1,0)", "(2.8,0)(3.5,0)", "(4.2,0)(4.9,0)"})
        EXPECT_EQ(linesHolding(dashes, std::string("\\polyline") + dash + "%"), 1) << dash;
    EXPECT_EQ(linesHolding(dashes, "\\polyline"), 4);

    // Dotted: dashes as long as the pen is wide every DotGap, with round caps.
    fig.freeAllShapes();
    add(makeShape(ShapeKind::Line, {{0, 0}, {100, 0}}, PenWidth::Thin, PenType::Dotted));
    EXPECT_EQ(linesHolding(tikz(), "dash pattern=on 0.008in off 0.045in,line cap=round] "
                                   "(0,0) -- (1,0);"),
              1);
    const std::string dots = pict2e();
    EXPECT_EQ(linesHolding(dots, "{\\linethickness{0.008in}\\roundcap%"), 1) << dots;
    EXPECT_EQ(linesHolding(dots, "\\polyline(0,0)(0.08,0)%"), 1) << dots;
    EXPECT_EQ(linesHolding(dots, "\\polyline(0.53,0)(0.61,0)%"), 1) << dots;
    EXPECT_EQ(linesHolding(dots, "\\polyline"), 2);
}

// Strokes of the same width that follow each other share one linethickness group. The two thin
// lines share one group, and the thick solid line shares another with the thick dashed one, whose
// first dash ends at 0.7.
TEST_F(PortableTest, Pict2eStrokesOfOnePenFollowingEachOtherShareOneGroup) {
    add(makeShape(ShapeKind::Line, {{0, 0}, {100, 0}}));
    add(makeShape(ShapeKind::Line, {{0, 100}, {100, 100}}));
    add(makeShape(ShapeKind::Line, {{0, 200}, {100, 200}}, PenWidth::Thick));
    add(makeShape(ShapeKind::Line, {{0, 300}, {100, 300}}, PenWidth::Thick, PenType::Dashed));
    EXPECT_NE(pict2e().find("{\\linethickness{0.008in}%\n\\polyline(0,0)(1,0)%\n"
                            "\\polyline(0,-1)(1,-1)%\n}%\n{\\linethickness{0.013in}%\n"
                            "\\polyline(0,-2)(1,-2)%\n\\polyline(0,-3)(0.7,-3)%\n"),
              std::string::npos)
        << pict2e();
    // TikZ paints every special as a path of its own, as dvipdfmx does.
    EXPECT_EQ(linesHolding(tikz(), "\\draw"), 4);

    // A fill between two strokes keeps them apart: it is painted over the first.
    fig.freeAllShapes();
    add(makeShape(ShapeKind::Line, {{0, 0}, {100, 0}}));
    add(makeShape(ShapeKind::Rectangle, {{0, 0}, {100, 100}}, PenWidth::Thin, PenType::Solid,
                  Paint::Dark));
    // The order is line stroke, box fill, box outline. The fill closes the first thin group, so
    // the outline has to open a second one.
    EXPECT_EQ(linesHolding(pict2e(), "{\\linethickness{0.008in}%"), 2) << pict2e();
}

// The most points any line of text holds.
int mostPointsInALine(const std::string& text) {
    // Each '(' is counted as one point, which holds for these outputs, where every coordinate is
    // written in parentheses.
    int most = 0;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        int points = 0;
        for (size_t i = start; i < end; ++i)
            points += text[i] == '(';
        most = std::max(most, points);
        start = end + 1;
    }
    return most;
}

TEST_F(PortableTest, LongPathsAreCutIntoLinesForTeX) {
    // A polyline of 99 corners: TeX reads its points a line at a time.
    Shape zigzag = makeShape(ShapeKind::Polyline, {});
    // Points alternate between y = 0 and y = 20 every 20 units. The 99th point, with i = 98, is
    // (1960, 0), which is written as (19.6,0).
    for (int i = 0; i < 99; ++i)
        zigzag.points[zigzag.pointCount++] = {i * 20, (i % 2) * 20};
    add(zigzag);
    EXPECT_LE(mostPointsInALine(tikz()), 9);
    EXPECT_LE(mostPointsInALine(pict2e()), 9);
    EXPECT_EQ(linesHolding(pict2e(), "(19.6,0)%"), 1) << pict2e(); // the last corner
}

TEST_F(PortableTest, APacksDashesRunOnIntoItsNextMemberAsInTheDocument) {
    // Two dashed polylines meeting at (1000, 0): in a pack the first ends with a gap and its
    // pattern runs on into the second; as two entries each ends with a dash.
    const Shape first =
        makeShape(ShapeKind::Polyline, {{0, 0}, {1000, 0}}, PenWidth::Thin, PenType::Dashed);
    const Shape second =
        makeShape(ShapeKind::Polyline, {{1000, 0}, {1000, 1000}}, PenWidth::Thin, PenType::Dashed);
    add(first);
    add(second);
    // A line ending in " -- (10,0)" is a dash that stops at the shared corner. There is one such
    // line while the two shapes are separate entries, and none once the second is attached through
    // next.
    EXPECT_EQ(linesHolding(tikz(), " -- (10,0)"), 1) << tikz();

    fig.freeAllShapes();
    Shape pack = first;
    pack.next = new Shape(second);
    add(pack);
    EXPECT_EQ(linesHolding(tikz(), " -- (10,0)"), 0) << tikz();
    EXPECT_EQ(linesHolding(pict2e(), "(10,0)%"), 0) << pict2e();
}

TEST_F(PortableTest, ColoursAreGroupedAndUserColoursDefinedOnceBeforeThePicture) {
    // Both boxes use Red for their outline and Color3 for their light fill, and the text uses
    // Color3 as well. Even so, Color3 must be defined once and before the picture opens, while Red
    // is left undefined.
    settings.colorOutput = true;
    for (int k = 0; k < 2; ++k) {
        Shape box = makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}, PenWidth::Thin,
                              PenType::Solid, Paint::Light);
        box.foreColorName = "Red";
        box.backColorName = "Color3";
        add(box);
    }
    Shape text = makeShape(ShapeKind::Text, {{200, 300}, {200, 400}, {2, 0}, {0, 0}},
                           PenWidth::Thin, PenType::Solid, Paint::None, "abc");
    text.foreColorName = "Color3";
    add(text);
    const std::string definition = "\\definecolor{Color3}{rgb}{0.9961,0.9961,0.9961}%";
    for (const auto& [name, out, picture] : {std::tuple{"tikz", tikz(), "\\begin{tikzpicture}"},
                                             std::tuple{"pict2e", pict2e(), "{\\unitlength"}}) {
        EXPECT_EQ(linesHolding(out, "\\definecolor"), 1) << name;
        EXPECT_LT(out.find(definition), out.find(picture)) << name;
        // Plain xcolor names, whatever XCOLORFLG says.
        EXPECT_EQ(out.find("[named]"), std::string::npos) << name;
        EXPECT_EQ(linesHolding(out, "{\\color{Color3}{abc}}"), 1) << name;
    }
    // Light paint is Color3 at 30 per cent, and the boxes' outline colour is added to the draw
    // options.
    EXPECT_EQ(linesHolding(tikz(), "\\fill[fill=Color3!30]"), 2);
    EXPECT_EQ(linesHolding(tikz(), "\\draw[line width=0.008in,draw=Red]"), 2);
    EXPECT_EQ(linesHolding(pict2e(), "{\\color{Color3!30}\\polygon*"), 2);
    EXPECT_EQ(linesHolding(pict2e(), "{\\color{Red}\\linethickness{0.008in}%"), 2);
}

TEST_F(PortableTest, WhitePaintIsWhiteWithAndWithoutColourOutput) {
    for (const bool colour : {false, true}) {
        settings.colorOutput = colour;
        fig.freeAllShapes();
        add(makeShape(ShapeKind::Rectangle, {{100, 100}, {300, 200}}, PenWidth::Thin,
                      PenType::Solid, Paint::White));
        // Without colour output "sh 0" brightens the colour to white; with it, "sh 1" fills
        // with the White group's colour.
        const char* fill = colour ? "\\fill[fill=White]" : "\\fill[fill=white]";
        EXPECT_EQ(linesHolding(tikz(), fill), 1) << colour << "\n" << tikz();
    }
}

// Rendering the same figure twice must give the same bytes, and the text must end with a newline.
TEST_F(PortableTest, TheSameFigureGivesTheSameBytes) {
    settings.colorOutput = true;
    add(makeShape(ShapeKind::Spline, {{0, 0}, {200, 0}, {200, 200}, {0, 0}}, PenWidth::Thick,
                  PenType::DashDot, Paint::Light));
    add(makeShape(ShapeKind::Ellipse, {{400, 400}, {600, 500}, {600, 400}, {600, 400}},
                  PenWidth::Thin, PenType::Dotted, Paint::Dark));
    for (const PortableFormat format : {PortableFormat::Tikz, PortableFormat::Pict2e}) {
        const std::string first = portableText(fig, context(), format);
        EXPECT_EQ(portableText(fig, context(), format), first);
        EXPECT_EQ(first.back(), '\n');
    }
}

// An empty figure still produces a whole frame, with the box at the origin and a size of zero.
TEST_F(PortableTest, AnEmptyFigureIsAnEmptyPictureAtTheOrigin) {
    EXPECT_EQ(tikz(), "\\begin{tikzpicture}[x=0.1in,y=0.1in,line join=round]%\n"
                      "\\useasboundingbox (0.0000,0.0000) rectangle ++(0.0000,0.0000);\n"
                      "\\end{tikzpicture}%\n");
    EXPECT_EQ(pict2e(), "{\\unitlength 0.1in%\n\\begin{picture}(0.0000,0.0000)(0.0000,0.0000)%\n"
                        "\\roundjoin%\n\\end{picture}}%\n");
}

// Only the last part of the path counts, matched without regard to case. It must end in ".tikz" or
// ".pict2e.tex" and have a name before the suffix, so ".tikz" alone gives nothing and "dir.tikz"
// as a directory name does not count.
TEST(PortableFormatOf, TheFileNameAsksForTheFormat) {
    const struct {
        const char* path;
        std::optional<PortableFormat> format;
    } cases[] = {
        {"figure.tikz", PortableFormat::Tikz},
        {"/some/where/FIGURE.TIKZ", PortableFormat::Tikz},
        {"figure.pict2e.tex", PortableFormat::Pict2e},
        {"dir.tikz/Figure.Pict2E.TEX", PortableFormat::Pict2e},
        {"figure.tex", std::nullopt},
        {"figure.pict2e", std::nullopt},
        {"figure.tikz.tex", std::nullopt},
        {".tikz", std::nullopt},
        {"dir/.pict2e.tex", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(portableFormatOf(c.path), c.format) << c.path;
}

TEST(PortablePreamble, NamesThePackagesEachOutputUses) {
    const std::string tikz = portablePreamble(PortableFormat::Tikz);
    const std::string pict2e = portablePreamble(PortableFormat::Pict2e);
    // xcolor with dvipsnames first: TikZ would load it without the option.
    EXPECT_EQ(tikz.find("\\usepackage[dvipsnames]{xcolor}\n"), 0u);
    EXPECT_NE(tikz.find("\\usepackage{tikz}\n"), std::string::npos);
    EXPECT_EQ(pict2e.find("\\usepackage[dvipsnames]{xcolor}\n"), 0u);
    EXPECT_NE(pict2e.find("\\usepackage{pict2e}\n"), std::string::npos);
    EXPECT_NE(pict2e.find("\\usepackage{graphicx}\n"), std::string::npos);
}

} // namespace
