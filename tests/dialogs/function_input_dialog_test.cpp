// The function input dialog driven as a user would, on the offscreen platform: typed texts,
// clicked buttons, and the handlers the buttons run.
#include "dialogs/function_input_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A frame of 2000 × 2000 figure units with the origin in its middle and units of 200:
// the variable runs from -5 to 5 on both axes.
TTShape newGraph() {
    TTShape s;
    InitFunctionShape(s, {0, 0}, {2000, 2000}, {1000, 1000}, 200, 200, false, false);
    return s;
}

QRadioButton* typeRadio(TFuncinput& d, int type) {
    QRadioButton* const radios[] = {d.yfunc, d.xfunc, d.pfunc, d.kfunc, d.ifunc};
    return radios[type];
}

class FuncDialog : public ::testing::Test {
  protected:
    TTShape shape = newGraph();
    AxisColors colors{0x0000FF, 0xFFFFFF, "Red", "White"};
    ExtentsContext extents;
    TFuncinput d{1};

    void open(bool reEditing = false) {
        d.setInput(shape, reEditing, colors, extents);
        d.show();
        QApplication::setActiveWindow(&d);
    }
    // What a user sees of a rejection: the dialog still open, the field focused, the text
    // selected in it.
    void expectRejectedAt(QLineEdit* field, const QString& selected) {
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), field) << field->objectName().toStdString();
        EXPECT_EQ(field->selectedText(), selected) << field->objectName().toStdString();
    }
};

TEST_F(FuncDialog, EachTypeDefinesAndReEdits) {
    struct Case {
        int type;
        const char* x;
        const char* y;
        const char* range1;
        const char* range2;
        const char* step;
        const char* str;
    };
    for (const Case c : {
             Case{ftYofX, "", "sin(x)", "-2", "3", "", "sin(x)"},
             Case{ftXofY, "y^2 - 1", "", "-1", "1", "", "y^2-1"},
             Case{ftParametric, "cos(t)", "sin(t)", "0", "2pi", "40", "cos(t)///sin(t)///0///2pi"},
             Case{ftPolar, "", "1+cos(t)", "-pi", "pi", "60", "///1+cos(t)///-pi///pi"},
             // The implicit type keeps the hidden range fields as the last type left them.
             Case{ftImplicit, "", "x^2+y^2=4", "", "", "20", "///x^2+y^2=4///-5///5"},
         }) {
        SCOPED_TRACE(c.str);
        shape = newGraph();
        open();
        typeRadio(d, c.type)->click();
        d.funceditx->setText(c.x);
        d.funcedity->setText(c.y);
        if (c.type != ftImplicit) {
            d.range1->setText(c.range1);
            d.range2->setText(c.range2);
        }
        if (c.type >= ftParametric) d.parstep->setText(c.step);
        d.OKButton->click();
        ASSERT_FALSE(d.isVisible());
        EXPECT_EQ(shape.Str, c.str);
        EXPECT_EQ(FuncType(shape), c.type);
        EXPECT_EQ(FuncStep(shape), c.type >= ftParametric ? std::stoi(c.step) : 0);
        EXPECT_EQ(shape.Fcolorname, "Red");
        EXPECT_EQ(shape.Bcolor, 0xFFFFFF);

        // Re-editing shows what was typed (the range of y = f(x) and x = f(y) as stored).
        const TTShape defined = shape;
        open(true);
        EXPECT_TRUE(typeRadio(d, c.type)->isChecked());
        EXPECT_EQ(d.funcedity->text().toStdString(), RemoveSpaces(c.y));
        EXPECT_EQ(d.funceditx->isVisibleTo(&d), c.type == ftXofY || c.type == ftParametric);
        EXPECT_EQ(d.funcedity->isVisibleTo(&d), c.type != ftXofY);
        EXPECT_EQ(d.range1->isVisibleTo(&d), c.type != ftImplicit);
        EXPECT_EQ(d.parstep->isEnabled(), c.type >= ftParametric);
        if (c.type == ftXofY || c.type == ftParametric) {
            EXPECT_EQ(d.funceditx->text().toStdString(), RemoveSpaces(c.x));
        }
        if (c.type != ftImplicit) {
            EXPECT_EQ(d.range1->text(), c.range1);
            EXPECT_EQ(d.range2->text(), c.range2);
        }
        if (c.type >= ftParametric) {
            EXPECT_EQ(d.parstep->text(), c.step);
        }
        d.OKButton->click();
        ASSERT_FALSE(d.isVisible());
        EXPECT_EQ(shape.Str, defined.Str);
        EXPECT_EQ(shape.Pts, defined.Pts);
    }
}

