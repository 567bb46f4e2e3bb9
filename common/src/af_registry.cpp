// The atrial-fibrillation constants written to the registry store.
#include "common/af_registry.h"

#include "common/settings_scan.h"
#include "platform/registry_store.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace cfg {

std::array<std::pair<std::string_view, std::string>, 12> af_registry_values(const AfParameters& p) {
    const auto real = [](double v) { return format_fixed(v, 6); }; // "%f"
    return {{
        {"HPFilter C Value", real(p.hp_filter_c)},
        {"HPFilter Start Value", real(p.hp_filter_start)},
        {"NormFilter a1", real(p.norm_filter_a1)},
        {"NormFilter a2", real(p.norm_filter_a2)},
        {"NormFilter Start Value", real(p.norm_filter_start_ms)},
        {"SmoothFilter a1", real(p.smooth_filter_a1)},
        {"SmoothFilter a2", real(p.smooth_filter_a2)},
        {"SmoothFilter Start Value", real(p.smooth_filter_start)},
        {"Comparator Level High", real(p.comparator_level_high)},
        {"Comparator Level Low", real(p.comparator_level_low)},
        {"AF Decider Filling Coefficient", real(p.decider_filling_coefficient)},
        {"AF Decider TimeWindow Width", std::to_string(p.decider_window_width_ms)},
    }};
}

bool write_af_registry(const AfParameters& parameters) {
    const auto values = af_registry_values(parameters);
    return plat::registry_set_strings(kAfRegistryKey, values);
}

AfSettingsRead read_af_settings() {
    AfSettingsRead r;
    const std::optional<std::string> text = plat::registry_get_string(kAfRegistryKey, kAfEctopicLimitName);
    if (!text) {
        plat::registry_set_string(kAfRegistryKey, kAfEctopicLimitName,
                                  format_fixed(kAfDefaults.ectopic_limit, 6));
        return r;
    }
    const char* begin = text->c_str();
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    if (end == begin || *end != '\0' || errno != 0 || !std::isfinite(v) || v > 1.0) {
        r.warning = "AF value \"" + std::string(kAfEctopicLimitName) + "\" = \"" + *text +
                    "\" not used (a share 0..1); default " +
                    format_fixed(kAfDefaults.ectopic_limit, 6) + " taken";
        return r;
    }
    r.parameters.ectopic_limit = v > 0 ? v : 0.0;
    return r;
}

} // namespace cfg
