// color.ini: key lookup, acceptance rules, defaults and the file layout.
#include "common/color_ini.h"

#include "common/setting_ranges.h"
#include "common/settings_file_io.h"
#include "common/settings_scan.h"

#include <array>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace cfg {
namespace {

// The integer keys in file order. Each is read with " = %d"; `keeps_value`
// keys stay as they are when missing or rejected instead of taking
// `missing_default`.
enum class Accept { Any, Range, StripLimit };
struct IntKeyRule {
    std::string_view name;
    Accept accept;
    int lo;
    int hi;
    int missing_default;
    bool keeps_value;
};

constexpr IntKeyRule strip_limit(std::string_view name) {
    return {name, Accept::StripLimit, 0, 40, kNoStripLimit, false};
}

constexpr IntKeyRule ranged(std::string_view name, ValueRange r, int scale = 1) {
    return {name, Accept::Range, scale < 0 ? r.hi * scale : r.lo * scale,
            scale < 0 ? r.lo * scale : r.hi * scale, r.preset * scale, false};
}

constexpr std::array<IntKeyRule, 29> kIntKeys{{
    {"FIXED", Accept::Any, 0, 0, 0, false},
    ranged("J_POINT", ranges::kJPointMs),
    ranged("TACHYCARDIA", ranges::kTachycardiaBpm),
    ranged("PAUSE", ranges::kPauseMs), // ms
    ranged("SVE", ranges::kSvePercent),
    ranged("ST_ELEVATION", ranges::kStElevationSteps, ranges::kStUnitsPerStep),
    ranged("ST_DEPRESSION", ranges::kStDepressionSteps, -ranges::kStUnitsPerStep),
    strip_limit("LIMIT_VISO"),
    strip_limit("LIMIT_VCPL"),
    strip_limit("LIMIT_VRUN"),
    strip_limit("LIMIT_VBIG"),
    strip_limit("LIMIT_VTRI"),
    strip_limit("LIMIT_VTCH"),
    strip_limit("LIMIT_SVISO"),
    strip_limit("LIMIT_SVCPL"),
    strip_limit("LIMIT_SVRUN"),
    strip_limit("LIMIT_SVBIG"),
    strip_limit("LIMIT_PAUSE"),
    strip_limit("LIMIT_SVTCH"),
    ranged("SPEED_ECTOPIC", ranges::kPlayDelay),
    ranged("SPEED_AVG", ranges::kPlayDelay),
    {"HWSET_DEV", Accept::Range, 0, 2, recorder_kind::kIrdaLpt, false},
    {"PRINT_SEL", Accept::Range, 0, INT_MAX, 0, false},
    {"PRINT_DPI", Accept::Range, -4, -2, -4, false},
    {"KORREL_FACT", Accept::Range, 1, 3, 2, false},
    {"TAROLT_SZINBEALLITAS", Accept::Range, 1, 5, 0, true},
    {"TAROLT_LANGUAGE", Accept::Range, language::kFirst, language::kLast, 0, true},
    {"TABLE_VISIBLE", Accept::Any, 0, 0, 0, true},
    {"ARCHIVESIZE", Accept::Any, 0, 0, 500, false},
}};
using FileInts = std::array<int, kIntKeys.size()>;

constexpr int kPauseMsPerUnit = 5;
constexpr std::string_view kArchiveDirKey = "ARCHIVEDIR";
constexpr std::string_view kPrintCopiesKey = "PRINT_COPYNUMBERS";

bool accepted(const IntKeyRule& rule, int value) {
    switch (rule.accept) {
    case Accept::Any:
        return true;
    case Accept::Range:
        return value >= rule.lo && value <= rule.hi;
    case Accept::StripLimit:
        return value >= 0 && value <= 40 && value % 10 == 0;
    }
    return false;
}

// The integer keys as the file holds them (PAUSE in ms, flags as 0/1).
FileInts to_file_ints(const Settings& s) {
    const EventStripLimits& l = s.strip_limits;
    return {s.j_point_fixed ? 1 : 0,
            s.j_point_offset_ms,
            s.tachycardia_bpm,
            s.pause_limit_5ms * kPauseMsPerUnit,
            s.sve_prematurity_percent,
            s.st_elevation_limit_160th_mv,
            s.st_depression_limit_160th_mv,
            l.ventricular_isolated,
            l.ventricular_couplet,
            l.ventricular_run,
            l.ventricular_bigeminy,
            l.ventricular_trigeminy,
            l.ventricular_tachycardia,
            l.supraventricular_isolated,
            l.supraventricular_couplet,
            l.supraventricular_run,
            l.supraventricular_bigeminy,
            l.pause,
            l.supraventricular_tachycardia,
            s.ectopic_play_delay,
            s.average_play_delay,
            s.recorder_kind,
            s.printer_index,
            s.print_dpi_code,
            s.correlation_factor,
            s.colour_scheme,
            s.language,
            s.table_visible ? 1 : 0,
            s.archive_size_mb};
}

void from_file_ints(const FileInts& v, Settings& s) {
    EventStripLimits& l = s.strip_limits;
    s.j_point_fixed = v[0] == 1; // any value is read; only 1 means fixed
    s.j_point_offset_ms = v[1];
    s.tachycardia_bpm = v[2];
    s.pause_limit_5ms = v[3] / kPauseMsPerUnit;
    s.sve_prematurity_percent = v[4];
    s.st_elevation_limit_160th_mv = v[5];
    s.st_depression_limit_160th_mv = v[6];
    l.ventricular_isolated = v[7];
    l.ventricular_couplet = v[8];
    l.ventricular_run = v[9];
    l.ventricular_bigeminy = v[10];
    l.ventricular_trigeminy = v[11];
    l.ventricular_tachycardia = v[12];
    l.supraventricular_isolated = v[13];
    l.supraventricular_couplet = v[14];
    l.supraventricular_run = v[15];
    l.supraventricular_bigeminy = v[16];
    l.pause = v[17];
    l.supraventricular_tachycardia = v[18];
    s.ectopic_play_delay = v[19];
    s.average_play_delay = v[20];
    s.recorder_kind = v[21];
    s.printer_index = v[22];
    s.print_dpi_code = v[23];
    s.correlation_factor = v[24];
    s.colour_scheme = v[25];
    s.language = v[26];
    s.table_visible = v[27] == 1;
    s.archive_size_mb = v[28];
}

std::optional<int> read_int_key(std::string_view text, std::string_view key) {
    const auto value_text = find_key_value(text, key);
    int value = 0;
    if (!value_text || scan_format(*value_text, " = %d", {&value}) != 1) return std::nullopt;
    return value;
}

std::optional<Rgb> read_colour_key(std::string_view text, std::string_view key) {
    const auto value_text = find_key_value(text, key);
    int r = 0, g = 0, b = 0;
    if (!value_text || scan_format(*value_text, " = %d , %d , %d", {&r, &g, &b}) != 3)
        return std::nullopt;
    const auto byte = [](int c) { return c >= 0 && c <= 255; };
    if (!byte(r) || !byte(g) || !byte(b)) return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
               static_cast<std::uint8_t>(b)};
}

