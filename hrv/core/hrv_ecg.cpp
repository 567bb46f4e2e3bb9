/*
 * Decodes a recording's whole ECG into two contiguous 50-Hz channel buffers, with one decode flag
 * per segment, and passes them to refined_positions_ms.
 */
#include "hrv_ecg.h"

#include <common/code_table.h>
#include <common/decoded_ecg.h>
#include <common/fast_decoder.h>

#include <algorithm>

namespace hrv {

bool load_ecg(const rec::RecordingFile& file, const std::string& program_dir, EcgChannels& out) {
    // Cleared first, so every failing return leaves out empty.
    out = {};
    rec::CodeTable table;
    if (rec::load_program_code_table(program_dir, table) != rec::TableStatus::Ok) return false;
    const rec::FastChannelDecoder decoder(table);
    rec::DecodedEcg ecg;
    if (ecg.load(file, decoder) != rec::RecStatus::Ok) return false;
    const std::size_t n = ecg.segment_count();
    out.ch1.resize(n * rec::kSamplesPerChannel);
    out.ch2.resize(n * rec::kSamplesPerChannel);
    out.segment_ok.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        std::copy(ecg.channel1(k).begin(), ecg.channel1(k).end(), out.ch1.begin() + k * rec::kSamplesPerChannel);
        std::copy(ecg.channel2(k).begin(), ecg.channel2(k).end(), out.ch2.begin() + k * rec::kSamplesPerChannel);
        // A segment that failed still fills its slot, so sample n stays at the same place; only
        // its flag becomes 0.
        out.segment_ok[k] = ecg.status(k) == rec::RecStatus::Ok;
    }
    return true;
}

std::vector<std::uint32_t> refined_positions_of(const rec::RecordingFile& file, const std::string& program_dir,
                                                std::span<const std::uint32_t> beats) {
    EcgChannels ecg;
    if (beats.empty() || !load_ecg(file, program_dir, ecg)) return {};
    // The view's spans point into ecg's vectors, which stay alive until refined_positions_ms has
    // returned.
    return refined_positions_ms(beats, ecg.view());
}

} // namespace hrv
