/*
 * Lays out the analysis limits as ScrollField rows built from kRows, plus kStripLimitCount
 * strip-limit scroll bars split into two halves. Values are loaded through
 * model::parameter_values. On OK they are collected into model::ParameterValues for the range
 * check and model::store_parameters. fields_ is indexed by each row's ParameterField value, so
 * field() and the tab order follow that enum, while the grid rows follow kRows. Each strip bar's
 * valueChanged refreshes its text label, and show_values also refreshes it directly after setting
 * a bar.
 */
#include "parameters_dialog.h"

#include "dialog_script.h"
#include "scroll_field.h"
#include "shell/help_files.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <climits>

namespace virovu {

namespace {

using model::ParameterField;

// Control ids: edit fields 601-605 and 620, their scroll bars 100 higher;
// the strip limits' scroll bars 706-717 with their texts 606-617.
struct FieldRow {
    // The field also indexes fields_, so its value must stay below the size of fields_.
    ParameterField field;
    int edit_id;
    const char* label; // translated in the dialog's context
    // The step is passed to the ScrollField: the pause limit moves 100 per step, the others 1.
    int step;
};
constexpr FieldRow kRows[] = {
    {ParameterField::JPoint, 601, QT_TRANSLATE_NOOP("virovu::ParametersDialog", "&J point (ms):"), 1},
    {ParameterField::Tachycardia, 602, QT_TRANSLATE_NOOP("virovu::ParametersDialog", "&Tachycardia limit (beat/min):"), 1},
    {ParameterField::Pause, 603, QT_TRANSLATE_NOOP("virovu::ParametersDialog", "&Pause limit (ms):"), 100},
    {ParameterField::Sve, 620, QT_TRANSLATE_NOOP("virovu::ParametersDialog", "S&VE limit (%):"), 1},
    {ParameterField::StElevation, 604, QT_TRANSLATE_NOOP("virovu::ParametersDialog", "ST &elevation limit (mV):"), 1},
    {ParameterField::StDepression, 605, QT_TRANSLATE_NOOP("virovu::ParametersDialog", "ST dep&ression limit (mV):"), 1},
};

// The first six names belong to the ventricular half and the rest to the supraventricular half,
// which is why names repeat.
const char* const kStripNames[model::kStripLimitCount] = {
    "ISO", "CPL", "RUN", "BIG", "TRI", "TCH", "ISO", "CPL", "RUN", "BIG", "PAUSE", "TCH"};

constexpr int kFirstStripScroll = 706;
constexpr int kFirstStripText = 606;

} // namespace

ParametersDialog::ParametersDialog(const cfg::Settings& current, HelpPlace help, QWidget* parent)
    : SettingsDialogBase(current, std::move(help), help_context::kParametersDialog, parent) {
    setObjectName("PARAMETERS_DLG");
    setWindowTitle(tr("Parameters"));

    auto* limits = new QGroupBox(tr("Analysis"), this);
    auto* grid = new QGridLayout(limits);
    int row = 0;
    for (const FieldRow& r : kRows) {
        const cfg::ValueRange range = model::parameter_range(r.field);
        ScrollField* f = nullptr;
        // The ST fields show and read their text through model::st_steps_text and
        // st_steps_from_text instead of plain numbers. The flag picks elevation or depression.
        if (r.field == ParameterField::StElevation || r.field == ParameterField::StDepression) {
            const bool depression = r.field == ParameterField::StDepression;
            f = new ScrollField(
                r.edit_id, r.edit_id + 100, range.lo, range.hi, r.step, limits,
                [depression](int steps) {
                    QString t = QString::fromStdString(model::st_steps_text(steps, depression));
                    // Only the text before the first space is kept. Without a space, indexOf gives
                    // -1 and QString::left returns the whole string.
                    return t.left(t.indexOf(' '));
                },
                [depression](const QString& text) {
                    return model::st_steps_from_text(text.trimmed().toStdString(), depression);
                });
        } else {
            f = new ScrollField(r.edit_id, r.edit_id + 100, range.lo, range.hi, r.step, limits);
        }
        fields_[static_cast<std::size_t>(r.field)] = f;
        auto* label = new QLabel(tr(r.label), limits);
        label->setBuddy(f->edit());
        grid->addWidget(label, row, 0);
        grid->addWidget(f->edit(), row, 1);
        grid->addWidget(f->scroll(), row, 2);
        if (r.field == ParameterField::JPoint) {
            fixed_ = new QRadioButton(tr("F&ixed"), limits);
            adaptive_ = new QRadioButton(tr("&Adaptive"), limits);
            fixed_->setObjectName(control_name(501));
            adaptive_->setObjectName(control_name(502));
            // The QButtonGroup is exclusive by default, so only one of Fixed and Adaptive can be
            // checked.
            auto* group = new QButtonGroup(limits);
            group->addButton(fixed_);
            group->addButton(adaptive_);
            grid->addWidget(fixed_, row, 3);
            grid->addWidget(adaptive_, row, 4);
        }
        ++row;
    }

    auto* strips = new QGroupBox(tr("Stored strips per event kind"), this);
    auto* strip_grid = new QGridLayout(strips);
    strip_grid->addWidget(new QLabel(tr("Ventricular"), strips), 0, 0, 1, 3);
    strip_grid->addWidget(new QLabel(tr("Supraventricular"), strips), 0, 4, 1, 3);
    // An empty column between the halves: a long "No limit" of a language
    // must not run into the next event name.
    strip_grid->setColumnMinimumWidth(3, 16);
    for (int i = 0; i < model::kStripLimitCount; ++i) {
        const int column = i < 6 ? 0 : 4;
        const int line = 1 + i % 6;
        auto* bar = new QScrollBar(Qt::Horizontal, strips);
        bar->setObjectName(control_name(kFirstStripScroll + i));
        bar->setRange(cfg::ranges::kStripLimitPosition.lo, cfg::ranges::kStripLimitPosition.hi);
        // A page step of 2 positions applies to clicks in the trough and to Page Up/Down.
        bar->setPageStep(2);
        bar->setMinimumWidth(120);
        bar->setFocusPolicy(Qt::StrongFocus); // arrow keys, Page Up/Down, Home/End
        auto* text = new QLabel(strips);
        text->setObjectName(control_name(kFirstStripText + i));
        text->setMinimumWidth(70);
        strips_[i] = bar;
        strip_texts_[i] = text;
        strip_grid->addWidget(new QLabel(kStripNames[i], strips), line, column);
        strip_grid->addWidget(bar, line, column + 1);
        strip_grid->addWidget(text, line, column + 2);
        // Each bar's change redraws only its own label; i is captured by value, so each lambda
        // keeps its index.
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { show_strip_text(i); });
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(limits);
    layout->addWidget(strips);
    layout->addLayout(button_row(true));

    // Tab order: the fields top to bottom, the J point kind after its field.
    QWidget* previous = fields_[0]->edit();
    // Builds one chain: the first field, Fixed, Adaptive, the remaining fields, then every strip
    // bar in index order.
    for (QWidget* w : {static_cast<QWidget*>(fixed_), static_cast<QWidget*>(adaptive_)}) {
        setTabOrder(previous, w);
        previous = w;
    }
    for (std::size_t i = 1; i < fields_.size(); ++i) {
        setTabOrder(previous, fields_[i]->edit());
        previous = fields_[i]->edit();
    }
    for (QScrollBar* bar : strips_) {
        setTabOrder(previous, bar);
        previous = bar;
    }

    show_values(model::parameter_values(current));
    fields_[0]->edit()->setFocus();
    run_dialog_script(this);
}

ScrollField* ParametersDialog::field(ParameterField f) const {
    return fields_[static_cast<std::size_t>(f)];
}

void ParametersDialog::show_values(const model::ParameterValues& v) {
    // parameter_value gives an assignable reference (accept writes through it), so the const
    // argument is copied before reading through it.
    model::ParameterValues copy = v;
    for (const FieldRow& r : kRows)
        field(r.field)->set_value(model::parameter_value(copy, r.field));
    (v.j_point_fixed ? fixed_ : adaptive_)->setChecked(true);
    for (int i = 0; i < model::kStripLimitCount; ++i) {
        // setValue emits valueChanged only when the value differs, so show_strip_text is called
        // here too, to cover a bar that did not move.
        strips_[i]->setValue(v.strip_positions[i]);
        show_strip_text(i);
    }
}

void ParametersDialog::show_strip_text(int index) {
    // The bar holds a position, not a count. model::strip_limit_from_position converts it, and
    // kNoStripLimit is shown as the translated "No limit".
    const int strips = model::strip_limit_from_position(strips_[index]->value());
    strip_texts_[index]->setText(strips == cfg::kNoStripLimit ? tr("No limit")
                                                              : QString::number(strips));
}

void ParametersDialog::set_defaults() {
    show_values(model::default_parameter_values());
}

void ParametersDialog::accept() {
    model::ParameterValues v;
    for (const FieldRow& r : kRows)
        model::parameter_value(v, r.field) = field(r.field)->value().value_or(INT_MIN);
    v.j_point_fixed = fixed_->isChecked();
    for (int i = 0; i < model::kStripLimitCount; ++i)
        v.strip_positions[i] = strips_[i]->value();
    if (const auto bad = model::first_bad_parameter(v)) {
        const model::RangeTexts range = model::parameter_range_texts(*bad);
        for (const FieldRow& r : kRows)
            if (r.field == *bad) data_error(field(*bad)->edit(), tr(r.label), range.lo, range.hi);
        return;
    }
    model::store_parameters(v, settings_);
    QDialog::accept();
}

} // namespace virovu