TEST_F(FuncDialog, RangeBecomesTheDomainClampedToTheFrame) {
    struct Case {
        int type;
        const char* range1;
        const char* range2;
        TPoint from, to; // Pts[5], Pts[6]
    };
    for (const Case c : {
             Case{ftYofX, "-10", "10", {0, 0}, {2000, 2000}}, // wider than the frame
             Case{ftYofX, "3", "-2", {600, 0}, {1600, 2000}}, // given the wrong way round
             Case{ftXofY, "-1", "2", {0, 600}, {2000, 1200}}, // y grows upward
             Case{ftXofY, "-9", "0", {0, 1000}, {2000, 2000}},
         }) {
        SCOPED_TRACE(c.range1);
        shape = newGraph();
        open();
        typeRadio(d, c.type)->click();
        (c.type == ftYofX ? d.funcedity : d.funceditx)->setText("1");
        d.range1->setText(c.range1);
        d.range2->setText(c.range2);
        d.OKButton->click();
        ASSERT_FALSE(d.isVisible());
        EXPECT_EQ(shape.Pts[5], c.from);
        EXPECT_EQ(shape.Pts[6], c.to);
    }
}

TEST_F(FuncDialog, PiUnitsOfTheRange) {
    open();
    d.pixbutton->click();
    EXPECT_EQ(d.range1->text(), "-5pi"); // the frame in π units
    d.funcedity->setText("sin(x)");
    d.range1->setText("-2pi");
    d.range2->setText("2pi");
    d.OKButton->click();
    ASSERT_FALSE(d.isVisible());
    EXPECT_EQ(PiFlags(shape), PiX);
    EXPECT_EQ(shape.Pts[5].X, 1000 - 2 * 200);
    EXPECT_EQ(shape.Pts[6].X, 1000 + 2 * 200);

    open(true);
    EXPECT_TRUE(d.pixbutton->isChecked());
    EXPECT_FALSE(d.piybutton->isChecked());
    EXPECT_EQ(d.range1->text(), "-2pi");
    EXPECT_EQ(d.range2->text(), "2pi");
    d.pixbutton->click(); // the same domain in plain units
    EXPECT_EQ(d.range2->text(), "2");
}

TEST_F(FuncDialog, ReopenedRangeIsShortenedToThreeDecimals) {
    shape.Pts[3].X = shape.Pts[2].X + 100000;
    shape.Pts[6].X = shape.Pts[2].X + 314159; // 3.14159 units
    shape.Pts[5].X = shape.Pts[2].X;
    shape.Pts[1].X = shape.Pts[6].X;
    open(true);
    EXPECT_EQ(d.range1->text(), "0");
    EXPECT_EQ(d.range2->text(), "3.141");
}

TEST_F(FuncDialog, StepMustBePositiveAndFineEnoughForTheFrame) {
    struct Case {
        const char* step;
        const char* shown; // the field after the rejection
        const char* selected;
    };
    for (const Case c : {Case{"0", "0", "0"}, Case{"-5", "-5", "-"},
                         Case{"1", "3", "3"}, // 1000 × 1 < 2000: the least whole step that fits
                         Case{"5a", "5a", "a"}}) {
        SCOPED_TRACE(c.step);
        shape = newGraph();
        open();
        d.pfunc->click();
        d.funceditx->setText("cos(t)");
        d.funcedity->setText("sin(t)");
        d.parstep->setText(c.step);
        d.OKButton->click();
        expectRejectedAt(d.parstep, c.selected);
        EXPECT_EQ(d.parstep->text(), c.shown);
        EXPECT_EQ(shape.Str, "");
        d.parstep->setText("2"); // 2000 units at a step of 1/2 is just fine enough
        d.OKButton->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(FuncStep(shape), 2);
    }
}

