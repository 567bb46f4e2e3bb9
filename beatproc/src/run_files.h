#pragma once
// How a run keeps the recording whole whatever happens to it: the analysis
// works on a private copy of virovu.mem in the data directory, and only a
// complete, fsynced copy replaces the recording (one rename). Until then
// virovu.mem is never written, so a fatal error, an abort or a kill -9 leaves
// it as it was; virovu.tmp holds the starting state for the length of the
// run and goes once the run has ended. The side files a run rewrites
// (forms.mem, reprf.qrs, ...) are kept the same way: their old versions come
// back when the run does not complete.
#include <cstdint>
#include <string>
#include <vector>

namespace beatproc {

// A recording is at most 16 MiB of u24-addressed blocks plus what the
// analysis appends (2.4 MB and the AF area); anything much larger, a device
// or a FIFO in its place, is not a recording and is never copied.
inline constexpr std::uint64_t kMaxRecordingBytes = std::uint64_t{32} << 20;

enum class OpenProblem { None, Missing, NotARecording, Empty, BackupFailed };

class RunCopy {
  public:
    RunCopy() = default;
    ~RunCopy(); // an uncommitted copy is discarded
    RunCopy(const RunCopy&) = delete;
    RunCopy& operator=(const RunCopy&) = delete;

    // Checks virovu.mem of `data_dir` (a regular file of plausible size,
    // opened without blocking), makes the backup virovu.tmp and the work
    // copy. Leftovers of a killed run are removed first.
    OpenProblem start(const std::string& data_dir);

    const std::string& recording_path() const { return recording_; }
    const std::string& work_path() const { return work_; }
    std::uint64_t size() const { return size_; }

    // The work copy (already synced by the caller) becomes virovu.mem; the
    // backup goes. False (recording untouched) when the rename fails.
    bool commit();
    // The recording stays as it was: work copy and backup are removed.
    void discard();

  private:
    std::string data_dir_, recording_, backup_, work_;
    std::uint64_t size_ = 0;
    bool open_ = false;
};

// The side files a run may rewrite, kept by a second name (a hard link)
// until the run ends: restored when it does not complete, dropped when it
// does. A kept name found at the start is the leftover of a killed run,
// whose recording was never replaced: it is restored first.
class SideFiles {
  public:
    SideFiles(const std::string& data_dir, const std::string& program_dir);
    ~SideFiles(); // an unfinished run restores
    SideFiles(const SideFiles&) = delete;
    SideFiles& operator=(const SideFiles&) = delete;

    void keep();    // before the run writes anything
    void restore(); // the run failed or was aborted
    void drop();    // the run completed

  private:
    struct File {
        std::string path, kept;
        bool existed = false; // before the run
        bool kept_ok = false; // and its second name made
    };
    std::vector<File> files_;
    bool open_ = false;
};

// The name a side file is kept by during a run.
std::string kept_side_file(const std::string& path);

} // namespace beatproc
