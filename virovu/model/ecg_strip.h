#pragma once
// The two-channel ECG of a stretch of the recording, decoded from its
// 10-second segments for the ectopic ECG view.
#include <common/channel_code.h>
#include <common/recording_file.h>

#include <cstdint>
#include <vector>

namespace virovu::model {

struct EcgStrip {
    std::uint32_t start = 0; // first step (1/50 s)
    std::vector<std::uint8_t> channel1, channel2;
};

enum class StripStatus {
    Ok,
    UnpackError, // a segment of the stretch fails to read or decode
};

// `steps` samples of both channels from step `start`. Beyond the last
// segment the channels are flat at 128; a segment that decodes short holds
// its last sample. On UnpackError `out` holds no samples.
StripStatus read_ecg_strip(const rec::RecordingFile& file, const rec::ChannelDecoder& decoder,
                           std::uint32_t start, std::uint32_t steps, EcgStrip& out);

} // namespace virovu::model
