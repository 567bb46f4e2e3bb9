#include "vmemtool/recorder_layout.h"

#include "le_put.h"
#include "recorder_blocks.h"

#include "common/channel_encoder.h"
#include "common/directory.h"
#include "common/recording_assembler.h"
#include "common/recording_layout.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

namespace vmem {

namespace {

// A block as the recorder reserves it: its directory entry and the bytes of
// its room (size field <= room, except block 19's 0xFFFFFF).
struct ReservedBlock {
    std::uint8_t id = 0;
    std::uint16_t time_step_s = 0;
    std::uint32_t size_field = 0;
    std::vector<std::uint8_t> room;
    std::uint32_t file_offset = 0;
};

std::vector<std::uint8_t> with_room(std::vector<std::uint8_t> content, std::size_t room,
                                    std::uint8_t fill) {
    content.resize(std::max(content.size(), room), fill);
    return content;
}

std::vector<std::uint8_t> signature_block(RecorderKind kind) {
    const std::string text =
        kind == RecorderKind::Extended ? kExtendedSignature : kOrdinarySignature;
    std::vector<std::uint8_t> b(kSignatureBlockBytes, 0);
    std::memcpy(b.data(), text.data(),
                std::min<std::size_t>(text.size(), kSignatureBlockBytes - 1));
    return b;
}

// Blocks placed from 8192 on, in this order, before the segment index.
std::vector<ReservedBlock> head_blocks(const RecorderInput& in, int segments, double duration_s) {
    const int minutes = std::min<int>((static_cast<int>(duration_s) + 59) / 60, kCurveRoomBytes);
    const auto points = static_cast<std::uint32_t>(segments);
    const int hours = hourly_record_count(in.start, duration_s);
    const auto n_minutes = static_cast<std::uint32_t>(minutes);
    std::vector<ReservedBlock> b;
    b.push_back({1, 0, kPatientBlockBytes, patient_block(in), 0});
    b.push_back({2, 10, points, std::vector<std::uint8_t>(kTrendRoomBytes, 0), 0});
    for (std::uint8_t id = 3; id <= 6; ++id)
        b.push_back({id, 10, points, std::vector<std::uint8_t>(kTrendRoomBytes, 127), 0});
    b.push_back({7, 0, kRrHistogramBytes, std::vector<std::uint8_t>(kRrHistogramBytes, 0), 0});
    if (in.kind == RecorderKind::Ordinary)
        b.push_back({8, 60, kAverageEcgBytes, std::vector<std::uint8_t>(kAverageEcgBytes, 0), 0});
    b.push_back({9, 10, points, with_room(trend_flag_bytes(in, segments), kTrendRoomBytes, 0), 0});
    b.push_back({10, 60, n_minutes, with_room(battery_curve(minutes), kCurveRoomBytes, 0), 0});
    b.push_back({11, 60, n_minutes, with_room(lead_off_curve(in, minutes), kCurveRoomBytes, 0), 0});
    b.push_back({12, 3600, static_cast<std::uint32_t>((hours + 1) * kHourlyRecordBytes),
                 std::vector<std::uint8_t>(kHourlyRoomBytes, 0), 0});
    b.push_back({13, 0, kStartBlockBytes, start_end_block(in, duration_s), 0});
    b.push_back({14, 0, 0, {}, 0});
    b.push_back({15, 0, kBlock15Bytes, std::vector<std::uint8_t>(kBlock15Bytes, 0), 0});
    b.push_back(
        {16, 0, kRrVariabilityBytes, std::vector<std::uint8_t>(kRrVariabilityRoomBytes, 0), 0});
    b.push_back({17, 0, kSignatureBlockBytes, signature_block(in.kind), 0});
    b.push_back({20, 0, 0, std::vector<std::uint8_t>(kManualMarksRoomBytes, 0), 0});
    return b;
}

bool encode_segments(const RecorderInput& in, const rec::CodeTable& table, int segments,
                     std::vector<std::vector<std::uint8_t>>& records, std::string& error) {
    const rec::ChannelEncoder encoder(table);
    records.assign(static_cast<std::size_t>(segments), {});
    for (int k = 0; k < segments; ++k) {
        const std::size_t first = std::size_t(k) * rec::kSamplesPerChannel;
        const std::size_t n =
            std::min<std::size_t>(rec::kSamplesPerChannel, in.channel1.size() - first);
        const rec::EncodeStatus s =
            encoder.encode_segment(in.channel1.subspan(first, n), in.channel2.subspan(first, n),
                                   records[k], segment_header(in, k));
        if (s != rec::EncodeStatus::Ok) {
            error = "encode segment " + std::to_string(k) +
                    ": the code table has no code for a sample difference";
            return false;
        }
    }
    return true;
}

std::optional<std::string> patient_problem_of(const RecorderInput& in) {
    rec::RecordingPatient p = in.patient;
    p.name = in.patient_name;
    return rec::patient_problem(p);
}

bool check_input(const RecorderInput& in, std::string& error) {
    if (in.channel1.empty())
        error = "no ECG samples";
    else if (in.channel1.size() != in.channel2.size())
        error = "channels of different lengths";
    else if (segment_count_for(in.channel1.size()) > kMaxSegments)
        error = "longer than 24 hours";
    else if (in.scale_code < 0 || in.scale_code > 3)
        error = "scale code outside 0..3";
    else if (in.identity.size() > kBlock1IdentityChars)
        error = "identity longer than 10 characters";
    else if (auto problem = patient_problem_of(in))
        error = "patient: " + *problem;
    else
        return true;
    return false;
}

void write_fixed_area(const RecorderInput& in, std::vector<std::uint8_t>& image) {
    image[rec::kScaleCodeOffset] = static_cast<std::uint8_t>(in.scale_code);
    std::fill_n(image.begin() + rec::kResultAreaOffset, rec::kResultAreaBytes, 0xFF);
    std::memcpy(image.data() + kIdentityOffset, in.identity.data(),
                std::min(in.identity.size(), kIdentityBytes));
}

} // namespace

bool build_recorder_image(const RecorderInput& in, const rec::CodeTable& table,
                          std::vector<std::uint8_t>& image, std::string& error) {
    if (!check_input(in, error)) return false;
    const int segments = segment_count_for(in.channel1.size());
    const double duration_s = double(in.channel1.size()) / kSamplesPerSecond;
    std::vector<std::vector<std::uint8_t>> records;
    if (!encode_segments(in, table, segments, records, error)) return false;

    std::vector<ReservedBlock> blocks = head_blocks(in, segments, duration_s);
    std::uint64_t at = rec::kFirstBlockOffset;
    for (ReservedBlock& b : blocks) {
        b.file_offset = static_cast<std::uint32_t>(at);
        at += b.room.size();
    }
    ReservedBlock index{18, 0, static_cast<std::uint32_t>(3 * segments),
                        std::vector<std::uint8_t>(3 * std::size_t(segments)),
                        static_cast<std::uint32_t>(at)};
    at += index.room.size();
    const std::uint64_t segments_at = at;
    for (int k = 0; k < segments; ++k) {
        detail::put_u24(index.room, 3 * std::size_t(k), static_cast<std::uint32_t>(at));
        at += records[k].size();
    }
    std::vector<ReservedBlock> tail;
    if (in.kind == RecorderKind::Ordinary)
        tail.push_back({21, 0, 0, std::vector<std::uint8_t>(kBeatRoomBytesPerSegment * segments, 0),
                        static_cast<std::uint32_t>(at)});
    at += tail.empty() ? 0 : tail.back().room.size();
    const auto end = static_cast<std::uint32_t>(at);
    std::vector<ReservedBlock> at_end = {{19, 0, rec::kMaxU24, {}, end}};
    if (in.kind == RecorderKind::Extended) {
        at_end.push_back({8, 60, 0, {}, end});
        at_end.push_back({21, 0, 0, {}, end});
    }
    // The first analysis appends its area and later a block of 11521 bytes
    // for the AF episodes: every offset must still fit in 24 bits.
    const std::uint64_t grown =
        at + (in.kind == RecorderKind::Extended ? kExtendedAppendBytes : kOrdinaryAppendBytes) +
        11521;
    if (grown > rec::kMaxU24) {
        error = "recording too large for 24-bit offsets";
        return false;
    }

    std::vector<rec::DirectoryEntry> entries;
    for (const auto* list : {&blocks, &tail, &at_end})
        for (const ReservedBlock& b : *list)
            entries.push_back({b.id, b.time_step_s, {}, b.size_field, b.file_offset, {}});
    entries.push_back({18, 0, {}, index.size_field, index.file_offset, {}});
    std::sort(
        entries.begin(), entries.end(),
        [](const rec::DirectoryEntry& a, const rec::DirectoryEntry& b) { return a.id < b.id; });
    std::vector<std::uint8_t> directory;
    if (rec::serialise_directory(entries, directory) != rec::RecStatus::Ok) {
        error = "directory does not fit";
        return false;
    }

    image.assign(rec::kFirstBlockOffset, 0);
    std::copy(directory.begin(), directory.end(), image.begin());
    write_fixed_area(in, image);
    image.reserve(at);
    for (const ReservedBlock& b : blocks)
        image.insert(image.end(), b.room.begin(), b.room.end());
    image.insert(image.end(), index.room.begin(), index.room.end());
    if (image.size() != segments_at) {
        error = "internal layout error";
        return false;
    }
    for (const auto& r : records)
        image.insert(image.end(), r.begin(), r.end());
    for (const ReservedBlock& b : tail)
        image.insert(image.end(), b.room.begin(), b.room.end());
    return true;
}

} // namespace vmem