TEST_F(FuncDialog, ImplicitEquationIsTestedOnlyWithOneEquals) {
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
        shape = newGraph();
        open();
        d.ifunc->click();
        d.funcedity->setText(c.equation);
        d.OKButton->click();
        if (c.accepted) {
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(shape.Str, std::string("///") + c.equation + "///-5///5");
            EXPECT_EQ(shape.Pts[5], (TPoint{0, 0}));
            EXPECT_EQ(shape.Pts[6], (TPoint{0, 0}));
            EXPECT_EQ(FuncStep(shape), 10); // the implicit search spacing the type proposes
        } else {
            expectRejectedAt(d.funcedity, c.selected);
            d.reject();
        }
    }
}

TEST_F(FuncDialog, RejectedTextsKeepTheDialogOpenWithTheFaultSelected) {
    struct Case {
        int type;
        const char* x;
        const char* y;
        const char* range1;
        const char* range2;
        const char* field;
        const char* selected;
    };
    for (const Case c : {
             Case{ftYofX, "", "sin(x)", "-1", "", "range2", ""},
             Case{ftYofX, "", "", "-1", "1", "funcedity", ""},
             Case{ftYofX, "", "x+2*)", "-1", "1", "funcedity", ")"},
             Case{ftYofX, "", "sin(x)", "2*)", "1", "range1", ")"},
             Case{ftXofY, "y+2*)", "", "-1", "1", "funceditx", ")"},
             Case{ftParametric, "", "sin(t)", "0", "1", "funceditx", ""},
             Case{ftParametric, "cos(t)", "", "0", "1", "funcedity", ""},
             Case{ftParametric, "cos(t)", "sin(t)", "0", "", "range2", ""},
             Case{ftParametric, "cos(t)*)", "sin(t)", "0", "1", "funceditx", ")"},
             Case{ftPolar, "", "1+)", "0", "1", "funcedity", ")"},
         }) {
        SCOPED_TRACE(c.field);
        shape = newGraph();
        const TTShape before = shape;
        open();
        typeRadio(d, c.type)->click();
        d.funceditx->setText(c.x);
        d.funcedity->setText(c.y);
        d.range1->setText(c.range1);
        d.range2->setText(c.range2);
        d.OKButton->click();
        auto* field = d.findChild<QLineEdit*>(c.field);
        ASSERT_NE(field, nullptr);
        expectRejectedAt(field, c.selected);
        EXPECT_EQ(d.FuncNotebook->currentIndex(), 0);
        // The user's range stays as typed, not as the domain page refilled it.
        EXPECT_EQ(d.range1->text(), c.range1);
        EXPECT_EQ(d.range2->text(), c.range2);
        EXPECT_EQ(shape.Str, "");
        EXPECT_EQ(shape.Pts[7], before.Pts[7]);
        EXPECT_EQ(shape.Pts[8], before.Pts[8]);
        d.reject();
    }
}

