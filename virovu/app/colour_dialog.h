#pragma once
// The colour dialog (1201): the 23 colours of color.ini, one chosen at a
// time (radio buttons 18-40), edited with the red, green and blue scroll
// bars or the colour chooser, and the colour schemes: four built in
// (Default1-4) and the user's own (Custom).
#include "settings_dialog_base.h"

#include <common/settings.h>

#include <array>

class QFrame;
class QRadioButton;

namespace virovu {

class ScrollField;

class ColourDialog : public SettingsDialogBase {
    Q_OBJECT
  public:
    // `selected_item`: the item chosen when the dialog was last left with OK.
    ColourDialog(const cfg::Settings& current, int selected_item, QWidget* parent = nullptr);

    int selected_item() const { return item_; }
    // Scheme 1..4 or model::kCustomScheme.
    void choose_scheme(int scheme);

  private:
    void select_item(int item);
    void component_changed();
    void choose_with_dialog();
    void set_working(int item, cfg::Rgb rgb);
    void show_selected();

    int item_ = 0;
    cfg::ColourTable custom_; // the user's own colours, for the Custom button
    std::array<QRadioButton*, cfg::kColourCount> items_{};
    std::array<ScrollField*, 3> components_{}; // red, green, blue
    QFrame* preview_ = nullptr;
};

} // namespace virovu
