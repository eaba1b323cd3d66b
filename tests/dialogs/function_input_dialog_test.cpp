// The function input dialog driven as a user would, on the offscreen platform: typed texts,
// clicked buttons and keys, and the graph edit() gives back.
#include "dialogs/function_input_dialog.h"

#include "../dialog_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// A frame of 2000 × 2000 figure units with the origin in its middle and units of 200:
// the variable runs from -5 to 5 on both axes.
GraphDefinition newGraph() {
    // initFunctionShape fills a Shape, and graphDefinitionOf then turns it into the definition
    // that edit() takes.
    Shape s;
    initFunctionShape(s, {0, 0}, {2000, 2000}, {1000, 1000}, 200, 200, false, false);
    return graphDefinitionOf(s);
}

// The graph as a shape, for the readers of its layout.
Shape shapeOf(const GraphDefinition& graph) {
    Shape s;
    // The kind is set before the definition is applied. The readers used here (functionType,
    // graphSteps, piFlags, lineCode, frameFields) all take a Shape.
    s.kind = ShapeKind::Function;
    applyGraphDefinition(s, graph);
    return s;
}

// Opens d on graph through edit(); user acts on the dialog while it is open.
std::optional<GraphDefinition> editWith(FunctionDialog& d, const GraphDefinition& graph,
                                        bool reEditing, const AxisColors& colors,
                                        const std::function<void()>& user) {
    // The runner shows d and makes it the active window so that focus checks and key clicks reach
    // it. It closes nothing itself, so each action here ends the dialog with OK, Cancel, Escape,
    // reject() or close().
    d.setModalRunner([&](QDialog&) {
        d.show();
        QApplication::setActiveWindow(&d);
        user();
    });
    return d.edit(graph, reEditing, colors);
}

// typeRadio indexes this array with a FunctionType value, so the order has to match those values:
// the tests click pfunc for parametric and ifunc for implicit.
constexpr const char* TypeRadios[] = {"yfunc", "xfunc", "pfunc", "kfunc", "ifunc"};

class FunctionDialogTest : public ::testing::Test {
  protected:
    // The tests read back the foreground name Red and the background value 0xFFFFFF to see that
    // edit() stores the colours it is given.
    AxisColors colors{0x0000FF, 0xFFFFFF, "Red", "White"};
    // Language 1, so this dialog carries the Japanese captions. The same dialog serves every edit
    // within one test, including each pass of a loop.
    FunctionDialog d{1};

    std::optional<GraphDefinition> edit(const GraphDefinition& graph, bool reEditing,
                                        const std::function<void()>& user) {
        return editWith(d, graph, reEditing, colors, user);
    }
    QLineEdit& field(const char* name) { return control<QLineEdit>(d, name); }
    QAbstractButton& button(const char* name) { return control<QAbstractButton>(d, name); }
    QRadioButton& typeRadio(int type) { return control<QRadioButton>(d, TypeRadios[type]); }
    QTabWidget& pages() { return control<QTabWidget>(d, "FuncNotebook"); }

    // What a user sees of a rejection: the dialog still open, the field focused, the text
    // selected in it.
    void expectRejectedAt(QLineEdit& field, const QString& selected) {
        EXPECT_TRUE(d.isVisible());
        // The object name is streamed into the failure message, so a failing case in a loop names
        // its field.
        EXPECT_EQ(d.focusWidget(), &field) << field.objectName().toStdString();
        EXPECT_EQ(field.selectedText(), selected) << field.objectName().toStdString();
    }
};

