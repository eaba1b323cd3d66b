// Strings in every alignment, rotation, box and colour form, and the colour
// groups of predefined, unknown and user colours.
#include "writer_fixture.h"

namespace {

using namespace std::string_literals;

const std::string P = "\\put(2.0000,-4.0000)";

class StringTest : public WriterTest {
  protected:
    StringTest() {
        colors.userColor(1) = {"Sky", 1, 0, 0, 0};
        colors.userColor(2) = {"Dusk", 0, 0, 0, 1};
    }

    // "abc" anchored at (200, 400); up points from the anchor to the text's top.
    std::vector<std::string> write(Point up, int align, bool boxed, const std::string& fore = "Red",
                                   const std::string& back = "Yellow") {
        fig.freeAllShapes();
        Shape s = makeShape(ShapeKind::Text, {up, {200, 400}, {align, 0}, {boxed ? 1 : 0, 0}},
                            PenWidth::Thin, PenType::Solid, Paint::None, "abc");
        s.foreColorName = fore;
        s.backColorName = back;
        return texOf(s);
    }
};

const Point Upright{200, 300};
const Point QuarterLeft{100, 400};  // reads upwards: turned a quarter counterclockwise
const Point QuarterRight{300, 400}; // reads downwards

TEST_F(StringTest, UprightStringInEveryAlignment) {
    const struct {
        int code;
        const char* position;
    } cases[] = {{1, "[lt]"}, {2, "[lb]"}, {3, "[rb]"}, {4, "[rt]"},
                 {5, ""},     {6, "[lb]"}, {0, "[lb]"}};
    for (const auto& c : cases)
        EXPECT_EQ(write(Upright, c.code, false),
                  (std::vector<std::string>{P + "{\\makebox(0,0)" + c.position + "{abc}}%"}))
            << c.code;
}

TEST_F(StringTest, ControlCharactersNeverReachTheDocument) {
    // A text and colour names as a paste or a damaged document might bring them: a line
    // break would end the comment line and put the rest of the text into TeX.
    settings.colorOutput = true;
    Shape s = makeShape(ShapeKind::Text, {Upright, {200, 400}, {2, 0}, {1, 0}}, PenWidth::Thin,
                        PenType::Solid, Paint::None,
                        "a\0b\r\n\\input{x}\tc\x1B\xC2\x9B"
                        "d"s);
    s.foreColorName = "Re\x7F"
                      "d";
    s.backColorName = "Yel\nlow";
    add(s);
    const std::vector<std::string> lines = document();
    for (const std::string& line : lines)
        for (unsigned char c : line)
            EXPECT_GE(c, 0x20) << line;
    ASSERT_EQ(lines.size(), 8u); // header, unit, picture, three comment lines, one TeX line, end
    EXPECT_EQ(lines[3], "% STR 2 0 3 0 Red Yellow  ");
    EXPECT_EQ(lines[5], "% ab\\input{x} cd");
    EXPECT_EQ(lines[6], P + "{\\makebox(0,0)[lb]{{\\colorbox[named]{Yellow}"
                            "{\\color[named]{Red}{ab\\input{x} cd}}}}}%");
}

TEST_F(StringTest, PutUsesTheUnitAndFlipsY) {
    settings.unitLength = 1;
    EXPECT_EQ(write(Upright, 2, false)[0], "\\put(14.4540,-28.9080){\\makebox(0,0)[lb]{abc}}%");
}

TEST_F(StringTest, UprightBoxAndColourForms) {
    const struct {
        bool boxed, colour, xcolor;
        std::string line;
    } cases[] = {
        {true, true, false, "{{\\colorbox[named]{Yellow}{\\color[named]{Red}{abc}}}}}%"},
        {true, true, true, "{{\\colorbox{Yellow}{\\color{Red}{abc}}}}}%"},
        {true, false, false, "{{\\colorbox[named]{White}{abc}}}}%"},
        {true, false, true, "{{\\colorbox{White}{abc}}}}%"},
        {false, true, false, "{{\\color[named]{Red}{abc}}}}%"},
        {false, true, true, "{{\\color{Red}{abc}}}}%"},
        {false, false, true, "{abc}}%"},
    };
    for (const auto& c : cases) {
        settings.colorOutput = c.colour;
        settings.useXcolor = c.xcolor;
        EXPECT_EQ(write(Upright, 2, c.boxed),
                  (std::vector<std::string>{P + "{\\makebox(0,0)[lb]" + c.line}))
            << c.boxed << c.colour << c.xcolor;
    }
}

TEST_F(StringTest, RotationPrefixOfGraphicxOrTheRotationSpecial) {
    const struct {
        Point up;
        const char* degrees;
        const char* radians;
    } cases[] = {
        {QuarterLeft, "90.0000", "4.7124"},
        {QuarterRight, "-90.0000", "1.5708"},
        {{100, 300}, "45.0000", "5.4978"},
        {{200, 500}, "180.0000", "3.1416"},
    };
    for (const auto& c : cases) {
        settings.useGraphicx = true;
        EXPECT_EQ(write(c.up, 2, false),
                  (std::vector<std::string>{P + "{\\rotatebox{" + c.degrees +
                                            "}{\\makebox(0,0)[lb]{abc}}}%"}));
        settings.useGraphicx = false;
        EXPECT_EQ(write(c.up, 2, false),
                  (std::vector<std::string>{
                      P + "{\\special{rt 0 0 " + c.radians + "}{\\makebox(0,0)[lb]{%", "abc}}}%"}));
    }
}

TEST_F(StringTest, RotatedBoxAndColourForms) {
    const std::string RBg = "{\\rotatebox{90.0000}{\\makebox(0,0)[lb]";
    const std::string RBs = "{\\special{rt 0 0 4.7124}{\\makebox(0,0)[lb]";
    const struct {
        bool boxed, colour, xcolor, graphicx;
        std::vector<std::string> lines;
    } cases[] = {
        {false, true, false, true, {P + RBg + "{{\\color[named]{Red}{abc}}}}}%"}},
        {false, true, true, true, {P + RBg + "{{\\color{Red}{abc}}}}}%"}},
        // The line that opens the box ends with "%": a line end there is a space that
        // moves the text to the right.
        {false, true, false, false, {P + RBs + "{%", "{\\color[named]{Red}{abc}}}}}%"}},
        // xcolor with the rotation special: the name as the table has it, which dvipsnames
        // defines (in lower case it is no colour at all)
        {false, true, true, false, {P + RBs + "{%", "{\\color{Red}{abc}}}}}%"}},
        {false, false, true, false, {P + RBs + "{%", "abc}}}%"}},
        {true, false, false, true, {P + RBg + "{\\colorbox[named]{White}{abc}}}}%"}},
        {true, false, true, false, {P + RBs + "{\\colorbox{White}{abc}}}}%"}},
        {true,
         true,
         false,
         true,
         {P + RBg + "{\\colorbox[named]{Yellow}{%", "{\\color[named]{Red}{%", "abc%", "}}%", "}}%",
          "}}%"}},
        // only this form resets the rotation
        {true,
         true,
         true,
         false,
         {P + RBs + "{\\colorbox{Yellow}{%", "{\\color{Red}{%", "abc%", "}}%", "}}%",
          "}\\special{rt 0 0 0}}%"}},
    };
    for (const auto& c : cases) {
        settings.colorOutput = c.colour;
        settings.useXcolor = c.xcolor;
        settings.useGraphicx = c.graphicx;
        EXPECT_EQ(write(QuarterLeft, 2, c.boxed), c.lines)
            << c.boxed << c.colour << c.xcolor << c.graphicx;
    }
}

// Every "{" of the TeX lines has its "}": a line dropped or doubled shows here.
int braceDepth(const std::vector<std::string>& lines) {
    int depth = 0;
    for (const std::string& line : lines)
        for (char c : line)
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
    return depth;
}

TEST_F(StringTest, UserColoursAreDefinedOnceWhereEveryUseSeesThem) {
    // \definecolor is local to its group: a definition inside one shape's group is gone
    // for the next shape and for every string. So each user colour a group uses is
    // defined once, right after the picture opens.
    settings.colorOutput = true;
    Shape line = makeShape(ShapeKind::Line, {{0, 0}, {100, 0}});
    line.foreColorName = "Sky";
    Shape box = makeShape(ShapeKind::Rectangle, {{0, 0}, {100, 100}}, PenWidth::Thin,
                          PenType::Solid, Paint::Dark);
    box.backColorName = "Dusk";
    box.foreColorName = "Sky";
    Shape rotated = makeShape(ShapeKind::Text, {QuarterLeft, {200, 400}, {5, 0}, {1, 0}},
                              PenWidth::Thin, PenType::Solid, Paint::None, "abc");
    rotated.foreColorName = "Dusk";
    rotated.backColorName = "Sky";
    Shape upright = makeShape(ShapeKind::Text, {Upright, {200, 400}, {2, 0}, {0, 0}},
                              PenWidth::Thin, PenType::Solid, Paint::None, "abc");
    upright.foreColorName = "Dusk";
    for (const Shape& s : {line, box, rotated, upright})
        add(s);
    const std::string sky = "\\definecolor{Sky}{rgb}{0.0000,0.9961,0.9961}%";
    const std::string dusk = "\\definecolor{Dusk}{rgb}{0.0000,0.0000,0.0000}%";

    const struct {
        bool colour, define, copy, xcolor;
        std::vector<std::string> definitions;
    } cases[] = {
        {true, true, false, false, {sky, dusk}}, // in the order of first use
        {true, true, false, true, {sky, dusk}},
        {true, false, false, false, {}},         // the user's document defines them
        {true, false, true, false, {sky, dusk}}, // the export's copy has no document around it
        {false, true, false, false, {}},         // no colour, no use
    };
    for (const auto& c : cases) {
        settings.colorOutput = c.colour;
        settings.useDefineColor = c.define;
        settings.useXcolor = c.xcolor;
        WriterContext ctx = context();
        ctx.typesettingCopy = c.copy;
        const std::vector<std::string> lines = splitLines(documentText(fig, ctx), "\n");
        ASSERT_GT(lines.size(), 3u + c.definitions.size());
        EXPECT_EQ(lines[2].rfind("\\begin{picture}", 0), 0u);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3,
                                           lines.begin() + 3 + std::ssize(c.definitions)),
                  c.definitions)
            << c.colour << c.define << c.copy;
        int defined = 0;
        for (const std::string& l : lines)
            defined += l.find("definecolor") != std::string::npos;
        EXPECT_EQ(defined, std::ssize(c.definitions));
        EXPECT_EQ(braceDepth(lines), 0);
        if (!c.colour) continue;
        // Strings name a user colour without "[named]", which finds only the driver's
        // own names, and close their groups with two braces.
        std::vector<std::string> texLines;
        for (const std::string& l : lines)
            if (l.rfind("% ", 0) != 0) texLines.push_back(l);
        const std::vector<std::string> tail(texLines.end() - 8, texLines.end());
        EXPECT_EQ(tail, (std::vector<std::string>{
                            P + "{\\rotatebox{90.0000}{\\makebox(0,0){\\colorbox{Sky}{%",
                            "{\\color{Dusk}{%", "abc%", "}}%", "}}%", "}}%",
                            P + "{\\makebox(0,0)[lb]{{\\color{Dusk}{abc}}}}%", "\\end{picture}}%"}))
            << c.define << c.copy;
    }
}

