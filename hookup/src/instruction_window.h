#pragma once
// The electrode instruction window ("NaviAnimClass", "What to do?"): 345 x
// 395 pixels, a 100 ms timer steps the animation of instruction_plan.h. It
// lives on the GUI thread (Qt widgets cannot have a thread of their own);
// its timer keeps it moving while the patient dialog is open.
#include "instruction_plan.h"

#include <QImage>
#include <QPolygon>
#include <QTimer>
#include <QWidget>

namespace hookup {

class InstructionWindow : public QWidget {
  public:
    // `dir`: where the bitmaps named in ffi.ini are looked for (the current directory).
    InstructionWindow(const InstructionConfig& config, const std::string& dir);

    void show_at_screen_corner();
    const InstructionAnimation& animation() const { return animation_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    InstructionConfig config_;
    InstructionAnimation animation_;
    QTimer timer_;
    QImage body_, hand_, hand2_, complete_;
    QPolygon body_outline_; // the built-in torso, in window pixels
};

} // namespace hookup
