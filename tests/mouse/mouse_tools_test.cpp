// Arming tools from the frame's tool buttons and shape menu, the spline and polyline
// tools and the regular polygon's side-count dialog.
#include "mouse_fixture.h"

#include "../dialog_controls.h"
#include "dialogs/polygon_sides_dialog.h"
#include "window/msg_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using mouse_test::MouseTest;

std::string label3(const FrameControls& c) {
    return c.Label3->text().toStdString();
}

TEST_F(MouseTest, ToolButtonsArmTheirKindWithTheirPrompt) {
    struct Case {
        const char* button;
        TDrawingTool kind;
        int prompt;
    };
    const Case cases[] = {
        {"LineButton", dtLine, 5},
        {"CircleButton", dtCircle, 28},
        {"RectangleButton", dtRectangle, 11},
        {"EllipseButton", dtEllipse, 28},
        {"PolygonButton", dtDiag, 16},
        {"DotButton", dtDot, 19},
        {"ArrowButton", dtArrow, 5},
        {"StrButton", dtStr, 4},
        {"FuncButton", dtFunc, 29},
        {"ShasenButton", dtSPaint, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A shape half drawn with another tool is dropped by the new one.
        form->figure.CShape.PtCount = 1;
        auto* button = frame->findChild<QAbstractButton*>(c.button);
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(form->figure.CShape.Kind, c.kind);
        EXPECT_EQ(form->figure.CShape.PtCount, 0);
        EXPECT_EQ(label3(frame->controls()), Msg(c.prompt, form->language()));
        EXPECT_TRUE(form->MouseModeflg);
    }
    // From the keyboard the new tool stays with the keys.
    form->keymodeflg = true;
    frame->findChild<QAbstractButton*>("LineButton")->click();
    EXPECT_FALSE(form->MouseModeflg);
}

TEST_F(MouseTest, ShapeMenuArmsTheSameToolsAndAPlainPolygon) {
    const std::pair<Command, TDrawingTool> items[] = {
        {Command::CircleTool, dtCircle},
        {Command::EllipseTool, dtEllipse},
        {Command::RectangleTool, dtRectangle},
        {Command::LineTool, dtLine},
        {Command::ArrowTool, dtArrow},
        {Command::PolygonTool, dtPolygon},
        {Command::StripesTool, dtSPaint},
        {Command::FunctionTool, dtFunc},
        {Command::TextTool, dtStr},
        {Command::DotTool, dtDot},
    };
    for (const auto& [item, kind] : items) {
        SCOPED_TRACE(static_cast<int>(item));
        QAction* action = frame->controls().item(item);
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(form->figure.CShape.Kind, kind);
    }
}

TEST_F(MouseTest, SplineAndPolylineKeepTheFixedPointsAndReleaseEveryButton) {
    for (auto [item, kind] :
         {std::pair{Command::SplineTool, dtSpline}, std::pair{Command::PolylineTool, dtPolyline}}) {
        SCOPED_TRACE(static_cast<int>(item));
        frame->findChild<QAbstractButton*>("LineButton")->click();
        form->figure.CShape.Pts[0] = {200, 200};
        form->figure.CShape.PtCount = 1;
        form->keymodeflg = true;
        frame->controls().item(item)->trigger();
        EXPECT_EQ(form->figure.CShape.Kind, kind);
        EXPECT_EQ(form->figure.CShape.PtCount, 1);
        EXPECT_TRUE(form->MouseModeflg);
        EXPECT_FALSE(form->keymodeflg);
        EXPECT_EQ(label3(frame->controls()), Msg(17, form->language()));
        for (QAbstractButton* b : frame->controls().toolButtons)
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        EXPECT_FALSE(frame->controls().ESCButton->isChecked());
    }
}

TEST_F(MouseTest, MarkMenusArmTheMarkWithItsSize) {
    const DrawingSettings& settings = frame->shared().settings;
    const struct {
        Command item;
        TDrawingTool kind;
        int size;
    } cases[] = {
        {Command::RightAngleMarkLarge, dtVAngle, settings.ANGLELARGE},
        {Command::RightAngleMarkMiddle, dtVAngle, settings.ANGLEMIDDLE},
        {Command::RightAngleMarkSmall, dtVAngle, settings.ANGLESMALL},
        {Command::AngleMarkLarge, dtAngle, settings.ANGLELARGE},
        {Command::AngleMarkMiddle, dtAngle, settings.ANGLEMIDDLE},
        {Command::AngleMarkSmall, dtAngle, settings.ANGLESMALL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        form->figure.CShape.Pts[4].X = -1;
        frame->controls().item(c.item)->trigger();
        EXPECT_EQ(form->figure.CShape.Kind, c.kind);
        EXPECT_EQ(form->figure.CShape.Pts[4].X, c.size);
    }
}

TEST_F(MouseTest, PolygonDialogSetsTheSideCount) {
    struct Case {
        const char* typed;
        bool ok;   // OK button, else the dialog closed through its frame
        int sides; // 0: the tool is not armed
    };
    const Case cases[] = {
        {"6", true, 6},
        {" 3 ", true, 3},
        // The dialog refuses 98, but closing it with 98 typed still arms 98 sides.
        {"98", false, 98},
        {"99", false, 0},
        {"2", false, 0},
        {"abc", false, 0},
        {"", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form->figure.CShape.Kind = dtNon;
        form->PolyHen = 0;
        bool keysWereOff = false;
        form->showModal = [&](QDialog& dialog) {
            keysWereOff = !form->KeyPreview;
            auto& sides = dynamic_cast<TSeiPoly&>(dialog);
            control<QLineEdit>(sides, "Hen").setText(c.typed);
            if (c.ok)
                control<QPushButton>(sides, "HenOk").click();
            else
                sides.reject();
        };
        frame->controls().item(Command::RegularPolygonTool)->trigger();
        EXPECT_TRUE(keysWereOff);
        EXPECT_TRUE(form->KeyPreview);
        EXPECT_EQ(form->PolyHen, c.sides);
        if (c.sides) {
            EXPECT_EQ(form->figure.CShape.Kind, dtPolyn);
            EXPECT_EQ(form->figure.CShape.Pts[3], (TPoint{c.sides, 0}));
            EXPECT_TRUE(form->MouseModeflg);
            EXPECT_EQ(label3(frame->controls()), Msg(16, form->language()));
        } else {
            EXPECT_EQ(form->figure.CShape.Kind, dtNon);
        }
    }
}

} // namespace
