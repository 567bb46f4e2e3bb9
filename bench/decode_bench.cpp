// links: common
// Decoding a 24-hour recording (8640 segments, two channels, 8.64 million
// samples) from memory with the fast (multi-symbol table) decoder and the
// bit-by-bit decoder; CPU time of this thread and wall time.
#include "common/channel_encoder.h"
#include "common/code_table_builder.h"
#include "common/fast_decoder.h"
#include "common/literal_decoder.h"
#include "common/recording_assembler.h"
#include "common/recording_file.h"
#include "common/segment_reader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <time.h>
#include <vector>

namespace {

// 8640 × 10 s = 86400 s, one day.
constexpr int kSegments = 8640; // 24 h of 10-s segments
constexpr double kSampleRateHz = 50.0;

// ECG-like samples: beats with P, QRS and T waves whose rate drifts between
// about 55 and 95 per minute, baseline wander, and a little noise.
class EcgSynth {
  public:
    EcgSynth(unsigned seed, double gain) : rng_(seed), gain_(gain) {}

    // Advances one sample, 20 ms at 50 Hz. The beat phase wraps once it passes the current RR
    // interval, which follows a slow sine between 60/95 s and 60/55 s. The value is a baseline of
    // 128 with a slow sine wander, plus four Gaussian waves at fixed phases scaled by gain, plus
    // normal noise. It is rounded and clamped to 0..255.
    std::uint8_t next() {
        const double t_s = static_cast<double>(n_++) / kSampleRateHz;
        phase_s_ += 1.0 / kSampleRateHz;
        const double rr_s = 60.0 / (75.0 + 20.0 * std::sin(t_s / 900.0));
        if (phase_s_ >= rr_s) phase_s_ -= rr_s;
        const double v = 128 + 10 * std::sin(t_s * 0.8) +
                         gain_ * (wave(0.12, 0.03, 8) + wave(0.25, 0.018, 70) +
                                  wave(0.28, 0.02, -15) + wave(0.50, 0.06, 18)) +
                         noise_(rng_);
        return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    }

  private:
    // Gaussian bump centred on centre_s within the beat: at that phase it gives height, and one
    // width_s away it gives height/e.
    double wave(double centre_s, double width_s, double height) const {
        const double x = (phase_s_ - centre_s) / width_s;
        return height * std::exp(-x * x);
    }

