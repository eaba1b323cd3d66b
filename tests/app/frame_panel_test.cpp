// What the frame offers around the drawing windows: a tool panel that is only enabled
// with a window open, the prompt of a tool as soon as it is armed, the recent files
// without empty entries, and scroll bars that page.
#include "frame_fixture.h"

#include "app/history.h"
#include "window/msg_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace frame_test {
namespace {

using FramePanel = FrameTest;

// The tool buttons are followed by the ESC button and the three attribute boxes, the controls
// whose enabled state the panel tests count.
std::vector<QWidget*> panelControls(const FrameControls& c) {
    std::vector<QWidget*> v(c.toolButtons.begin(), c.toolButtons.end());
    v.insert(v.end(), {c.escButton, c.widthBox, c.lineTypeBox, c.paintBox});
    return v;
}

TEST_F(FramePanel, ToolPanelIsEnabledOnlyWithAWindowOpen) {
    start();
    const auto enabledCount = [&] {
        int n = 0;
        for (QWidget* w : panelControls(frame->controls()))
            n += w->isEnabled();
        return n;
    };
    EXPECT_EQ(enabledCount(), 0) << "no window yet";
    frame->newDocument();
    // With a fresh document 14 controls are enabled.
    EXPECT_EQ(enabledCount(), 14);
    ASSERT_TRUE(frame->closeDrawingWindow(*frame->activeDrawingWindow()));
    processEvents();
    EXPECT_EQ(enabledCount(), 0) << "the last window closed";

    // Closing one of two windows leaves the panel as the other one's select mode has it:
    // the ESC button and the attribute boxes.
    DrawingWindow* first = frame->createDrawingWindow("first");
    // The line gives select mode something to select. In that mode only four controls stay
    // enabled.
    addLine(*first, {0, 0}, {400, 0});
    first->startSelectMode();
    ASSERT_EQ(enabledCount(), 4);
    DrawingWindow* second = frame->createDrawingWindow("second");
    EXPECT_EQ(enabledCount(), 14);
    // Marked unmodified so closing asks nothing; the prompter holds no answers for a save
    // question.
    second->editor().modified = false;
    ASSERT_TRUE(frame->closeDrawingWindow(*second));
    // Closing activates the remaining window and deletes the closed one, and both happen in queued
    // events.
    processEvents();
    ASSERT_EQ(frame->activeDrawingWindow(), first);
    EXPECT_EQ(enabledCount(), 4);
}

// The grey of the darkest solid pixel of a picture.
int darkest(const QImage& premultiplied) {
    // Converting to ARGB32 undoes the premultiplication, so qGray reads the pixel's own colour
    // rather than one darkened by its alpha. Only nearly opaque pixels count. A picture with none
    // gives 255.
    const QImage picture = premultiplied.convertToFormat(QImage::Format_ARGB32);
    int d = 255;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 200) d = std::min(d, qGray(picture.pixel(x, y)));
    return d;
}

TEST_F(FramePanel, DisabledToolPicturesAreGreyedLikeTheCaptions) {
    start();
    for (QAbstractButton* b : frame->controls().toolButtons) {
        // A button without a picture shows a text caption, so there is nothing to compare.
        if (b->icon().isNull()) continue; // F(x) is a caption
        const QColor caption = b->palette().color(QPalette::Disabled, QPalette::ButtonText);
        // The normal picture must hold a near-black pixel. Its disabled form may be at most 10
        // grey levels darker than the disabled caption text.
        EXPECT_LT(darkest(b->icon().pixmap(24, QIcon::Normal).toImage()), 60);
        EXPECT_GE(darkest(b->icon().pixmap(24, QIcon::Disabled).toImage()),
                  qGray(caption.rgb()) - 10)
            << b->objectName().toStdString();
    }
}

