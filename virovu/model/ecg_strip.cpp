#include "ecg_strip.h"

#include <common/segment_reader.h>

namespace virovu::model {

StripStatus read_ecg_strip(const rec::RecordingFile& file, const rec::ChannelDecoder& decoder,
                           std::uint32_t start, std::uint32_t steps, EcgStrip& out) {
    out.start = start;
    out.channel1.assign(steps, rec::kMidScaleSample);
    out.channel2.assign(steps, rec::kMidScaleSample);
    const std::uint32_t per = rec::kSamplesPerChannel;
    const int count = file.segment_count();
    for (std::uint32_t s = start / per; s * per < start + steps; ++s) {
        if (static_cast<int>(s) >= count) break; // past the end: flat
        rec::SegmentSamples samples;
        if (rec::read_segment(file, static_cast<int>(s), decoder, samples) != rec::RecStatus::Ok) {
            out.channel1.clear();
            out.channel2.clear();
            return StripStatus::UnpackError;
        }
        for (std::uint32_t i = 0; i < per; ++i) {
            const std::uint32_t step = s * per + i;
            if (step < start || step >= start + steps) continue;
            out.channel1[step - start] = samples.channel1[i];
            out.channel2[step - start] = samples.channel2[i];
        }
    }
    return StripStatus::Ok;
}

} // namespace virovu::model
