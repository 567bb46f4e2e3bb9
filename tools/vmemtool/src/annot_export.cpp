#include "vmemtool/annot_export.h"

#include "vmemtool/recording_info.h"

#include "le_put.h"

#include "common/event_record.h"
#include "engine/beat_word.h"
#include "wfdb/annotation_codes.h"

#include <cmath>
#include <cstdio>

namespace vmem {

namespace {

constexpr double kPositionUnitsPerSecond = 200.0;
constexpr std::uint32_t kFirstApartClassCode = 124;

int annotation_code(std::uint32_t word) {
    const std::uint32_t code = engine::beat_class_code(word);
    if (code >= kFirstApartClassCode) return wfdb::code::kUnknown;
    switch (code & 3) {
    case engine::kNormal:
        return wfdb::code::kNormal;
    case engine::kSupraventricular:
        return wfdb::code::kSvpb;
    case engine::kVentricular:
        return wfdb::code::kPvc;
    default:
        return wfdb::code::kUnknown;
    }
}

} // namespace

std::vector<wfdb::Annotation> beat_annotations(std::span<const std::uint32_t> words,
                                               double frequency_hz) {
    std::vector<wfdb::Annotation> out;
    out.reserve(words.size());
    for (std::uint32_t w : words) {
        wfdb::Annotation a;
        a.time_samples =
            std::llround(engine::beat_position_units(w) / kPositionUnitsPerSecond * frequency_hz);
        a.type_code = annotation_code(w);
        out.push_back(a);
    }
    return out;
}

std::string events_csv(std::span<const std::uint8_t> b, std::span<const AfEpisodeTime> af) {
    std::string csv = "kind,name,start_s,end_s\n";
    char line[160];
    for (std::size_t i = 0; i < rec::event_count(b); ++i) {
        const rec::EventView e = rec::event_at(b, i);
        const int kind = e.kind();
        std::snprintf(line, sizeof line, "%d,%s,%.1f,%.1f\n", kind, event_kind_name(kind).c_str(),
                      e.start_01s() / 10.0, e.end_01s() / 10.0);
        csv += line;
    }
    // AF episodes have no event kind of their own: an empty kind column.
    for (const AfEpisodeTime& e : af) {
        std::snprintf(line, sizeof line, ",AF episode,%.1f,%.1f\n", e.start_s, e.end_s);
        csv += line;
    }
    return csv;
}

} // namespace vmem
