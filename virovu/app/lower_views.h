#pragma once
// The lower area of the review window: one view at a time, chosen in the
// ECGsignal menu (131 average ECG, 132 ectopic ECG, 133 RR-HR variability)
// or the Misc menu (143 table, 144 ISCH burden, 145 comment edit, 147
// quality, 142 battery, 141 lead on/off, 146 service). The arithmetic of
// every view is in the model's review modules; this widget paints it.
#include <model/recording_model.h>
#include <model/hourly_table_view.h>
#include <model/trend_axis.h>

#include <common/channel_code.h>
#include <common/settings.h>

#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>

class QPlainTextEdit;

namespace virovu {

class EctopicView;
class PlayButton;

class LowerViews : public QWidget {
    Q_OBJECT
  public:
    explicit LowerViews(QWidget* parent = nullptr);

    void attach(const model::RecordingModel* model, const cfg::ColourTable* colours,
                const cfg::Settings* settings, const model::TrendAxis* axis, int language);
    // The decoder of the ectopic view's ECG; kept by a later attach().
    void set_decoder(const rec::ChannelDecoder* decoder);
    // The language of the texts the views draw and of the comment's code page.
    void set_language(int language);
    // The comment editor's text at every change and when it is left.
    void set_comment_sink(std::function<void(const std::string&, bool leaving)> sink) {
        comment_sink_ = std::move(sink);
    }
    // The ectopic view's page edit and its moves of the HR cursor.
    void set_edit_sink(std::function<int(std::uint32_t, std::span<const std::uint8_t>)> sink);
    void set_move_sink(std::function<void(std::uint32_t)> sink);
    // The play timers' step command (1501 to the main window).
    void set_step_sink(std::function<void()> sink);
    void set_panel_font(const QFont& font);

    int view() const { return view_; }
    // Leaves the current view (storing the comment, closing the ectopic
    // window) and enters `view`.
    void select(int view);
    // The display position the views show (1/50 s): the cursor's, or an event's.
    void set_display_position(std::uint32_t position_50hz);
    std::uint32_t display_position() const;
    // The cursor moved: the table marks its hour, the average ECG shows its
    // template, the battery views move their cursor lines.
    void cursor_moved();
    // After a load or a reload, with the display position of the cursor.
    void recording_changed(std::uint32_t position_50hz);
    // Everything painted again (a display mode, an edit).
    void redraw();
    // The step command 1501: the ectopic page 2 s on, or the next template.
    // Returns the display position to move the cursor to (nothing to move).
    std::optional<std::uint32_t> step_position() const;

    EctopicView* ectopic() const { return ectopic_; }
    // The comment editor while view 145 is shown, else nothing.
    QPlainTextEdit* comment_editor() const;
    QPlainTextEdit* service_view() const { return service_; }
    PlayButton* average_play() const { return average_play_; }
    // The table's row of the cursor's hour (-1 in other views).
    int marked_row() const { return marked_row_; }
    // Where a table line lies, and the rows the last paint drew by line
    // (line 0 the headings, then the hours shown, the total row): what the
    // table shows.
    QRect table_row_rect(int line) const;
    model::TableLayout table_layout() const;
    const std::vector<std::pair<int, std::vector<std::string>>>& painted_table() const {
        return painted_table_;
    }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool loaded() const { return model_ && model_->loaded(); }
    std::span<const std::uint8_t> block(std::uint8_t id) const;
    QColor colour(cfg::ColourKey key) const;
    // Texts drawn on the panels' background: black or white, whichever shows.
    QColor label_colour() const;
    void place_children();
    void leave_view();
    void comment_changed();
    std::optional<int> table_line_of_record(int record) const;
    std::size_t shown_records() const; // hourly records the table has rows for

    void paint_average(QPainter& p);
    void paint_variability(QPainter& p);
    void paint_histogram(QPainter& p, const QRect& r, const QString& title,
                         std::span<const std::uint32_t> counts, bool rates, double first_s,
                         double last_s);
    void paint_table(QPainter& p);
    void paint_burden(QPainter& p);
    void paint_quality(QPainter& p);
    void paint_level_view(QPainter& p, std::uint8_t block_id, cfg::ColourKey key, const QString& title);
    void paint_message(QPainter& p, const QString& text);

    const model::RecordingModel* model_ = nullptr;
    const cfg::ColourTable* colours_ = nullptr;
    const cfg::Settings* settings_ = nullptr;
    const model::TrendAxis* axis_ = nullptr;
    int language_ = 2;
    const rec::ChannelDecoder* decoder_ = nullptr;
    int view_ = 0; // none until the window chooses
    std::uint32_t position_ = 0;
    int marked_row_ = -1;
    QFont font_;
    std::function<void(const std::string&, bool)> comment_sink_;
    std::function<void()> step_sink_;

    EctopicView* ectopic_ = nullptr;
    PlayButton* average_play_ = nullptr;
    QPlainTextEdit* comment_ = nullptr;
    QPlainTextEdit* service_ = nullptr;
    QString comment_kept_; // the editor's last text within the limits
    std::vector<std::pair<int, std::vector<std::string>>> painted_table_;
};

} // namespace virovu
