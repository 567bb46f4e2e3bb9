#pragma once
// The review area of the main window: the HR trend panel and the ST trend
// panel with their label boxes, the zoom and ST scale buttons, the event
// navigation buttons and the "Table" check box.
//
// Each panel is painted into its own back buffer (background, grids, curves,
// fixed labels). The cursor, the event ticks, the AF bars and the labels that
// follow the cursor are drawn over the buffers at every paint, so a cursor
// move repaints only the cursor's columns and those labels. (The movable
// marks were once drawn with an exclusive-or pen; an overlay gives the same
// picture on every platform.)
#include <model/recording_model.h>
#include <model/review_layout.h>
#include <model/trend_axis.h>
#include <model/trend_drawing.h>

#include <common/settings.h>

#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>

class QCheckBox;

namespace virovu {

class LowerViews;
class ZoomButton;
class LabelButton;
class NavigationButton;

class ReviewPanels : public QWidget {
    Q_OBJECT
  public:
    explicit ReviewPanels(QWidget* parent = nullptr);

    // The recording (may be unloaded), the colours of color.ini, the language.
    void attach(const model::RecordingModel* model, const cfg::ColourTable* colours, int language);
    // The texts of a language (the "Table" check box) and the panel font.
    void set_language(int language);
    // Where the panels' own commands go (arrow keys 6/7, navigation 2013,
    // 2005, 2014, the "Table" check box 5000): the main window's WM_COMMAND.
    void set_command_sink(std::function<void(int)> sink) { sink_ = std::move(sink); }

    // After a load (ranges, cursor and scale start afresh) or a reload of
    // the results (they are kept).
    void recording_changed();
    // Everything painted again (commands 34 and 200, a display mode, an event).
    void redraw();
    void set_st_pair(int pair_command);
    void set_ectopic_view_open(bool open);
    void set_table_checked(bool checked);
    bool table_checked() const;

    // ---- the cursor owns the display position
    void toggle_scale();
    void toggle_st_scale();
    void step_cursor(int columns);
    void set_cursor_column(int x);
    // Time in seconds since the midnight before the recording start.
    void move_cursor_to_time(std::uint32_t time_s);
    // A display position in 1/50 s from the recording start.
    void move_cursor_to_position(std::uint32_t position_50hz);
    // The display position of the cursor's trend point (point × step × 50).
    std::uint32_t cursor_position_50hz() const;

    const model::TrendAxis& axis() const { return axis_; }
    const model::ReviewLayout& review_layout() const { return layout_; }
    bool st_fine_scale() const { return st_fine_; }
    int st_pair_command() const { return st_pair_; }
    // The lower area's views (ECG views, table, ...), below the navigation row.
    LowerViews& lower() const { return *lower_; }
    // The image as the window shows it (back buffers and overlay).
    QImage render_image();

  protected:
    void resizeEvent(QResizeEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

  private:
    bool have_trend() const;
    std::span<const std::uint8_t> block(std::uint8_t id) const;
    QColor colour(cfg::ColourKey key) const;
    // Texts drawn on the panels' background: black or white, whichever shows.
    QColor label_colour() const;
    void relayout();
    void place_children();
    void render_buffers();
    void start_buffer(QImage& buffer, int height) const;
    void render_hr_buffer();
    void render_st_buffer();
    void paint_hour_labels(QPainter& p, const std::vector<model::HourMark>& hours, int left,
                           int right);
    void paint_overlay(QPainter& p);
    void paint_hr_value(QPainter& p);
    int hr_value_point() const;
    void paint_readout(QPainter& p);
    void cursor_moved(int old_x);
    QRect cursor_strip(int x) const;
    bool in_panel_columns(const QPoint& pos) const;

    const model::RecordingModel* model_ = nullptr;
    const cfg::ColourTable* colours_ = nullptr;
    int language_ = 2;
    std::function<void(int)> sink_;
    unsigned seen_load_ = 0;
    bool laid_out_ = false;

    QFont font_;
    model::ReviewLayout layout_;
    model::TrendAxis axis_;
    int st_pair_ = 123;
    bool st_fine_ = true;
    bool ectopic_open_ = true;

    QImage hr_buffer_; // hr_labels .. hr_times rows
    QImage st_buffer_; // st_labels row and the ST panel
    QPoint hr_origin_, st_origin_;
    std::vector<int> ticks_;
    std::vector<model::ColumnSpan> af_bars_;
    QRect hr_value_box_;
    QRect lower_hr_box_; // the value again at the end of the navigation row
    bool dragging_ = false;
    QRect readout_box_;

    ZoomButton* zoom_ = nullptr;
    LabelButton* st_scale_ = nullptr;
    NavigationButton* previous_ = nullptr;
    NavigationButton* go_to_ = nullptr;
    NavigationButton* next_ = nullptr;
    QCheckBox* table_ = nullptr;
    LowerViews* lower_ = nullptr;
};

} // namespace virovu
