#include "vmemtool/truth_files.h"

#include "vmemtool/output_files.h"

#include "wfdb/annotation_codes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vmem {

namespace {

int beat_code(char label) {
    switch (label) {
    case synth::kVentricularBeat:
        return wfdb::code::kPvc;
    case synth::kSupraventricularBeat:
        return wfdb::code::kSvpb;
    default:
        return wfdb::code::kNormal;
    }
}

std::int64_t to_samples(double time_s, double frequency_hz) {
    return std::llround(time_s * frequency_hz);
}

const char* channel_name(std::uint8_t mask) {
    switch (mask) {
    case synth::kChannel1:
        return "ch1";
    case synth::kChannel2:
        return "ch2";
    default:
        return "ch12";
    }
}

} // namespace

std::vector<wfdb::Annotation> truth_annotations(const synth::Truth& truth, double frequency_hz) {
    std::vector<wfdb::Annotation> out;
    out.reserve(truth.beats.size() + truth.rhythm.size());
    std::size_t r = 0;
    for (const synth::TruthBeat& beat : truth.beats) {
        const std::int64_t t = to_samples(beat.time_s, frequency_hz);
        for (; r < truth.rhythm.size() && to_samples(truth.rhythm[r].time_s, frequency_hz) <= t;
             ++r) {
            wfdb::Annotation a;
            a.time_samples = to_samples(truth.rhythm[r].time_s, frequency_hz);
            a.type_code = wfdb::code::kRhythm;
            a.aux = truth.rhythm[r].aux + std::string(1, '\0');
            out.push_back(a);
        }
        wfdb::Annotation a;
        a.time_samples = t;
        a.type_code = beat_code(beat.label);
        out.push_back(a);
    }
    for (; r < truth.rhythm.size(); ++r) {
        wfdb::Annotation a;
        a.time_samples = to_samples(truth.rhythm[r].time_s, frequency_hz);
        a.type_code = wfdb::code::kRhythm;
        a.aux = truth.rhythm[r].aux + std::string(1, '\0');
        out.push_back(a);
    }
    return out;
}

std::string episodes_csv(const synth::Truth& truth) {
    std::string csv = "kind,start_s,end_s,channel,value,produced,first_beat_s,last_beat_s\n";
    char line[256];
    for (const synth::EpisodeTruth& e : truth.episodes) {
        std::snprintf(line, sizeof line, "%s,%.3f,%.3f,%s,%g,%d,%.3f,%.3f\n",
                      std::string(synth::episode_keyword(e.episode.kind)).c_str(),
                      e.episode.start_s, e.episode.end_s, channel_name(e.episode.channel_mask),
                      e.episode.value, e.produced ? 1 : 0, e.first_beat_s, e.last_beat_s);
        csv += line;
    }
    return csv;
}

std::string st_truth_csv(const synth::Truth& truth) {
    std::string csv = "point,ch1_level_mv,ch1_slope_mv_s,ch1_shift_mv,"
                      "ch2_level_mv,ch2_slope_mv_s,ch2_shift_mv\n";
    char field[32];
    for (std::size_t p = 0; p < truth.st_per_trend_point.size(); ++p) {
        const synth::StTruthPoint& t = truth.st_per_trend_point[p];
        csv += std::to_string(p);
        for (int ch = 0; ch < 2; ++ch)
            for (float v : {t.level_mv[ch], t.slope_mv_s[ch], t.shift_mv[ch]}) {
                csv += ',';
                if (std::isnan(v)) continue;
                std::snprintf(field, sizeof field, "%.4f", static_cast<double>(v));
                csv += field;
            }
        csv += '\n';
    }
    return csv;
}

std::string annotation_header(const std::string& record, double frequency_hz, std::int64_t samples,
                              const std::vector<std::string>& comments) {
    char line[160];
    std::snprintf(line, sizeof line, "%s 0 %g %lld\n", record.c_str(), frequency_hz,
                  static_cast<long long>(samples));
    std::string text = line;
    for (const std::string& c : comments)
        text += "# " + c + "\n";
    return text;
}

bool write_truth_record(const std::string& dir, double frequency_hz, std::int64_t samples,
                        const std::vector<wfdb::Annotation>& annotations,
                        const std::vector<std::string>& comments, std::string& error) {
    const wfdb::Status s = wfdb::write_annotations(dir, kTruthRecord, kTruthAnnotator, annotations);
    if (!s) {
        error = s.message();
        return false;
    }
    return write_output(join_path(dir, std::string(kTruthRecord) + ".hea"),
                        annotation_header(kTruthRecord, frequency_hz, samples, comments), error);
}

} // namespace vmem
