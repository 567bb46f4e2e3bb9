// links: engine common wfdb_io synth
// Ventricular flutter and fibrillation detector (engine/vf_detector.h):
// seconds of VF found against the truth, and the CPU time of the scan.
//
//   bench_vf synth SCRIPT [SEED]   a scenario script (vmemtool synth --script)
//   bench_vf day SEED [HOURS]      a random synthetic day (vmemtool synth --seed)
//   bench_vf rec DIR...            recordings made by vmemtool import / synth:
//                                  DIR/virovu.mem and DIR/truth.hea/.atr, the
//                                  VF truth being the "(VF" / "(VFL" rhythm
//                                  stretches (the program directory's code
//                                  table decodes the ECG)
//   --dump FROM TO                 the per-second features in [FROM, TO) s
// One row per recording: true VF seconds, of them found, false seconds (found
// outside VF), episodes found; then the totals. A second counts as found when
// the middle of it lies in a detected stretch.
#include "engine/vf_detector.h"

#include "common/code_table.h"
#include "common/fast_decoder.h"
#include "common/recording_file.h"
#include "common/segment_reader.h"
#include "synth/generator.h"
#include "wfdb/annotation.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Interval {
    double start_s, end_s;
};

struct Signal {
    std::string name;
    std::vector<std::uint8_t> ch1, ch2;
    int scale_code = 1;
    std::vector<Interval> truth;
};

double dump_from = -1, dump_to = -1;
struct Totals {
    double truth_s = 0, found_s = 0, false_s = 0, cpu_s = 0, hours = 0;
} totals;

bool inside(const std::vector<Interval>& v, double t) {
    for (const Interval& i : v)
        if (t >= i.start_s && t < i.end_s) return true;
    return false;
}

void score(const Signal& s) {
    const auto scale = engine::analysis_scale(s.scale_code);
    const std::clock_t c0 = std::clock();
    engine::VfScanner scanner(scale, dump_from >= 0);
    for (std::size_t at = 0; at < s.ch1.size(); at += 500) {
        const std::size_t n = std::min<std::size_t>(500, s.ch1.size() - at);
        scanner.add(std::span(s.ch1).subspan(at, n), std::span(s.ch2).subspan(at, n));
    }
    scanner.finish();
    const double cpu = double(std::clock() - c0) / CLOCKS_PER_SEC;
    std::vector<Interval> found;
    for (const auto& st : scanner.stretches()) found.push_back({st.first / 50.0, st.end / 50.0});
    const double seconds = s.ch1.size() / 50.0;
    double truth_s = 0, found_s = 0, false_s = 0;
    for (double t = 0.5; t < seconds; t += 1.0) {
        const bool is = inside(s.truth, t), got = inside(found, t);
        truth_s += is;
        found_s += is && got;
        false_s += got && !is;
    }
    std::printf("%-28s truth %6.0f s  found %6.0f s (%5.1f %%)  false %5.0f s  episodes %zu  cpu %.3f s\n",
                s.name.c_str(), truth_s, found_s, truth_s > 0 ? 100.0 * found_s / truth_s : 100.0,
                false_s, found.size(), cpu);
    for (const Interval& i : found)
        if (!inside(s.truth, (i.start_s + i.end_s) / 2)) std::printf("    false %.0f..%.0f s\n", i.start_s, i.end_s);
    for (const Interval& i : s.truth) {
        double miss = 0;
        for (double t = i.start_s + 0.5; t < i.end_s; t += 1.0) miss += !inside(found, t);
        if (miss > 0) std::printf("    truth %.0f..%.0f s: %.0f s missed\n", i.start_s, i.end_s, miss);
    }
    if (dump_from >= 0)
        for (std::size_t k = std::size_t(dump_from); k < std::size_t(dump_to) && k < scanner.features(0).size(); ++k) {
            const auto& a = scanner.features(0)[k];
            const auto& b = scanner.features(1)[k];
            std::printf("  %5zu %c | %5.2f mV %4.1f Hz lk %.2f tc %.2f cv %.2f fl %.2f | %5.2f mV %4.1f Hz lk %.2f tc %.2f cv %.2f %c\n", k,
                        inside(s.truth, k + 0.5) ? 'V' : ' ', a.amplitude_mv, a.mean_hz, a.leakage,
                        a.crossing_share, a.cycle_cv, a.fill, b.amplitude_mv, b.mean_hz, b.leakage, b.crossing_share, b.cycle_cv,
                        inside(found, k + 0.5) ? '*' : ' ');
        }
    totals.truth_s += truth_s;
    totals.found_s += found_s;
    totals.false_s += false_s;
    totals.cpu_s += cpu;
    totals.hours += seconds / 3600.0;
}

