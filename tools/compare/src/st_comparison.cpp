#include "compare/st_comparison.h"

#include "common/recording_file.h"
#include "common/recording_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace cmp {

namespace {

constexpr int kSteadyPoints = 6; // one minute either side
constexpr double kSameShiftMv = 1e-4;

bool parse_field(const std::string& field, bool& has, double& value) {
    has = !field.empty();
    if (!has) return true;
    char* end = nullptr;
    value = std::strtod(field.c_str(), &end);
    return end && *end == '\0' && std::isfinite(value);
}

bool steady(const std::vector<StTruthPoint>& truth, std::size_t p, int ch) {
    if (p < kSteadyPoints || p + kSteadyPoints >= truth.size()) return false;
    for (std::size_t q = p - kSteadyPoints; q <= p + kSteadyPoints; ++q)
        if (!truth[q].has[ch] ||
            std::abs(truth[q].shift_mv[ch] - truth[p].shift_mv[ch]) > kSameShiftMv)
            return false;
    return true;
}

bool stored_at(const std::vector<std::int8_t>& series, std::size_t p, double unit, double& out) {
    if (p >= series.size() || series[p] == rec::kStNoValue) return false;
    out = series[p] * unit;
    return true;
}

} // namespace

void ErrorStats::add(double e) {
    ++n;
    sum += e;
    sum_abs += std::abs(e);
    max_abs = std::max(max_abs, std::abs(e));
}

bool parse_st_truth_csv(const std::string& text, std::vector<StTruthPoint>& out,
                        std::string& error) {
    out.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (number == 1 || line.empty()) continue; // header
        std::vector<std::string> fields;
        std::string field;
        std::istringstream cells(line);
        while (std::getline(cells, field, ','))
            fields.push_back(field);
        if (line.back() == ',') fields.emplace_back();
        bool ok = fields.size() == 7 && std::atol(fields[0].c_str()) == long(out.size());
        StTruthPoint t;
        for (int ch = 0; ok && ch < 2; ++ch) {
            bool has[3];
            ok = parse_field(fields[1 + 3 * ch], has[0], t.level_mv[ch]) &&
                 parse_field(fields[2 + 3 * ch], has[1], t.slope_mv_s[ch]) &&
                 parse_field(fields[3 + 3 * ch], has[2], t.shift_mv[ch]) && has[0] == has[1] &&
                 has[1] == has[2];
            t.has[ch] = has[0];
        }
        if (!ok) {
            error = "st truth line " + std::to_string(number) +
                    ": expected the point number in order and 6 values (or 6 empty fields)";
            return false;
        }
        out.push_back(t);
    }
    return true;
}

StComparison compare_st(const std::vector<StTruthPoint>& truth, const StStored& stored) {
    StComparison c;
    struct Compared {
        std::size_t point;
        int ch;
        double level_error, slope_error;
    };
    std::vector<Compared> compared;
    for (int ch = 0; ch < 2; ++ch) {
        ErrorStats level_base, slope_base;
        for (std::size_t p = 0; p < truth.size(); ++p) {
            double level = 0, slope = 0;
            if (!steady(truth, p, ch) ||
                !stored_at(stored.level[ch], p, rec::kStLevelUnitMv, level) ||
                !stored_at(stored.slope[ch], p, rec::kStSlopeUnitMvPerS, slope))
                continue;
            const Compared x{p, ch, level - truth[p].level_mv[ch], slope - truth[p].slope_mv_s[ch]};
            compared.push_back(x);
            if (std::abs(truth[p].shift_mv[ch]) < kSameShiftMv) {
                level_base.add(x.level_error);
                slope_base.add(x.slope_error);
            }
        }
        c.level_offset_mv[ch] = level_base.mean();
        c.slope_offset_mv_s[ch] = slope_base.mean();
    }
    std::map<std::pair<int, long>, StEpisodeShift> episodes;
    for (const Compared& x : compared) {
        const double level_shift_error = x.level_error - c.level_offset_mv[x.ch];
        c.level_absolute.add(x.level_error);
        c.level_shift.add(level_shift_error);
        if (std::abs(level_shift_error) > kStLevelToleranceMv) ++c.level_shift_beyond_tolerance;
        c.slope_absolute.add(x.slope_error);
        c.slope_shift.add(x.slope_error - c.slope_offset_mv_s[x.ch]);
        const double script = truth[x.point].shift_mv[x.ch];
        if (std::abs(script) < kSameShiftMv) continue;
        StEpisodeShift& e = episodes[{x.ch, std::lround(script * 1000.0)}];
        e.channel = x.ch + 1;
        e.script_mv = script;
        e.stored_mv += script + level_shift_error;
        ++e.points;
    }
    for (auto& [key, e] : episodes) {
        e.stored_mv /= e.points;
        c.episodes.push_back(e);
    }
    return c;
}

bool read_st_blocks(const std::string& path, StStored& out, int& scale_code, std::string& error) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) {
        error = "stcompare: can't open recording " + path + ": " + file.last_error();
        return false;
    }
    std::uint8_t code = 0;
    if (file.read_scale_code(code) != rec::RecStatus::Ok) {
        error = "stcompare: can't read the scale code of " + path + ": " + file.last_error();
        return false;
    }
    scale_code = code;
    const rec::BlockId ids[2][2] = {{rec::kBlockSt1Level, rec::kBlockSt1Slope},
                                    {rec::kBlockSt2Level, rec::kBlockSt2Slope}};
    for (int ch = 0; ch < 2; ++ch)
        for (int k = 0; k < 2; ++k) {
            std::vector<std::uint8_t> bytes;
            if (file.read_block(ids[ch][k], bytes) != rec::RecStatus::Ok) {
                error = "stcompare: can't read ST block " + std::to_string(int(ids[ch][k])) +
                        " of " + path + ": " + file.last_error();
                return false;
            }
            auto& series = k == 0 ? out.level[ch] : out.slope[ch];
            series.assign(bytes.begin(), bytes.end());
        }
    return true;
}

} // namespace cmp
