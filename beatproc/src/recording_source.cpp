#include "recording_source.h"

#include "common/segment_reader.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace beatproc {

RecordingSource::RecordingSource(const rec::RecordingFile& file, const rec::ChannelDecoder& decoder,
                                 const std::atomic<bool>& abort, int delay_ms,
                                 const rec::DecodedEcg* decoded)
    : file_(file), reader_(file, decoder), decoded_(decoded), abort_(abort), delay_ms_(delay_ms) {}

std::size_t RecordingSource::segment_count() const {
    return static_cast<std::size_t>(std::max(0, file_.segment_count()));
}

bool RecordingSource::read(std::size_t k, engine::SegmentSpan ch1, engine::SegmentSpan ch2) {
    if (abort_.load(std::memory_order_relaxed)) return false;
    if (delay_ms_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms_));
    rec::RecStatus status;
    if (decoded_ && k < decoded_->segment_count()) {
        status = decoded_->status(k);
        std::copy(decoded_->channel1(k).begin(), decoded_->channel1(k).end(), ch1.begin());
        std::copy(decoded_->channel2(k).begin(), decoded_->channel2(k).end(), ch2.begin());
    } else {
        status = reader_.read(static_cast<int>(k));
        std::copy(reader_.channel1().begin(), reader_.channel1().end(), ch1.begin());
        std::copy(reader_.channel2().begin(), reader_.channel2().end(), ch2.begin());
    }
    if (rec::is_outside_file(status))
        truncated_ = true;
    else if (status != rec::RecStatus::Ok)
        ++corrupt_;
    return status == rec::RecStatus::Ok;
}

bool segments_inside_file(const rec::RecordingFile& file, const rec::DecodedEcg* decoded) {
    if (decoded) return decoded->all_inside();
    const rec::BlockLocation index = file.find_block(rec::kBlockSegmentIndex);
    if (!index.found || std::uint64_t{index.file_offset} + index.size_bytes > file.store()->size())
        return false;
    rec::SegmentRecord record;
    for (int k = 0; k < file.segment_count(); ++k) {
        if (rec::is_outside_file(rec::read_segment_record(file, k, record))) return false;
    }
    return true;
}

} // namespace beatproc