TEST_F(FunctionDialogTest, EachTypeDefinesAndReEdits) {
    struct Case {
        int type;
        const char* x;
        const char* y;
        const char* rangeStart;
        const char* rangeEnd;
        const char* step;
        const char* str;
    };
    // For y = f(x) the stored text is the y expression alone, and for x = f(y) the x one.
    // Otherwise x, y, range start and range end are joined by ///, with spaces dropped, so y^2 - 1
    // is stored as y^2-1.
    for (const Case c : {
             Case{FunctionType::YOfX, "", "sin(x)", "-2", "3", "", "sin(x)"},
             Case{FunctionType::XOfY, "y^2 - 1", "", "-1", "1", "", "y^2-1"},
             Case{FunctionType::Parametric, "cos(t)", "sin(t)", "0", "2pi", "40",
                  "cos(t)///sin(t)///0///2pi"},
             Case{FunctionType::Polar, "", "1+cos(t)", "-pi", "pi", "60", "///1+cos(t)///-pi///pi"},
             // The implicit type keeps the hidden range fields as the last type left them.
             Case{FunctionType::Implicit, "", "x^2+y^2=4", "", "", "20", "///x^2+y^2=4///-5///5"},
         }) {
        SCOPED_TRACE(c.str);
        const std::optional<GraphDefinition> defined = edit(newGraph(), false, [&] {
            typeRadio(c.type).click();
            field("funceditx").setText(c.x);
            field("funcedity").setText(c.y);
            // The implicit type hides the range fields, as the re-edit checks below, so they are
            // left untouched.
            if (c.type != FunctionType::Implicit) {
                field("range1").setText(c.rangeStart);
                field("range2").setText(c.rangeEnd);
            }
            // Only parametric, polar and implicit have the step field enabled.
            if (c.type >= FunctionType::Parametric) field("parstep").setText(c.step);
            button("OKButton").click();
            // An ASSERT inside the lambda returns only from the lambda, so edit() still returns
            // and the ASSERT_TRUE below reports a missing result.
            ASSERT_FALSE(d.isVisible());
        });
        ASSERT_TRUE(defined);
        const Shape shape = shapeOf(*defined);
        EXPECT_EQ(shape.text, c.str);
        EXPECT_EQ(functionType(shape), c.type);
        // y = f(x) and x = f(y) store no step, so 0 comes back for them.
        EXPECT_EQ(graphSteps(shape), c.type >= FunctionType::Parametric ? std::stoi(c.step) : 0);
        EXPECT_EQ(shape.foreColorName, "Red");
        EXPECT_EQ(shape.backColor, 0xFFFFFF);

        // Re-editing shows what was typed (the range of y = f(x) and x = f(y) as stored).
        const std::optional<GraphDefinition> again = edit(*defined, true, [&] {
            EXPECT_TRUE(typeRadio(c.type).isChecked());
            // The field shows the stored text, which has lost its spaces.
            EXPECT_EQ(field("funcedity").text().toStdString(), removeSpaces(c.y));
            EXPECT_EQ(field("funceditx").isVisibleTo(&d),
                      c.type == FunctionType::XOfY || c.type == FunctionType::Parametric);
            EXPECT_EQ(field("funcedity").isVisibleTo(&d), c.type != FunctionType::XOfY);
            EXPECT_EQ(field("range1").isVisibleTo(&d), c.type != FunctionType::Implicit);
            EXPECT_EQ(field("parstep").isEnabled(), c.type >= FunctionType::Parametric);
            if (c.type == FunctionType::XOfY || c.type == FunctionType::Parametric) {
                EXPECT_EQ(field("funceditx").text().toStdString(), removeSpaces(c.x));
            }
            if (c.type != FunctionType::Implicit) {
                EXPECT_EQ(field("range1").text(), c.rangeStart);
                EXPECT_EQ(field("range2").text(), c.rangeEnd);
            }
            if (c.type >= FunctionType::Parametric) {
                EXPECT_EQ(field("parstep").text(), c.step);
            }
            button("OKButton").click();
            ASSERT_FALSE(d.isVisible());
        });
        ASSERT_TRUE(again);
        // Confirming the re-edit unchanged gives back the same text and points.
        EXPECT_EQ(again->text, defined->text);
        EXPECT_EQ(again->points, defined->points);
    }
}

TEST_F(FunctionDialogTest, RangeBecomesTheDomainClampedToTheFrame) {
    struct Case {
        int type;
        const char* rangeStart;
        const char* rangeEnd;
        Point from, to; // points[5], points[6]
    };
    // The frame spans 0..2000 with the origin at 1000 and 200 per unit, so a value v lies at 1000
    // + 200v on x and at 1000 − 200v on y. For example, −10..10 gives −1000..3000, clamped to
    // 0..2000. The range 3..−2 is swapped to −2..3, which gives 600..1600. On y, 2 gives 600 and
    // −1 gives 1200, while −9 gives 2800, clamped to 2000.
    for (const Case c : {
             Case{FunctionType::YOfX, "-10", "10", {0, 0}, {2000, 2000}}, // wider than the frame
             // given the wrong way round
             Case{FunctionType::YOfX, "3", "-2", {600, 0}, {1600, 2000}},
             Case{FunctionType::XOfY, "-1", "2", {0, 600}, {2000, 1200}}, // y grows upward
             Case{FunctionType::XOfY, "-9", "0", {0, 1000}, {2000, 2000}},
         }) {
        SCOPED_TRACE(c.rangeStart);
        const std::optional<GraphDefinition> defined = edit(newGraph(), false, [&] {
            typeRadio(c.type).click();
            field(c.type == FunctionType::YOfX ? "funcedity" : "funceditx").setText("1");
            field("range1").setText(c.rangeStart);
            field("range2").setText(c.rangeEnd);
            button("OKButton").click();
            ASSERT_FALSE(d.isVisible());
        });
        ASSERT_TRUE(defined);
        // points[5] and points[6] hold the domain's two corners, and the axis that is not ranged
        // spans the whole frame.
        EXPECT_EQ(defined->points[5], c.from);
        EXPECT_EQ(defined->points[6], c.to);
    }
}

