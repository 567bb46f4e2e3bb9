#pragma once
// Signal that is no ECG: the recorder's calibration square wave (and any other
// square wave), a flat line, an input pinned at the rails. The detector finds
// "beats" on a square wave's edges (a 2 Hz calibration gives 240 /min) and the
// rhythm rules then report tachycardias in it; a flat line between two beats
// reads as a pause. Stretches where both channels carry such signal are found
// here, sample by sample, so that the QRS stage can keep them free of beats
// and mark them as unusable signal instead.
//
// Each rule looks at a few seconds around a sample only, so the scan runs
// alongside the detection pass, one segment behind it.

#include "engine/analysis_scale.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Samples [first, end) at 50 samples per second from the start of the recording.
struct SampleStretch {
    std::size_t first = 0;
    std::size_t end = 0;
    bool operator==(const SampleStretch&) const = default;
};

// Rules (50 samples per second):
// - square wave: an edge is a step between two plateaus of four samples
//   (each within 1/6 of the step, at least 1 sample step), reached in one
//   sample or through one sample in between, of at least 0.15 mV and 4
//   sample steps. Four edges in a row, each one 5..100 samples after the
//   one before, of alternating sign and like size (0.7..1.4 times the one
//   before), make a square wave from one gap before the first to one gap
//   after the last. A QRS returns to its baseline within a few samples; it
//   is never a step between plateaus, still less four alternating ones.
// - flat: the same sample value for 2 s or more (a real ECG, even in
//   asystole, moves by a sample step within that time).
// - clipped: 2 s or more at a rail (0..1 or 254..255), and gaps of up to
//   2 s between such runs (the input swinging from rail to rail). Noise of
//   twice the ECG's size (nstdb 118e_6) pins the signal at the rails for
//   0.5-1 s between beats that are still seen: 0.5 s lost 7 % of them.
inline constexpr std::size_t kEdgePlateauSamples = 4;
inline constexpr std::size_t kEdgeMinGapSamples = 5;
inline constexpr std::size_t kEdgeMaxGapSamples = 100;
inline constexpr std::size_t kSquareEdges = 4;
inline constexpr std::size_t kFlatSamples = 100;
inline constexpr std::size_t kRailRunSamples = 100;
inline constexpr std::size_t kRailGapSamples = 100;
// Both channels non-ECG: stretches closer than 1 s join; what is left shorter
// than 2 s is ignored.
inline constexpr std::size_t kJoinGapSamples = 50;
inline constexpr std::size_t kMinStretchSamples = 100;
// How far a sample's label may depend on the samples after it.
inline constexpr std::size_t kLookaheadSamples = 500;

// Labels samples [from, to) of one channel (1 = not ECG) using the samples of
// x around them; label has x.size() entries.
void label_non_ecg(std::span<const std::uint8_t> x, std::size_t from, std::size_t to,
                   const AnalysisScale& scale, std::vector<std::uint8_t>& label);

// The whole-recording answer: stretches where both channels are not ECG.
std::vector<SampleStretch> find_non_ecg_stretches(std::span<const std::uint8_t> ch1,
                                                  std::span<const std::uint8_t> ch2,
                                                  const AnalysisScale& scale);

// The same, segment by segment: add() the samples of each segment in order;
// decided() tells up to which sample the stretches are final, stretches()
// holds those found so far. finish() decides the rest. Each sample is looked
// at once as it comes (runs of one value, runs at a rail, edges); the labels
// then come from those lists, as label_non_ecg gives them.
class NonEcgScanner {
  public:
    explicit NonEcgScanner(const AnalysisScale& scale);
    void add(std::span<const std::uint8_t> ch1, std::span<const std::uint8_t> ch2);
    void finish();
    std::size_t decided() const { return decided_; }
    const std::vector<SampleStretch>& stretches() const { return stretches_; }
    // True when sample n lies in a stretch (n must be below decided()).
    bool inside(std::size_t n) const;

    struct Edge {
        std::size_t at = 0;
        int jump4 = 0; // four times the step between the plateau means, in sample steps
    };
    class Channel {
      public:
        explicit Channel(int min_jump4) : min_jump4_(min_jump4) {}
        void add(std::span<const std::uint8_t> samples);
        // Finds the edges that the samples so far allow (all of them at the end).
        void find_edges(bool at_end);
        // Labels [from, to) into out[0 .. to - from).
        void label(std::size_t from, std::size_t to, std::uint8_t* out) const;
        void forget_before(std::size_t n);
        std::size_t total() const { return base_ + x_.size(); }

      private:
        int min_jump4_;
        std::vector<std::uint8_t> x_; // samples from base_ on
        std::size_t base_ = 0;
        std::size_t flat_start_ = 0, rail_start_ = 0;
        bool in_rail_ = false;
        std::vector<SampleStretch> flat_, rail_; // closed runs long enough
        std::vector<Edge> edges_;
        std::size_t edge_next_ = 0;
    };

  private:
    void advance(std::size_t to, bool at_end);

    Channel ch1_, ch2_;
    std::vector<std::uint8_t> label1_, label2_;
    std::size_t labelled_ = 0;   // samples labelled on both channels
    std::size_t decided_ = 0;    // stretches final below this sample
    std::size_t open_first_ = 0; // the stretch being built
    std::size_t open_end_ = 0;
    bool open_ = false;
    std::vector<SampleStretch> stretches_;
};

} // namespace engine
