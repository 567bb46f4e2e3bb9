// The JSON form of a comparison: every figure with its numerator and
// denominator so that a reader can recompute or re-sum it; undefined
// percentages are null.
#include "compare/report_format.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace cmp {

std::string json_number(double v) {
    if (!std::isfinite(v)) return "null";
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

std::string json_quoted(const std::string& text) {
    std::string out = "\"";
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", ch);
            out += buffer;
        } else {
            out += static_cast<char>(ch);
        }
    }
    return out + "\"";
}

namespace {

std::string percent_value(std::optional<double> p) {
    return p ? json_number(*p) : "null";
}

std::string ratios_object(const FigureRatios& ratios) {
    std::string out = "{";
    for (int k = 0; k < kFigureCount; ++k) {
        if (k > 0) out += ",";
        out += json_quoted(std::string(figure_key(static_cast<Figure>(k)))) +
               ":{\"num\":" + json_number(ratios[k].numerator) +
               ",\"den\":" + json_number(ratios[k].denominator) +
               ",\"percent\":" + percent_value(ratios[k].percent()) + "}";
    }
    return out + "}";
}

std::string percents_object(const FigurePercents& percents) {
    std::string out = "{";
    for (int k = 0; k < kFigureCount; ++k) {
        if (k > 0) out += ",";
        out += json_quoted(std::string(figure_key(static_cast<Figure>(k)))) + ":" +
               percent_value(percents[k]);
    }
    return out + "}";
}

std::string matrix_object(const ConfusionMatrix& m) {
    std::string out = "{\"rows\":[\"N\",\"S\",\"V\",\"F\",\"Q\",\"O\"],"
                      "\"columns\":[\"n\",\"s\",\"v\",\"f\",\"q\",\"o\"],\"counts\":[";
    for (int row = 0; row < kMatrixSize; ++row) {
        out += row > 0 ? ",[" : "[";
        for (int c = 0; c < kMatrixSize; ++c) {
            if (c > 0) out += ",";
            out += json_number(static_cast<double>(m.count(row, c)));
        }
        out += "]";
    }
    return out + "]}";
}

std::string af_object(const AfCounts& af) {
    return "{\"reference_s\":" + json_number(af.reference_s) +
           ",\"test_s\":" + json_number(af.test_s) + ",\"overlap_s\":" + json_number(af.overlap_s) +
           ",\"reference_episodes\":" + json_number(static_cast<double>(af.reference_episodes)) +
           ",\"reference_detected\":" + json_number(static_cast<double>(af.reference_detected)) +
           ",\"test_episodes\":" + json_number(static_cast<double>(af.test_episodes)) +
           ",\"test_true\":" + json_number(static_cast<double>(af.test_true)) + "}";
}

std::string record_object(const RecordResult& r) {
    return "{\"record\":" + json_quoted(r.name) + ",\"matrix\":" + matrix_object(r.matrix) +
           ",\"af\":" + af_object(r.af) + ",\"figures\":" + ratios_object(r.ratios()) + "}";
}

} // namespace

std::string format_json(const ComparisonReport& report) {
    std::string out = "{\"window_s\":" + json_number(report.options.window_s) +
                      ",\"start_s\":" + json_number(report.options.start_s) + ",\"records\":[";
    for (std::size_t k = 0; k < report.records.size(); ++k) {
        if (k > 0) out += ",";
        out += record_object(report.records[k]);
    }
    out += "],\"gross\":" + ratios_object(gross_ratios(report)) +
           ",\"average\":" + percents_object(average_percents(report)) + "}\n";
    return out;
}

} // namespace cmp
