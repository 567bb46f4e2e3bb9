#pragma once
// The recording's ECG segments as the engine's SegmentSource: from the
// recording decoded once (DecodedEcg) when the run has it, else through the
// engine's segment reader, segment by segment (a corrupt channel keeps the
// previous segment's samples either way). Once the run is aborted no segment
// is served any more, so a stage in progress runs out quickly.
#include "common/decoded_ecg.h"
#include "common/engine_segment_reader.h"
#include "engine/segment_source.h"

#include <atomic>

namespace beatproc {

class RecordingSource final : public engine::SegmentSource {
  public:
    // `decoded`, when given, must hold the file's segments as they are now.
    RecordingSource(const rec::RecordingFile& file, const rec::ChannelDecoder& decoder,
                    const std::atomic<bool>& abort, int delay_ms = 0,
                    const rec::DecodedEcg* decoded = nullptr);

    std::size_t segment_count() const override;
    bool read(std::size_t k, engine::SegmentSpan ch1, engine::SegmentSpan ch2) override;

    // A segment record ran past the end of the file or its index.
    bool truncated() const { return truncated_; }
    int corrupt_segments() const { return corrupt_; }

  private:
    const rec::RecordingFile& file_;
    rec::EngineSegmentReader reader_;
    const rec::DecodedEcg* decoded_ = nullptr;
    const std::atomic<bool>& abort_;
    int delay_ms_ = 0;
    bool truncated_ = false;
    int corrupt_ = 0;
};

// Ok when every segment record of block 18 can be read inside the file
// (from `decoded` when given: its load checked them).
bool segments_inside_file(const rec::RecordingFile& file, const rec::DecodedEcg* decoded = nullptr);

} // namespace beatproc
