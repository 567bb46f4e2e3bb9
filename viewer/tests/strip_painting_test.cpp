// The magnified strip drawn offscreen on a recording with known beats: each
// beat's letter stands in its class colour at the beat's column, the RR
// interval between two beats in the text colour, and the caliper's reading.
#include "../../virovu/model/tests/recording_builder.h"
#include "qt/strip_painter.h"

#include <common/code_table.h>
#include <common/recording_layout.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace viewer {
namespace {

namespace mt = virovu::model::test;

QApplication& app() {
    static int argc = 1;
    static char name[] = "viewer_painting_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's input devices must not outlive it at exit.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

std::uint32_t beat(std::int64_t sample50, std::uint32_t code) {
    return static_cast<std::uint32_t>(sample50 * 4) | code << 25;
}

// Columns of `image` in rows [top, bottom) holding `colour`.
std::vector<int> columns_with(const QImage& image, QColor colour, int top, int bottom) {
    std::vector<int> cols;
    for (int x = 0; x < image.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (image.pixelColor(x, y) == colour) {
                cols.push_back(x);
                break;
            }
    return cols;
}

bool any_near(const std::vector<int>& cols, int x, int reach) {
    for (int c : cols)
        if (std::abs(c - x) <= reach) return true;
    return false;
}

class StripPaintingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app();
        // Samples 100 (N), 300 (V), 500 (S), 700 (A): one pixel per sample at zoom 1.
        mt::RecordingBuilder()
            .set(rec::kBlockBeats, mt::beat_words({beat(100, 4 * 2 + 0), beat(300, 4 * 3 + 2),
                                                   beat(500, 1), beat(700, 3)}))
            .write(dir.path());
        ASSERT_TRUE(recording.open_file(dir.file("virovu.mem"), rec::CodeTable{}).ok);
        colours.background = Qt::black;
        colours.trace = QColor(0, 255, 0);
        colours.ventricular = QColor(255, 255, 255);
        colours.supra = QColor(255, 0, 255);
        colours.text = QColor(255, 255, 0);
        colours.bar = QColor(255, 0, 0);
        colours.marks = QColor(128, 128, 128);
    }

    QImage paint(const ViewState& state) {
        QImage image(1000, 200, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        paint_magnified(p, QRectF(0, 0, 1000, 200), recording, state, colours, {});
        return image;
    }

    mt::TempDir dir;
    ViewerRecording recording;
    StripColours colours;
};

TEST_F(StripPaintingTest, LettersStandAtTheirBeatsInTheColourOfTheirClass) {
    ViewState state;
    const QImage image = paint(state);
    const int letter_bottom = 22; // the letter row
    const struct {
        QColor colour;
        int x;
    } letters[] = {{colours.trace, 100},
                   {colours.ventricular, 300},
                   {colours.supra, 500},
                   {colours.marks, 700}};
    for (const auto& l : letters) {
        const auto cols = columns_with(image, l.colour, 0, letter_bottom);
        EXPECT_TRUE(any_near(cols, l.x, 8)) << "no letter at " << l.x;
        for (int c : cols)
            EXPECT_TRUE(std::abs(c - l.x) <= 12 || l.colour == colours.trace)
                << "colour of the letter at " << l.x << " also at column " << c;
    }
    // The RR between the beats (4000 ms) in the text colour between them.
    const auto rr = columns_with(image, colours.text, letter_bottom, 2 * letter_bottom);
    EXPECT_TRUE(any_near(rr, 200, 30));
    EXPECT_TRUE(any_near(rr, 400, 30));
}

TEST_F(StripPaintingTest, TheSelectedBeatAndTheCaliperAreDrawnInTheBarColour) {
    ViewState state;
    state.selected = {1};
    state.caliper_a = 600;
    state.caliper_b = 640; // 40 px at zoom 1: 800 ms
    const QImage image = paint(state);
    const auto bar = columns_with(image, colours.bar, 0, 200);
    EXPECT_TRUE(any_near(bar, 300, 12));
    EXPECT_TRUE(any_near(bar, 600, 0));
    EXPECT_TRUE(any_near(bar, 640, 0));
    EXPECT_FALSE(any_near(bar, 100, 12));
}

} // namespace
} // namespace viewer