// A drive letter ("C:\\DataCD", "D:/"): a value from a workstation that ran
// on another system, no directory here.
bool names_a_drive(const std::string& dir) {
    return dir.size() >= 2 && std::isalpha(static_cast<unsigned char>(dir[0])) && dir[1] == ':';
}

std::string read_archive_dir(std::string_view text) {
    const auto value_text = find_key_value(text, kArchiveDirKey);
    std::string dir;
    if (!value_text || scan_format(*value_text, " = %s", {&dir}) != 1 || names_a_drive(dir))
        return default_archive_dir();
    return dir;
}

// All twelve numbers or the defaults: a partly readable line is not taken.
PrintCopies read_print_copies(std::string_view text) {
    const auto value_text = find_key_value(text, kPrintCopiesKey);
    if (!value_text) return PrintCopies{};
    PrintCopies c;
    auto& p = c.by_page;
    const int read = scan_format(*value_text, " = %d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                                 {&p[0].selected, &p[0].copies, &p[1].selected, &p[1].copies,
                                  &p[2].selected, &p[2].copies, &p[3].selected, &p[3].copies,
                                  &p[4].selected, &p[4].copies, &p[5].selected, &p[5].copies});
    return read == 12 ? c : PrintCopies{};
}

void append_line(std::string& out, std::string_view key, std::string_view value) {
    out.append(key).append("=").append(value).append("\n");
}

} // namespace

std::optional<std::string_view> find_key_value(std::string_view file_text, std::string_view key) {
    if (key.empty()) return std::nullopt;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < file_text.size(); ++i) {
        if (file_text[i] != key[matched]) {
            matched = 0; // this character is not tried as the key's first one
            continue;
        }
        if (++matched < key.size()) continue;
        const std::size_t start = i + 1;
        std::size_t end = start;
        while (end < file_text.size() && file_text[end] != '\r' && file_text[end] != '\n')
            ++end;
        return file_text.substr(start, end - start);
    }
    return std::nullopt;
}

