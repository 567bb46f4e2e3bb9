#include "wfdb/header.h"

#include "file_io.h"
#include "text_fields.h"

#include <cmath>
#include <string>

namespace wfdb {

namespace {

using detail::parse_number;

// Parses "fs[/counter_freq[(base)]]", e.g. "360", "128.5", "360/720(-5)".
bool parse_frequency(std::string_view token, Header& h) {
    const auto slash = token.find('/');
    if (!parse_number(token.substr(0, slash), h.sampling_frequency_hz)) return false;
    // ECG is sampled between a few and some thousands of times a second; a
    // value outside that (0, inf, nan, 1e-308, 1e12) is a broken header.
    if (!(h.sampling_frequency_hz >= kMinSamplingFrequencyHz &&
          h.sampling_frequency_hz <= kMaxSamplingFrequencyHz))
        return false;
    if (slash == std::string_view::npos) return true;
    std::string_view counter = token.substr(slash + 1);
    const auto paren = counter.find('(');
    if (paren != std::string_view::npos) {
        if (counter.back() != ')') return false;
        const auto base = counter.substr(paren + 1, counter.size() - paren - 2);
        if (!parse_number(base, h.base_counter)) return false;
        counter = counter.substr(0, paren);
    }
    return parse_number(counter, h.counter_frequency_hz) && h.counter_frequency_hz > 0;
}

// Record line; returns an empty string or what is wrong with it.
std::string parse_record_line(std::string_view line, Header& h) {
    const auto tokens = detail::split_blanks(line);
    if (tokens.size() < 2) return "record line needs a name and a number of signals";
    const std::string_view name = tokens[0];
    const auto slash = name.find('/');
    if (slash != std::string_view::npos)
        return "multi-segment record (" + std::string(name.substr(slash + 1)) +
               " segments) is not supported";
    h.record_name = std::string(name);
    if (!parse_number(tokens[1], h.signal_count) || h.signal_count < 0)
        return "bad number of signals \"" + std::string(tokens[1]) + "\"";
    if (tokens.size() > 2 && !parse_frequency(tokens[2], h))
        return "bad sampling frequency \"" + std::string(tokens[2]) + "\"";
    if (tokens.size() > 3 &&
        (!parse_number(tokens[3], h.samples_per_signal) || h.samples_per_signal < 0))
        return "bad number of samples \"" + std::string(tokens[3]) + "\"";
    if (tokens.size() > 4) h.base_time = std::string(tokens[4]);
    if (tokens.size() > 5) h.base_date = std::string(tokens[5]);
    if (tokens.size() > 6) return "unexpected field \"" + std::string(tokens[6]) + "\"";
    return {};
}

// "212", "16x2", "212:3", "16+512", "16x4:2+100".
bool parse_format(std::string_view token, SignalSpec& s) {
    const auto plus = token.find('+');
    if (plus != std::string_view::npos) {
        if (!parse_number(token.substr(plus + 1), s.byte_offset) || s.byte_offset < 0) return false;
        token = token.substr(0, plus);
    }
    const auto colon = token.find(':');
    if (colon != std::string_view::npos) {
        if (!parse_number(token.substr(colon + 1), s.skew_samples)) return false;
        token = token.substr(0, colon);
    }
    const auto x = token.find('x');
    if (x != std::string_view::npos) {
        if (!parse_number(token.substr(x + 1), s.samples_per_frame) || s.samples_per_frame < 1)
            return false;
        token = token.substr(0, x);
    }
    return parse_number(token, s.format) && s.format >= 0;
}

// "200", "200(1024)", "200/mV", "200(1024)/uV", "0" (uncalibrated).
bool parse_gain(std::string_view token, SignalSpec& s) {
    const auto slash = token.find('/');
    if (slash != std::string_view::npos) {
        s.units = std::string(token.substr(slash + 1));
        if (s.units.empty()) return false;
        token = token.substr(0, slash);
    }
    const auto paren = token.find('(');
    if (paren != std::string_view::npos) {
        if (token.back() != ')') return false;
        if (!parse_number(token.substr(paren + 1, token.size() - paren - 2), s.baseline_adu))
            return false;
        s.baseline_given = true;
        token = token.substr(0, paren);
    }
    if (!parse_number(token, s.gain_adu_per_unit) || !std::isfinite(s.gain_adu_per_unit) ||
        s.gain_adu_per_unit < 0)
        return false;
    if (s.gain_adu_per_unit == 0) {
        s.gain_adu_per_unit = 200;
        s.calibrated = false;
    }
    return s.gain_adu_per_unit >= kMinGainAduPerUnit && s.gain_adu_per_unit <= kMaxGainAduPerUnit;
}

int default_resolution_bits(int format) {
    switch (format) {
    case 212:
        return 12;
    case 310:
    case 311:
        return 10;
    case 8:
    case 80:
        return 8;
    default:
        return 16;
    }
}

// Integer fields after the gain, in order; returns false with the field name.
struct IntField {
    const char* name;
    int* value;
    bool* given;
};

std::string parse_signal_line(std::string_view line, SignalSpec& s) {
    const auto tokens = detail::split_blanks(line);
    if (tokens.size() < 2) return "signal line needs a file name and a format";
    s.file_name = std::string(tokens[0]);
    if (!parse_format(tokens[1], s)) return "bad format \"" + std::string(tokens[1]) + "\"";
    if (tokens.size() > 2 && !parse_gain(tokens[2], s))
        return "bad gain \"" + std::string(tokens[2]) + "\"";
    s.adc_resolution_bits = default_resolution_bits(s.format);
    bool unused = false;
    const IntField fields[] = {{"ADC resolution", &s.adc_resolution_bits, &unused},
                               {"ADC zero", &s.adc_zero, &unused},
                               {"initial value", &s.initial_value, &s.initial_value_given},
                               {"checksum", &s.checksum, &s.checksum_given},
                               {"block size", &s.block_size, &unused}};
    for (std::size_t i = 0; i < std::size(fields) && 3 + i < tokens.size(); ++i) {
        if (!parse_number(tokens[3 + i], *fields[i].value))
            return std::string("bad ") + fields[i].name + " \"" + std::string(tokens[3 + i]) + "\"";
        *fields[i].given = true;
    }
    if (!s.initial_value_given) s.initial_value = s.adc_zero;
    if (!s.baseline_given) s.baseline_adu = s.adc_zero;
    if (tokens.size() > 8) {
        std::string_view rest = line.substr(detail::end_of_token(line, 7));
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
            rest.remove_prefix(1);
        while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t'))
            rest.remove_suffix(1);
        s.description = std::string(rest);
    }
    return {};
}

std::string can_t_read(std::string_view record, std::size_t line_number, const std::string& why) {
    return "header: can't read line " + std::to_string(line_number) + " of record " +
           std::string(record) + ": " + why;
}

} // namespace

Status parse_header(std::string_view text, std::string_view record_name, Header& out) {
    out = Header{};
    bool have_record_line = false;
    std::size_t line_number = 0;
    while (!text.empty()) {
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        ++line_number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) continue; // blank line
        if (line[first] == '#') {
            out.comments.emplace_back(line.substr(first + 1));
            continue;
        }
        std::string why;
        if (!have_record_line) {
            why = parse_record_line(line, out);
            have_record_line = true;
        } else if (out.signals.size() < static_cast<std::size_t>(out.signal_count)) {
            why = parse_signal_line(line, out.signals.emplace_back());
        } else {
            why = "more signal lines than the " + std::to_string(out.signal_count) + " declared";
        }
        if (!why.empty()) return Status::failure(can_t_read(record_name, line_number, why));
    }
    if (!have_record_line)
        return Status::failure("header: record " + std::string(record_name) +
                               " has no record line");
    if (out.signals.size() != static_cast<std::size_t>(out.signal_count))
        return Status::failure("header: record " + std::string(record_name) + " declares " +
                               std::to_string(out.signal_count) + " signals but has " +
                               std::to_string(out.signals.size()) + " signal lines");
    return Status::success();
}

Status read_header(const std::string& directory, const std::string& record, Header& out) {
    std::vector<std::uint8_t> bytes;
    const std::string path = detail::join_path(directory, record + ".hea");
    if (Status s = detail::read_file(path, "header: can't open header for record " + record, bytes);
        !s)
        return s;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return parse_header(text, record, out);
}

} // namespace wfdb
