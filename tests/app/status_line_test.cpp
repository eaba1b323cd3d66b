// The status line's labels keep their places whatever they show, and while a mode hides
// the angle and the distance; the numbers fit, and neighbours stay apart.
#include "frame_fixture.h"

#include "window/msg_table.h"
#include "window/status_text.h"

#include <QLabel>

namespace frame_test {
namespace {

using StatusLineTest = FrameTest;

TEST_F(StatusLineTest, LabelsKeepTheirPlacesWhateverTheyShow) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        writeSettings("[General]\nLanguage=" + std::to_string(language) + "\n");
        start();
        frame->newDocument();
        DrawingWindow& w = *frame->activeDrawingWindow();
        const FrameControls& c = frame->controls();
        QLabel* const labels[] = {c.angleCaption,  c.angleLabel,  c.distanceCaption,
                                  c.distanceLabel, c.cursorLabel, c.offsetsLabel};
        auto places = [&] {
            processEvents();
            std::vector<QRect> r;
            for (const QLabel* l : labels)
                r.push_back(l->geometry());
            return r;
        };
        const std::vector<QRect> first = places();
        for (size_t i = 0; i + 1 < first.size(); ++i)
            EXPECT_LT(first[i].right() + 2, first[i + 1].left()) << i;

        // The widest texts of a 10000-unit picture at x10, the narrowest, and a zoom's ratios.
        const std::string zoom =
            msg(MsgZoomRatio, language) + formatTwoDecimals(25.5) + ":y" + formatTwoDecimals(12.25);
        const struct {
            std::string cursor, offsets, angle, distance;
        } shown[] = {
            {"(-1000.0,-1000.0)", "dx=-10000.0dy=-10000.0", "359.9", "1414.214inch"},
            {"(0.0,0.0)", "", "0", ""},
            {"(1000.0,1000.0)", zoom, "", "353.553cm"},
        };
        for (const auto& s : shown) {
            c.setText(c.cursorLabel, s.cursor);
            c.setText(c.offsetsLabel, s.offsets);
            c.setText(c.angleLabel, s.angle);
            c.setText(c.distanceLabel, s.distance);
            EXPECT_EQ(places(), first) << s.offsets;
            for (const QLabel* l : labels)
                EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
                    << l->text().toStdString();
        }

        // Select mode hides the angle and the distance; the rest stays where it was.
        addLine(w, {0, 0}, {200, 0});
        w.startSelectMode();
        ASSERT_FALSE(c.angleLabel->isVisible());
        EXPECT_EQ(places(), first);
        frame.reset();
    }
}

} // namespace
} // namespace frame_test
