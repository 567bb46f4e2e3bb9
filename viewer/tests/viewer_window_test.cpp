// The viewers' window offscreen on a 40-minute recording: keys and buttons
// move the overview as the strip arithmetic says and stop at the ends; a
// click in the strips moves the magnified strip there; the right button
// drags the caliper.
#include "qt/viewer_window.h"

#include <fixture_recording.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

namespace viewer {
namespace {

namespace fs = std::filesystem;
constexpr int kSegments = 240; // 40 minutes

QApplication& app() {
    static int argc = 1;
    static char name[] = "viewer_window_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's input devices must not outlive it at exit.
    static QApplication* a = new QApplication(argc, argv);
    return *a;
}

class ViewerWindowTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        app();
        rec::CodeTable table;
        ASSERT_TRUE(beatproc::test::load_build_code_table(table));
        path_ =
            (fs::temp_directory_path() / ("viewer-window-" + std::to_string(::getpid()) + ".mem"))
                .string();
        beatproc::test::FixtureOptions o;
        o.segments = kSegments;
        ASSERT_TRUE(
            beatproc::test::write_bytes_file(path_, beatproc::test::fresh_recording(table, o)));
        table_ = table;
    }
    static void TearDownTestSuite() { fs::remove(path_); }

    void SetUp() override {
        ASSERT_TRUE(rec_.open_file(path_, table_).ok);
        window_ = std::make_unique<ViewerWindow>(rec_, ViewState{}, StripColours{}, 1600, 1200);
        window_->resize(1600, 1000);
        window_->show();
        QApplication::processEvents();
    }

    int position_after(std::initializer_list<int> steps) {
        for (int s : steps) {
            if (s > 0)
                window_->command(s);
            else
                QTest::keyClick(window_.get(), static_cast<Qt::Key>(-s));
        }
        return window_->state().position;
    }

    static inline std::string path_;
    static inline rec::CodeTable table_;
    ViewerRecording rec_;
    std::unique_ptr<ViewerWindow> window_;
};

TEST_F(ViewerWindowTest, KeysAndButtonsMoveByLinesAndScreensWithinTheRecording) {
    const int pd = -Qt::Key_PageDown, pu = -Qt::Key_PageUp, down = -Qt::Key_Down, up = -Qt::Key_Up;
    const struct {
        std::initializer_list<int> steps;
        int position;
    } cases[] = {
        {{pd}, 60},
        {{pd, pd, pd, pd, pd}, 180}, // the last full screen of 240 segments
        {{pd, pu}, 0},
        {{down, down}, 12},
        {{up}, 0},
        {{button::kThirtySecondLines, down}, 3}, // 30-second lines
        {{button::kThirtySecondLines, pd}, 15},  // five rows of 3 segments
        {{button::kBothChannels, pd}, 30},       // every line twice
        {{button::kThirtySecondLines, down, button::kSixtySecondLines},
         0}, // back to a whole minute
    };
    for (const auto& c : cases) {
        window_->state().shape = {10, LineLength::Sixty, Channels::One};
        window_->set_position(0);
        EXPECT_EQ(position_after(c.steps), c.position);
    }
}

TEST_F(ViewerWindowTest, MagnifiedStripButtonsCycleZoomAndAmplitudeAndStep) {
    window_->command(button::kZoom);
    window_->command(button::kAmplitude);
    EXPECT_EQ(window_->state().zoom, 2);
    EXPECT_EQ(window_->state().amplitude, 2);
    const int shown = magnified_samples(window_->magnified_width(), 2);
    window_->command(button::kForward);
    EXPECT_EQ(window_->state().mag_start, shown);
    window_->command(button::kBack);
    window_->command(button::kBack);
    EXPECT_EQ(window_->state().mag_start, 0);
}

TEST_F(ViewerWindowTest, AClickInTheStripsMagnifiesThereAndTheRightButtonDragsTheCaliper) {
    QWidget* overview = window_->overview_area();
    // The middle of the third row: 2 minutes and 30 seconds in (60-second rows).
    const int row_h = overview->height() / 10;
    const int label = 72;
    const int x = label + (overview->width() - label) / 2;
    QTest::mouseClick(overview, Qt::LeftButton, {}, QPoint(x, row_h * 2 + row_h / 2));
    const std::int64_t centre =
        window_->state().mag_start + magnified_samples(window_->magnified_width(), 1) / 2;
    EXPECT_NEAR(static_cast<double>(centre), 150.0 * 50, 60.0);

    QWidget* strip = window_->magnified_area();
    QTest::mousePress(strip, Qt::RightButton, {}, QPoint(100, 50));
    QMouseEvent move(QEvent::MouseMove, QPointF(150, 50), strip->mapToGlobal(QPointF(150, 50)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &move);
    QTest::mouseRelease(strip, Qt::RightButton, {}, QPoint(150, 50));
    EXPECT_EQ(window_->state().caliper_a, 100);
    EXPECT_EQ(window_->state().caliper_b, 150);
    EXPECT_DOUBLE_EQ(caliper_ms(50, window_->state().zoom), 1000.0);
}

} // namespace
} // namespace viewer