TEST_F(StringTest, NoneWritesNoColourCommand) {
    // "None" is no colour TeX knows: the shape or text keeps the colour around it.
    settings.colorOutput = true;
    Shape box = makeShape(ShapeKind::Rectangle, {{0, 0}, {100, 100}}, PenWidth::Thin,
                          PenType::Solid, Paint::Light);
    box.foreColorName = box.backColorName = "None";
    add(box);
    for (Point up : {Upright, QuarterLeft})
        for (bool boxed : {true, false}) {
            Shape s = makeShape(ShapeKind::Text, {up, {200, 400}, {2, 0}, {boxed ? 1 : 0, 0}},
                                PenWidth::Thin, PenType::Solid, Paint::None, "abc");
            s.foreColorName = s.backColorName = "None";
            add(s);
        }
    for (bool graphicx : {true, false})
        for (bool xcolor : {true, false}) {
            settings.useGraphicx = graphicx;
            settings.useXcolor = xcolor;
            const std::vector<std::string> lines = tex();
            for (const std::string& line : lines)
                EXPECT_EQ(line.find("None"), std::string::npos) << line;
            EXPECT_EQ(braceDepth(lines), 0) << graphicx << xcolor;
            // The box alone: no group around its fill nor around its outline.
            EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2),
                      (std::vector<std::string>{"\\special{pn 0}%", "\\special{sh 0.300}%"}));
        }
    settings.useGraphicx = true;
    fig.freeAllShapes();
    Shape s = makeShape(ShapeKind::Text, {Upright, {200, 400}, {2, 0}, {1, 0}}, PenWidth::Thin,
                        PenType::Solid, Paint::None, "abc");
    s.foreColorName = "None";
    s.backColorName = "Red";
    EXPECT_EQ(texOf(s), (std::vector<std::string>{
                            P + "{\\makebox(0,0)[lb]{{\\colorbox[named]{Red}{{abc}}}}}%"}));
}