TEST_F(FunctionDialogTest, PiUnitsOfTheRange) {
    const std::optional<GraphDefinition> defined = edit(newGraph(), false, [&] {
        button("pixbutton").click();
        EXPECT_EQ(field("range1").text(), "-5pi"); // the frame in π units
        field("funcedity").setText("sin(x)");
        field("range1").setText("-2pi");
        field("range2").setText("2pi");
        button("OKButton").click();
        ASSERT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(defined);
    EXPECT_EQ(piFlags(shapeOf(*defined)), PiX);
    // With one unit of x equal to π, 2pi is two units, so the domain reaches 2 × 200 = 400 either
    // side of the origin at 1000.
    EXPECT_EQ(defined->points[5].x, 1000 - 2 * 200);
    EXPECT_EQ(defined->points[6].x, 1000 + 2 * 200);

    edit(*defined, true, [&] {
        EXPECT_TRUE(button("pixbutton").isChecked());
        EXPECT_FALSE(button("piybutton").isChecked());
        EXPECT_EQ(field("range1").text(), "-2pi");
        EXPECT_EQ(field("range2").text(), "2pi");
        button("pixbutton").click(); // the same domain in plain units
        EXPECT_EQ(field("range2").text(), "2");
        d.close();
    });
}

TEST_F(FunctionDialogTest, ReopenedRangeIsShortenedToThreeDecimals) {
    GraphDefinition graph = newGraph();
    // One x unit here is 100000 past the origin in points[2].x. The domain ends 314159 past the
    // origin, and the frame's far corner is moved out to that end.
    graph.points[3].x = graph.points[2].x + 100000;
    graph.points[6].x = graph.points[2].x + 314159; // 3.14159 units
    graph.points[5].x = graph.points[2].x;
    graph.points[1].x = graph.points[6].x;
    edit(graph, true, [&] {
        EXPECT_EQ(field("range1").text(), "0");
        // 3.14159 is cut to 3.141, not rounded up to 3.142.
        EXPECT_EQ(field("range2").text(), "3.141");
        d.close();
    });
}

TEST_F(FunctionDialogTest, StepMustBePositiveAndFineEnoughForTheFrame) {
    struct Case {
        const char* step;
        const char* shown; // the field after the rejection
        const char* selected;
    };
    // Each refused step is shown with its fault selected: the whole 0, the minus sign of −5, or
    // the letter of 5a. For 1, the field is replaced by the step the dialog proposes.
    for (const Case c : {Case{"0", "0", "0"}, Case{"-5", "-5", "-"},
                         Case{"1", "3", "3"}, // 1000 × 1 < 2000: the least whole step that fits
                         Case{"5a", "5a", "a"}}) {
        SCOPED_TRACE(c.step);
        const auto typeAndConfirm = [&] {
            button("pfunc").click();
            field("funceditx").setText("cos(t)");
            field("funcedity").setText("sin(t)");
            field("parstep").setText(c.step);
            button("OKButton").click();
            expectRejectedAt(field("parstep"), c.selected);
            EXPECT_EQ(field("parstep").text(), c.shown);
        };
        // A rejected step defines nothing: closing then leaves the graph undefined.
        const std::optional<GraphDefinition> rejected = edit(newGraph(), false, [&] {
            typeAndConfirm();
            // reject() after a refused OK still gives a result, unlike Cancel, which gives none.
            d.reject();
        });
        ASSERT_TRUE(rejected);
        EXPECT_EQ(rejected->text, "");

        // The same dialog, having refused once, accepts the corrected step on the next OK.
        const std::optional<GraphDefinition> corrected = edit(newGraph(), false, [&] {
            typeAndConfirm();
            field("parstep").setText("2"); // 2000 units at a step of 1/2 is just fine enough
            button("OKButton").click();
            EXPECT_FALSE(d.isVisible());
        });
        ASSERT_TRUE(corrected);
        EXPECT_EQ(graphSteps(shapeOf(*corrected)), 2);
    }
}

TEST_F(FunctionDialogTest, ImplicitEquationIsTestedOnlyWithOneEquals) {
    struct Case {
        const char* equation;
        bool accepted;
        const char* selected;
    };
    for (const Case c : {Case{"x=y=1+)", true, ""}, // two "=": nothing is tested
                         Case{"x^2+)", true, ""},   // none
                         Case{"x^2+y^2=4", true, ""},
                         Case{"x#=y", false, "#"}, // the error is shown in the typed text
                         Case{"x=y#", false, "#"}}) {
        SCOPED_TRACE(c.equation);
        const std::optional<GraphDefinition> result = edit(newGraph(), false, [&] {
            button("ifunc").click();
            field("funcedity").setText(c.equation);
            button("OKButton").click();
            if (c.accepted) {
                EXPECT_FALSE(d.isVisible());
            } else {
                expectRejectedAt(field("funcedity"), c.selected);
                d.reject();
            }
        });
        ASSERT_TRUE(result);
        if (c.accepted) {
            // An accepted implicit graph stores an empty x and the frame's −5..5 range in its
            // text, and leaves both domain points at zero.
            EXPECT_EQ(result->text, std::string("///") + c.equation + "///-5///5");
            EXPECT_EQ(result->points[5], (Point{0, 0}));
            EXPECT_EQ(result->points[6], (Point{0, 0}));
            // the implicit search spacing the type proposes
            EXPECT_EQ(graphSteps(shapeOf(*result)), 10);
        }
    }
}

TEST_F(FunctionDialogTest, RejectedTextsKeepTheDialogOpenWithTheFaultSelected) {
    struct Case {
        int type;
        const char* x;
        const char* y;
        const char* rangeStart;
        const char* rangeEnd;
        const char* field;
        const char* selected;
    };
    // Each case names the field that is refused and what gets selected in it: an empty field
    // selects nothing, and a parse fault selects the ) where it lies.
    for (const Case c : {
             Case{FunctionType::YOfX, "", "sin(x)", "-1", "", "range2", ""},
             Case{FunctionType::YOfX, "", "", "-1", "1", "funcedity", ""},
             Case{FunctionType::YOfX, "", "x+2*)", "-1", "1", "funcedity", ")"},
             Case{FunctionType::YOfX, "", "sin(x)", "2*)", "1", "range1", ")"},
             Case{FunctionType::XOfY, "y+2*)", "", "-1", "1", "funceditx", ")"},
             Case{FunctionType::Parametric, "", "sin(t)", "0", "1", "funceditx", ""},
             Case{FunctionType::Parametric, "cos(t)", "", "0", "1", "funcedity", ""},
             Case{FunctionType::Parametric, "cos(t)", "sin(t)", "0", "", "range2", ""},
             Case{FunctionType::Parametric, "cos(t)*)", "sin(t)", "0", "1", "funceditx", ")"},
             Case{FunctionType::Polar, "", "1+)", "0", "1", "funcedity", ")"},
         }) {
        SCOPED_TRACE(c.field);
        const GraphDefinition before = newGraph();
        const std::optional<GraphDefinition> closed = edit(before, false, [&] {
            typeRadio(c.type).click();
            field("funceditx").setText(c.x);
            field("funcedity").setText(c.y);
            field("range1").setText(c.rangeStart);
            field("range2").setText(c.rangeEnd);
            button("OKButton").click();
            expectRejectedAt(field(c.field), c.selected);
            // The fault is shown on the functions page, index 0.
            EXPECT_EQ(pages().currentIndex(), 0);
            // The user's range stays as typed, not as the domain page refilled it.
            EXPECT_EQ(field("range1").text(), c.rangeStart);
            EXPECT_EQ(field("range2").text(), c.rangeEnd);
            d.reject();
        });
        ASSERT_TRUE(closed);
        EXPECT_EQ(closed->text, "");
        // points[7] and points[8] carry the line style and the π flags, as the round-trip test
        // below sets them, and a refused OK leaves them as they were.
        EXPECT_EQ(closed->points[7], before.points[7]);
        EXPECT_EQ(closed->points[8], before.points[8]);
    }
}

TEST_F(FunctionDialogTest, DomainPageRoundsChecksAndAppliesTheFrame) {
    edit(newGraph(), false, [&] {
        pages().setCurrentIndex(1);
        // The domain page opens showing newGraph()'s frame size, origin and unit in figure units.
        EXPECT_EQ(field("p1x").text(), "2000");
        EXPECT_EQ(field("p3y").text(), "1000");
        EXPECT_EQ(field("memori_y").text(), "200");
        d.close();
    });

    struct Case {
        const char* field;
        const char* text;
        bool accepted;
        const char* written; // the field's text afterwards
    };
    // As the cases show, fractions round with halves going to the even neighbour: 14.5 becomes 14
    // and 15.5 becomes 16. A negative origin or y unit is accepted, but a size of −1 or 0, a zero
    // x unit, or a letter O in place of a zero is refused.
    for (const Case c : {Case{"p1x", "15", true, "15"}, Case{"p1x", "14.5", true, "14"},
                         Case{"p1y", "15.5", true, "16"}, Case{"p3x", "-300", true, "-300"},
                         Case{"memori_y", "-250", true, "-250"}, Case{"p1x", "-1", false, "-1"},
                         Case{"p1y", "0", false, "0"}, Case{"p3y", "1O0", false, "1O0"},
                         Case{"memori_x", "0", false, "0"}}) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.text);
        const GraphDefinition before = newGraph();
        GraphFrameFields shown;
        // Closing the dialog keeps what the domain page applied, and only that.
        const std::optional<GraphDefinition> closed = edit(before, false, [&] {
            pages().setCurrentIndex(1);
            QLineEdit& edited = field(c.field);
            edited.setText(c.text);
            button("applyFrameButton").click();
            EXPECT_EQ(edited.text(), c.written);
            // Only an applied page turns back to the functions.
            EXPECT_EQ(pages().currentIndex(), c.accepted ? 0 : 1);
            if (!c.accepted) {
                EXPECT_EQ(d.focusWidget(), &edited);
            }
            // The fields are read back after Apply, so that frameFields of the result can be
            // compared with what the page showed.
            shown = {field("p1x").text().toInt(),      field("p1y").text().toInt(),
                     field("p3x").text().toInt(),      field("p3y").text().toInt(),
                     field("memori_x").text().toInt(), field("memori_y").text().toInt()};
            d.close();
        });
        ASSERT_TRUE(closed);
        if (c.accepted) {
            EXPECT_EQ(frameFields(shapeOf(*closed)), shown);
            EXPECT_EQ(closed->points[6], closed->points[1]); // a new graph's domain is its frame
        } else {
            // A refused Apply leaves every point as it was when the dialog opened.
            EXPECT_EQ(closed->points, before.points);
        }
    }
}

