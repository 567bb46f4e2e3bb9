#pragma once
// A file written piece by piece that appears under its name only when it is
// complete: the bytes go to a new temporary file beside the target (created
// exclusively, never through a symbolic link, locked while open; what a
// killed writer of the same target left is removed first, see temp_file.h),
// commit() fsyncs it and renames it over the target; anything else removes
// it. A reader, or a program that is told of a failure, never finds half of
// it.
#include <cstdint>
#include <span>
#include <string>

namespace plat {

class AtomicFileWriter {
  public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() { abandon(); }
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file for `path`; false (errno kept) on failure.
    bool open(const std::string& path);
    bool is_open() const { return fd_ >= 0; }
    bool write(std::span<const std::uint8_t> bytes);
    // fsync, rename onto the target, fsync the directory. False (and the
    // temporary file removed) on any failure.
    bool commit();
    // Removes the temporary file; the target is left as it was.
    void abandon();
    const std::string& temp_path() const { return temp_; }

  private:
    int fd_ = -1;
    std::string path_;
    std::string temp_;
};

} // namespace plat
