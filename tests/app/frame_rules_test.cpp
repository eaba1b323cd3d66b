// Rules of the frame that need no window: size by screen, the command line, the recent
// files, and the menu table holding every command.
#include "app/frame_menus.h"
#include "app/history.h"
#include "app/startup.h"
#include "app/window_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace {

TEST(FrameSize, ByScreenSize) {
    const struct {
        int w, h;
        FramePlacement expected;
    } cases[] = {
        {1024, 768, {760, 500, 132, 104}},  {640, 480, {610, 410, 15, 5}},
        {1920, 1080, {900, 650, 510, 185}}, {1100, 800, {760, 500, 170, 120}},
        {1101, 801, {900, 650, 100, 45}},
    };
    for (const auto& c : cases) {
        const FramePlacement p = frameSizeRules(c.w, c.h);
        EXPECT_EQ(p.clientWidth, c.expected.clientWidth) << c.w;
        EXPECT_EQ(p.clientHeight, c.expected.clientHeight) << c.h;
        EXPECT_EQ(p.left, c.expected.left) << c.w;
        EXPECT_EQ(p.top, c.expected.top) << c.h;
    }
}

TEST(FrameSize, KeptPlaceNeedsAScreenUnderItsTopEdge) {
    // Two screens side by side, the second one wider and taller.
    const std::vector<ScreenArea> screens = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
    const struct {
        FramePlace place;
        bool held;
    } cases[] = {
        {{100, 100, 700, 500}, true},
        {{-600, 100, 700, 500}, true},  // 100 pixels of the top edge on the screen
        {{-650, 100, 700, 500}, false}, // 50
        {{1200, 100, 700, 500}, true},  // across both screens
        {{1400, 1050, 700, 500}, true}, // only the taller screen reaches so low
        {{100, 1050, 700, 500}, false}, // below the first screen
        {{3300, 100, 700, 500}, false}, // right of every screen
        {{100, -5, 700, 500}, false},   // the title bar above the screen
        {{1200, 10, 60, 40}, true},     // a narrow frame wholly on a screen
        {{100, 100, 0, 500}, false},    // no size: nothing kept
    };
    for (const auto& c : cases)
        EXPECT_EQ(screenHoldsPlace(c.place, screens), c.held)
            << c.place.left << "," << c.place.top << " " << c.place.width;
}

TEST(CommandLine, FileAndSettingsOverride) {
    StartOptions o;
    std::string error;
    ASSERT_TRUE(parseCommandLine({"fig.tex", "--ini", "/tmp/k.ini", "second.tex"}, o, error));
    EXPECT_EQ(o.file, "fig.tex");
    EXPECT_EQ(o.iniOverride, "/tmp/k.ini");

    StartOptions p;
    ASSERT_TRUE(parseCommandLine({"--ini=/x.ini"}, p, error));
    EXPECT_EQ(p.file, "");
    EXPECT_EQ(p.iniOverride, "/x.ini");

    StartOptions q;
    EXPECT_FALSE(parseCommandLine({"--ini"}, q, error));
    EXPECT_FALSE(parseCommandLine({"--verbose"}, q, error));
    EXPECT_NE(error.find("--verbose"), std::string::npos);
}

TEST(HistoryList, PushMovesToTopAndDropsTheOldest) {
    History h;
    for (int i = 0; i < 10; ++i)
        historyPush(h, "f" + std::to_string(i));
    EXPECT_EQ(h[0], "f9");
    EXPECT_EQ(h[9], "f0");

    historyPush(h, "f5"); // already listed: to the top, no duplicate
    EXPECT_EQ(h[0], "f5");
    EXPECT_EQ(h[1], "f9");
    EXPECT_EQ(h[5], "f4");
    EXPECT_EQ(h[6], "f3");
    EXPECT_EQ(std::count(h.begin(), h.end(), "f5"), 1);

    historyPush(h, "new"); // an eleventh file pushes out the oldest
    EXPECT_EQ(h[0], "new");
    EXPECT_EQ(historyFind(h, "f0"), -1);
    EXPECT_EQ(historyFind(h, "f1"), 9);
}

TEST(HistoryList, AppendFillsTheFirstBlankEntry) {
    History h;
    h[0] = "a";
    h[1] = "  ";
    historyAppend(h, "b");
    EXPECT_EQ(h[1], "b");
    historyClear(h);
    EXPECT_EQ(historyFind(h, "a"), -1);
    for (auto& e : h)
        e = "x";
    historyAppend(h, "c");
    EXPECT_EQ(historyFind(h, "c"), -1);
    EXPECT_EQ(historyCaption(3, "/d/f.tex"), "&3:/d/f.tex");
    EXPECT_EQ(historyCaption(0, "/R&D/a&&b.tex"), "&0:/R&&D/a&&&&b.tex"); // shows /R&D/a&&b.tex
}

TEST(Routing, EveryCommandHasOneMenuItemUnlessOnlyPopupsOrButtonsHoldIt) {
    const auto entries = menuEntries();
    constexpr Command Elsewhere[] = {
        Command::ShadedPolygonTool,
        Command::Escape, // tool buttons
        Command::Raise,
        Command::Lower,
        Command::EndEditing,
        Command::Confirm,
        Command::Cancel,
        Command::WidthThin,
        Command::WidthThick,
        Command::WidthVeryThick,
        Command::WidthVeryThin,
        Command::LineSolid,
        Command::LineDotted,
        Command::LineDashed,
        Command::LineInvisible,
        Command::PaintNone,
        Command::PaintLight,
        Command::PaintDark,
        Command::PaintWhite,
    };
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        const auto items = std::count_if(entries.begin(), entries.end(),
                                         [&](const MenuEntry& e) { return e.command == command; });
        const bool elsewhere =
            std::find(std::begin(Elsewhere), std::end(Elsewhere), command) != std::end(Elsewhere);
        EXPECT_EQ(items, elsewhere ? 0 : 1) << "command " << i;
    }
    // Every item sits in a menu built before it.
    for (auto e = entries.begin(); e != entries.end(); ++e) {
        if (!e->parent) continue;
        EXPECT_TRUE(std::any_of(entries.begin(), e, [&](const MenuEntry& m) {
            return m.submenu == e->parent;
        })) << e->name;
    }
}

} // namespace
