#include "vmemtool/recording_export.h"

#include "vmemtool/annot_export.h"
#include "vmemtool/output_files.h"
#include "vmemtool/recording_info.h"
#include "vmemtool/wfdb_import.h"

#include "engine/beat_word.h"
#include "wfdb/annotation_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace vmem {

namespace {

constexpr int kBaseline = 128;
constexpr double kRate = 50.0;

const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

std::vector<std::int16_t> digital(const std::vector<std::uint8_t>& samples) {
    std::vector<std::int16_t> d(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        d[i] = std::int16_t(samples[i] - kBaseline);
    return d;
}

std::string no_blanks(std::string s) {
    std::replace(s.begin(), s.end(), ' ', '_');
    return s.empty() ? "X" : s;
}

// Rhythm label of an event kind, with its precedence when episodes overlap
// (higher wins); 0 for events that are not rhythms.
int rhythm_rank(int kind, const char*& label) {
    switch (kind) {
    case 34:
    case 37:
        label = "(VT";
        return 4; // VES run, VES tachycardia
    case 50:
    case 53:
        label = "(SVTA";
        return 3; // SVES run, SVES tachycardia
    case 35:
        label = "(B";
        return 2; // VES bigeminy
    default:
        return 0;
    }
}

struct Span {
    double start_s, end_s;
    int rank;
    const char* label;
};

// Rhythm changes from overlapping spans: at every boundary the highest-ranked
// span that holds gives the rhythm, "(N" when none does.
std::vector<wfdb::Annotation> rhythm_changes(const std::vector<Span>& spans, double fs) {
    std::vector<double> cuts = {0.0};
    for (const Span& s : spans)
        cuts.insert(cuts.end(), {s.start_s, s.end_s});
    std::sort(cuts.begin(), cuts.end());
    std::vector<wfdb::Annotation> out;
    std::string current;
    for (double t : cuts) {
        const Span* best = nullptr;
        for (const Span& s : spans)
            if (s.start_s <= t && t < s.end_s && (!best || s.rank > best->rank)) best = &s;
        const std::string label = best ? best->label : "(N";
        if (label == current) continue;
        current = label;
        wfdb::Annotation a;
        a.time_samples = std::llround(t * fs);
        a.type_code = wfdb::code::kRhythm;
        a.aux = label + std::string(1, '\0');
        out.push_back(a);
    }
    return out;
}

std::string header_text(const AnalysedRecording& r, const std::string& record, int format,
                        const std::vector<std::int16_t>& d1, const std::vector<std::int16_t>& d2) {
    const double gain = 1000.0 / scale_step_uv(r.scale_code); // ADC units per mV
    char line[256];
    std::snprintf(line, sizeof line, "%s 2 50 %zu %02d:%02d:%02d %02d/%02d/%04d\n", record.c_str(),
                  d1.size(), r.start.hour, r.start.minute, r.start.second, r.start.day,
                  r.start.month, r.start.year);
    std::string text = line;
    int n = 0;
    for (const auto* d : {&d1, &d2}) {
        int sum = 0;
        for (std::int16_t v : *d)
            sum += v;
        std::snprintf(line, sizeof line, "%s.dat %d %.10g(0)/mV 8 0 %d %d 0 ECG%d\n",
                      record.c_str(), format, gain, d->empty() ? 0 : (*d)[0],
                      int(std::int16_t(sum & 0xFFFF)), ++n);
        text += line;
    }
    text += "# exported analysed recording " + r.identity + "\n";
    return text;
}

std::vector<std::uint8_t> signal_bytes(int format, const std::vector<std::int16_t>& d1,
                                       const std::vector<std::int16_t>& d2) {
    std::vector<std::uint8_t> b;
    if (format == 16) {
        b.reserve(d1.size() * 4);
        for (std::size_t i = 0; i < d1.size(); ++i)
            for (std::int16_t v : {d1[i], d2[i]}) {
                b.push_back(std::uint8_t(std::uint16_t(v) & 0xFF));
                b.push_back(std::uint8_t(std::uint16_t(v) >> 8));
            }
        return b;
    }
    b.reserve(d1.size() * 3);
    for (std::size_t i = 0; i < d1.size(); ++i) { // 212: two 12-bit samples in 3 bytes
        const unsigned a = std::uint16_t(d1[i]) & 0xFFF, c = std::uint16_t(d2[i]) & 0xFFF;
        b.push_back(std::uint8_t(a & 0xFF));
        b.push_back(std::uint8_t((a >> 8) | ((c >> 8) << 4)));
        b.push_back(std::uint8_t(c & 0xFF));
    }
    return b;
}

} // namespace

xchg::EdfWriteInput edf_export_input(const AnalysedRecording& r, std::vector<std::int16_t>& d1,
                                     std::vector<std::int16_t>& d2) {
    d1 = digital(r.channel1);
    d2 = digital(r.channel2);
    const double step_mv = scale_step_uv(r.scale_code) / 1000.0;
    xchg::EdfWriteInput in;
    in.patient = "X X X " + no_blanks(r.patient_name);
    char rec[80];
    std::snprintf(rec, sizeof rec, "Startdate %02d-%s-%04d X X X", r.start.day,
                  kMonths[std::clamp(r.start.month, 1, 12) - 1], r.start.year);
    in.recording = rec;
    in.year = r.start.year, in.month = r.start.month, in.day = r.start.day;
    in.hour = r.start.hour, in.minute = r.start.minute, in.second = r.start.second;
    in.record_duration_s = 1.0;
    int n = 0;
    for (const auto* d : {&d1, &d2}) {
        xchg::EdfSignal s;
        s.label = "ECG" + std::to_string(++n);
        s.transducer = "ECG electrodes";
        s.physical_dimension = "mV";
        s.digital_min = -128;
        s.digital_max = 127;
        s.physical_min = -128 * step_mv;
        s.physical_max = 127 * step_mv;
        s.samples_per_record = int(kRate);
        in.signals.push_back({s, *d});
    }
    for (const wfdb::Annotation& a : beat_annotations(r.beats, 1000.0))
        in.annotations.push_back(
            {a.time_samples / 1000.0, -1.0, std::string(wfdb::mnemonic(a.type_code))});
    for (const RecordingEvent& e : r.events)
        in.annotations.push_back(
            {e.start_s, std::max(0.0, e.end_s - e.start_s), event_kind_name(e.kind)});
    for (const AfEpisode& e : r.af)
        in.annotations.push_back({e.start_s, e.end_s - e.start_s, "(AFIB"});
    std::stable_sort(in.annotations.begin(), in.annotations.end(),
                     [](const auto& a, const auto& b) { return a.onset_s < b.onset_s; });
    return in;
}

std::vector<wfdb::Annotation> wfdb_export_annotations(const AnalysedRecording& r, double fs) {
    std::vector<Span> spans;
    std::vector<wfdb::Annotation> notes;
    for (const AfEpisode& e : r.af)
        spans.push_back({e.start_s, e.end_s, 1, "(AFIB"});
    for (const RecordingEvent& e : r.events) {
        const char* label = nullptr;
        if (const int rank = rhythm_rank(e.kind, label); rank > 0) {
            spans.push_back({e.start_s, e.end_s, rank, label});
            continue;
        }
        wfdb::Annotation a;
        a.time_samples = std::llround(e.start_s * fs);
        a.type_code = wfdb::code::kNote;
        a.aux = event_kind_name(e.kind) + std::string(1, '\0');
        notes.push_back(a);
    }
    std::vector<wfdb::Annotation> out = rhythm_changes(spans, fs);
    out.insert(out.end(), notes.begin(), notes.end());
    const std::vector<wfdb::Annotation> beats = beat_annotations(r.beats, fs);
    out.insert(out.end(), beats.begin(), beats.end());
    // Non-beat annotations were placed first: at equal times they stay before the beat.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.time_samples < b.time_samples; });
    return out;
}

bool write_edf_export(const AnalysedRecording& r, const std::string& out, std::string& error) {
    std::vector<std::int16_t> d1, d2;
    std::vector<std::uint8_t> bytes;
    if (!xchg::encode_edf(edf_export_input(r, d1, d2), bytes, error)) {
        error = out + ".edf: " + error;
        return false;
    }
    return write_output(out + ".edf", bytes, error);
}

bool write_wfdb_export(const AnalysedRecording& r, const std::string& out, int format,
                       std::string& error) {
    if (format != 16 && format != 212) {
        error = "WFDB format must be 16 or 212";
        return false;
    }
    const std::size_t slash = out.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : out.substr(0, slash);
    const std::string record = slash == std::string::npos ? out : out.substr(slash + 1);
    const std::vector<std::int16_t> d1 = digital(r.channel1), d2 = digital(r.channel2);
    if (!write_output(out + ".dat", signal_bytes(format, d1, d2), error) ||
        !write_output(out + ".hea", header_text(r, record, format, d1, d2), error))
        return false;
    const wfdb::Status s =
        wfdb::write_annotations(dir, record, "atr", wfdb_export_annotations(r, kRate));
    if (!s) error = s.message();
    return bool(s);
}

} // namespace vmem
