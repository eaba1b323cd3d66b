// The shading dialog of the shaded polygon tool and the stripes dialog of the stripes tool, on
// the offscreen platform. The QApplication comes from the environment of this test executable.
#include "dialogs/shading_dialog.h"
#include "dialogs/stripes_dialog.h"

#include "../dialog_controls.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// Runs dialog.edit(args...) with user acting on the open dialog.
template <class D, class... Args>
auto ask(D& dialog, const std::function<void()>& user, const Args&... args) {
    dialog.setModalRunner([&](QDialog&) {
        dialog.show();
        // edit() hands control to this runner while the dialog is open, so every check inside user
        // sees the dialog as edit() filled it, and the value edit() returns reflects how user left
        // it.
        QApplication::setActiveWindow(&dialog);
        // The key clicks in these tests go to focusWidget(), and the focus checks compare against
        // it, so the dialog is made the active window before user runs.
        user();
        // A user that left the dialog open has cancelled it.
        if (dialog.isVisible()) dialog.close();
    });
    // The result is a std::optional: the tests expect std::nullopt whenever the dialog is
    // cancelled, including when user leaves it open.
    return dialog.edit(args...);
}

void click(const QDialog& d, const char* name) {
    // control<QAbstractButton> finds the child by object name, so one helper clicks push buttons,
    // radio buttons and the tool-button pictures alike; click() emits the same signals as a mouse
    // press and release.
    control<QAbstractButton>(d, name).click();
}

bool checked(const QDialog& d, const char* name) {
    // Reads a radio's state by object name, for checks on what the dialog shows when it opens.
    return control<QRadioButton>(d, name).isChecked();
}

// A polygon drawn thin and solid, unpainted: what the shading dialog mostly opens on.
// What a case's clicks and its way of confirming read as in a failure.
std::string clicksTrace(const std::vector<const char*>& clicks, bool byEnter) {
    // Appends each name and a space, then the way of confirming: {"SSO", "SMITSU"} with byEnter
    // gives "SSO SMITSU Enter", and no clicks with OK gives just "OK".
    std::string trace;
    for (const char* name : clicks)
        trace += std::string(name) + " ";
    return trace + (byEnter ? "Enter" : "OK");
}

// Clicks the controls named, then confirms with Enter or with OK: the dialog closes.
void clickAndConfirm(const QDialog& d, const std::vector<const char*>& clicks, bool byEnter) {
    // Clicks go in the given order, and the later one decides where two touch the same setting, as
    // with "SFUTO" then "SGOKUHOSO".
    for (const char* name : clicks)
        click(d, name);
    if (byEnter) {
        // Return goes to whatever widget has focus; it confirms because OK is the default button,
        // which the captions test checks for both dialogs.
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    } else {
        click(d, "OKButton");
    }
    // Checked here because a dialog still open would be closed by ask() as a cancel, and the
    // failure would then show only as a missing value.
    EXPECT_FALSE(d.isVisible());
}

ShadingChoice plainPolygon() {
    // Default-constructed, so every case builds on the ShadingChoice defaults for border and
    // paint.
    return ShadingChoice{};
}

// What OK returns when nothing is touched at the first opening on plainPolygon().
ShadingChoice untouched() {
    // Starts from a default choice but sets every field, so the expectation names its values:
    // rising stripes at spacing 4, very thin and solid, a thin solid border that is on, and no
    // paint.
    ShadingChoice c;
    c.stripes = StripeStyle{Hatch::Rising, 4, PenWidth::VeryThin, PenType::Solid};
    c.border = true;
    c.borderWidth = PenWidth::Thin;
    c.borderType = PenType::Solid;
    c.paint = Paint::None;
    return c;
}