TEST_F(FunctionDialogTest, DomainPageResetsTheDomainUnlessReEditingKeepsIt) {
    struct Case {
        bool reEditing, wholeAxis;
        int from, to;      // points[5].x, points[6].x after widening the frame to 3000
        const char* shown; // rangeEndEdit afterwards: fillRangeFields runs only for the whole axis
    };
    // The frame grows to 3000 with the origin still at 1000 and 200 per unit, so the whole axis
    // ends at (3000 − 1000) / 200 = 10. Only a re-edit without the whole-axis box keeps the domain
    // at 800..1200; the other three cases reset it to the new frame, 0..3000.
    for (const Case c : {Case{true, false, 800, 1200, "1"}, Case{false, false, 0, 3000, "1"},
                         Case{true, true, 0, 3000, "10"}, Case{false, true, 0, 3000, "10"}}) {
        SCOPED_TRACE(testing::Message() << c.reEditing << c.wholeAxis);
        GraphDefinition graph = newGraph();
        graph.text = "x";
        graph.points[5].x = 800; // -1 .. 1
        graph.points[6].x = 1200;
        const auto widen = [&] {
            pages().setCurrentIndex(1);
            control<QCheckBox>(d, "defxCheck").setChecked(c.wholeAxis);
            field("p1x").setText("3000");
            button("applyFrameButton").click();
            ASSERT_EQ(pages().currentIndex(), 0); // applied
            EXPECT_EQ(field("range2").text(), c.shown);
        };
        const std::optional<GraphDefinition> widened = edit(graph, c.reEditing, [&] {
            widen();
            d.close();
        });
        ASSERT_TRUE(widened);
        // The frame's far corner is now 3000 wide, and its height stays 2000.
        EXPECT_EQ(widened->points[1], (Point{3000, 2000}));
        EXPECT_EQ(widened->points[5].x, c.from);
        EXPECT_EQ(widened->points[6].x, c.to);

        // revertFrameButton brings back the frame the dialog was opened with.
        const std::optional<GraphDefinition> reverted = edit(graph, c.reEditing, [&] {
            widen();
            button("revertFrameButton").click();
            EXPECT_EQ(field("p1x").text(), "2000");
            d.close();
        });
        ASSERT_TRUE(reverted);
        // After the revert, closing returns the frame the graph was opened with.
        EXPECT_EQ(reverted->points[1], (Point{2000, 2000}));
    }
}

