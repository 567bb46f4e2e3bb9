#include "vmemtool/commands.h"
#include "vmemtool/output_files.h"
#include "vmemtool/truth_files.h"

#include "synth/generator.h"
#include "synth/scenario.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vmem {

namespace {

bool read_text(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool make_scenario(const SynthOptions& o, synth::Scenario& scenario, std::string& error) {
    const double duration_s = o.hours * 3600.0;
    if (o.script_path.empty()) {
        scenario = synth::make_random_scenario(duration_s, o.seed);
        return true;
    }
    std::string text;
    if (!read_text(o.script_path, text)) {
        error = "can't read script " + o.script_path;
        return false;
    }
    synth::ScriptParseResult parsed = synth::parse_scenario_script(text, duration_s);
    if (!parsed.ok) {
        error = o.script_path + ": " + parsed.error;
        return false;
    }
    scenario = std::move(parsed.scenario);
    return true;
}

std::vector<LeadOffSpan> lead_off_spans(const synth::Truth& truth) {
    std::vector<LeadOffSpan> spans;
    for (const synth::LeadOffStretch& s : truth.lead_off)
        spans.push_back({s.start_s, s.end_s, s.channel});
    return spans;
}

CommandResult fail(const std::string& what) {
    return {false, "synth: " + what};
}

} // namespace

CommandResult run_synth(const SynthOptions& o) {
    if (!(o.hours > 0.0) || o.hours > 24.0) return fail("hours must be above 0 and at most 24");
    if (o.scale_code < 0 || o.scale_code > 3) return fail("scale code must be 0..3");
    std::string error;
    rec::CodeTable table;
    if (!load_table(o.table_path, table, error)) return fail(error);
    synth::Scenario scenario;
    if (!make_scenario(o, scenario, error)) return fail(error);
    if (scenario.duration_s > 24.0 * 3600.0) return fail("script duration above 24 hours");

    synth::GeneratorOptions g;
    g.seed = o.seed;
    g.scale_code = o.scale_code;
    g.start_time_of_day_s = second_of_day(o.start);
    synth::SynthRecording recording;
    try {
        recording = synth::generate(scenario, g);
    } catch (const std::invalid_argument& e) {
        return fail(e.what());
    }

    RecorderInput in;
    in.kind = o.kind;
    in.start = o.start;
    in.scale_code = o.scale_code;
    if (o.name.empty()) {
        in.patient_name = "Synthetic ";
        in.patient_name += std::to_string(o.seed);
    } else {
        in.patient_name = o.name;
    }
    in.patient = o.patient;
    in.identity = "S";
    in.identity += std::to_string(o.seed % 1000000000ull);
    in.channel1 = recording.channel1;
    in.channel2 = recording.channel2;
    in.lead_off = lead_off_spans(recording.truth);
    std::vector<std::uint8_t> image;
    if (!build_recorder_image(in, table, image, error)) return fail(error);

    if (!ensure_directory(o.out_dir, error)) return fail(error);
    const auto samples_at_f =
        static_cast<std::int64_t>(std::llround(scenario.duration_s * kSynthTruthFrequencyHz));
    const std::vector<std::string> comments = {
        "record synthetic-seed" + std::to_string(o.seed),
        "synthetic recording, seed " + std::to_string(o.seed) + ", scale code " +
        std::to_string(o.scale_code) + ", start " + format_calendar_time(o.start)};
    if (!write_truth_record(o.out_dir, kSynthTruthFrequencyHz, samples_at_f,
                            truth_annotations(recording.truth, kSynthTruthFrequencyHz), comments,
                            error) ||
        !write_output(join_path(o.out_dir, kEpisodesFile), episodes_csv(recording.truth), error) ||
        !write_output(join_path(o.out_dir, kStTruthFile), st_truth_csv(recording.truth), error) ||
        !write_output(join_path(o.out_dir, kRecordingFileName), image, error))
        return fail(error);
    return {true, "synth: wrote " + join_path(o.out_dir, kRecordingFileName) + " (" +
                      std::to_string(segment_count_for(recording.channel1.size())) + " segments, " +
                      std::to_string(recording.truth.beats.size()) + " beats, " +
                      std::to_string(image.size()) + " bytes) and the truth files"};
}

} // namespace vmem
