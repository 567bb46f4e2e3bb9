#pragma once
// The values of the parameter, option and colour dialogs in the units the
// user sees, their checks on OK and how they go back into the settings.
// The dialogs only show these values; every rule is here.
#include <common/setting_ranges.h>
#include <common/settings.h>
#include <platform/ui_text.h>

#include <array>
#include <optional>
#include <string>

namespace virovu::model {

// ---- Parameters

// The checked fields, in the order OK checks them.
enum class ParameterField { JPoint, Tachycardia, Pause, Sve, StElevation, StDepression };

inline constexpr int kStripLimitCount = 12; // LIMIT_VISO .. LIMIT_SVTCH in file order

struct ParameterValues {
    int j_point_ms = cfg::ranges::kJPointMs.preset;
    bool j_point_fixed = true;
    int tachycardia_bpm = cfg::ranges::kTachycardiaBpm.preset;
    int pause_ms = cfg::ranges::kPauseMs.preset;
    int sve_percent = cfg::ranges::kSvePercent.preset;
    int st_elevation_steps = cfg::ranges::kStElevationSteps.preset;   // 0.05 mV each
    int st_depression_steps = cfg::ranges::kStDepressionSteps.preset; // -0.05 mV each
    std::array<int, kStripLimitCount> strip_positions{5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    bool operator==(const ParameterValues&) const = default;
};

cfg::ValueRange parameter_range(ParameterField field);
int& parameter_value(ParameterValues& v, ParameterField field);

// The "Default" button's values (J point fixed, no strip limits).
ParameterValues default_parameter_values();
ParameterValues parameter_values(const cfg::Settings& s);
// The first field out of its range, in the order of ParameterField.
std::optional<ParameterField> first_bad_parameter(const ParameterValues& v);
// Stores checked values: pause in 5-ms units (truncated), ST in 1/160 mV.
void store_parameters(const ParameterValues& v, cfg::Settings& s);

int strip_limit_position(int strips); // 65535 (or above 40) -> 5
int strip_limit_from_position(int position);
// "0.20 mV" / "-0.10 mV" for ST steps; the sign is the depression's.
std::string st_steps_text(int steps, bool depression);
// The steps a typed mV value means ("0.2" or "0.20 mV" -> 4; for the
// depression "-0.1" and "0.1" both -> 2); nothing for text that is no
// number. A value between two steps goes to the nearer one.
std::optional<int> st_steps_from_text(const std::string& text, bool depression);

// ---- The answer to a value out of range

// A field's name as its label shows it: without the mnemonic '&' ("&&" is
// one '&') and without the closing colon ("&Pause limit (ms):" ->
// "Pause limit (ms)").
std::string field_name_of_label(const std::string& label);
// The allowed values of a field as the user types them: "1600", "6000";
// the ST limits in mV ("0.00 mV", "0.40 mV"; the depression "-0.40 mV").
struct RangeTexts {
    std::string lo, hi;
};
RangeTexts parameter_range_texts(ParameterField field);
// "Data error: Pause limit (ms) must be between 1600 and 6000." in the
// current language.
std::string data_error_text(const std::string& field_name, const RangeTexts& range);

// ---- Options

enum class OptionField { EctopicDelay, AverageDelay };
struct OptionValues {
    int ectopic_delay = cfg::ranges::kPlayDelay.preset;
    int average_delay = cfg::ranges::kPlayDelay.preset;
    bool operator==(const OptionValues&) const = default;
};
OptionValues option_values(const cfg::Settings& s);
std::optional<OptionField> first_bad_option(const OptionValues& v);
// The play delays: "0 ms", "2000 ms".
RangeTexts option_range_texts(OptionField field);
void store_options(const OptionValues& v, cfg::Settings& s);

// ---- Colours

inline constexpr int kBuiltInSchemes = 4; // TAROLT_SZINBEALLITAS 1..4; 5 is the custom one
inline constexpr int kCustomScheme = 5;
// The colours of built-in scheme 1..4 (1 is the programs' default colours).
cfg::ColourTable scheme_colours(int scheme);

} // namespace virovu::model
