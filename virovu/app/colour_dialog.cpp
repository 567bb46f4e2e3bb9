/*
 * Builds the colour dialog and edits the colour table in the base class's settings_. Choosing an
 * item's radio button shows that item's colour in the three component fields and in the preview.
 * Moving a component or picking from the colour chooser writes the colour back through
 * set_working. Any such edit switches the scheme to Custom and copies the whole table into
 * custom_, so the Custom button can bring those edits back after a built-in scheme has been tried.
 * The dialog script runs last, once every control carries its control name.
 */
#include "colour_dialog.h"

#include "dialog_script.h"
#include "scroll_field.h"

#include <model/settings_dialogs.h>

#include <QButtonGroup>
#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace virovu {

namespace {

// The items in color.ini's line order.
const char* const kItemNames[cfg::kColourCount] = {
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Background"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "HR trend"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Ectopic event"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "ST left"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "ST right"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Average ECG CH1"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Average ECG CH2"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Average ECG, current"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Isoelectric and J marks"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Ectopic ECG CH1"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Ectopic ECG CH2"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Selected beat CH1"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Selected beat CH2"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "RR variability"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "RR variability, second"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Lead off"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Battery 1"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Battery 2"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Table text"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Table lines"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Table, marked hour"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Table, fourth"),
    QT_TRANSLATE_NOOP("virovu::ColourDialog", "Cursor line"),
};

// Control ids become object names through control_name, and the dialog script finds controls by
// those names. The 23 item buttons take 18 to 40, the component scroll bars take 10 to 12 and
// their edit fields 13 to 15.
constexpr int kFirstItemId = 18;
constexpr int kFirstComponentScroll = 10;
constexpr int kFirstComponentText = 13;
constexpr int kPreviewId = 49;
constexpr int kChooserId = 50;
constexpr int kFirstSchemeId = 81; // 81-84 Default1-4, 85 Custom

// True only for schemes 1 to model::kBuiltInSchemes. Any other number, Custom included, makes
// choose_scheme use the user's own table.
bool built_in(int scheme) {
    return scheme >= 1 && scheme <= model::kBuiltInSchemes;
}

} // namespace

// A remembered item outside 0..kColourCount-1 falls back to item 0, so items_[item_] is always a
// valid button. custom_ starts as the colours in force, so pressing Custom before any edit changes
// nothing.
ColourDialog::ColourDialog(const cfg::Settings& current, int selected_item, QWidget* parent)
    : SettingsDialogBase(current, HelpPlace{}, 0, parent),
      item_(selected_item >= 0 && selected_item < cfg::kColourCount ? selected_item : 0),
      custom_(current.colours) {
    setObjectName("COLOR_DLG");
    setWindowTitle(tr("Colors"));

    auto* items = new QGroupBox(tr("Item"), this);
    auto* item_grid = new QGridLayout(items);
    auto* group = new QButtonGroup(items);
    for (int i = 0; i < cfg::kColourCount; ++i) {
        items_[i] = new QRadioButton(tr(kItemNames[i]), items);
        items_[i]->setObjectName(control_name(kFirstItemId + i));
        group->addButton(items_[i], i);
        // Twelve rows per column: items 0 to 11 fill column 0 and items 12 to 22 fill column 1.
        // For example, item 15 lands in row 3, column 1.
        item_grid->addWidget(items_[i], i % 12, i / 12);
    }
    // Each button's id is its item index, so select_item receives the index directly.
    connect(group, &QButtonGroup::idClicked, this, &ColourDialog::select_item);

    auto* colour = new QGroupBox(tr("Color"), this);
    auto* colour_grid = new QGridLayout(colour);
    const char* component_labels[3] = {QT_TR_NOOP("&Red:"), QT_TR_NOOP("&Green:"),
                                       QT_TR_NOOP("Bl&ue:")};
    for (int c = 0; c < 3; ++c) {
        // Each component runs from 0 to 255 in steps of 1. Component c gets edit id 13+c and
        // scroll id 10+c.
        components_[c] = new ScrollField(kFirstComponentText + c, kFirstComponentScroll + c, 0,
                                         255, 1, colour);
        auto* label = new QLabel(tr(component_labels[c]), colour);
        label->setBuddy(components_[c]->edit());
        colour_grid->addWidget(label, c, 0);
        colour_grid->addWidget(components_[c]->edit(), c, 1);
        colour_grid->addWidget(components_[c]->scroll(), c, 2);
        connect(components_[c]->scroll(), &QScrollBar::valueChanged, this,
                &ColourDialog::component_changed);
        // A typed value moves the scroll bar quietly (after this field's own
        // handler, connected first); a value outside 0..255 stands at the end.
        connect(components_[c]->edit(), &QLineEdit::textEdited, this,
                &ColourDialog::component_changed);
    }
    preview_ = new QFrame(colour);
    preview_->setObjectName(control_name(kPreviewId));
    preview_->setFrameShape(QFrame::Box);
    preview_->setMinimumSize(120, 60);
    preview_->setAutoFillBackground(true);
    auto* chooser = new QPushButton(tr("C&hoose..."), colour);
    chooser->setObjectName(control_name(kChooserId));
    chooser->setAutoDefault(false);
    connect(chooser, &QPushButton::clicked, this, &ColourDialog::choose_with_dialog);
    colour_grid->addWidget(preview_, 0, 3, 2, 1);
    colour_grid->addWidget(chooser, 2, 3);

    auto* schemes = new QGroupBox(tr("Color scheme"), this);
    auto* scheme_row = new QHBoxLayout(schemes);
    for (int s = 1; s <= model::kCustomScheme; ++s) {
        const QString text = s == model::kCustomScheme ? tr("&Custom") : tr("Default&%1").arg(s);
        auto* b = new QPushButton(text, schemes);
        // Scheme s takes id 80+s: Default1 is 81 and Custom (s = 5) is 85.
        b->setObjectName(control_name(kFirstSchemeId + s - 1));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, s] { choose_scheme(s); });
        scheme_row->addWidget(b);
        // A stored scheme outside 1..5 counts as Custom (5) when choosing the button that gets
        // focus.
        if (s == (current.colour_scheme >= 1 && current.colour_scheme <= 5 ? current.colour_scheme
                                                                           : 5))
            b->setFocus(); // the current scheme's button
    }

    auto* right = new QVBoxLayout;
    right->addWidget(colour);
    right->addWidget(schemes);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(items);
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(button_row(false));

    // setChecked does not emit idClicked, so the fields are filled by the explicit show_selected
    // call.
    items_[item_]->setChecked(true);
    show_selected();
    run_dialog_script(this);
}