TEST(ShadingDialog, EachControlSetsItsValue) {
    // Each case lists the clicks and the change they make to untouched(); a case with no change,
    // such as {"SSO", "SMITSU"}, shows that a later click undoes an earlier one in the same group.
    struct Case {
        std::vector<const char*> clicks;
        std::function<void(ShadingChoice&)> expect;
    };
    // "dpat3" has no case because the rising pattern is already checked at opening; "dpat0" and
    // the picture "Spatb0" both mean no stripes.
    const std::vector<Case> cases = {
        {{}, [](ShadingChoice&) {}},
        {{"dpat0"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::NoStripes; }},
        {{"dpat1"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::SteepRising; }},
        {{"dpat2"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::SteepFalling; }},
        {{"dpat4"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::Falling; }},
        {{"dpat5"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::Horizontal; }},
        {{"dpat6"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::Vertical; }},
        // The pictures check their radios.
        {{"dpat6", "Spatb0"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::NoStripes; }},
        {{"Spatb2"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::SteepFalling; }},
        {{"Spatb6"}, [](ShadingChoice& c) { c.stripes.pattern = Hatch::Vertical; }},
        {{"SHOSO"}, [](ShadingChoice& c) { c.stripes.width = PenWidth::Thin; }},
        {{"SCHUU"}, [](ShadingChoice& c) { c.stripes.width = PenWidth::Thick; }},
        {{"SFUTO"}, [](ShadingChoice& c) { c.stripes.width = PenWidth::VeryThick; }},
        {{"SFUTO", "SGOKUHOSO"}, [](ShadingChoice&) {}},
        {{"STENSEN"}, [](ShadingChoice& c) { c.stripes.penType = PenType::Dotted; }},
        {{"SHASEN"}, [](ShadingChoice& c) { c.stripes.penType = PenType::Dashed; }},
        {{"SSO"}, [](ShadingChoice& c) { c.stripes.spacing = 12; }},
        {{"SSO", "SMITSU"}, [](ShadingChoice&) {}},
        {{"WakuGOKUHOSO"}, [](ShadingChoice& c) { c.borderWidth = PenWidth::VeryThin; }},
        {{"WakuCHUU"}, [](ShadingChoice& c) { c.borderWidth = PenWidth::Thick; }},
        {{"WakuFUTO"}, [](ShadingChoice& c) { c.borderWidth = PenWidth::VeryThick; }},
        {{"WakuTENSEN"}, [](ShadingChoice& c) { c.borderType = PenType::Dotted; }},
        {{"WakuHASEN"}, [](ShadingChoice& c) { c.borderType = PenType::Dashed; }},
        {{"WakuNASHI"},
         [](ShadingChoice& c) {
             // Choosing no border on an unpainted polygon clears the flag and also records the
             // line type as invisible.
             c.border = false;
             c.borderType = PenType::Invisible;
         }},
        {{"PaintKOI"}, [](ShadingChoice& c) { c.paint = Paint::Dark; }},
        {{"paintUSUI"}, [](ShadingChoice& c) { c.paint = Paint::Light; }},
        {{"paintSHIRO"}, [](ShadingChoice& c) { c.paint = Paint::White; }},
        // A painted polygon stays without a border line: it is kept, drawn invisible.
        {{"WakuNASHI", "paintSHIRO"},
         [](ShadingChoice& c) {
             c.borderType = PenType::Invisible;
             c.paint = Paint::White;
         }},
        // A border width asks for a border: "no border" gives way to a solid one...
        {{"WakuNASHI", "WakuFUTO"}, [](ShadingChoice& c) { c.borderWidth = PenWidth::VeryThick; }},
        {{"WakuNASHI", "WakuHOSO"}, [](ShadingChoice&) {}},
        // ...but a chosen line type stays.
        {{"WakuHASEN", "WakuFUTO"},
         [](ShadingChoice& c) {
             c.borderType = PenType::Dashed;
             c.borderWidth = PenWidth::VeryThick;
         }},
    };
    // Every case runs twice, once confirmed by OK and once by Enter, so both ways must give the
    // same choice.
    for (const bool byEnter : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(clicksTrace(c.clicks, byEnter));
            // A fresh dialog per case: the shading dialog keeps its pattern from one opening to
            // the next, so a reused one would carry a case's pattern into the next case.
            ShadingDialog d(1);
            const std::optional<ShadingChoice> choice = ask(
                d, [&] { clickAndConfirm(d, c.clicks, byEnter); }, plainPolygon());
            // Only the case's own fields differ from untouched(), so any other field that moves
            // fails the comparison.
            ShadingChoice expected = untouched();
            c.expect(expected);
            EXPECT_EQ(choice, expected);
        }
    }
}