TEST_F(StringTest, ColourGroupsOfPredefinedUnknownAndUserColours) {
    settings.colorOutput = true;
    const std::vector<std::string> line = {"\\special{pn 8}%", pa(0, 0), pa(100, 0),
                                           "\\special{fp}%"};
    auto grouped = [&](std::vector<std::string> open, const std::string& close) {
        open.insert(open.end(), line.begin(), line.end());
        open.push_back(close);
        return open;
    };
    const struct {
        const char* name;
        bool define, xcolor;
        std::vector<std::string> expected;
    } cases[] = {
        {"Red", true, false, grouped({"{\\color[named]{Red}{%"}, "}}%")},
        {"Red", true, true, grouped({"{\\color{Red}{%"}, "}}%")},
        {"Mauve2", true, false, grouped({"{\\color[named]{Mauve2}{%"}, "}}%")}, // not in the table
        {"None", true, false, line},
        {"None", true, true, line},
        {"Sky", true, false,
         grouped({"\\definecolor{Sky}{rgb}{0.0000,0.9961,0.9961}%", "{\\color{Sky}{%"}, "}}%")},
        {"Sky", false, false, grouped({"{\\color{Sky}{%"}, "}}%")},
    };
    for (const auto& c : cases) {
        settings.useDefineColor = c.define;
        settings.useXcolor = c.xcolor;
        fig.freeAllShapes();
        Shape s = makeShape(ShapeKind::Line, {{0, 0}, {100, 0}});
        s.foreColorName = c.name;
        EXPECT_EQ(texOf(s), c.expected) << c.name << c.define << c.xcolor;
    }
}

TEST_F(StringTest, TypesettingCopyRotatesWithGraphicx) {
    // dvipdfmx, which typesets the export, ignores the rt special.
    settings.useGraphicx = false;
    WriterContext ctx = context();
    ctx.typesettingCopy = true;
    add(makeShape(ShapeKind::Text, {QuarterLeft, {200, 400}, {2, 0}, {0, 0}}, PenWidth::Thin,
                  PenType::Solid, Paint::None, "abc"));
    const std::vector<std::string> lines = splitLines(documentText(fig, ctx), "\n");
    EXPECT_EQ(lines.at(6), P + "{\\rotatebox{90.0000}{\\makebox(0,0)[lb]{abc}}}%");
}

} // namespace
