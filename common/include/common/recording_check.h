#pragma once
// What a reader should tell about a recording before it shows it: a file cut
// short (inside the ECG, the segment index or a block) and ECG segments whose
// index entry names no ECG. Cheap: the index is read once, and only the
// record that starts last is read whole (a cut file loses its tail).
#include "common/recording_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rec {

struct RecordingCheck {
    int segments = 0;          // entries of block 18 (its size / 3)
    int corrupt_segments = 0;  // entries naming the directory, the patient block or the index
    int segments_past_end = 0; // entries or records that do not lie inside the file
    std::vector<std::uint8_t> cut_blocks; // blocks whose bytes run past the end of the file

    bool cut_short() const { return segments_past_end > 0 || !cut_blocks.empty(); }
    bool damaged() const { return cut_short() || corrupt_segments > 0; }
};

RecordingCheck check_recording(const RecordingFile& file);

// One sentence per finding, e.g. "file cut short: 18 of 30 ECG segments lie
// past its end", "file cut short: block 21 (beat table) runs past its end",
// "2 of 30 ECG segments corrupt (their index entry names no ECG)".
std::vector<std::string> describe(const RecordingCheck& check);

} // namespace rec
