#include "compare/compare_command.h"

#include "compare/record_comparison.h"
#include "compare/record_path.h"
#include "compare/recording_beats.h"
#include "compare/report_format.h"

#include "wfdb/annotation.h"
#include "wfdb/header.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>

namespace cmp {

namespace {

constexpr double kOurAnnotationFrequency_hz = 200.0; // `vmemtool annot` writes 1/200 s positions

const char kUsage[] =
    "usage: compare REF TEST [REF TEST ...] [--window S] [--start S] [--json] [--test-fs HZ]\n"
    "  REF   reference annotations, dir/record[.annotator] (annotator default atr)\n"
    "  TEST  our annotations as dir/record[.annotator], or a recording file *.mem\n";

struct CommandLine {
    std::vector<std::string> paths;
    MatchOptions options;
    bool json = false;
    std::optional<double> test_frequency_hz;
};

bool parse_number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(out);
}

// Reads the value after option `name`; false with a message when it is missing or bad.
bool option_value(const std::vector<std::string>& args, std::size_t& k, double minimum, double& out,
                  std::ostream& err) {
    const std::string& name = args[k];
    if (k + 1 >= args.size() || !parse_number(args[k + 1], out) || out < minimum) {
        err << "compare: " << name << " needs a number of at least " << minimum << "\n";
        return false;
    }
    ++k;
    return true;
}

bool parse_command_line(const std::vector<std::string>& args, CommandLine& cl, std::ostream& err) {
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        double value = 0;
        if (a == "--json") {
            cl.json = true;
        } else if (a == "--window") {
            if (!option_value(args, k, 1e-3, cl.options.window_s, err)) return false;
        } else if (a == "--start") {
            if (!option_value(args, k, 0, cl.options.start_s, err)) return false;
        } else if (a == "--test-fs") {
            if (!option_value(args, k, 1, value, err)) return false;
            cl.test_frequency_hz = value;
        } else if (a.starts_with("--")) {
            err << "compare: unknown option " << a << "\n";
            return false;
        } else {
            cl.paths.push_back(a);
        }
    }
    if (cl.paths.empty() || cl.paths.size() % 2 != 0) {
        err << "compare: give the reference and test records in pairs\n";
        return false;
    }
    return true;
}

bool is_recording_file(const std::string& path) {
    if (path.size() < 4) return false;
    std::string tail = path.substr(path.size() - 4);
    for (char& c : tail)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".mem";
}

bool read_annotation_file(const std::string& text, RecordPath& path,
                          std::vector<wfdb::Annotation>& out, std::ostream& err) {
    if (!parse_record_path(text, "atr", path)) {
        err << "compare: can't take a record name from \"" << text << "\"\n";
        return false;
    }
    const wfdb::Status s = wfdb::read_annotations(path.directory, path.record, path.annotator, out);
    if (!s) err << s.message() << "\n";
    return s.ok();
}

// An annotation-only record that vmemtool wrote ("truth") names its source in
// a header comment "record NAME"; other records are named by their file.
std::string row_name(const std::string& record, const wfdb::Header& header) {
    constexpr std::string_view kPrefix = "record ";
    for (const std::string& c : header.comments) {
        std::string_view text = c;
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        if (text.starts_with(kPrefix) && text.size() > kPrefix.size())
            return std::string(text.substr(kPrefix.size()));
    }
    return record;
}

bool load_reference(const std::string& text, RecordInput& input, std::ostream& err) {
    RecordPath path;
    if (!read_annotation_file(text, path, input.reference, err)) return false;
    wfdb::Header header;
    const wfdb::Status s = wfdb::read_header(path.directory, path.record, header);
    if (!s) {
        err << s.message() << "\n";
        return false;
    }
    input.name = row_name(path.record, header);
    input.reference_frequency_hz = header.sampling_frequency_hz;
    input.record_end_s = header.samples_per_signal > 0
                             ? header.samples_per_signal / header.sampling_frequency_hz
                             : std::numeric_limits<double>::infinity();
    return true;
}

bool load_test(const std::string& text, const CommandLine& cl, RecordInput& input,
               std::ostream& err) {
    if (is_recording_file(text)) {
        RecordingResult result;
        std::string error;
        if (!read_recording_result(text, result, error)) {
            err << error << "\n";
            return false;
        }
        input.test = test_side_from_beat_words(result.beat_words, std::move(result.af_episodes));
        return true;
    }
    RecordPath path;
    std::vector<wfdb::Annotation> annotations;
    if (!read_annotation_file(text, path, annotations, err)) return false;
    double frequency_hz = cl.test_frequency_hz.value_or(kOurAnnotationFrequency_hz);
    wfdb::Header header;
    if (!cl.test_frequency_hz && wfdb::read_header(path.directory, path.record, header))
        frequency_hz = header.sampling_frequency_hz;
    input.test = test_side_from_annotations(annotations, frequency_hz, input.record_end_s);
    return true;
}

} // namespace

int run_compare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine cl;
    if (!parse_command_line(args, cl, err)) {
        err << kUsage;
        return 2;
    }
    ComparisonReport report;
    report.options = cl.options;
    for (std::size_t k = 0; k < cl.paths.size(); k += 2) {
        RecordInput input;
        if (!load_reference(cl.paths[k], input, err)) return 1;
        if (!load_test(cl.paths[k + 1], cl, input, err)) return 1;
        report.records.push_back(compare_record(input, cl.options));
    }
    out << (cl.json ? format_json(report) : format_text(report));
    return 0;
}

int run_compare(int argc, char** argv) {
    std::vector<std::string> args;
    for (int k = 1; k < argc; ++k)
        args.emplace_back(argv[k]);
    return run_compare(args, std::cout, std::cerr);
}

} // namespace cmp