TEST_F(FunctionDialogTest, SchematicScalesTheLongerSideAndPlacesTheFields) {
    // The longer side, 4000, is drawn 200 pixels long, giving 0.05 pixels per unit, so the shorter
    // side of 2000 becomes 100. Scaled the same way, 1500 puts the x axis 75 pixels below the top,
    // 1000 puts the y axis 50 from the left, 500 puts the x unit tick 25 along, and 400 puts the y
    // tick 20 up.
    const FrameSchematicLayout l = layoutFrameSchematic(4000, 2000, 400, 500, 1500, 1000);
    ASSERT_TRUE(l.valid);
    EXPECT_DOUBLE_EQ(l.pixelsPerUnit, 0.05);
    EXPECT_EQ(l.frameRect, QRectF(SchematicLeft, SchematicTop, 200, 100));
    EXPECT_DOUBLE_EQ(l.xAxis.y1(), SchematicTop + 75);
    EXPECT_DOUBLE_EQ(l.yAxis.x1(), SchematicLeft + 50);
    EXPECT_DOUBLE_EQ(l.xUnitTick.x1(), SchematicLeft + 50 + 25);
    EXPECT_DOUBLE_EQ(l.xUnitTick.y1(), SchematicTop + 75 - 6);
    EXPECT_DOUBLE_EQ(l.yUnitTick.y1(), SchematicTop + 75 - 20);
    // The fields sit 7 pixels outside the frame: the width field is centred above it, the height
    // field is to its right, and the origin x field is below.
    EXPECT_EQ(l.frameWidthAt, QPoint(SchematicLeft + 100 - SchematicFieldWidth / 2,
                                     SchematicTop - 7 - SchematicFieldHeight));
    EXPECT_EQ(l.frameHeightAt.x(), SchematicLeft + 200 + 7);
    EXPECT_EQ(l.originXAt.y(), SchematicTop + 100 + 7);
    EXPECT_EQ(l.originXMark.width(), 50);
    EXPECT_EQ(l.originYMark.height(), 75);

    // An x axis close under the top edge leaves no room beside it: the field goes below.
    const FrameSchematicLayout high = layoutFrameSchematic(2000, 2000, 200, 200, 100, 1000);
    // Here 0.1 pixels per unit puts the x axis 10 pixels below the top, and the y origin field
    // sits 7 below that axis.
    EXPECT_EQ(high.originYAt.y(), SchematicTop + 10 + 7);

    // A zero or negative width gives no layout.
    for (const int side : {0, -100})
        EXPECT_FALSE(layoutFrameSchematic(side, 2000, 200, 200, 100, 100).valid);
}