void ColourDialog::select_item(int item) {
    item_ = item;
    show_selected();
}

void ColourDialog::show_selected() {
    // The values come from the table, not from the controls, so this also refreshes the fields
    // after a whole scheme has been replaced.
    const cfg::Rgb rgb = settings_.colours.by_line[static_cast<std::size_t>(item_)];
    const int values[3] = {rgb.red, rgb.green, rgb.blue};
    for (int c = 0; c < 3; ++c)
        components_[c]->set_value(values[c]);
    QPalette p = preview_->palette();
    p.setColor(QPalette::Window, QColor(rgb.red, rgb.green, rgb.blue));
    preview_->setPalette(p);
}

// An edited colour makes the set the user's own.
void ColourDialog::set_working(int item, cfg::Rgb rgb) {
    // The entry is written before custom_ is copied, so the snapshot includes the new colour.
    settings_.colours.by_line[static_cast<std::size_t>(item)] = rgb;
    settings_.colour_scheme = model::kCustomScheme;
    custom_ = settings_.colours;
    show_selected();
}

void ColourDialog::component_changed() {
    const auto v = [this](int c) {
        // The value is read from the scroll bar, whose 0..255 range keeps the cast to uint8 exact.
        return static_cast<std::uint8_t>(components_[c]->scroll()->value());
    };
    const cfg::Rgb rgb{v(0), v(1), v(2)};
    // Only a real change goes through; a signal that reproduces the stored colour leaves the
    // scheme as it is.
    if (rgb != settings_.colours.by_line[static_cast<std::size_t>(item_)]) set_working(item_, rgb);
}

void ColourDialog::choose_with_dialog() {
    const cfg::Rgb old = settings_.colours.by_line[static_cast<std::size_t>(item_)];
    const QColor chosen = QColorDialog::getColor(QColor(old.red, old.green, old.blue), this,
                                                 tr(kItemNames[item_]));
    // getColor returns an invalid colour when the chooser is cancelled, and then nothing changes.
    if (!chosen.isValid()) return;
    set_working(item_, {static_cast<std::uint8_t>(chosen.red()),
                        static_cast<std::uint8_t>(chosen.green()),
                        static_cast<std::uint8_t>(chosen.blue())});
}

void ColourDialog::choose_scheme(int scheme) {
    // A built-in scheme replaces all 23 colours. custom_ is left untouched here, so after Default2
    // the Custom button still restores the last edited table.
    settings_.colours = built_in(scheme) ? model::scheme_colours(scheme) : custom_;
    settings_.colour_scheme = scheme;
    show_selected();
}

} // namespace virovu