TEST_F(FuncDialog, DomainPageRoundsChecksAndAppliesTheFrame) {
    open();
    d.FuncNotebook->setCurrentIndex(1);
    EXPECT_EQ(d.p1x->text(), "2000");
    EXPECT_EQ(d.p3y->text(), "1000");
    EXPECT_EQ(d.memori_y->text(), "200");

    struct Case {
        const char* field;
        const char* text;
        bool accepted;
        const char* written; // the field's text afterwards
    };
    for (const Case c : {Case{"p1x", "15", true, "15"}, Case{"p1x", "14.5", true, "14"},
                         Case{"p1y", "15.5", true, "16"}, Case{"p3x", "-300", true, "-300"},
                         Case{"memori_y", "-250", true, "-250"}, Case{"p1x", "-1", false, "-1"},
                         Case{"p1y", "0", false, "0"}, Case{"p3y", "1O0", false, "1O0"},
                         Case{"memori_x", "0", false, "0"}}) {
        SCOPED_TRACE(std::string(c.field) + "=" + c.text);
        shape = newGraph();
        const TTShape before = shape;
        d.setInput(shape, false, colors, extents);
        d.Button2Click(); // the fields from this shape
        d.FuncNotebook->setCurrentIndex(1);
        auto* field = d.findChild<QLineEdit*>(c.field);
        field->setText(c.text);
        EXPECT_EQ(d.Button1Click(), c.accepted);
        EXPECT_EQ(field->text(), c.written);
        if (c.accepted) {
            EXPECT_EQ(d.FuncNotebook->currentIndex(), 0);
            const GraphFrameFields f{d.p1x->text().toInt(),      d.p1y->text().toInt(),
                                     d.p3x->text().toInt(),      d.p3y->text().toInt(),
                                     d.memori_x->text().toInt(), d.memori_y->text().toInt()};
            EXPECT_EQ(FrameFields(shape), f);
            EXPECT_EQ(shape.Pts[6], shape.Pts[1]); // a new shape's domain is its frame
            EXPECT_EQ(shape.AreaMax, shape.Pts[1]);
        } else {
            EXPECT_EQ(d.focusWidget(), field);
            EXPECT_EQ(d.FuncNotebook->currentIndex(), 1);
            EXPECT_EQ(shape.Pts, before.Pts);
        }
    }
}

TEST_F(FuncDialog, DomainPageResetsTheDomainUnlessReEditingKeepsIt) {
    struct Case {
        bool reEditing, wholeAxis;
        int from, to;      // Pts[5].X, Pts[6].X after widening the frame to 3000
        const char* shown; // range2 afterwards: set_range runs only for the whole axis
    };
    for (const Case c : {Case{true, false, 800, 1200, "1"}, Case{false, false, 0, 3000, "1"},
                         Case{true, true, 0, 3000, "10"}, Case{false, true, 0, 3000, "10"}}) {
        SCOPED_TRACE(testing::Message() << c.reEditing << c.wholeAxis);
        shape = newGraph();
        shape.Str = "x";
        shape.Pts[5].X = 800; // -1 .. 1
        shape.Pts[6].X = 1200;
        open(c.reEditing);
        d.defxCheck->setChecked(c.wholeAxis);
        d.p1x->setText("3000");
        ASSERT_TRUE(d.Button1Click());
        EXPECT_EQ(shape.Pts[5].X, c.from);
        EXPECT_EQ(shape.Pts[6].X, c.to);
        EXPECT_EQ(d.range2->text(), c.shown);

        // Button2 brings back the frame the dialog was opened with.
        d.Button2Click();
        EXPECT_EQ(shape.Pts[1], (TPoint{2000, 2000}));
        EXPECT_EQ(d.p1x->text(), "2000");
        d.reject();
    }
}