TEST_F(FunctionDialogTest, LineStylesAxesAndPiFlagsRoundTrip) {
    struct Case {
        int lineCode, piFlags, axes;
        int storedCode, storedPi;
    };
    // points[7].y carries the line code, points[8].x the π flags and points[9].x the axes flag.
    // Known codes and flags come back unchanged.
    for (const Case c :
         {Case{0, 0, 0, 0, 0}, Case{3, 1, 1, 3, 1}, Case{4, 2, 0, 4, 2}, Case{7, 3, 1, 7, 3},
          Case{9, 0, 0, 9, 0}, Case{11, 7, 0, 3, 0}, // unknown style: dashed; unknown π flags: none
          Case{-1, -1, 0, 0, 0}}) {                  // -1 div 2 is 0: dotted
        SCOPED_TRACE(c.lineCode);
        GraphDefinition graph = newGraph();
        graph.text = "x";
        graph.points[7].y = c.lineCode;
        graph.points[8].x = c.piFlags;
        graph.points[9].x = c.axes;
        const std::optional<GraphDefinition> defined = edit(graph, true, [&] {
            // The axes flag alone decides whether JIKUButton opens checked.
            EXPECT_EQ(button("JIKUButton").isChecked(), c.axes != 0);
            button("OKButton").click();
            ASSERT_FALSE(d.isVisible());
        });
        ASSERT_TRUE(defined);
        const Shape shape = shapeOf(*defined);
        EXPECT_EQ(lineCode(shape), c.storedCode);
        EXPECT_EQ(piFlags(shape), c.storedPi);
        EXPECT_EQ(shape.points[9].x, c.axes);
    }
}

