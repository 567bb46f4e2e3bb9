#include "vmemtool/analysed_recording.h"

#include "vmemtool/recorder_layout.h"
#include "vmemtool/recording_info.h"

#include "le_put.h"

#include "common/event_record.h"
#include "common/fast_decoder.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "common/recording_records.h"
#include "common/segment_reader.h"
#include "engine/beat_word.h"

#include <cstring>

namespace vmem {

namespace {

std::string c_text(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t n) {
    std::string s;
    for (std::size_t i = at; i < at + n && i < b.size() && b[i] != 0; ++i)
        s += char(b[i]);
    return s;
}

bool read_block(const rec::RecordingFile& f, std::uint8_t id, std::vector<std::uint8_t>& out) {
    out.clear();
    const rec::BlockLocation loc = f.find_block(id);
    return loc.found && loc.size_bytes != rec::kMaxU24 &&
           f.read_block(id, out) == rec::RecStatus::Ok;
}

bool read_ecg(const rec::RecordingFile& f, const rec::CodeTable& table, AnalysedRecording& out,
              std::string& error) {
    const rec::FastChannelDecoder decoder(table);
    rec::SegmentSamples s;
    const int segments = f.segment_count();
    out.channel1.reserve(std::size_t(segments) * 500);
    out.channel2.reserve(std::size_t(segments) * 500);
    for (int k = 0; k < segments; ++k) {
        if (rec::read_segment(f, k, decoder, s) != rec::RecStatus::Ok) {
            error = "segment " + std::to_string(k) + " does not decode";
            return false;
        }
        const int n = k + 1 == segments ? std::min(s.count1, s.count2) : 500;
        out.channel1.insert(out.channel1.end(), s.channel1.begin(), s.channel1.begin() + n);
        out.channel2.insert(out.channel2.end(), s.channel2.begin(), s.channel2.begin() + n);
    }
    return true;
}

} // namespace

bool load_analysed_recording(const std::string& path, const rec::CodeTable& table,
                             AnalysedRecording& out, std::string& error) {
    out = AnalysedRecording{};
    RecordingInfo info;
    if (!read_recording_info(path, nullptr, info, error)) return false;
    if (!info.analysed) {
        error = "the recording was never analysed";
        return false;
    }
    out.scale_code = info.scale_code;
    if (info.has_start) out.start = info.start;
    rec::RecordingFile f;
    if (f.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) {
        error = f.last_error();
        return false;
    }
    std::vector<std::uint8_t> b;
    if (read_block(f, rec::kBlockPatient, b)) {
        out.patient_name = c_text(b, 0, kPatientNameBytes);
        out.identity = c_text(b, kBlock1IdentityOffset, kBlock1IdentityChars);
    }
    if (read_block(f, rec::kBlockBeats, b)) {
        out.beats.resize(b.size() / 4);
        for (std::size_t i = 0; i < out.beats.size(); ++i)
            out.beats[i] = detail::get_u32(&b[4 * i]);
    }
    if (read_block(f, rec::kBlockEvents, b))
        for (const rec::Event& e : rec::decode_event_list(b))
            out.events.push_back({e.kind & rec::kEventKindMask, e.start_01s / 10.0, e.end_01s / 10.0});
    if (read_block(f, rec::kBlockAfEpisodes, b))
        for (const auto& [first, last] : rec::decode_af_pairs(b))
            if (first <= last && last < out.beats.size())
                out.af.push_back({engine::beat_position_units(out.beats[first]) / 200.0,
                                  engine::beat_position_units(out.beats[last]) / 200.0});
    return read_ecg(f, table, out, error);
}

} // namespace vmem
