#pragma once
// How a step of the analysis run ended: on, aborted by the user, or fatal
// with the message and the (informative) error number.
#include <string>

namespace beatproc {

struct Outcome {
    enum Kind { kOk, kAborted, kFatal } kind = kOk;
    int number = 0;
    std::string message;

    explicit operator bool() const { return kind == kOk; }
    static Outcome ok() { return {}; }
    static Outcome aborted() { return {kAborted, 0, {}}; }
    static Outcome fatal(int number, std::string message) {
        return {kFatal, number, std::move(message)};
    }
};

// Fatal messages of the driver with their numbers.
namespace fatal {
inline constexpr int kPathTmpMissing = 91;
inline constexpr int kDoMemMissing = 92;
inline constexpr int kTableMissing = 93;
inline constexpr int kTableShort = 94;
inline constexpr int kRecordingMissing = 95;
inline constexpr int kBackupFailed = 95;
inline constexpr int kRecordingCleared = 96;
inline constexpr int kNoMemory = 97;
inline constexpr int kRecordingEmpty = 98;
inline constexpr int kDatafileNotValid = 21;
inline constexpr int kDatafileBadEntry = 22;
inline constexpr int kStageFile = 130; // a side file of a stage
inline constexpr int kDoMemData = 99;  // do.mem unreadable or out of range
inline constexpr int kCommitFailed = 131; // the analysed copy could not replace the recording
} // namespace fatal

inline constexpr const char* kTextPathTmpMissing = "File not found: path.tmp";
inline constexpr const char* kTextDoMemMissing = "File not found: do.mem";
inline constexpr const char* kTextDoMemData = "File data error: do.mem";
inline constexpr const char* kTextRecordingMissing = "File not found: virovu.mem";
inline constexpr const char* kTextBackupFailed =
    "File duplication failed: virovu.mem to virovu.tmp";
inline constexpr const char* kTextCommitFailed =
    "File write error: virovu.mem";
inline constexpr const char* kTextRecordingCleared = "Misc error: cleared patient datafile";
inline constexpr const char* kTextNoMemory = "Memory error: unsufficent memory";
inline constexpr const char* kTextRecordingEmpty = "Misc error: empty patient datafile";

} // namespace beatproc