TEST_F(FuncDialog, SchematicScalesTheLongerSideAndPlacesTheFields) {
    const FrameSchematicLayout l = LayoutFrameSchematic(4000, 2000, 400, 500, 1500, 1000);
    ASSERT_TRUE(l.valid);
    EXPECT_DOUBLE_EQ(l.m, 0.05);
    EXPECT_EQ(l.farea, QRectF(SchematicLeft, SchematicTop, 200, 100));
    EXPECT_DOUBLE_EQ(l.fxjiku.y1(), SchematicTop + 75);
    EXPECT_DOUBLE_EQ(l.fyjiku.x1(), SchematicLeft + 50);
    EXPECT_DOUBLE_EQ(l.xjiku1.x1(), SchematicLeft + 50 + 25);
    EXPECT_DOUBLE_EQ(l.xjiku1.y1(), SchematicTop + 75 - 6);
    EXPECT_DOUBLE_EQ(l.yjiku1.y1(), SchematicTop + 75 - 20);
    EXPECT_EQ(l.p1xAt, QPoint(SchematicLeft + 100 - SchematicFieldWidth / 2,
                              SchematicTop - 7 - SchematicFieldHeight));
    EXPECT_EQ(l.p1yAt.x(), SchematicLeft + 200 + 7);
    EXPECT_EQ(l.p3xAt.y(), SchematicTop + 100 + 7);
    EXPECT_EQ(l.wc2.width(), 50);
    EXPECT_EQ(l.hc2.height(), 75);

    // An x axis close under the top edge leaves no room beside it: the field goes below.
    const FrameSchematicLayout high = LayoutFrameSchematic(2000, 2000, 200, 200, 100, 1000);
    EXPECT_EQ(high.p3yAt.y(), SchematicTop + 10 + 7);

    for (const int side : {0, -100})
        EXPECT_FALSE(LayoutFrameSchematic(side, 2000, 200, 200, 100, 100).valid);
}

TEST_F(FuncDialog, LineStylesAxesAndPiFlagsRoundTrip) {
    struct Case {
        int lineCode, piFlags, axes;
        int storedCode, storedPi;
    };
    for (const Case c :
         {Case{0, 0, 0, 0, 0}, Case{3, 1, 1, 3, 1}, Case{4, 2, 0, 4, 2}, Case{7, 3, 1, 7, 3},
          Case{9, 0, 0, 9, 0}, Case{11, 7, 0, 3, 0}, // unknown style: dashed; unknown π flags: none
          Case{-1, -1, 0, 0, 0}}) {                  // -1 div 2 is 0: dotted
        SCOPED_TRACE(c.lineCode);
        shape = newGraph();
        shape.Str = "x";
        shape.Pts[7].Y = c.lineCode;
        shape.Pts[8].X = c.piFlags;
        shape.Pts[9].X = c.axes;
        open(true);
        EXPECT_EQ(d.JIKUButton->isChecked(), c.axes != 0);
        d.OKButton->click();
        ASSERT_FALSE(d.isVisible());
        EXPECT_EQ(LineCode(shape), c.storedCode);
        EXPECT_EQ(PiFlags(shape), c.storedPi);
        EXPECT_EQ(shape.Pts[9].X, c.axes);
    }
}

TEST_F(FuncDialog, CancelEmptiesTheDefinition) {
    shape.Str = "sin(x)";
    shape.Pts[9].X = 1;
    open(true);
    d.funcedity->setText("cos(x)");
    d.CancelButton->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(shape.Str, "");
    EXPECT_FALSE(d.JIKUButton->isChecked());

    // Escape is the cancel key; on the domain page it takes back the frame instead.
    shape.Str = "sin(x)";
    open(true);
    d.FuncNotebook->setCurrentIndex(1);
    d.p1x->setText("500");
    ASSERT_TRUE(d.Button1Click());
    d.FuncNotebook->setCurrentIndex(1);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(shape.Pts[1].X, 2000);
    d.FuncNotebook->setCurrentIndex(0);
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(shape.Str, "");

    // Closing the window otherwise changes nothing.
    shape.Str = "sin(x)";
    open(true);
    d.close();
    EXPECT_EQ(shape.Str, "sin(x)");
}

TEST_F(FuncDialog, EnterConfirmsThePageItIsPressedOn) {
    open();
    d.FuncNotebook->setCurrentIndex(2);
    EXPECT_FALSE(d.OKButton->isEnabled());
    EXPECT_FALSE(d.CancelButton->isEnabled());
    QTest::keyClick(&d, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());

    d.FuncNotebook->setCurrentIndex(1);
    EXPECT_TRUE(d.OKButton->isEnabled());
    d.p1x->setText("1000");
    QTest::keyClick(d.p1x, Qt::Key_Return); // the domain page's own OK
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.FuncNotebook->currentIndex(), 0);
    EXPECT_EQ(shape.Pts[1].X, 1000);

    d.funcedity->setText("x^2");
    QTest::keyClick(d.funcedity, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(shape.Str, "x^2");
}

