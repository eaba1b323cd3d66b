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

// Returns the text the frame's message label shows, for comparing with message-table entries.
std::string messageLabel(const FrameControls& c) {
    return c.messageLabel->text().toStdString();
}

TEST_F(MouseTest, ToolButtonsArmTheirKindWithTheirPrompt) {
    struct Case {
        const char* button;
        ShapeKind kind;
        int prompt;
    };
    const Case cases[] = {
        {"LineButton", ShapeKind::Line, 5},
        {"CircleButton", ShapeKind::Circle, 28},
        {"RectangleButton", ShapeKind::Rectangle, 11},
        {"EllipseButton", ShapeKind::Ellipse, 28},
        {"PolygonButton", ShapeKind::ShadedPolygon, 16},
        {"DotButton", ShapeKind::Dot, 19},
        {"ArrowButton", ShapeKind::Arrow, 5},
        {"StrButton", ShapeKind::Text, 4},
        {"FuncButton", ShapeKind::Function, 29},
        {"ShasenButton", ShapeKind::Stripes, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A shape half drawn with another tool is dropped by the new one.
        form->editor().figure.draft.pointCount = 1;
        auto* button = frame->findChild<QAbstractButton*>(c.button);
        ASSERT_NE(button, nullptr);
        button->click();
        EXPECT_EQ(form->editor().figure.draft.kind, c.kind);
        EXPECT_EQ(form->editor().figure.draft.pointCount, 0);
        // Each tool shows its prompt from the message table in the window's language, and several
        // tools share one.
        EXPECT_EQ(messageLabel(frame->controls()), msg(c.prompt, form->language()));
        EXPECT_TRUE(form->editor().mouseMode);
    }
    // From the keyboard the new tool stays with the keys.
    form->editor().keyboardMode = true;
    frame->findChild<QAbstractButton*>("LineButton")->click();
    EXPECT_FALSE(form->editor().mouseMode);
}

TEST_F(MouseTest, ShapeMenuArmsTheSameToolsAndAPlainPolygon) {
    // The menu's PolygonTool arms a plain Polygon, while PolygonButton arms ShadedPolygon.
    const std::pair<Command, ShapeKind> items[] = {
        {Command::CircleTool, ShapeKind::Circle},
        {Command::EllipseTool, ShapeKind::Ellipse},
        {Command::RectangleTool, ShapeKind::Rectangle},
        {Command::LineTool, ShapeKind::Line},
        {Command::ArrowTool, ShapeKind::Arrow},
        {Command::PolygonTool, ShapeKind::Polygon},
        {Command::StripesTool, ShapeKind::Stripes},
        {Command::FunctionTool, ShapeKind::Function},
        {Command::TextTool, ShapeKind::Text},
        {Command::DotTool, ShapeKind::Dot},
    };
    for (const auto& [item, kind] : items) {
        SCOPED_TRACE(static_cast<int>(item));
        QAction* action = frame->controls().item(item);
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_EQ(form->editor().figure.draft.kind, kind);
    }
}

TEST_F(MouseTest, SplineAndPolylineKeepTheFixedPointsAndReleaseEveryButton) {
    for (auto [item, kind] : {std::pair{Command::SplineTool, ShapeKind::Spline},
                              std::pair{Command::PolylineTool, ShapeKind::Polyline}}) {
        SCOPED_TRACE(static_cast<int>(item));
        // A line tool is armed first and given one fixed point in keyboard mode. Each check below
        // then shows what switching to the spline or polyline tool keeps or resets.
        frame->findChild<QAbstractButton*>("LineButton")->click();
        form->editor().figure.draft.points[0] = {200, 200};
        form->editor().figure.draft.pointCount = 1;
        form->editor().keyboardMode = true;
        frame->controls().item(item)->trigger();
        EXPECT_EQ(form->editor().figure.draft.kind, kind);
        EXPECT_EQ(form->editor().figure.draft.pointCount, 1);
        EXPECT_TRUE(form->editor().mouseMode);
        EXPECT_FALSE(form->editor().keyboardMode);
        EXPECT_EQ(messageLabel(frame->controls()), msg(17, form->language()));
        // After the switch, no tool button and not the escape button may stay checked.
        for (QAbstractButton* b : frame->controls().toolButtons)
            EXPECT_FALSE(b->isChecked()) << b->objectName().toStdString();
        EXPECT_FALSE(frame->controls().escButton->isChecked());
    }
}

TEST_F(MouseTest, MarkMenusArmTheMarkWithItsSize) {
    const DrawingSettings& settings = frame->shared().settings;
    const struct {
        Command item;
        ShapeKind kind;
        int size;
    } cases[] = {
        {Command::RightAngleMarkLarge, ShapeKind::RightAngleMark, settings.markSizeLarge},
        {Command::RightAngleMarkMiddle, ShapeKind::RightAngleMark, settings.markSizeMiddle},
        {Command::RightAngleMarkSmall, ShapeKind::RightAngleMark, settings.markSizeSmall},
        {Command::AngleMarkLarge, ShapeKind::AngleMark, settings.markSizeLarge},
        {Command::AngleMarkMiddle, ShapeKind::AngleMark, settings.markSizeMiddle},
        {Command::AngleMarkSmall, ShapeKind::AngleMark, settings.markSizeSmall},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // points[4].x holds the mark size. It is set to -1 first, so a size left by the previous
        // case cannot pass.
        form->editor().figure.draft.points[4].x = -1;
        frame->controls().item(c.item)->trigger();
        EXPECT_EQ(form->editor().figure.draft.kind, c.kind);
        EXPECT_EQ(form->editor().figure.draft.points[4].x, c.size);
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
        form->editor().figure.draft.kind = ShapeKind::None;
        // Both are reset, so a case that leaves the tool unarmed shows as kind None and 0 sides.
        form->editor().polygonSides = 0;
        bool keysWereOff = false;
        // setModalRunner hands the dialog to this lambda. It records whether keys were disabled
        // meanwhile, types the text into the Hen field, and either clicks HenOk or rejects.
        form->setModalRunner([&](QDialog& dialog) {
            keysWereOff = !form->keysEnabled();
            auto& sides = dynamic_cast<PolygonSidesDialog&>(dialog);
            control<QLineEdit>(sides, "Hen").setText(c.typed);
            if (c.ok)
                control<QPushButton>(sides, "HenOk").click();
            else
                sides.reject();
        });
        frame->controls().item(Command::RegularPolygonTool)->trigger();
        // Keys are off while the dialog is open and back on afterwards, whatever the outcome.
        EXPECT_TRUE(keysWereOff);
        EXPECT_TRUE(form->keysEnabled());
        EXPECT_EQ(form->editor().polygonSides, c.sides);
        if (c.sides) {
            EXPECT_EQ(form->editor().figure.draft.kind, ShapeKind::RegularPolygon);
            // The side count is stored as points[3] = (sides, 0), the same layout the regular
            // polygons in the model tests use.
            EXPECT_EQ(form->editor().figure.draft.points[3], (Point{c.sides, 0}));
            EXPECT_TRUE(form->editor().mouseMode);
            EXPECT_EQ(messageLabel(frame->controls()), msg(16, form->language()));
        } else {
            EXPECT_EQ(form->editor().figure.draft.kind, ShapeKind::None);
        }
    }
}

} // namespace