// Choosing no stripes, by radio or by picture, disables the three groups that shape the stripe
// line, while the border and paint groups stay enabled.
TEST(ShadingDialog, StripeLineIsChosenOnlyWithStripes) {
    ShadingDialog d(1);
    // Checks all three stripe-line groups against enabled, with SFUTO as a sample radio inside
    // them, and the border and paint groups as enabled in every state.
    const auto stripeGroupsEnabled = [&](bool enabled) {
        for (const char* group : {"SFUTOSA", "SSHURUI", "SKANKAKU"}) {
            SCOPED_TRACE(group);
            EXPECT_EQ(control<QGroupBox>(d, group).isEnabled(), enabled);
            // The radios themselves refuse the user, not only their frame.
            EXPECT_EQ(control<QRadioButton>(d, "SFUTO").isEnabled(), enabled);
        }
        for (const char* group : {"FUTOSABox1", "WakuSyuBox", "GroupBox3"}) {
            EXPECT_TRUE(control<QGroupBox>(d, group).isEnabled()) << group;
        }
    };
    ask(
        d,
        [&] {
            stripeGroupsEnabled(true);
            // The picture for no stripes has the same effect as its radio.
            click(d, "Spatb0");
            stripeGroupsEnabled(false);
            click(d, "dpat5");
            stripeGroupsEnabled(true);
            // Ends on no stripes and confirms, so the second opening starts from that pattern.
            click(d, "dpat0");
            click(d, "OKButton");
        },
        plainPolygon());
    // The next opening remembers "no stripes" and keeps the line disabled from the start.
    ask(
        d,
        [&] {
            EXPECT_TRUE(checked(d, "dpat0"));
            stripeGroupsEnabled(false);
            // Any other picture, here Spatb1, enables the groups again.
            click(d, "Spatb1");
            stripeGroupsEnabled(true);
        },
        plainPolygon());
}

TEST(ShadingDialog, OpensOnThePolygonsBorderAndPaint) {
    // One row per polygon: the radios that must be checked when the dialog opens on it, and what
    // OK returns without a change.
    struct Case {
        ShadingChoice initial;
        std::vector<const char*> checkedRadios;
        ShadingChoice returned; // by OK without a change
    };
    ShadingChoice dashedThick = plainPolygon();
    dashedThick.borderWidth = PenWidth::Thick;
    dashedThick.borderType = PenType::Dashed;
    dashedThick.paint = Paint::Light;
    ShadingChoice dottedVeryThick = plainPolygon();
    dottedVeryThick.borderWidth = PenWidth::VeryThick;
    dottedVeryThick.borderType = PenType::Dotted;
    dottedVeryThick.paint = Paint::Dark;
    ShadingChoice invisiblePainted = plainPolygon();
    invisiblePainted.borderType = PenType::Invisible;
    invisiblePainted.paint = Paint::White;
    ShadingChoice invisible = plainPolygon();
    invisible.borderType = PenType::Invisible;
    // Invisible border and no paint: the returned choice turns the border flag off, while the
    // painted case above keeps it on.
    ShadingChoice invisibleReturned = invisible;
    invisibleReturned.border = false;
    ShadingChoice borderOff = plainPolygon();
    borderOff.border = false;
    borderOff.borderWidth = PenWidth::VeryThin;
    // The reverse: a border that is off comes back with its line type invisible, the width staying
    // very thin.
    ShadingChoice borderOffReturned = borderOff;
    borderOffReturned.borderType = PenType::Invisible;
    // A dash-dot polygon: no type radio shows it, and the type comes back unchanged.
    ShadingChoice dashDot = plainPolygon();
    dashDot.borderType = PenType::DashDot;
    const std::vector<Case> cases = {
        {plainPolygon(), {"WakuHOSO", "WakuJISSEN", "paintNASHI"}, plainPolygon()},
        {dashedThick, {"WakuCHUU", "WakuHASEN", "paintUSUI"}, dashedThick},
        {dottedVeryThick, {"WakuFUTO", "WakuTENSEN", "PaintKOI"}, dottedVeryThick},
        {invisiblePainted, {"WakuHOSO", "WakuNASHI", "paintSHIRO"}, invisiblePainted},
        {invisible, {"WakuHOSO", "WakuNASHI", "paintNASHI"}, invisibleReturned},
        {borderOff, {"WakuGOKUHOSO", "WakuNASHI", "paintNASHI"}, borderOffReturned},
        {dashDot, {"WakuHOSO", "paintNASHI"}, dashDot},
    };
    // One dialog throughout: each opening takes the border afresh from its polygon.
    ShadingDialog d(1);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The index is traced because the rows have no names.
        SCOPED_TRACE(i);
        // The stripes the caller holds do not matter.
        ShadingChoice initial = c.initial;
        // Overwriting the stripes here and expecting StripeStyle{} below shows that the dialog
        // ignores the stripes it is given.
        initial.stripes = StripeStyle{Hatch::Vertical, 12, PenWidth::Thick, PenType::Dashed};
        const std::optional<ShadingChoice> choice = ask(
            d,
            [&] {
                for (const char* name : c.checkedRadios)
                    EXPECT_TRUE(checked(d, name)) << name;
                // For dash-dot only the width and paint radios are checked; none of the four type
                // radios may be.
                if (c.initial.borderType == PenType::DashDot) {
                    for (const char* name : {"WakuJISSEN", "WakuTENSEN", "WakuHASEN", "WakuNASHI"})
                        EXPECT_FALSE(checked(d, name)) << name;
                }
                click(d, "OKButton");
            },
            initial);
        ShadingChoice expected = c.returned;
        // This dialog's stripe controls are never touched, so every opening returns a default
        // StripeStyle.
        expected.stripes = StripeStyle{};
        EXPECT_EQ(choice, expected);
    }
}

