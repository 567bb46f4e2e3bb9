#include "vmemtool/exchange_import.h"

#include "vmemtool/output_files.h"
#include "vmemtool/wfdb_import.h"

#include "dsp/resampler.h"
#include "exchange/edf.h"
#include "exchange/ishne.h"
#include "wfdb/annotation_codes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <thread>

namespace vmem {

namespace {

constexpr double kMaxSeconds = double(kMaxSegments) * kSegmentSeconds;

bool fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

bool read_whole(const std::string& path, std::vector<std::uint8_t>& out, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return fail(error, "can't open " + path);
    const std::streamoff size = in.tellg();
    out.resize(std::size_t(std::max<std::streamoff>(size, 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(out.data()), std::streamsize(out.size())))
        return fail(error, "can't read " + path);
    return true;
}

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string upper(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string stem_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::vector<std::string> split_list(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string t = text.substr(start, comma - start);
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        while (!t.empty() && t.front() == ' ')
            t.erase(t.begin());
        out.push_back(t);
        start = comma + 1;
    }
    return out;
}

bool all_digits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Millivolts per unit of a physical dimension; 0 when it is not a voltage.
double mv_per_unit(const std::string& dimension) {
    const std::string d = lower(dimension);
    if (d == "mv") return 1.0;
    if (d == "uv" || d == "\xc2\xb5v" || d == "\xb5v") return 1e-3;
    if (d == "v") return 1e3;
    if (d == "nv") return 1e-6;
    return 0.0;
}

bool is_ecg_label(const std::string& label) {
    static const char* kLeads[] = {"I",  "II", "III", "AVR", "AVL",  "AVF",   "V1",  "V2",  "V3",
                                   "V4", "V5", "V6",  "MLI", "MLII", "MLIII", "CM5", "CC5", "ML"};
    const std::string u = upper(label);
    if (u.find("ECG") != std::string::npos || u.find("EKG") != std::string::npos) return true;
    return std::any_of(std::begin(kLeads), std::end(kLeads), [&](const char* l) { return u == l; });
}

// Both channels at 50 Hz in 8 bits; `gaps` (seconds) flat at 128.
void to_recording(const std::vector<float>& mv1, double fs1, const std::vector<float>* mv2,
                  double fs2, int scale_code, const std::vector<LeadOffSpan>& gaps,
                  ExchangeEcg& out) {
    // The resampling is most of an import's time: the second channel is
    // resampled on a thread of its own (the results do not depend on it).
    std::vector<float> r2;
    std::thread second;
    if (mv2)
        second = std::thread([&] { r2 = dsp::Resampler(fs2, kSamplesPerSecond).process(*mv2); });
    const std::vector<float> r1 = dsp::Resampler(fs1, kSamplesPerSecond).process(mv1);
    if (second.joinable()) second.join();
    const std::size_t n = mv2 ? std::min(r1.size(), r2.size()) : r1.size();
    const std::span<const float> c1(r1.data(), n), c2(r2.data(), mv2 ? n : 0);
    out.scale_code = scale_code == kAutoScale ? auto_scale_code(c1, c2) : scale_code;
    out.channel1 = quantise(c1, out.scale_code, median_mv(c1));
    out.channel2 =
        mv2 ? quantise(c2, out.scale_code, median_mv(c2)) : std::vector<std::uint8_t>(n, 128);
    for (const LeadOffSpan& g : gaps) {
        const auto a =
            std::size_t(std::clamp(std::ceil(g.start_s * kSamplesPerSecond), 0.0, double(n)));
        const auto b =
            std::size_t(std::clamp(std::floor(g.end_s * kSamplesPerSecond), 0.0, double(n)));
        for (std::size_t i = a; i < b; ++i)
            out.channel1[i] = out.channel2[i] = 128;
    }
    out.gaps.clear();
    for (const LeadOffSpan& g : gaps)
        for (int ch : {1, 2})
            out.gaps.push_back({g.start_s, g.end_s, ch});
}

// The channels named by --channels: each token a name (case ignored) or a
// 1-based number among `count` channels; at most two. False with the token
// that matches none in `missing`.
bool resolve_channels(const std::string& wanted, int count,
                      const std::function<std::string(int)>& name_of,
                      const std::function<bool(int)>& selectable, std::vector<int>& out,
                      std::string& missing) {
    out.clear();
    for (const std::string& t : split_list(wanted)) {
        int found = -1;
        if (all_digits(t)) {
            const int k = std::atoi(t.c_str()) - 1;
            if (k >= 0 && k < count && selectable(k)) found = k;
        } else {
            for (int k = 0; k < count && found < 0; ++k)
                if (selectable(k) && lower(name_of(k)) == lower(t)) found = k;
        }
        if (found < 0) {
            missing = t;
            return false;
        }
        out.push_back(found);
    }
    return true;
}

// ----- EDF ---------------------------------------------------------------

bool choose_edf_signals(const xchg::EdfHeader& h, const std::string& wanted, std::vector<int>& out,
                        std::string& error) {
    out.clear();
    std::string names;
    for (const xchg::EdfSignal& s : h.signals)
        if (!s.annotation) names += (names.empty() ? "" : ", ") + s.label;
    if (!wanted.empty()) {
        if (split_list(wanted).size() > 2)
            return fail(error, "give at most two channels (--channels A,B)");
        std::string missing;
        const auto label = [&](int k) { return h.signals[std::size_t(k)].label; };
        const auto ordinary = [&](int k) { return !h.signals[std::size_t(k)].annotation; };
        if (!resolve_channels(wanted, int(h.signals.size()), label, ordinary, out, missing))
            return fail(error,
                        "channel \"" + missing + "\" not found (the file has: " + names + ")");
        for (int k : out)
            if (mv_per_unit(h.signals[std::size_t(k)].physical_dimension) == 0.0)
                return fail(error, "channel \"" + label(k) + "\" is in \"" +
                                       h.signals[std::size_t(k)].physical_dimension +
                                       "\", not in uV, mV or V");
        return true;
    }
    std::vector<int> voltage, ecg;
    for (std::size_t s = 0; s < h.signals.size(); ++s) {
        const xchg::EdfSignal& g = h.signals[s];
        if (g.annotation || mv_per_unit(g.physical_dimension) == 0.0) continue;
        voltage.push_back(int(s));
        if (is_ecg_label(g.label)) ecg.push_back(int(s));
    }
    const std::vector<int>& pick = ecg.empty() ? voltage : ecg;
    if (pick.empty())
        return fail(error,
                    "no ECG channel: no signal is in uV, mV or V (the file has: " + names + ")");
    out.assign(pick.begin(), pick.begin() + std::min<std::size_t>(2, pick.size()));
    return true;
}

// Gaps between the records of an EDF+D file, in seconds.
std::vector<LeadOffSpan> edf_gaps(const xchg::EdfFile& f) {
    std::vector<LeadOffSpan> gaps;
    const double d = f.header.record_duration_s;
    if (f.header.discontinuous && !f.record_onsets_s.empty() && f.record_onsets_s[0] > 1e-3)
        gaps.push_back({0.0, f.record_onsets_s[0], 1});
    for (std::size_t r = 1; r < f.record_onsets_s.size(); ++r) {
        const double end = f.record_onsets_s[r - 1] + d;
        if (f.record_onsets_s[r] > end + 1e-3) gaps.push_back({end, f.record_onsets_s[r], 1});
    }
    return gaps;
}

// One signal in mV on the file's time axis (record onsets honoured).
std::vector<float> edf_signal_mv(const xchg::EdfFile& f, int signal, double fs, double length_s) {
    const xchg::EdfSignal& g = f.header.signals[std::size_t(signal)];
    std::vector<float> mv = xchg::edf_physical(f, signal);
    const float unit = float(mv_per_unit(g.physical_dimension));
    if (unit != 1.0f)
        for (float& v : mv)
            v *= unit;
    if (!f.header.discontinuous) return mv;
    const float fill = median_mv(mv);
    std::vector<float> placed(std::size_t(std::llround(length_s * fs)), fill);
    const std::size_t n = std::size_t(g.samples_per_record);
    for (std::size_t r = 0; r < f.record_onsets_s.size(); ++r) {
        const auto at = std::size_t(std::llround(f.record_onsets_s[r] * fs));
        for (std::size_t i = 0; i < n && at + i < placed.size(); ++i)
            placed[at + i] = mv[r * n + i];
    }
    return placed;
}

ImportTruth edf_truth(const xchg::EdfFile& f, double fs, std::int64_t samples,
                      const std::string& file) {
    ImportTruth t;
    int beats = 0;
    auto at = [&](double s) { return std::max<std::int64_t>(0, std::llround(s * fs)); };
    for (const xchg::EdfAnnotation& a : f.annotations) {
        wfdb::Annotation w;
        w.time_samples = at(a.onset_s);
        const auto code = wfdb::code_from_mnemonic(a.text);
        if (code && wfdb::is_beat(*code)) {
            w.type_code = *code;
            ++beats;
        } else if (a.text.size() > 1 && a.text[0] == '(') {
            w.type_code = wfdb::code::kRhythm;
            w.aux = a.text;
            if (a.duration_s > 0.0 && a.text != "(N") {
                wfdb::Annotation back = w;
                back.time_samples = at(a.onset_s + a.duration_s);
                back.aux = "(N";
                t.annotations.push_back(w);
                w = back;
            }
        } else {
            continue;
        }
        t.annotations.push_back(w);
    }
    // Rhythm changes before a beat at the same time, as in the reference files.
    std::stable_sort(t.annotations.begin(), t.annotations.end(),
                     [](const wfdb::Annotation& a, const wfdb::Annotation& b) {
                         if (a.time_samples != b.time_samples)
                             return a.time_samples < b.time_samples;
                         return a.type_code == wfdb::code::kRhythm &&
                                b.type_code != wfdb::code::kRhythm;
                     });
    t.present = beats > 0;
    if (!t.present) t.annotations.clear();
    t.frequency_hz = fs;
    t.samples = samples;
    t.comment = "beat annotations of " + file;
    return t;
}

std::string edf_patient_name(const xchg::EdfHeader& h, const std::string& stem) {
    // EDF+ patient field: "code sex birthdate name", blanks in the name as '_'.
    if (h.plus) {
        std::vector<std::string> parts;
        std::size_t start = 0;
        while (start < h.patient.size()) {
            const std::size_t sp = std::min(h.patient.find(' ', start), h.patient.size());
            parts.push_back(h.patient.substr(start, sp - start));
            start = sp + 1;
        }
        if (parts.size() >= 4 && parts[3] != "X") {
            std::string name = parts[3];
            std::replace(name.begin(), name.end(), '_', ' ');
            return name;
        }
    }
    return "EDF " + stem;
}

bool import_edf(const ImportOptions& o, ExchangeEcg& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!read_whole(o.record_path, bytes, error)) return false;
    xchg::EdfFile f;
    if (!xchg::parse_edf(bytes, f, error)) return false;
    const xchg::EdfHeader& h = f.header;
    if (!(h.record_duration_s > 0.0) || h.record_count == 0)
        return fail(error, "the file holds no signal samples");
    std::vector<int> chosen;
    if (!choose_edf_signals(h, o.channels, chosen, error)) return false;
    const double length_s = f.record_onsets_s.back() + h.record_duration_s;
    if (length_s > kMaxSeconds)
        return fail(error, "the file lasts " + std::to_string(std::lround(length_s)) +
                               " s, more than the 24 hours a recording holds");
    double fs[2] = {0, 0};
    std::vector<float> mv[2];
    for (std::size_t k = 0; k < chosen.size(); ++k) {
        fs[k] = h.signals[std::size_t(chosen[k])].samples_per_record / h.record_duration_s;
        mv[k] = edf_signal_mv(f, chosen[k], fs[k], length_s);
        out.channel_names += (k ? ", " : "") + h.signals[std::size_t(chosen[k])].label;
    }
    to_recording(mv[0], fs[0], chosen.size() > 1 ? &mv[1] : nullptr, fs[1], o.scale_code,
                 edf_gaps(f), out);
    const std::string stem = stem_of(o.record_path);
    out.start = CalendarTime{h.year, h.month, h.day, h.hour, h.minute, h.second};
    out.patient_name = edf_patient_name(h, stem);
    out.truth = edf_truth(f, fs[0], std::int64_t(mv[0].size()), stem_of(o.record_path) + ".edf");
    return true;
}

// ----- ISHNE -------------------------------------------------------------

bool choose_ishne_leads(const xchg::IshneHeader& h, const std::string& wanted,
                        std::vector<int>& out, std::string& error) {
    out.clear();
    if (wanted.empty()) {
        for (int k = 0; k < std::min(h.leads, 2); ++k)
            out.push_back(k);
        return true;
    }
    if (split_list(wanted).size() > 2)
        return fail(error, "give at most two channels (--channels A,B)");
    std::string missing;
    const auto lead = [&](int k) { return xchg::ishne_lead_name(h.lead_code[std::size_t(k)]); };
    if (!resolve_channels(
            wanted, h.leads, lead, [](int) { return true; }, out, missing))
        return fail(error, "lead \"" + missing + "\" not found (the file has " +
                               std::to_string(h.leads) + " leads)");
    return true;
}

// MIT code of an ISHNE beat label; 0 for labels that are left out.
int ishne_code(char label) {
    static const struct {
        char label;
        int code;
    } kCodes[] = {
        {'N', wfdb::code::kNormal}, {'V', wfdb::code::kPvc},     {'S', wfdb::code::kSvpb},
        {'A', wfdb::code::kApc},    {'F', wfdb::code::kFusion},  {'B', wfdb::code::kBbb},
        {'P', wfdb::code::kPace},   {'U', wfdb::code::kUnknown}, {'X', wfdb::code::kArfct}};
    for (const auto& c : kCodes)
        if (c.label == label) return c.code;
    return 0;
}

std::string ishne_annotation_path(const ImportOptions& o) {
    if (!o.annotation_file.empty()) return o.annotation_file;
    const std::string& p = o.record_path;
    const std::size_t dot = p.rfind('.'), slash = p.rfind('/');
    const std::string base = dot == std::string::npos || (slash != std::string::npos && dot < slash)
                                 ? p
                                 : p.substr(0, dot);
    struct stat st {};
    for (const char* ext : {".ann", ".ANN"})
        if (::stat((base + ext).c_str(), &st) == 0) return base + ext;
    return {};
}

bool ishne_truth(const ImportOptions& o, double fs, std::int64_t samples, ImportTruth& t,
                 std::string& error) {
    const std::string path = ishne_annotation_path(o);
    if (path.empty()) return true;
    std::vector<std::uint8_t> bytes;
    if (!read_whole(path, bytes, error)) return false;
    xchg::IshneHeader h;
    std::vector<xchg::IshneBeat> beats;
    if (!xchg::parse_ishne_annotations(bytes, h, beats, error))
        return fail(error, "annotation file " + path + ": " + error);
    for (const xchg::IshneBeat& b : beats) {
        const int code = ishne_code(b.label);
        if (code == 0) continue;
        wfdb::Annotation a;
        a.time_samples = b.sample;
        a.type_code = code;
        t.annotations.push_back(a);
    }
    t.present = !t.annotations.empty();
    t.frequency_hz = fs;
    t.samples = samples;
    t.comment = "beat annotations of " + path;
    return true;
}

bool import_ishne(const ImportOptions& o, ExchangeEcg& out, std::string& error) {
    std::vector<std::uint8_t> bytes;
    if (!read_whole(o.record_path, bytes, error)) return false;
    xchg::IshneEcg ecg;
    if (!xchg::parse_ishne(bytes, ecg, error)) return false;
    const xchg::IshneHeader& h = ecg.header;
    if (h.samples_per_lead == 0) return fail(error, "the file holds no signal samples");
    const double fs = h.sampling_rate_hz;
    if (h.samples_per_lead / fs > kMaxSeconds)
        return fail(error, "the file lasts " +
                               std::to_string(std::lround(h.samples_per_lead / fs)) +
                               " s, more than the 24 hours a recording holds");
    std::vector<int> leads;
    if (!choose_ishne_leads(h, o.channels, leads, error)) return false;
    for (std::size_t k = 0; k < leads.size(); ++k)
        out.channel_names +=
            (k ? ", " : "") + xchg::ishne_lead_name(h.lead_code[std::size_t(leads[k])]);
    to_recording(ecg.mv[std::size_t(leads[0])], fs,
                 leads.size() > 1 ? &ecg.mv[std::size_t(leads[1])] : nullptr, fs, o.scale_code, {},
                 out);
    const auto& d = h.recording_date;
    const auto& t = h.start_time;
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d[2], d[1], d[0], t[0], t[1],
                  t[2]);
    CalendarTime start;
    std::string ignored;
    if (parse_calendar_time(text, start, ignored)) out.start = start;
    std::string name = h.first_name + (h.first_name.empty() ? "" : " ") + h.last_name;
    out.patient_name = name.empty() ? "ISHNE " + stem_of(o.record_path) : name;
    return ishne_truth(o, fs, h.samples_per_lead, out.truth, error);
}

} // namespace

