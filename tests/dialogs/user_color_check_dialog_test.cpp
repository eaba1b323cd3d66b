// The user colour check report: its two lists in the order found, and its captions.
#include "dialogs/user_color_check_dialog.h"

#include "../dialog_controls.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// Collects the item texts in row order, so the comparisons check order as well as content.
QStringList items(const QListWidget& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

// One name collision and two no-space problems are added in that order. Each line pads the name to
// 11 characters before the hex: "Sky" gets 8 spaces and "空色" gets 9. The 18-character name gets a
// single space.
TEST(UserColorCheckDialogTest, ListsEachKindInTheOrderFoundAndClosesWithOk) {
    ColorProblems problems;
    problems.add({"Sky", "87CEEB", ColorProblem::NameCollision});
    problems.add({"VeryLongColourName", "000001", ColorProblem::NoSpace});
    problems.add({"空色", "87CEEB", ColorProblem::NoSpace});
    UserColorCheckDialog d(1);
    bool closedByOk = false;
    // The checks run inside the runner because report() shows the dialog through it and returns
    // only after the runner ends.
    d.setModalRunner([&](QDialog&) {
        d.show();
        EXPECT_EQ(items(control<QListWidget>(d, "NameColli")), QStringList{"Sky        87CEEB"});
        EXPECT_EQ(items(control<QListWidget>(d, "NoSpace")),
                  (QStringList{"VeryLongColourName 000001", "空色         87CEEB"}));
        control<QPushButton>(d, "Button1").click();
        closedByOk = !d.isVisible() && d.result() == QDialog::Accepted;
    });
    d.report(problems);
    EXPECT_TRUE(closedByOk);
    // Without a close button, OK is the only way out of the report.
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
}

TEST(UserColorCheckDialogTest, CaptionsInBothLanguages) {
    const struct {
        int language;
        const char *heading, *collisions, *noSpace, *hint1, *hint2;
    } cases[] = {
        {1, "登録できなかったUserColor", "同じ色名の登録があるもの",
         "空きが無いため登録できなかったもの", "これらに色を使用するときはUserColor を消去して",
         "再読み込みしてください"},
        {0, "User colours that could not be registered",
         "Names already registered with another colour", "No free slot",
         "To use these colours, clear user colours and", "read the document again."},
    };
    for (const auto& c : cases) {
        UserColorCheckDialog d(c.language);
        EXPECT_EQ(d.windowTitle(), "UserColor Check");
        // Each pair is a label's object name and its expected caption in the current language.
        const char* labels[][2] = {{"Label3", c.heading},
                                   {"Label1", c.collisions},
                                   {"Label2", c.noSpace},
                                   {"Label4", c.hint1},
                                   {"Label5", c.hint2}};
        for (auto [name, text] : labels)
            EXPECT_EQ(control<QLabel>(d, name).text(), QString::fromUtf8(text)) << name;
    }
}

} // namespace
