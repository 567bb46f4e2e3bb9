#pragma once
// The ectopic ECG view: the child window with the decoded two-channel page
// at the display position, the beats of the page with their class letters,
// the labels of the event runs, the selected beat, and the buttons stacked
// at its right edge: relabel 2001 (normal), 2002 (VES), 2004 (class 3), the
// display options 2011 grid, 2012 double amplitude, 2013 class letters,
// 2014 run labels, the 2-s moves 8005 and 8006, and the play button.
//
// Keys: Left/Right select the previous/next beat, N, V and X relabel it,
// Page Up/Page Down move the page 2 s. A click selects the nearest beat.
// The page is decoded again at every move; its strip is painted once into
// an off-screen image and the selection is drawn over it.
#include "play_button.h"

#include <model/ecg_strip.h>
#include <model/ectopic_page.h>
#include <model/recording_model.h>

#include <common/settings.h>

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

namespace virovu {

class LabelButton;

namespace ectopic_cmd {
inline constexpr int kOpen = 8001, kClose = 8002, kRedraw = 8003, kDecode = 8004;
inline constexpr int kBack = 8005, kForward = 8006;
inline constexpr int kNormal = 2001, kVes = 2002, kExcluded = 2004;
inline constexpr int kGrid = 2011, kDouble = 2012, kLetters = 2013, kRunLabels = 2014;
} // namespace ectopic_cmd

inline constexpr const char* kUnpackError = "Unpack error.";

class EctopicView : public QWidget {
    Q_OBJECT
  public:
    explicit EctopicView(QWidget* parent = nullptr);

    void attach(const model::RecordingModel* model, const cfg::ColourTable* colours,
                const rec::ChannelDecoder* decoder);
    // The page edit of the model (page number, class array); its result 0, 1, 2.
    void set_edit_sink(std::function<int(std::uint32_t, std::span<const std::uint8_t>)> sink) {
        edit_ = std::move(sink);
    }
    // Moves the HR cursor to a display position (8005 / 8006).
    void set_move_sink(std::function<void(std::uint32_t)> sink) { move_ = std::move(sink); }
    void set_play_tick(std::function<void()> tick);
    void set_play_interval_ms(int ms);
    void set_font_for_labels(const QFont& font);

    // The window's commands (8001 .. 8006, 2001 .. 2014).
    void command(int id);
    // The page centred on display position `position_50hz` (1/50 s).
    void show_position(std::uint32_t position_50hz);
    std::uint32_t position() const { return position_; }
    // A load or a reload: the page at `position_50hz` decoded and built again.
    void recording_changed(std::uint32_t position_50hz);

    const model::EctopicPage& page() const { return page_; }
    int selected() const { return selected_; }
    void select(int beat_index);
    bool decoded() const { return decoded_; }
    bool is_open() const { return open_; }
    bool option(int id) const;
    // The strip's rectangle in the view (for tests: the x of a strip step).
    QRect strip_rect() const;
    int x_of_step(std::uint32_t step) const;
    PlayButton* play_button() const { return play_; }

    // Decodes the page and paints the strip image (the bench's unit of work).
    void decode_and_render();

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

  private:
    void place_buttons();
    void decode();
    void build_page();
    void render_strip();
    void relabel(int beat_class);
    QColor colour(cfg::ColourKey key) const;
    QColor class_colour(std::uint8_t code) const;
    std::span<const std::uint8_t> block(std::uint8_t id) const;

    const model::RecordingModel* model_ = nullptr;
    const cfg::ColourTable* colours_ = nullptr;
    const rec::ChannelDecoder* decoder_ = nullptr;
    std::function<int(std::uint32_t, std::span<const std::uint8_t>)> edit_;
    std::function<void(std::uint32_t)> move_;

    std::uint32_t position_ = 0;
    model::EctopicPage page_;
    model::EcgStrip strip_;
    bool open_ = false; // between 8001 and 8002
    bool decoded_ = false;
    int selected_ = -1;
    bool grid_ = true, doubled_ = false, letters_ = true, run_labels_ = true;
    QImage strip_image_;
    QFont font_;

    std::vector<std::pair<int, LabelButton*>> buttons_;
    PlayButton* play_ = nullptr;
};

} // namespace virovu