    std::mt19937 rng_;
    std::normal_distribution<double> noise_{0.0, 0.7};
    double gain_;
    double phase_s_ = 0;
    long n_ = 0;
};

struct Recording {
    rec::CodeTable table;
    std::vector<std::uint8_t> image;
    double bits_per_sample = 0;
};

Recording make_recording() {
    // Different seeds give independent noise. The negative gain makes the second lead an inverted,
    // smaller copy of the same beats.
    EcgSynth lead1(1, 1.0), lead2(2, -0.6);
    // kSegments segments of 500 samples per channel, 10 s at 50 Hz.
    std::vector<std::vector<std::uint8_t>> ch1(kSegments, std::vector<std::uint8_t>(500));
    std::vector<std::vector<std::uint8_t>> ch2 = ch1;
    rec::SymbolHistogram histogram{};
    for (int k = 0; k < kSegments; ++k) {
        for (int i = 0; i < 500; ++i) {
            ch1[k][i] = lead1.next();
            ch2[k][i] = lead2.next();
        }
        // One histogram collects the sample differences of both channels over all segments, so a
        // single code table serves the whole recording.
        rec::add_differences(ch1[k], histogram);
        rec::add_differences(ch2[k], histogram);
    }
    Recording r;
    r.table = rec::build_code_table(histogram);
    const rec::ChannelEncoder encoder(r.table);
    std::vector<std::vector<std::uint8_t>> records(kSegments);
    std::size_t code_bytes = 0;
    for (int k = 0; k < kSegments; ++k) {
        encoder.encode_segment(ch1[k], ch2[k], records[k]);
        // code_bytes leaves out 15 bytes (9 + 6) of each encoded segment record.
        code_bytes += records[k].size() - 9 - 6;
    }
    // Divides by 1000 samples per segment (two channels of 500); e.g. 3 MByte of code gives 8 ×
    // 3e6 / 8.64e6 ≈ 2.78 bits per sample.
    r.bits_per_sample = 8.0 * static_cast<double>(code_bytes) / (kSegments * 1000.0);
    // A single patient block of 760 zero bytes goes into the assembled image next to the segment
    // records.
    std::vector<rec::BlockContent> blocks{
        {rec::kBlockPatient, 0, std::vector<std::uint8_t>(760, 0)}};
    rec::assemble_recording(blocks, records, r.image);
    return r;
}

// CPU time of this thread in seconds: on a shared machine wall time counts
// other processes' turns too.
double thread_cpu_s() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Timing {
    double cpu_s = 1e9;
    double wall_s = 1e9;
};

// Reads and decodes every segment; returns the times and a checksum of the samples.
Timing run(const rec::RecordingFile& file, const rec::ChannelDecoder& decoder,
           std::uint64_t& checksum) {
    rec::SegmentSamples s;
    checksum = 0;
    const double cpu_start_s = thread_cpu_s();
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < file.segment_count(); ++k) {
        if (rec::read_segment(file, k, decoder, s) != rec::RecStatus::Ok)
            std::printf("segment %d failed\n", k);
        // The checksum takes the last channel-1 sample and a channel-2 sample whose position moves
        // with k, from every segment, so runs of the two decoders can be compared cheaply.
        checksum = checksum * 31 + s.channel1[499] + s.channel2[k % 500];
    }
    return {thread_cpu_s() - cpu_start_s,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

// Every segment decoded by both decoders, compared sample by sample.
bool identical(const rec::RecordingFile& file, const rec::ChannelDecoder& a,
               const rec::ChannelDecoder& b) {
    rec::SegmentSamples x, y;
    for (int k = 0; k < file.segment_count(); ++k) {
        // A segment counts as equal only if both reads return the same status and give identical
        // channels and count1.
        const bool same_status =
            rec::read_segment(file, k, a, x) == rec::read_segment(file, k, b, y);
        if (!same_status || x.channel1 != y.channel1 || x.channel2 != y.channel2 ||
            x.count1 != y.count1)
            return false;
    }
    return true;
}

} // namespace

int main() {
    const Recording r = make_recording();
    rec::RecordingFile file;
    // The in-memory store wraps the assembled image; if attach does not return Ok, the bench stops
    // with status 1.
    if (file.attach(std::make_unique<rec::MemoryStore>(r.image, false)) != rec::RecStatus::Ok) {
        std::printf("decode_bench: cannot read the assembled recording\n");
        return 1;
    }
    // Two channels of 500 samples per segment, 8.64 million for a full day.
    const double samples = 2.0 * 500 * file.segment_count();
    std::printf("recording: %d segments, %.0f samples, %.2f code bits per sample, %zu bytes\n",
                file.segment_count(), samples, r.bits_per_sample, r.image.size());

    const rec::FastChannelDecoder fast(r.table);
    const rec::LiteralChannelDecoder literal(r.table);
    std::uint64_t fast_sum = 0, literal_sum = 0;
    std::vector<double> cpu, wall;
    // The fast decoder runs seven times, and element 3 of each sorted list gives its median CPU
    // and wall times separately. The literal decoder runs once.
    for (int i = 0; i < 7; ++i) {
        const Timing t = run(file, fast, fast_sum);
        cpu.push_back(t.cpu_s);
        wall.push_back(t.wall_s);
    }
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    const Timing fast_t{cpu[3], wall[3]}; // medians of 7
    const Timing literal_t = run(file, literal, literal_sum);
    std::printf("million samples per second of CPU time (of wall time in brackets)\n");
    std::printf("fast decoder:    %8.1f (%.1f), %.1f ms CPU for 24 h, median of 7 (multi-symbol table)\n",
                samples / fast_t.cpu_s / 1e6, samples / fast_t.wall_s / 1e6, fast_t.cpu_s * 1e3);
    std::printf("literal decoder: %8.1f (%.1f), %.1f ms CPU for 24 h\n",
                samples / literal_t.cpu_s / 1e6, samples / literal_t.wall_s / 1e6,
                literal_t.cpu_s * 1e3);
    const double fast_s = fast_t.cpu_s, literal_s = literal_t.cpu_s;
    // The last fast checksum must equal the literal one, and only then is every segment compared
    // in full; the exit status is 0 only if both agree.
    const bool same = fast_sum == literal_sum && identical(file, fast, literal);
    // The speed-up is literal CPU time over fast CPU time; e.g. 1.2 s against 0.15 s prints 8.0x.
    std::printf("speed-up %.1fx; samples %s\n", literal_s / fast_s, same ? "identical" : "DIFFER");
    return same ? 0 : 1;
}