TEST_F(FunctionDialogTest, CancelGivesNothing) {
    GraphDefinition graph = newGraph();
    graph.text = "sin(x)";
    graph.points[9].x = 1;
    const std::optional<GraphDefinition> cancelled = edit(graph, true, [&] {
        field("funcedity").setText("cos(x)");
        button("CancelButton").click();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(cancelled, std::nullopt);
    // After Cancel the axes box is left unchecked, even though the graph opened with axes set.
    EXPECT_FALSE(button("JIKUButton").isChecked());

    // Escape is the cancel key; on the domain page it takes back the frame instead.
    const std::optional<GraphDefinition> takenBack = edit(graph, true, [&] {
        pages().setCurrentIndex(1);
        field("p1x").setText("500");
        button("applyFrameButton").click();
        ASSERT_EQ(pages().currentIndex(), 0); // applied
        pages().setCurrentIndex(1);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(field("p1x").text(), "2000");
        d.close();
    });
    // Escape took back the applied frame of 500, so closing afterwards returns 2000.
    ASSERT_TRUE(takenBack);
    EXPECT_EQ(takenBack->points[1].x, 2000);
    const std::optional<GraphDefinition> escaped = edit(graph, true, [&] {
        pages().setCurrentIndex(0);
        // On the functions page, Escape cancels as the Cancel button does.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(escaped, std::nullopt);

    // Closing the window otherwise changes nothing.
    const std::optional<GraphDefinition> closed = edit(graph, true, [&] {
        field("funcedity").setText("cos(x)");
        d.close();
    });
    // close() gives back the graph as it was opened: the typed cos(x) is dropped, yet a value
    // still comes back, unlike with Cancel.
    EXPECT_EQ(closed, graph);
}

TEST_F(FunctionDialogTest, EnterConfirmsThePageItIsPressedOn) {
    const std::optional<GraphDefinition> applied = edit(newGraph(), false, [&] {
        pages().setCurrentIndex(2);
        // On page 2, OK and Cancel are disabled and Return closes nothing.
        EXPECT_FALSE(button("OKButton").isEnabled());
        EXPECT_FALSE(button("CancelButton").isEnabled());
        QTest::keyClick(&d, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());

        pages().setCurrentIndex(1);
        EXPECT_TRUE(button("OKButton").isEnabled());
        field("p1x").setText("1000");
        QTest::keyClick(&field("p1x"), Qt::Key_Return); // the domain page's own OK
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(pages().currentIndex(), 0);
        d.close();
    });
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->points[1].x, 1000);

    // The edit opens on the applied graph, so the 1000 frame is kept, while Return in an equation
    // field confirms the whole dialog.
    const std::optional<GraphDefinition> defined = edit(*applied, false, [&] {
        field("funcedity").setText("x^2");
        QTest::keyClick(&field("funcedity"), Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(defined);
    EXPECT_EQ(defined->text, "x^2");
    EXPECT_EQ(defined->points[1].x, 1000);
}

TEST_F(FunctionDialogTest, EnteringAnEquationLeavesItUnselected) {
    GraphDefinition graph = newGraph();
    graph.text = "sin(x)";
    edit(graph, true, [&] {
        field("range1").setFocus();
        ASSERT_EQ(QApplication::focusWidget(), &field("range1"));
        QTest::keyClick(&field("range1"), Qt::Key_Tab); // tabbing into a line edit selects it
        ASSERT_EQ(QApplication::focusWidget(), &field("range2"));
        // range2 holds 5, the frame's right edge in units: (2000 − 1000) / 200.
        EXPECT_EQ(field("range2").selectedText(), "5");
        // The focus reason is Tab, yet the equation field does not select its text.
        field("funcedity").setFocus(Qt::TabFocusReason);
        EXPECT_EQ(field("funcedity").selectedText(), "");
        EXPECT_EQ(field("funcedity").text(), "sin(x)");
        d.close();
    });
}

// Reads the caption from whichever kind of widget holds it: a button's text, a group box's title
// or a label's text. Any other kind gives an empty string, so its caption check fails.
QString textOf(const QObject& d, const char* name) {
    const QObject& o = control<QObject>(d, name);
    if (auto* b = qobject_cast<const QAbstractButton*>(&o)) return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(&o)) return g->title();
    if (auto* l = qobject_cast<const QLabel*>(&o)) return l->text();
    return {};
}

TEST(FunctionDialogCaptions, EnglishWhenTheLanguageIsZero) {
    FunctionDialog d(0);
    // Default AxisColors are used, since only captions and fonts are checked.
    editWith(d, newGraph(), false, AxisColors{}, [&] {
        const QTabWidget& pages = control<QTabWidget>(d, "FuncNotebook");
        EXPECT_EQ(d.windowTitle(), "Draw Graph");
        EXPECT_EQ(pages.tabText(0), "InputFunctions");
        EXPECT_EQ(pages.tabText(1), "Graph Area");
        EXPECT_EQ(pages.tabText(2), "Functions..");
        EXPECT_EQ(textOf(d, "typeHintLabel"), "Use \"x\" for parameter.");
        EXPECT_EQ(d.font().family(), "Times New Roman");
        EXPECT_EQ(control<QWidget>(d, "pfunc").font().pointSize(), 8);

        struct Caption {
            const char* name;
            const char* text;
        };
        // Each caption is checked by object name, and the name is streamed into the failure
        // message so a failing entry can be told apart.
        for (const Caption c : {
                 Caption{"functype", "Type"},
                 Caption{"pfunc", "parameter"},
                 Caption{"kfunc", "polar form"},
                 Caption{"ifunc", "inv.func"},
                 Caption{"funcbox", "Equations"},
                 Caption{"var_range", "Range of Var"},
                 Caption{"rangeSeparator", "..."},
                 Caption{"stepLabel", " Step   1/"},
                 Caption{"pixbutton", "1unit of x =pi"},
                 Caption{"piybutton", "1unit of y =pi"},
                 Caption{"JIKUButton", "DrawCoordinateAxis"},
                 Caption{"HokanBox", "Connect with.."},
                 Caption{"hokandt", "Straight"},
                 Caption{"hokansp", "SplineCurve"},
                 Caption{"fsensyu", "Out of range"},
                 Caption{"ftensen", "Dot"},
                 Caption{"fhasen", "Dash"},
                 Caption{"ftoumei", "Clear"},
                 Caption{"fdashdot", "DashDot"},
                 Caption{"fdashdotdot", "DashDotDot"},
                 Caption{"OKButton", "OK"},
                 Caption{"CancelButton", "Cancel"},
                 Caption{"memoriXLabel", "Unit length of x"},
                 Caption{"defxCheck", "Range of Var=Axis"},
                 Caption{"revertFrameButton", "Cancel"},
                 Caption{"helpLine4", "int(), abs(), max(), min()"},
                 Caption{"helpLine5", ""},
                 Caption{"helpLine12", "Cancel=ESC"},
             }) {
            EXPECT_EQ(textOf(d, c.name), c.text) << c.name;
        }

        // Choosing polar changes the type hint and the y label, and choosing implicit turns the
        // step label into the search caption.
        control<QRadioButton>(d, "kfunc").click();
        EXPECT_EQ(textOf(d, "typeHintLabel"), "use t for the angle");
        EXPECT_EQ(textOf(d, "Labely"), "r=");
        control<QRadioButton>(d, "ifunc").click();
        EXPECT_EQ(textOf(d, "stepLabel"), "Search dot");
        EXPECT_EQ(textOf(d, "Labely"), "inv.func");
        d.close();
    });
}

TEST(FunctionDialogCaptions, JapaneseOtherwise) {
    // Language 1 gives the Japanese captions.
    FunctionDialog d(1);
    editWith(d, newGraph(), false, AxisColors{}, [&] {
        EXPECT_EQ(d.windowTitle(), "Kreslit 関数入力");
        EXPECT_EQ(textOf(d, "JIKUButton"), "座標軸を描く(&Z)");
        EXPECT_EQ(textOf(d, "typeHintLabel"), "パラメータには x を使って下さい");
        EXPECT_EQ(textOf(d, "stepLabel"), "ステップ1/");
        control<QRadioButton>(d, "ifunc").click();
        EXPECT_EQ(textOf(d, "stepLabel"), "サーチ dot");
        EXPECT_EQ(textOf(d, "Labely"), "陰関数");
        d.close();
    });
}

} // namespace
