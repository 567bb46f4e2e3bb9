#pragma once
// The viewers' window frame: the button bar (5, 5, W-10 x 21), the overview
// strips with their scroll bar (2/3 of the height) and the magnified strip
// with its buttons below. stripdesk uses it as it is; eventdesk adds its
// event list at the left and its own keys.
#include "core/view_state.h"
#include "core/viewer_recording.h"
#include "strip_painter.h"

#include <QWidget>
#include <functional>
#include <map>
#include <string>

class QLabel;
class QPushButton;
class QScrollBar;
class QHBoxLayout;
class QVBoxLayout;

namespace viewer {

// Button ids of the bar and of the magnified strip.
namespace button {
inline constexpr int kThirtySecondLines = 1001;
inline constexpr int kSixtySecondLines = 1002;
inline constexpr int kChannel1 = 1003;
inline constexpr int kChannel2 = 1004;
inline constexpr int kBothChannels = 1005;
inline constexpr int kPrint = 1007;
inline constexpr int kClose = 1008;
inline constexpr int kLabelN = 2001;
inline constexpr int kLabelV = 2002;
inline constexpr int kLabelA = 2004;
inline constexpr int kAmplitude = 2011;
inline constexpr int kZoom = 2012;
inline constexpr int kBack = 2013;
inline constexpr int kForward = 2014;
} // namespace button

class OverviewWidget;
class MagnifiedWidget;

class ViewerWindow : public QWidget {
    Q_OBJECT
  public:
    ViewerWindow(ViewerRecording& rec, ViewState state, StripColours colours, int screen_width,
                 int screen_height);

    ViewState& state() { return state_; }
    ViewerRecording& recording() { return rec_; }
    const StripColours& colours() const { return colours_; }
    int magnified_width() const;

    // The buttons and keys of 8.1; virtual so that eventdesk can take some over.
    virtual void command(int id);
    // Scrolls the overview to `position` (segments, limited) and redraws.
    void set_position(int position);
    // Moves the magnified strip to start at `sample` and the overview to show it.
    void show_sample(std::int64_t sample, bool centre);
    void relabel_selected(char key);
    QWidget* overview_area() const;
    QWidget* magnified_area() const;
    void refresh();
    // The bar's button `id` (nullptr when there is none).
    QPushButton* bar_button(int id) const;

    std::function<void()> on_print;
    std::function<void()> on_close_request;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    QHBoxLayout* body() { return body_; }
    QHBoxLayout* bar() { return bar_; }

  private:
    void update_counts();
    void tell_decode_failure(); // "Error while extracting!" once the paint is over
    void sync_scroll();

    ViewerRecording& rec_;
    ViewState state_;
    StripColours colours_;
    OverviewGeometry geometry_;
    OverviewWidget* overview_ = nullptr;
    MagnifiedWidget* magnified_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    QLabel* counts_ = nullptr;
    QHBoxLayout* bar_ = nullptr;
    QHBoxLayout* body_ = nullptr;
    bool closing_ = false;
    bool decode_box_pending_ = false;
    std::map<int, QPushButton*> buttons_;
    friend class StripArea;
    friend class OverviewWidget;
    friend class MagnifiedWidget;
};

// Keys of the viewers' windows as the scripted test runs send them.
void send_key(QWidget* w, int key, const QString& text = {});

} // namespace viewer
