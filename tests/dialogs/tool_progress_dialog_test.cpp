// The tool chain's progress window: every way the user can leave it asks to cancel the run,
// while the window that hides it at the run's end cancels nothing.
#include "dialogs/tool_progress_dialog.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

TEST(ToolProgressDialog, CancelEscAndTheCloseButtonCancelHidingDoesNot) {
    const struct {
        const char* name;
        std::function<void(ToolProgressDialog&)> leave;
        int cancels;
    } cases[] = {
        {"Cancel", [](ToolProgressDialog& d) { d.cancelButton()->click(); }, 1},
        {"Esc", [](ToolProgressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, 1},
        {"the window's close button", [](ToolProgressDialog& d) { d.close(); }, 1},
        {"the run's end", [](ToolProgressDialog& d) { d.hide(); }, 0},
    };
    for (const auto& c : cases) {
        ToolProgressDialog dialog(0);
        QSignalSpy cancels(&dialog, &ToolProgressDialog::cancelRequested);
        dialog.showBesideWork();
        dialog.showStep("Typesetting with TeX");
        EXPECT_EQ(dialog.stepText(), "Typesetting with TeX");
        c.leave(dialog);
        EXPECT_EQ(cancels.count(), c.cancels) << c.name;
        EXPECT_FALSE(dialog.isVisible()) << c.name;
    }
}
