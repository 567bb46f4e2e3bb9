/*
 * Builds recording images for the tests. ecg_samples draws two 50 Hz channels of repeating
 * bell-shaped beats over a slow sine baseline, fresh_recording encodes each 10-s slice with a
 * ChannelEncoder, and recording_from_segments places the encoded slices behind a fixed set of
 * result blocks through assemble_recording. It then writes 0xFF into the 3-byte size field of the
 * events block. Any encoding or assembly failure yields an empty image. The file helpers read and
 * write whole files in binary.
 */
#include "fixture_recording.h"

#include "common/channel_encoder.h"
#include "common/directory.h"
#include "common/recording_assembler.h"
#include "common/recording_layout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace beatproc::test {

namespace {

double wave(double t_s, double centre_s, double width_s, double height) {
    const double x = (t_s - centre_s) / width_s;
    return height * std::exp(-x * x);
}

std::vector<rec::BlockContent> result_blocks(int segments, bool extended) {
    using B = std::vector<std::uint8_t>;
    std::vector<rec::BlockContent> blocks;
    blocks.push_back({rec::kBlockPatient, 0, B(760, 0x20)});
    blocks.push_back({rec::kBlockHrTrend, 10, B(8640, 0)});
    // This adds one block for every id from St1Level through St2Slope, each 8640 bytes of 127.
    for (std::uint8_t id = rec::kBlockSt1Level; id <= rec::kBlockSt2Slope; ++id)
        blocks.push_back({id, 10, B(8640, 127)});
    blocks.push_back({rec::kBlockRrHr, 0, B(900, 0)});
    blocks.push_back({rec::kBlockAverageEcg, 0, B(177120, 128)});
    blocks.push_back({rec::kBlockFurtherTrend, 10, B(8640, 0)});
    blocks.push_back({rec::kBlockBattery, 60, B(1440, 0)});
    blocks.push_back({rec::kBlockLeadOff, 60, B(1440, 0)});
    blocks.push_back({rec::kBlockHourlyTable, 0, B(24 * 33, 0)});
    B start(30, 0);
    // Byte 2 holds the year minus 1900, and bytes 3 to 5 hold seconds, minutes and hours, which
    // matches the date in the comment.
    start[0] = 12, start[1] = 12, start[2] = 125, start[3] = 30, start[4] = 15,
    start[5] = 9; // 12.12.2025 09:15:30
    blocks.push_back({rec::kBlockStartTime, 0, start});
    blocks.push_back({rec::kBlockTen, 0, B(10, 0)});
    blocks.push_back({rec::kBlockRrHr2, 0, B(4115, 0)});
    B signature(255, 0);
    const std::string text = extended ? "V3" : "V2";
    // Only the first two of the 255 bytes carry the text, and the rest stay zero.
    std::copy(text.begin(), text.end(), signature.begin());
    blocks.push_back({rec::kBlockSignature, 0, signature});
    blocks.push_back({rec::kBlockEvents, 0, B(12, 0)});
    blocks.push_back({rec::kBlockManualMarks, 0, B(400, 0)});
    // Room for a beat every 0.25 s.
    blocks.push_back({rec::kBlockBeats, 0, B(static_cast<std::size_t>(segments) * 160, 0)});
    return blocks;
}

// A recording never analysed carries 0xFFFFFF in the size of block 19.
void mark_never_analysed(std::vector<std::uint8_t>& image) {
    std::vector<rec::DirectoryEntry> entries;
    // If the directory does not parse or lacks the events block, the image is returned unchanged
    // without any error.
    if (rec::parse_directory(image, entries) != rec::RecStatus::Ok) return;
    const rec::BlockLocation events = rec::find_block(entries, rec::kBlockEvents);
    if (!events.found) return;
    std::fill_n(image.begin() + events.size_field_offset, 3, std::uint8_t{0xFF});
}

} // namespace

void ecg_samples(int segments, double beat_interval_s, std::vector<std::uint8_t>& ch1,
                 std::vector<std::uint8_t>& ch2) {
    // At 500 samples per segment, the default 60 segments give 30000 samples per channel.
    const std::size_t count = static_cast<std::size_t>(segments) * rec::kSamplesPerChannel;
    ch1.assign(count, 128);
    ch2.assign(count, 128);
    for (std::size_t n = 0; n < count; ++n) {
        const double t_s = static_cast<double>(n) / 50.0;
        // This is the time within the current beat: with a 0.8 s interval, sample 45 (0.9 s) has a
        // phase of 0.1 s.
        const double phase_s = std::fmod(t_s, beat_interval_s);
        const double beat = wave(phase_s, 0.15, 0.03, 8) + wave(phase_s, 0.30, 0.018, 70) +
                            wave(phase_s, 0.33, 0.02, -15) + wave(phase_s, 0.55, 0.06, 18);
        // The wander is added to ch1 and subtracted from ch2, so their baselines move in opposite
        // directions, and ch2 gets only 0.6 of the beat.
        const double wander = 6 * std::sin(t_s * 0.9);
        // The value is rounded, then clamped to 0–255 as a long to match lround's type, so the sum
        // can never wrap when cast to a byte.
        ch1[n] = static_cast<std::uint8_t>(std::clamp(std::lround(128 + wander + beat), 0L, 255L));
        ch2[n] =
            static_cast<std::uint8_t>(std::clamp(std::lround(128 - wander + 0.6 * beat), 0L, 255L));
    }
}

std::vector<std::uint8_t> fresh_recording(const rec::CodeTable& table,
                                          const FixtureOptions& options) {
    std::vector<std::uint8_t> ch1, ch2;
    ecg_samples(options.segments, options.beat_interval_s, ch1, ch2);
    const rec::ChannelEncoder encoder(table);
    // The records are sized up front so that each encode fills its own slot by index.
    std::vector<std::vector<std::uint8_t>> records(static_cast<std::size_t>(options.segments));
    for (int k = 0; k < options.segments; ++k) {
        const std::size_t at = static_cast<std::size_t>(k) * rec::kSamplesPerChannel;
        const std::span<const std::uint8_t> a(ch1.data() + at, rec::kSamplesPerChannel);
        const std::span<const std::uint8_t> b(ch2.data() + at, rec::kSamplesPerChannel);
        // A single failed segment makes the whole recording empty.
        if (encoder.encode_segment(a, b, records[static_cast<std::size_t>(k)]) !=
            rec::EncodeStatus::Ok)
            return {};
    }
    return recording_from_segments(records, options.extended_signature);
}

std::vector<std::uint8_t> recording_from_segments(
    const std::vector<std::vector<std::uint8_t>>& segment_records, bool extended_signature) {
    std::vector<std::uint8_t> image;
    // The beats block is sized from the number of records, not from any options.
    if (rec::assemble_recording(
            result_blocks(static_cast<int>(segment_records.size()), extended_signature),
            segment_records, image) != rec::RecStatus::Ok)
        return {};
    mark_never_analysed(image);
    return image;
}

bool load_build_code_table(rec::CodeTable& table) {
    return rec::load_program_code_table(HOLTER_PROGRAM_DIR, table) == rec::TableStatus::Ok;
}

bool write_bytes_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    // trunc makes a shorter image replace a longer old file completely.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream state covers both a failed open and a failed write.
    return static_cast<bool>(out);
}

std::vector<std::uint8_t> read_bytes_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace beatproc::test
