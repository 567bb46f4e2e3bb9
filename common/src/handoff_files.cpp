// do.mem, doef.mem and dore.mem.
#include "common/handoff_files.h"

#include "common/setting_ranges.h"
#include "common/settings_file_io.h"
#include "common/settings_scan.h"

namespace cfg {
namespace {

HandoffStatus status_of(int fields_read, int fields_expected) {
    return fields_read == fields_expected ? HandoffStatus::Ok : HandoffStatus::Incomplete;
}

std::string path_in(const std::string& dir, std::string_view name) {
    return settings_file_path(dir, std::string(name));
}

} // namespace

RunParameters run_parameters_from_settings(const Settings& s, double run_marker, int mode,
                                           int argument) {
    RunParameters p;
    p.run_marker = run_marker;
    p.mode = mode;
    p.argument = argument;
    p.tachycardia_bpm = s.tachycardia_bpm;
    p.pause_limit_5ms = s.pause_limit_5ms;
    p.prematurity_percent = s.sve_prematurity_percent;
    p.j_point_code = s.j_point_offset_ms + (s.j_point_fixed ? kJPointFixedFlag : 0);
    return p;
}

std::string format_do_mem(const RunParameters& p) {
    std::string out = format_fixed(p.run_marker, 1); // "%.1f"
    for (const int v : {p.mode, p.argument, p.tachycardia_bpm, p.pause_limit_5ms,
                        p.prematurity_percent, p.j_point_code})
        out.append(" ").append(std::to_string(v));
    return out;
}

DoMemRead parse_do_mem(std::string_view text) {
    DoMemRead r;
    RunParameters& p = r.parameters;
    r.fields_read = scan_format(text, "%f %d %d %d %d %d %d",
                                {&p.run_marker, &p.mode, &p.argument, &p.tachycardia_bpm,
                                 &p.pause_limit_5ms, &p.prematurity_percent, &p.j_point_code});
    r.status = status_of(r.fields_read, 7);
    return r;
}

namespace {
std::string out_of_range(const char* what, int value, int lo, int hi, const char* unit) {
    return std::string(what) + " " + std::to_string(value) + unit + ", not " + std::to_string(lo) +
           ".." + std::to_string(hi);
}
bool reclassifiable_kind(int kind) {
    return (kind >= 32 && kind <= 38) || (kind >= 48 && kind <= 54);
}
} // namespace

std::optional<std::string> run_parameters_problem(const RunParameters& p) {
    if (p.mode < run_mode::kReanalysisAfterViewer || p.mode > run_mode::kJPointChanged)
        return out_of_range("mode", p.mode, run_mode::kReanalysisAfterViewer, run_mode::kJPointChanged, "");
    if (p.mode == run_mode::kReclassifyEventKind && !reclassifiable_kind(p.argument))
        return "event kind " + std::to_string(p.argument) + ", not 32..38 or 48..54";
    // The parameter dialog's ranges (the settings hold nothing else).
    using namespace ranges;
    const auto problem = [](const char* what, int value, ValueRange r, int per_unit,
                            const char* unit) {
        return out_of_range(what, value, r.lo / per_unit, r.hi / per_unit, unit);
    };
    if (!kTachycardiaBpm.contains(p.tachycardia_bpm))
        return problem("tachycardia limit", p.tachycardia_bpm, kTachycardiaBpm, 1, " /min");
    if (!kPauseMs.contains(p.pause_limit_5ms * 5))
        return problem("pause limit", p.pause_limit_5ms, kPauseMs, 5, " x 5 ms");
    if (!kSvePercent.contains(p.prematurity_percent))
        return problem("prematurity", p.prematurity_percent, kSvePercent, 1, " %");
    if (!kJPointMs.contains(p.j_point_offset_ms()) || p.j_point_code < 0 || p.j_point_code > 0xFF)
        return problem("J point", p.j_point_code, kJPointMs, 1, " ms");
    return std::nullopt;
}

DoMemRead read_do_mem(const std::string& data_dir) {
    const SettingsFileRead file = read_settings_file(path_in(data_dir, kDoMemName));
    if (file.status != SettingsFileStatus::ok) {
        DoMemRead r;
        r.file = file.status;
        return r;
    }
    DoMemRead r = parse_do_mem(file.text);
    r.file = file.status;
    return r;
}

bool write_do_mem(const std::string& data_dir, const RunParameters& p) {
    return write_text_file(path_in(data_dir, kDoMemName), format_do_mem(p));
}

std::string format_doef_viewer_start(const DoefViewerStart& d) {
    std::string out = std::to_string(d.display_position_samples50);
    out.append("\n0\n").append(std::to_string(d.display_mode));
    out.append("\n").append(std::to_string(d.strip_scale_a));
    out.append("\n").append(std::to_string(d.strip_scale_b));
    return out;
}

bool write_doef_viewer_start(const std::string& program_dir, const DoefViewerStart& d) {
    return write_text_file(path_in(program_dir, kDoefMemName), format_doef_viewer_start(d));
}

std::string format_doef_viewer_end(const DoefFields& d, int field_count) {
    std::string out = std::to_string(d.position);
    out.append("\n").append(std::to_string(d.edited)).append("\n");
    if (field_count >= 5) {
        for (const int v : {d.display_mode, d.strip_scale_a, d.strip_scale_b})
            out.append(std::to_string(v)).append("\n");
    }
    return out;
}

bool write_doef_viewer_end(const std::string& program_dir, const DoefFields& d, int field_count) {
    return write_text_file(path_in(program_dir, kDoefMemName),
                           format_doef_viewer_end(d, field_count));
}

DoefRead parse_doef(std::string_view text) {
    DoefRead r;
    DoefFields& f = r.fields;
    r.fields_read =
        scan_format(text, "%ld\n%d\n%d\n%d\n%d",
                    {&f.position, &f.edited, &f.display_mode, &f.strip_scale_a, &f.strip_scale_b});
    r.status = status_of(r.fields_read, 5);
    return r;
}

DoefRead read_doef(const std::string& program_dir) {
    const SettingsFileRead file = read_settings_file(path_in(program_dir, kDoefMemName));
    if (file.status != SettingsFileStatus::ok) {
        DoefRead r;
        r.file = file.status;
        return r;
    }
    DoefRead r = parse_doef(file.text);
    r.file = file.status;
    return r;
}

std::string handoff_file_problem(std::string_view name, SettingsFileStatus status) {
    const std::string file(name);
    switch (status) {
    case SettingsFileStatus::ok:
    case SettingsFileStatus::missing:
        return {};
    case SettingsFileStatus::not_regular:
        return file + " is not a regular file (a directory, FIFO or device)";
    case SettingsFileStatus::too_large:
        return file + " is too large to be a hand-off file";
    case SettingsFileStatus::unreadable:
        return file + " cannot be read";
    }
    return {};
}

bool write_dore(const std::string& program_dir, int edit_kind) {
    return write_text_file(path_in(program_dir, kDoreMemName), std::to_string(edit_kind));
}

DoreRead read_dore(const std::string& program_dir) {
    const auto text = read_text_file(path_in(program_dir, kDoreMemName));
    if (!text) return {};
    DoreRead r;
    r.status = scan_format(*text, "%d", {&r.edit_kind}) == 1 ? HandoffStatus::Ok
                                                             : HandoffStatus::Incomplete;
    return r;
}

} // namespace cfg
