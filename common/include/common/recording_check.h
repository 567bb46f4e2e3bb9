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
    // Entries naming the directory, the patient block or the index, or a
    // place past the file's end while later entries lie inside it.
    int corrupt_segments = 0;
    // Entries or records at the end of the index that do not lie inside the
    // file (the file lost its tail).
    int segments_past_end = 0;
    std::vector<std::uint8_t> cut_blocks; // blocks whose bytes run past the end of the file
    // Blocks holding data (size neither 0 nor 0xFFFFFF) that lie over the
    // directory, over another such block or over an ECG segment record: a
    // writer of either would destroy the other.
    std::vector<std::uint8_t> misplaced_blocks;

    bool no_blocks = false; // no block holds data (an erased or zeroed file)

    bool cut_short() const { return segments_past_end > 0 || !cut_blocks.empty(); }
    bool no_ecg() const { return segments == 0; } // block 18 missing or empty
    bool damaged() const {
        return cut_short() || corrupt_segments > 0 || !misplaced_blocks.empty();
    }
    // What no reader shows or prints: a file cut short, or one whose
    // directory holds nothing. Corrupt segments are shown flat and counted.
    bool unusable() const { return cut_short() || no_blocks; }
    // What the analysis does not start on: an unusable file, one without ECG,
    // or one whose directory lays a block over the ECG or another block
    // (the results written there would destroy what lies beneath).
    bool unanalysable() const { return unusable() || no_ecg() || !misplaced_blocks.empty(); }
};

RecordingCheck check_recording(const RecordingFile& file);

// One sentence per finding, e.g. "file cut short: 18 of 30 ECG segments lie
// past its end", "file cut short: block 21 (beat table) runs past its end",
// "2 of 30 ECG segments corrupt (their index entry names no ECG)",
// "block 22 (HR minimum events) lies over an ECG segment record".
std::vector<std::string> describe(const RecordingCheck& check);

// Why a recording is unusable (or, `for_analysis`, unanalysable), in one line
// for a message: "file cut short: ...; ...", "empty: no block of the
// directory holds data", "no ECG: the segment index (block 18) is missing or
// empty", "block 22 (HR minimum events) lies over ..."; empty when it is not.
std::string unusable_reason(const RecordingCheck& check, bool for_analysis = false);

// The message every reader gives for an unusable recording: the analysis
// engine's "Datafile not valid: virovu.mem", then the reason after " - ".
std::string unusable_message(const RecordingCheck& check, bool for_analysis = false);

} // namespace rec
