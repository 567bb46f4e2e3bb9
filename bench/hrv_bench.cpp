// links: hrv_core wfdb_io synth
// The hourly HRV rows of the 24-hour nsr2db reference records: time per
// record (median of 21 runs, wall and CPU). With --reference DIR RECORD the
// hourly figures of one record's reference beats ("atr") as CSV, to set
// beside `Hrv --csv` of the analysed record. With --reference-summary DIR
// RECORD... one CSV line per record ("atr", else "ecg"): its beats, the share
// of normal beats, and SDNN, rMSSD and pNN50 of the plain normal-to-normal
// reference intervals (reference_beats.h) and of Hrv's computation on the
// reference beats (tools/scripts/hrv_check.sh sets them beside Hrv --csv).
// Then the alignment of the beats on a 24-hour synthetic ECG (the generator's
// beats as the beat table; median of 5 runs).
#include <core/beat_refinement.h>
#include <core/hrv_figures.h>

#include "synth/generator.h"
#include "common/recording_records.h"

#include "../hrv/tests/reference_beats.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

int header_hz(const std::string& dir, const std::string& record) {
    std::ifstream in(dir + "/" + record + ".hea");
    std::string name;
    int signals = 0, hz = 0;
    in >> name >> signals >> hz;
    return hz > 0 ? hz : 250;
}

int reference_summary(const std::string& dir, const std::vector<std::string>& records) {
    std::printf("record,beats,normal_percent,nn,sdnn_ms,rmssd_ms,pnn50_percent,hrv_sdnn_ms,hrv_rmssd_ms,"
                "hrv_pnn50_percent\n");
    int status = 0;
    for (const std::string& record : records) {
        std::vector<wfdb::Annotation> annotations;
        if (!wfdb::read_annotations(dir, record, "atr", annotations).ok() &&
            !wfdb::read_annotations(dir, record, "ecg", annotations).ok()) {
            std::fprintf(stderr, "cannot read the annotations of %s/%s\n", dir.c_str(), record.c_str());
            status = 1;
            continue;
        }
        const int hz = header_hz(dir, record);
        const auto plain = hrv::test::plain_reference(annotations, hz);
        const auto r = hrv::compute_hours(hrv::test::reference_beat_words(annotations, hz), {0, 0, 0}, {0, 0, 0});
        std::printf("%s,%ld,%.1f,%ld,%.1f,%.1f,%.2f,%.1f,%.1f,%.2f\n", record.c_str(), plain.beats,
                    plain.beats ? 100.0 * double(plain.normal) / double(plain.beats) : 0.0, plain.nn, plain.sdnn_ms,
                    plain.rmssd_ms, plain.pnn50, r.whole.sdnn, r.whole.rmssd, r.whole.pnn50);
    }
    return status;
}

int reference_csv(const std::string& dir, const std::string& record) {
    std::vector<wfdb::Annotation> annotations;
    if (!wfdb::read_annotations(dir, record, "atr", annotations).ok()) {
        std::fprintf(stderr, "cannot read %s/%s.atr\n", dir.c_str(), record.c_str());
        return 1;
    }
    const auto r = hrv::compute_hours(hrv::test::reference_beat_words(annotations, header_hz(dir, record)),
                                      {0, 0, 0}, {0, 0, 0});
    std::printf("hour,total_beats,normal_beats,sdnn_ms,sdann_ms,sdnni_ms,rmssd_ms,pnn50_percent\n");
    for (std::size_t h = 0; h < r.hours.size(); ++h) {
        const auto& v = r.hours[h].values;
        std::printf("%zu,%.0f,%.0f,%.1f,%.1f,%.1f,%.1f,%.2f\n", h, double(v[0]), double(v[1]), double(v[2]),
                    double(v[3]), double(v[4]), double(v[5]), double(v[6]));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--reference") return reference_csv(argv[2], argv[3]);
    if (argc >= 4 && std::string(argv[1]) == "--reference-summary")
        return reference_summary(argv[2], std::vector<std::string>(argv + 3, argv + argc));
    const std::string dir = std::string(HOLTER_ECGDATA_DIR) + "/nsr2db";
    for (const char* record : {"nsr001", "nsr004", "nsr009"}) {
        std::vector<wfdb::Annotation> annotations;
        if (!wfdb::read_annotations(dir, record, "ecg", annotations).ok()) continue;
        const auto words = hrv::test::reference_beat_words(annotations, 128);
        std::vector<double> wall, cpu;
        std::size_t hours = 0;
        for (int i = 0; i < 21; ++i) {
            const auto t0 = std::chrono::steady_clock::now();
            const std::clock_t c0 = std::clock();
            hours = hrv::compute_hours(words, {0, 0, 0}, {0, 0, 0}).hours.size();
            cpu.push_back(1000.0 * double(std::clock() - c0) / CLOCKS_PER_SEC);
            wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        std::printf("hrv %s: %zu beats, %zu hourly rows: median %.2f ms wall, %.2f ms CPU\n", record,
                    words.size(), hours, wall[10], cpu[10]);
    }
    synth::GeneratorOptions options;
    const synth::SynthRecording day = synth::generate_random(86400.0, options);
    std::vector<std::uint32_t> words;
    for (const auto& b : day.truth.beats) {
        const auto p = static_cast<std::uint32_t>(b.time_s * 200 + 0.5);
        if (p > 0 && p <= rec::kBeatPositionMask)
            words.push_back(rec::BeatWord::make(p, b.label == synth::kNormalBeat ? 0 : 2).word);
    }
    std::vector<double> wall, cpu;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::clock_t c0 = std::clock();
        const auto ms = hrv::refined_positions_ms(words, {day.channel1, day.channel2, {}});
        cpu.push_back(1000.0 * double(std::clock() - c0) / CLOCKS_PER_SEC);
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (ms.size() != words.size()) return 1;
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("hrv alignment, 24 h synthetic ECG: %zu beats: median %.1f ms wall, %.1f ms CPU\n", words.size(),
                wall[2], cpu[2]);
    return 0;
}