TEST_F(FramePanel, ToolsShowTheirPromptAsSoonAsTheyAreArmed) {
    start();
    frame->newDocument();
    // Each entry pairs a command with the number of the message the prompt line must show once the
    // tool is armed.
    const struct {
        Command item;
        int message;
    } menuTools[] = {
        {Command::LineTool, 5},
        {Command::ArrowTool, 5},
        {Command::RectangleTool, 11},
        {Command::CircleTool, 28},
        {Command::EllipseTool, 28},
        {Command::PolygonTool, 16},
        {Command::DotTool, 19},
        {Command::TextTool, 4},
        {Command::FunctionTool, 29},
        {Command::StripesTool, 18},
        {Command::RightAngleMarkLarge, 4},
        {Command::AngleMarkMiddle, 4},
    };
    const struct {
        const char* button;
        int message;
    } buttonTools[] = {
        {"CircleButton", 28},
        {"ShasenButton", 18},
        {"PolygonButton", 16},
    };
    QLabel* line = frame->controls().messageLabel;
    const auto armed = [&](int message, const std::string& what) {
        // The prompt must appear at once, and the draft must have a kind, which shows the tool is
        // really armed.
        EXPECT_EQ(line->text().toStdString(), msg(message, 1)) << what;
        EXPECT_NE(frame->activeDrawingWindow()->editor().figure.draft.kind, ShapeKind::None)
            << what;
    };
    for (const auto& t : menuTools) {
        // Clearing the label first keeps a prompt left by the previous tool from passing the
        // check.
        line->clear();
        frame->controls().item(t.item)->trigger();
        armed(t.message, "command " + std::to_string(static_cast<int>(t.item)));
    }
    for (const auto& t : buttonTools) {
        line->clear();
        // Buttons are found by object name; an unknown name yields a null pointer.
        frame->findChild<QAbstractButton*>(t.button)->click();
        armed(t.message, t.button);
    }
}

TEST_F(FramePanel, FileMenuListsOnlyTheRecentFilesThereAre) {
    start();
    const auto visibleEntries = [&] {
        int n = 0;
        // Each of the HistorySize entries adds one if its menu item is visible.
        for (int k = 0; k < HistorySize; ++k)
            n += frame->controls().item(historyCommand(k))->isVisible();
        return n;
    };
    const auto separatorShown = [&] {
        const QList<QAction*> items = frame->controls().menu(Menu::File)->actions();
        // The action just before the first history item is taken to be the separator, which should
        // show only when some entry does.
        return items[items.indexOf(frame->controls().item(Command::History0)) - 1]->isVisible();
    };
    EXPECT_EQ(visibleEntries(), 0);
    EXPECT_FALSE(separatorShown());
    frame->historyPush(path("a.tex"));
    frame->historyPush(path("b.tex"));
    EXPECT_EQ(visibleEntries(), 2);
    EXPECT_TRUE(separatorShown());
    // The last file pushed is at the top, and its caption takes the "&0:" prefix.
    EXPECT_EQ(frame->controls().item(Command::History0)->text().toStdString(),
              "&0:" + path("b.tex"));
    frame->clearHistory();
    EXPECT_EQ(visibleEntries(), 0);
    EXPECT_FALSE(separatorShown());
}

TEST_F(FramePanel, AClickInAScrollBarsTrackMovesAPage) {
    start();
    frame->newDocument();
    processEvents();
    QScrollArea* box = frame->activeDrawingWindow()->scrollArea();
    for (QScrollBar* bar : {box->verticalScrollBar(), box->horizontalScrollBar()}) {
        ASSERT_EQ(bar->value(), 0);
        const bool vertical = bar->orientation() == Qt::Vertical;
        // Near the far end of the track, past the handle.
        const QPoint track = vertical ? QPoint(bar->width() / 2, bar->height() - 25)
                                      : QPoint(bar->width() - 25, bar->height() / 2);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, track);
        const int page = vertical ? box->viewport()->height() : box->viewport()->width();
        // A track click moves one page, the viewport's extent along the bar, clamped at the
        // maximum. For example, with a 600-pixel viewport and a maximum of 400, the value becomes
        // 400.
        EXPECT_EQ(bar->value(), std::min(page, bar->maximum()))
            << (vertical ? "vertical" : "across");
    }
}

} // namespace
} // namespace frame_test