void apply_colour_text(std::string_view file_text, ColourTable& colours) {
    for (int i = 0; i < kColourCount; ++i) {
        const auto key = static_cast<ColourKey>(i);
        colours[key] =
            read_colour_key(file_text, colour_key_name(key)).value_or(default_colour(key));
    }
}

void apply_settings_text(std::string_view file_text, Settings& settings) {
    apply_colour_text(file_text, settings.colours);
    FileInts values = to_file_ints(settings);
    for (std::size_t i = 0; i < kIntKeys.size(); ++i) {
        const IntKeyRule& rule = kIntKeys[i];
        const auto v = read_int_key(file_text, rule.name);
        if (v && accepted(rule, *v))
            values[i] = *v;
        else if (!rule.keeps_value)
            values[i] = rule.missing_default;
    }
    from_file_ints(values, settings);
    settings.archive_dir = read_archive_dir(file_text);
    settings.print_copies = read_print_copies(file_text);
}

Settings parse_settings_text(std::string_view file_text) {
    Settings s;
    apply_settings_text(file_text, s);
    return s;
}

std::string format_settings(const Settings& settings) {
    std::string out;
    out.reserve(1024);
    for (int i = 0; i < kColourCount; ++i) {
        const auto key = static_cast<ColourKey>(i);
        const Rgb c = settings.colours[key];
        append_line(out, colour_key_name(key),
                    std::to_string(c.red) + "," + std::to_string(c.green) + "," +
                        std::to_string(c.blue));
    }
    const FileInts values = to_file_ints(settings);
    for (std::size_t i = 0; i < kIntKeys.size(); ++i)
        append_line(out, kIntKeys[i].name, std::to_string(values[i]));
    append_line(out, kArchiveDirKey, settings.archive_dir);
    std::string copies;
    for (const PageCopies& p : settings.print_copies.by_page) {
        if (!copies.empty()) copies += ",";
        copies += std::to_string(p.selected) + "," + std::to_string(p.copies);
    }
    append_line(out, kPrintCopiesKey, copies);
    return out;
}

SettingsRead read_settings(const std::string& program_dir) {
    SettingsRead result;
    const auto text = read_text_file(settings_file_path(program_dir, std::string(kColorIniName)));
    if (!text) return result;
    result.file_found = true;
    apply_settings_text(*text, result.settings);
    return result;
}

bool write_settings(const std::string& program_dir, const Settings& settings) {
    return write_text_file(settings_file_path(program_dir, std::string(kColorIniName)),
                           format_settings(settings));
}

bool reread_colours(const std::string& program_dir, ColourTable& colours) {
    const auto text = read_text_file(settings_file_path(program_dir, std::string(kColorIniName)));
    if (!text) return false;
    apply_colour_text(*text, colours);
    return true;
}

int companion_language_from_text(std::string_view file_text) {
    const auto v = read_int_key(file_text, "TAROLT_LANGUAGE");
    if (!v || *v < language::kFirst || *v > language::kLast || *v == language::kReserved)
        return language::kEnglish;
    return *v;
}

std::string_view color_ini_problem_text(SettingsFileStatus status) {
    switch (status) {
    case SettingsFileStatus::ok: return {};
    case SettingsFileStatus::missing: return kColorIniNotFoundText;
    case SettingsFileStatus::not_regular: return kColorIniNotRegularText;
    case SettingsFileStatus::too_large: return kColorIniTooLargeText;
    case SettingsFileStatus::unreadable: return kColorIniUnreadableText;
    }
    return kColorIniNotFoundText;
}

SettingsFileRead read_color_ini(const std::string& program_dir) {
    return read_settings_file(settings_file_path(program_dir, std::string(kColorIniName)));
}

CompanionLanguage read_companion_language(const std::string& program_dir) {
    CompanionLanguage result;
    const SettingsFileRead r = read_color_ini(program_dir);
    result.problem = color_ini_problem_text(r.status);
    if (r.status != SettingsFileStatus::ok) return result;
    result.file_found = true;
    result.language = companion_language_from_text(r.text);
    return result;
}

std::string default_archive_dir() {
    const char* user = std::getenv("USER");
    if (!user || !*user) user = std::getenv("LOGNAME");
    std::string dir = "/media";
    // One token: a user name with a blank would not read back.
    if (user && *user && !std::strpbrk(user, " \t/")) dir += std::string("/") + user;
    return dir;
}

} // namespace cfg