TEST_F(FuncDialog, EnteringAnEquationLeavesItUnselected) {
    shape.Str = "sin(x)";
    open(true);
    d.range1->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), d.range1);
    QTest::keyClick(d.range1, Qt::Key_Tab); // tabbing into a line edit selects it all
    ASSERT_EQ(QApplication::focusWidget(), d.range2);
    EXPECT_EQ(d.range2->selectedText(), "5");
    d.funcedity->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d.funcedity->selectedText(), "");
    EXPECT_EQ(d.funcedity->text(), "sin(x)");
}

TEST(FuncDialogCaptions, EnglishWhenTheLanguageIsZero) {
    TTShape shape = newGraph();
    TFuncinput d(0);
    d.setInput(shape, false, AxisColors{}, ExtentsContext{});
    d.show();
    EXPECT_EQ(d.windowTitle(), "Draw Graph");
    EXPECT_EQ(d.FuncNotebook->tabText(0), "InputFunctions");
    EXPECT_EQ(d.FuncNotebook->tabText(1), "Graph Area");
    EXPECT_EQ(d.FuncNotebook->tabText(2), "Functions..");
    EXPECT_EQ(d.Label4->text(), "Use \"x\" for parameter.");
    EXPECT_EQ(d.font().family(), "Times New Roman");
    EXPECT_EQ(d.pfunc->font().pointSize(), 8);

    struct Caption {
        const char* name;
        const char* text;
    };
    for (const Caption c : {
             Caption{"functype", "Type"},
             Caption{"pfunc", "parameter"},
             Caption{"kfunc", "polar form"},
             Caption{"ifunc", "inv.func"},
             Caption{"funcbox", "Equations"},
             Caption{"var_range", "Range of Var"},
             Caption{"rangeSeparator", "..."},
             Caption{"Label5", " Step   1/"},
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
             Caption{"memoriXLabel", "Unit lenght of x"},
             Caption{"defxCheck", "Range of Var=Axis"},
             Caption{"Button2", "Cancel"},
             Caption{"helpLine4", "int(), abs(), max(), min()"},
             Caption{"helpLine5", ""},
             Caption{"helpLine12", "Cancel=ESC"},
         }) {
        const QObject* o = d.findChild<QObject*>(c.name);
        ASSERT_NE(o, nullptr) << c.name;
        QString text;
        if (auto* b = qobject_cast<const QAbstractButton*>(o)) text = b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(o)) text = g->title();
        if (auto* l = qobject_cast<const QLabel*>(o)) text = l->text();
        EXPECT_EQ(text, c.text) << c.name;
    }

    d.kfunc->click();
    EXPECT_EQ(d.Label4->text(), "use t for the angle");
    EXPECT_EQ(d.Labely->text(), "r=");
    d.ifunc->click();
    EXPECT_EQ(d.Label5->text(), "Serch dot");
    EXPECT_EQ(d.Labely->text(), "inv.func");
}

TEST(FuncDialogCaptions, JapaneseOtherwise) {
    TTShape shape = newGraph();
    TFuncinput d(1);
    d.setInput(shape, false, AxisColors{}, ExtentsContext{});
    d.show();
    EXPECT_EQ(d.windowTitle(), "Kreslit 関数入力");
    EXPECT_EQ(d.JIKUButton->text(), "座標軸を描く(&Z)");
    EXPECT_EQ(d.Label4->text(), "パラメータには x を使って下さい");
    EXPECT_EQ(d.Label5->text(), "ステップ1/");
    d.ifunc->click();
    EXPECT_EQ(d.Label5->text(), "サーチ dot");
    EXPECT_EQ(d.Labely->text(), "陰関数");
}

} // namespace