Signal from_synth(const std::string& name, const synth::Scenario& sc, std::uint64_t seed) {
    synth::GeneratorOptions o;
    o.seed = seed;
    auto rec = synth::generate(sc, o);
    Signal s{name, std::move(rec.channel1), std::move(rec.channel2), o.scale_code, {}};
    for (const auto& e : rec.truth.episodes)
        if (e.produced && (e.episode.kind == synth::EpisodeKind::VentricularFlutter ||
                           e.episode.kind == synth::EpisodeKind::VentricularFibrillation))
            s.truth.push_back({e.episode.start_s, e.episode.end_s});
    return s;
}

bool from_recording(const std::string& dir, const rec::CodeTable& table, Signal& s) {
    s.name = dir.substr(dir.find_last_of('/') + 1);
    rec::RecordingFile f;
    if (f.open(dir + "/virovu.mem", rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return false;
    std::uint8_t scale = 1;
    f.read_scale_code(scale);
    s.scale_code = scale;
    const rec::FastChannelDecoder decoder(table);
    rec::SegmentSamples seg;
    for (int k = 0; k < f.segment_count(); ++k) {
        if (rec::read_segment(f, k, decoder, seg) != rec::RecStatus::Ok) return false;
        const int n = k + 1 == f.segment_count() ? std::min(seg.count1, seg.count2) : 500;
        s.ch1.insert(s.ch1.end(), seg.channel1.begin(), seg.channel1.begin() + n);
        s.ch2.insert(s.ch2.end(), seg.channel2.begin(), seg.channel2.begin() + n);
    }
    std::ifstream hea(dir + "/truth.hea");
    std::string rec_name;
    int sigs = 0;
    double freq = 0;
    if (!(hea >> rec_name >> sigs >> freq) || freq <= 0) return true; // no truth: no VF in it
    std::vector<wfdb::Annotation> ann;
    if (!wfdb::read_annotations(dir, "truth", "atr", ann)) return true;
    double open = -1;
    for (const auto& a : ann) {
        if (a.type_code != 28) continue;
        const std::string aux = a.aux_text();
        const double t = a.time_samples / freq;
        if (open >= 0) s.truth.push_back({open, t}), open = -1;
        if (aux == "(VF" || aux == "(VFL") open = t;
    }
    if (open >= 0) s.truth.push_back({open, s.ch1.size() / 50.0});
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i + 2 < args.size(); ++i)
        if (args[i] == "--dump") {
            dump_from = std::atof(args[i + 1].c_str());
            dump_to = std::atof(args[i + 2].c_str());
            args.erase(args.begin() + i, args.begin() + i + 3);
            break;
        }
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_vf synth SCRIPT [SEED] | day SEED [HOURS] | rec DIR...\n");
        return 2;
    }
    if (args[0] == "synth") {
        std::ifstream in(args[1]);
        std::stringstream text;
        text << in.rdbuf();
        const auto parsed = synth::parse_scenario_script(text.str(), 86400.0);
        if (!parsed.ok) {
            std::fprintf(stderr, "%s\n", parsed.error.c_str());
            return 1;
        }
        score(from_synth(args[1], parsed.scenario, args.size() > 2 ? std::stoull(args[2]) : 1));
    } else if (args[0] == "day") {
        const auto seed = std::stoull(args[1]);
        const double hours = args.size() > 2 ? std::atof(args[2].c_str()) : 24.0;
        score(from_synth("day seed " + args[1], synth::make_random_scenario(hours * 3600.0, seed), seed));
    } else if (args[0] == "rec") {
        rec::CodeTable table;
        if (rec::load_program_code_table(HOLTER_PROGRAM_DIR, table) != rec::TableStatus::Ok) {
            std::fprintf(stderr, "no code table in %s\n", HOLTER_PROGRAM_DIR);
            return 1;
        }
        for (std::size_t i = 1; i < args.size(); ++i) {
            Signal s;
            if (!from_recording(args[i], table, s)) {
                std::fprintf(stderr, "%s: cannot read\n", args[i].c_str());
                continue;
            }
            score(s);
        }
    }
    std::printf("total: truth %.0f s, found %.0f s (%.1f %%), false %.0f s; scan %.3f s CPU for %.1f h\n",
                totals.truth_s, totals.found_s,
                totals.truth_s > 0 ? 100.0 * totals.found_s / totals.truth_s : 100.0, totals.false_s,
                totals.cpu_s, totals.hours);
}