ExchangeKind exchange_kind(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    if (std::memcmp(head, "0       ", 8) == 0) return ExchangeKind::Edf;
    if (std::memcmp(head, xchg::kIshneMagic, 8) == 0) return ExchangeKind::Ishne;
    // A broken file named as EDF is read as one, so that its fault is named.
    if (path.size() > 4 && lower(path.substr(path.size() - 4)) == ".edf") return ExchangeKind::Edf;
    return ExchangeKind::None;
}

bool import_exchange_ecg(const ImportOptions& o, ExchangeEcg& out, std::string& error) {
    out = ExchangeEcg{};
    switch (exchange_kind(o.record_path)) {
    case ExchangeKind::Edf:
        return import_edf(o, out, error);
    case ExchangeKind::Ishne:
        return import_ishne(o, out, error);
    default:
        return fail(error, "neither an EDF nor an ISHNE file");
    }
}

CommandResult run_import_exchange(const ImportOptions& o) {
    const std::string name = stem_of(o.record_path);
    const std::string what = "import " + o.record_path + ": ";
    if (o.scale_code != kAutoScale && (o.scale_code < 0 || o.scale_code > 3))
        return {false, what + "scale code must be auto or 0..3"};
    rec::CodeTable table;
    std::string error;
    if (!load_table(o.table_path, table, error)) return {false, what + error};
    ExchangeEcg ecg;
    if (!import_exchange_ecg(o, ecg, error)) return {false, what + error};

    RecorderInput in;
    in.kind = o.kind;
    in.start = o.start ? *o.start : ecg.start.value_or(CalendarTime{});
    in.scale_code = ecg.scale_code;
    in.patient_name = (o.name.empty() ? ecg.patient_name : o.name).substr(0, kPatientNameBytes - 1);
    in.identity = name.substr(0, kBlock1IdentityChars);
    in.patient = o.patient;
    in.channel1 = ecg.channel1;
    in.channel2 = ecg.channel2;
    in.lead_off = ecg.gaps;
    in.end_criterion = kEndStopOrder;
    ecg.truth.source_name = name;
    if (!write_imported_recording(o.out_dir, in, table, ecg.truth, error))
        return {false, what + error};
    return {true,
            "import " + name + ": wrote " + join_path(o.out_dir, kRecordingFileName) + " (" +
                std::to_string(segment_count_for(ecg.channel1.size())) + " segments, channels " +
                ecg.channel_names + ", scale code " + std::to_string(ecg.scale_code) + ")" +
                (ecg.truth.present
                     ? ", truth " + std::to_string(ecg.truth.annotations.size()) + " annotations"
                     : ", no reference annotations")};
}

} // namespace vmem
