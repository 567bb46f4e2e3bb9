#pragma once
// Hrv's window: the button bar (Diagrams, Table, Print, Exit), the caption
// line with the patient and the beat counts, and the data view.
#include "hrv_drawing.h"

#include <QWidget>

#include <functional>

namespace hrv {

enum Button { kDiagrams = 1000, kTable = 1001, kPrint = 1002, kExit = 1003 };

class HrvWindow : public QWidget {
    Q_OBJECT
  public:
    HrvWindow(const HrvData& data, const DrawStyle& style);
    void command(int id);
    bool showing_table() const { return table_; }

    std::function<void()> on_print; // after the user said Yes
    std::function<void()> on_end;   // every way out, once

  protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    void end();
    const HrvData& data_;
    DrawStyle style_;
    bool table_ = false;
    bool ended_ = false;
    QRectF caption_rect() const;
    QRectF view_rect() const;
};

} // namespace hrv