// Across three openings of one dialog, the pattern carries over, even from an opening cancelled by
// Escape, while width, type and spacing go back to very thin, solid and close.
TEST(ShadingDialog, TheLineStartsOverAndThePatternStays) {
    ShadingDialog d(1);
    // Each opening must show the given pattern and the starting line values, with the focus on the
    // pattern's radio.
    const auto opensWith = [&](const char* pattern) {
        for (const char* name : {pattern, "SGOKUHOSO", "SJISSEN", "SMITSU"})
            EXPECT_TRUE(checked(d, name)) << name;
        EXPECT_EQ(d.focusWidget(), &control<QRadioButton>(d, pattern));
    };
    ask(
        d,
        [&] {
            opensWith("dpat3");
            // Changes the whole line and picks the vertical picture before OK: only the pattern
            // should survive into the next opening.
            for (const char* name : {"SFUTO", "SHASEN", "SSO", "Spatb6"})
                click(d, name);
            click(d, "OKButton");
        },
        plainPolygon());
    ask(
        d,
        [&] {
            opensWith("dpat6");
            click(d, "dpat1");
            click(d, "SCHUU");
            // Escape cancels this opening; the dpat1 clicked before it is still what the next
            // opening shows.
            QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
        },
        plainPolygon());
    // What was checked when the last opening closed, even by Cancel.
    const std::optional<ShadingChoice> choice = ask(
        d,
        [&] {
            opensWith("dpat1");
            // Key_Enter, the keypad key, confirms as Return does.
            QTest::keyClick(d.focusWidget(), Qt::Key_Enter);
        },
        plainPolygon());
    // Only the pattern differs from untouched(): the SCHUU click of the cancelled opening is gone.
    ShadingChoice expected = untouched();
    expected.stripes.pattern = Hatch::SteepRising;
    EXPECT_EQ(choice, expected);
}

