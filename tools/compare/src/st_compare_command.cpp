#include "compare/st_compare_command.h"

#include "compare/st_comparison.h"

#include "common/settings_file_io.h"

#include <cstdio>
#include <iostream>

namespace cmp {

namespace {

const char kUsage[] = "usage: stcompare DIR [DIR ...]\n"
                      "  DIR  holds an analysed synthetic virovu.mem and its st_truth.csv\n";

std::string line(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

void print_errors(std::ostream& out, const StComparison& c) {
    out << line("  level: %d points; against the script (shift error) mean |error| %.3f mV, "
                "largest %.3f mV, %d points beyond %.2f mV; absolute mean error %+.3f mV, mean "
                "|error| %.3f mV, largest %.3f mV\n",
                c.level_shift.n, c.level_shift.mean_abs(), c.level_shift.max_abs,
                c.level_shift_beyond_tolerance, kStLevelToleranceMv, c.level_absolute.mean(),
                c.level_absolute.mean_abs(), c.level_absolute.max_abs);
    out << line("  slope: shift error mean |error| %.3f mV/s, largest %.3f mV/s; absolute mean "
                "error %+.3f mV/s, mean |error| %.3f mV/s, largest %.3f mV/s\n",
                c.slope_shift.mean_abs(), c.slope_shift.max_abs, c.slope_absolute.mean(),
                c.slope_absolute.mean_abs(), c.slope_absolute.max_abs);
}

void merge(ErrorStats& into, const ErrorStats& from) {
    into.n += from.n;
    into.sum += from.sum;
    into.sum_abs += from.sum_abs;
    into.max_abs = std::max(into.max_abs, from.max_abs);
}

} // namespace

int run_st_compare(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << kUsage;
        return 2;
    }
    StComparison all;
    for (const std::string& dir : args) {
        std::string error;
        std::vector<StTruthPoint> truth;
        // A 24-hour truth is about 0.5 MB, within the whole-file reader's limit.
        const std::optional<std::string> text = cfg::read_text_file(dir + "/st_truth.csv");
        if (!text) {
            err << "stcompare: can't read " << dir << "/st_truth.csv\n";
            return 1;
        }
        if (!parse_st_truth_csv(*text, truth, error)) {
            err << "stcompare: " << dir << "/st_truth.csv: " << error << "\n";
            return 1;
        }
        StStored stored;
        int scale_code = 0;
        if (!read_st_blocks(dir + "/virovu.mem", stored, scale_code, error)) {
            err << error << "\n";
            return 1;
        }
        const StComparison c = compare_st(truth, stored);
        out << dir << ": scale code " << scale_code
            << line(", offset of the measuring points: level %+.3f / %+.3f mV, slope %+.2f / "
                    "%+.2f mV/s (ch1 / ch2)\n",
                    c.level_offset_mv[0], c.level_offset_mv[1], c.slope_offset_mv_s[0],
                    c.slope_offset_mv_s[1]);
        for (const StEpisodeShift& e : c.episodes)
            out << line("  ch%d %+.2f mV: stored shift %+.3f mV (error %+.3f, %d points)\n",
                        e.channel, e.script_mv, e.stored_mv, e.stored_mv - e.script_mv, e.points);
        print_errors(out, c);
        merge(all.level_shift, c.level_shift);
        merge(all.level_absolute, c.level_absolute);
        merge(all.slope_shift, c.slope_shift);
        merge(all.slope_absolute, c.slope_absolute);
        all.level_shift_beyond_tolerance += c.level_shift_beyond_tolerance;
    }
    if (args.size() > 1) {
        out << "all " << args.size() << " recordings:\n";
        print_errors(out, all);
    }
    return 0;
}

int run_st_compare(int argc, char** argv) {
    std::vector<std::string> args;
    for (int k = 1; k < argc; ++k)
        args.emplace_back(argv[k]);
    return run_st_compare(args, std::cout, std::cerr);
}

} // namespace cmp
