#pragma once
// Fresh recordings for the beatproc tests and benchmark: a two-channel ECG
// of regular beats encoded with a code table, laid out as a recorder leaves
// it (block 19 size 0xFFFFFF, no blocks 22-24), and the files a run needs
// in a program and a data directory.
#include "common/code_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace beatproc::test {

struct FixtureOptions {
    int segments = 60; // 10-s ECG segments
    double beat_interval_s = 0.8;
    bool extended_signature = false; // block 17 "V3" instead of "V2"
};

// The recording image; empty when a segment could not be encoded.
std::vector<std::uint8_t> fresh_recording(const rec::CodeTable& table,
                                          const FixtureOptions& options);

// A fresh recording around given segment records (9-byte header, then the two
// channel records each), laid out as fresh_recording does; empty on failure.
std::vector<std::uint8_t> recording_from_segments(
    const std::vector<std::vector<std::uint8_t>>& segment_records, bool extended_signature = false);

// Two channels of `segments` x 500 samples at 50 Hz.
void ecg_samples(int segments, double beat_interval_s, std::vector<std::uint8_t>& ch1,
                 std::vector<std::uint8_t>& ch2);

// The code table of the build's program directory.
bool load_build_code_table(rec::CodeTable& table);

// Whole-file helpers.
bool write_bytes_file(const std::string& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> read_bytes_file(const std::string& path);

} // namespace beatproc::test