TEST(HatchingDialogs, CancelGivesNothing) {
    // Three ways of cancelling, each tried on both dialogs after a change, must make edit() return
    // std::nullopt and leave the dialog closed.
    struct Case {
        const char* how;
        std::function<void(QDialog&)> cancel;
    };
    const std::vector<Case> cases = {
        {"button", [](QDialog& d) { click(d, "CancelButton"); }},
        {"Esc", [](QDialog& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }},
        {"title bar", [](QDialog& d) { d.close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ShadingDialog shading(0);
        EXPECT_EQ(ask(
                      shading,
                      [&] {
                          // A change is made first, so a cancel that kept it would show as a
                          // returned value instead of nothing.
                          click(shading, "PaintKOI");
                          c.cancel(shading);
                          EXPECT_FALSE(shading.isVisible());
                      },
                      plainPolygon()),
                  std::nullopt);
        // The stripes dialog's edit() takes no argument.
        StripesDialog stripes(0);
        EXPECT_EQ(ask(stripes,
                      [&] {
                          click(stripes, "pat6");
                          c.cancel(stripes);
                          EXPECT_FALSE(stripes.isVisible());
                      }),
                  std::nullopt);
    }
    // A focused Cancel button takes Enter as its own click.
    ShadingDialog d(1);
    // Return on a focused Cancel button wins over the default OK button.
    EXPECT_EQ(ask(
                  d,
                  [&] {
                      control<QPushButton>(d, "CancelButton").setFocus();
                      QTest::keyClick(&control<QPushButton>(d, "CancelButton"), Qt::Key_Return);
                  },
                  plainPolygon()),
              std::nullopt);
}

TEST(StripesDialog, EachControlSetsItsValue) {
    // The stripes dialog returns a StripeStyle; spacing is 4 at opening, 8 for SNAKA and 12 for
    // SSO, as the rows show.
    struct Case {
        std::vector<const char*> clicks;
        StripeStyle expected;
    };
    using W = PenWidth;
    // "pat3" to "pat6" are pictures for the same patterns as "dpat3" to "dpat6": "pat6" then
    // "pat3" ends on the rising one again.
    const std::vector<Case> cases = {
        {{}, {Hatch::Rising, 4, W::VeryThin, PenType::Solid}},
        {{"dpat4"}, {Hatch::Falling, 4, W::VeryThin, PenType::Solid}},
        {{"dpat5"}, {Hatch::Horizontal, 4, W::VeryThin, PenType::Solid}},
        {{"dpat6"}, {Hatch::Vertical, 4, W::VeryThin, PenType::Solid}},
        {{"pat4"}, {Hatch::Falling, 4, W::VeryThin, PenType::Solid}},
        {{"pat6", "pat3"}, {Hatch::Rising, 4, W::VeryThin, PenType::Solid}},
        {{"SHOSO"}, {Hatch::Rising, 4, W::Thin, PenType::Solid}},
        {{"SCHUU"}, {Hatch::Rising, 4, W::Thick, PenType::Solid}},
        {{"SFUTO"}, {Hatch::Rising, 4, W::VeryThick, PenType::Solid}},
        {{"STENSEN"}, {Hatch::Rising, 4, W::VeryThin, PenType::Dotted}},
        {{"SHASEN"}, {Hatch::Rising, 4, W::VeryThin, PenType::Dashed}},
        {{"SSO"}, {Hatch::Rising, 12, W::VeryThin, PenType::Solid}},
        {{"SNAKA"}, {Hatch::Rising, 8, W::VeryThin, PenType::Solid}},
        {{"pat5", "SFUTO", "SHASEN", "SNAKA"},
         {Hatch::Horizontal, 8, W::VeryThick, PenType::Dashed}},
    };
    // One dialog throughout: every opening starts over from the first case's values.
    StripesDialog d(1);
    // Unlike the shading tests, this dialog is reused for every case and both ways of confirming.
    for (const bool byEnter : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(clicksTrace(c.clicks, byEnter));
            const std::optional<StripeStyle> style = ask(d, [&] {
                // Every opening must show the starting values and focus "dpat3", whatever the
                // previous case chose.
                for (const char* name : {"dpat3", "SGOKUHOSO", "SJISSEN", "SMITSU"})
                    EXPECT_TRUE(checked(d, name)) << name;
                EXPECT_EQ(d.focusWidget(), &control<QRadioButton>(d, "dpat3"));
                clickAndConfirm(d, c.clicks, byEnter);
            });
            EXPECT_EQ(style, c.expected);
        }
    }
}

TEST(HatchingDialogs, CaptionsInBothLanguages) {
    // Language 0 reads the english column and language 1 the japanese one, for group titles and
    // button texts of both dialogs.
    struct Case {
        const char* control;
        const char* japanese;
        const char* english;
    };
    const std::vector<Case> shading = {
        {"diagpatpanel", "斜線の種類", "Stripe Pat"},
        {"SFUTOSA", "斜線の太さ", "Line Width"},
        {"SSHURUI", "斜線の種類", "Line Type"},
        {"SKANKAKU", "斜線の間隔", "Gap of Lines"},
        {"FUTOSABox1", "枠の太さ", "BorderWidth"},
        {"WakuSyuBox", "枠の種類", "BorderType"},
        {"GroupBox3", "塗りつぶし", "Paint"},
        {"dpat0", "0", "0"},
        {"dpat6", "6", "6"},
        {"Spatb0", "なし", ""},
        {"SGOKUHOSO", "極細線", "VeryThin"},
        {"SCHUU", "中太線", "Thick"},
        {"STENSEN", "点線", "Dotted"},
        {"SHASEN", "破線", "Dashed"},
        {"SSO", "疎", "Wide"},
        {"SMITSU", "密", "Close"},
        {"WakuFUTO", "太線", "VeryThick"},
        {"WakuJISSEN", "実線", "Normal"},
        {"WakuNASHI", "枠なし", "Nothing"},
        {"paintNASHI", "なし", "Nothing"},
        {"PaintKOI", "濃い", "DarkGray"},
        {"paintUSUI", "薄い", "LightGray"},
        {"paintSHIRO", "白", "White"},
    };
    const std::vector<Case> stripes = {
        {"diagpatpanel", "斜線の種類", "Shading Pat"},
        {"futosa", "斜線の太さ", "Line Width"},
        {"GroupBox4", "斜線の種類", "Line Type"},
        {"GroupBox2", "斜線の間隔", "Gap of Lines"},
        {"dpat3", "1", "1"},
        {"dpat6", "4", "4"},
        {"SHOSO", "細線", "Thin"},
        {"SJISSEN", "実線", "Normal"},
        {"SNAKA", "中", "Middle"},
    };
    const auto text = [](const QDialog& d, const char* name) {
        // Tries a group box first, since its caption is a title, and falls back to a button's
        // text; findChild returns null when no group box has the name.
        if (auto* group = d.findChild<QGroupBox*>(name)) return group->title();
        return control<QAbstractButton>(d, name).text();
    };
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        ShadingDialog shadingDialog(language);
        StripesDialog stripesDialog(language);
        // Window titles are checked apart from the tables, language 0 giving the English ones.
        EXPECT_EQ(shadingDialog.windowTitle(), language == 0 ? "Polygon Shading" : "多角形");
        EXPECT_EQ(stripesDialog.windowTitle(), language == 0 ? "Stripes" : "斜線Ⅱ");
        // Pairs each dialog with its table so the same checks run on both.
        for (const auto& [dialog, table] :
             {std::pair<QDialog*, const std::vector<Case>*>{&shadingDialog, &shading},
              {&stripesDialog, &stripes}}) {
            for (const Case& c : *table) {
                EXPECT_EQ(text(*dialog, c.control),
                          QString::fromUtf8(language == 0 ? c.english : c.japanese))
                    << c.control;
            }
            // The font family is Times New Roman exactly when the language is 0.
            EXPECT_EQ(dialog->font().family() == "Times New Roman", language == 0);
            // A default OK button is what lets Enter confirm in the tests above.
            EXPECT_TRUE(control<QPushButton>(*dialog, "OKButton").isDefault());
        }
        // Every picture button shows its stripes; "no stripes" has none to show.
        EXPECT_TRUE(control<QToolButton>(shadingDialog, "Spatb0").icon().isNull());
        for (const char* name : {"Spatb1", "Spatb2", "Spatb3", "Spatb4", "Spatb5", "Spatb6"})
            EXPECT_FALSE(control<QToolButton>(shadingDialog, name).icon().isNull()) << name;
        // The stripes dialog has pictures only for pat3 to pat6, matching its four patterns.
        for (const char* name : {"pat3", "pat4", "pat5", "pat6"})
            EXPECT_FALSE(control<QToolButton>(stripesDialog, name).icon().isNull()) << name;
    }
}

} // namespace
