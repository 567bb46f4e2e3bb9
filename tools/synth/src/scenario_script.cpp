// Parser of the scenario script (format in synth/scenario.h).
#include "synth/scenario.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace synth {

namespace {

std::vector<std::string_view> split_fields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r')
            ++j;
        if (j > i) fields.push_back(line.substr(i, j - i));
        i = j;
    }
    return fields;
}

std::optional<double> parse_number(std::string_view field) {
    double v = 0.0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::uint8_t> parse_channels(std::string_view field) {
    if (field == "ch1") return kChannel1;
    if (field == "ch2") return kChannel2;
    if (field == "ch12") return kBothChannels;
    return std::nullopt;
}

// Parses the fields after the kind: start [end] [channels] [value].
// Returns an error text or an empty string.
std::string parse_episode_fields(const std::vector<std::string_view>& f, Episode& ep) {
    if (f.size() < 2) return "missing start time";
    auto start = parse_number(f[1]);
    if (!start || *start < 0.0) return "bad start time \"" + std::string(f[1]) + "\"";
    ep.start_s = ep.end_s = *start;
    ep.value = episode_default_value(ep.kind);
    std::size_t i = 2;
    if (i < f.size()) {
        if (auto end = parse_number(f[i])) {
            if (*end < ep.start_s) return "end time before start time";
            ep.end_s = *end;
            ++i;
        }
    }
    if (i < f.size()) {
        if (auto ch = parse_channels(f[i])) {
            ep.channel_mask = *ch;
            ++i;
        }
    }
    if (i < f.size()) {
        if (ep.kind == EpisodeKind::LeadOff && (f[i] == "flat" || f[i] == "clip")) {
            ep.value = f[i] == "clip" ? 1.0 : 0.0;
        } else if (auto v = parse_number(f[i])) {
            ep.value = *v;
        } else {
            return "bad field \"" + std::string(f[i]) + "\"";
        }
        ++i;
    }
    if (i < f.size()) return "unexpected field \"" + std::string(f[i]) + "\"";
    return {};
}

std::string check_episode(const Episode& ep, double duration_s) {
    if (ep.end_s > duration_s) return "episode ends after the end of the recording";
    const bool needs_length = ep.kind == EpisodeKind::VentricularTachycardia ||
                              ep.kind == EpisodeKind::Bigeminy ||
                              ep.kind == EpisodeKind::SupraventricularTachycardia ||
                              ep.kind == EpisodeKind::AtrialFibrillation ||
                              ep.kind == EpisodeKind::Pause ||
                              ep.kind == EpisodeKind::VentricularFlutter ||
                              ep.kind == EpisodeKind::VentricularFibrillation ||
                              !is_rhythm_episode(ep.kind);
    if (needs_length && ep.end_s <= ep.start_s) return "episode needs an end after its start";
    if ((ep.kind == EpisodeKind::VentricularRun || ep.kind == EpisodeKind::SupraventricularRun) &&
        (ep.value < 3.0 || ep.value > 50.0))
        return "a run needs 3 to 50 beats";
    const bool is_rate = ep.kind == EpisodeKind::VentricularTachycardia ||
                         ep.kind == EpisodeKind::SupraventricularTachycardia ||
                         ep.kind == EpisodeKind::AtrialFibrillation ||
                         ep.kind == EpisodeKind::SinusRate;
    if (is_rate && (ep.value < 30.0 || ep.value > 300.0)) return "rate outside 30..300 /min";
    if (ep.kind == EpisodeKind::VentricularFlutter && (ep.value < 200.0 || ep.value > 350.0))
        return "flutter rate outside 200..350 /min";
    if (ep.kind == EpisodeKind::VentricularFibrillation && (ep.value < 150.0 || ep.value > 500.0))
        return "fibrillation rate outside 150..500 /min";
    if (ep.kind == EpisodeKind::Pause && ep.end_s - ep.start_s > 30.0)
        return "pause longer than 30 s";
    if (ep.kind == EpisodeKind::AfVentricularBeats && (ep.value <= 0.0 || ep.value > 0.5))
        return "a share of ventricular beats above 0 and at most 0.5";
    if (ep.kind == EpisodeKind::Calibration && (ep.value < 0.5 || ep.value > 5.0))
        return "calibration frequency outside 0.5..5 Hz";
    if (ep.kind == EpisodeKind::AvBlock && (ep.value < 2.0 || ep.value > 4.0))
        return "AV block ratio outside 2..4";
    if (ep.kind == EpisodeKind::SinusArrhythmia && (ep.value <= 0.0 || ep.value > 0.4))
        return "sinus arrhythmia depth above 0 and at most 0.4";
    if (ep.kind == EpisodeKind::SupraventricularBeat && (ep.value < 0.0 || ep.value > 10.0))
        return "pause after a supraventricular beat outside 0..10 s";
    return {};
}

std::string line_error(int line_number, const std::string& what) {
    return "scenario script line " + std::to_string(line_number) + ": " + what;
}

// One line's fields: a "duration" line sets the scenario's length, any other
// line adds an episode (checked against the duration once all lines are read).
std::string parse_line(const std::vector<std::string_view>& fields, Scenario& scenario,
                       std::vector<std::pair<int, Episode>>& parsed, int line_number) {
    if (fields.empty()) return {};
    if (fields[0] == "duration") {
        auto d = fields.size() == 2 ? parse_number(fields[1]) : std::nullopt;
        if (!d || *d <= 0.0 || *d > 7.0 * 86400.0) return "bad duration";
        scenario.duration_s = *d;
        return {};
    }
    auto kind = episode_kind_from_keyword(fields[0]);
    if (!kind) return "unknown episode kind \"" + std::string(fields[0]) + "\"";
    Episode ep;
    ep.kind = *kind;
    if (auto err = parse_episode_fields(fields, ep); !err.empty()) return err;
    parsed.emplace_back(line_number, ep);
    return {};
}

} // namespace

ScriptParseResult parse_scenario_script(std::string_view text, double default_duration_s) {
    ScriptParseResult result;
    result.scenario.duration_s = default_duration_s;
    std::vector<std::pair<int, Episode>> parsed;
    int line_number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        std::string_view line = text.substr(pos, eol - pos);
        pos = eol + 1;
        ++line_number;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        if (auto err = parse_line(split_fields(line), result.scenario, parsed, line_number);
            !err.empty()) {
            result.error = line_error(line_number, err);
            return result;
        }
    }
    for (const auto& [n, ep] : parsed) {
        if (auto err = check_episode(ep, result.scenario.duration_s); !err.empty()) {
            result.error = line_error(n, err);
            return result;
        }
        result.scenario.episodes.push_back(ep);
    }
    std::stable_sort(result.scenario.episodes.begin(), result.scenario.episodes.end(),
                     [](const Episode& a, const Episode& b) { return a.start_s < b.start_s; });
    result.ok = true;
    return result;
}

} // namespace synth
