#pragma once
// The atrial-fibrillation constants in the registry store, as text values
// under one key: the eleven reals written with "%f", the window width "%d".
#include "common/af_defaults.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace cfg {

inline constexpr std::string_view kAfRegistryKey =
    "Software\\Norvesk\\Zadovu Z4\\Settings\\AF Properties";

// The twelve (value name, text) pairs in their fixed order, e.g.
// ("HPFilter C Value", "1.000000"), ..., ("AF Decider TimeWindow Width", "60000").
std::array<std::pair<std::string_view, std::string>, 12>
af_registry_values(const AfParameters& parameters = kAfDefaults);

// Writes all twelve values in one rewrite of the store; false when they
// could not be stored (then none is).
bool write_af_registry(const AfParameters& parameters = kAfDefaults);

// The ectopic-beat limit of the detector (AfParameters::ectopic_limit) under
// the same key, a share written with "%f" ("0.200000"). "0" (or any value at
// or below 0) gives the detector without the ectopic filter.
inline constexpr std::string_view kAfEctopicLimitName = "Ectopic Filter Limit";

struct AfSettingsRead {
    AfParameters parameters = kAfDefaults;
    std::string warning; // a value that could not be used, in the engine's words; else empty
};

// The detector's settings: the defaults with the ectopic limit from the
// registry store. A missing value is written with the default so that it
// can be found and changed; a value that is no number, or above 1, is
// reported and the default used.
AfSettingsRead read_af_settings();

} // namespace cfg
