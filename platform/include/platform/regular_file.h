#pragma once
// Reading a file the programs were given by name (settings, port files, the
// patient database, hand-off files) without trusting what the name points
// at: the file is opened without blocking (a FIFO in its place never hangs
// the program) and read only when fstat shows a regular file no larger than
// the caller allows (a link to /dev/zero, a directory or a 3 GB file is
// refused at once, never read into memory).
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

enum class RegularFileStatus {
    ok,
    missing,     // no such file
    not_regular, // a directory, FIFO, device, socket ...
    too_large,   // larger than the caller's limit
    unreadable,  // cannot be opened (rights) or a read error
};

// Opens `path` read-only for a caller that reads it itself: the descriptor
// (blocking again, close-on-exec) of a regular file of at most `max_bytes`,
// with its size; -1 and the status otherwise.
struct RegularFileOpen {
    int fd = -1;
    RegularFileStatus status = RegularFileStatus::missing;
    std::uint64_t size = 0;
};
RegularFileOpen open_regular_file(const std::string& path, std::uint64_t max_bytes);

struct RegularFileRead {
    RegularFileStatus status = RegularFileStatus::missing;
    std::string bytes;   // the whole content when ok, else empty
    bool opened = false; // false: the name could not even be opened
};
// The whole file when it is a regular file of at most `max_bytes`.
RegularFileRead read_regular_file(const std::string& path, std::uint64_t max_bytes);

// What is wrong, to follow the file's name in a message: "is not a regular
// file (a folder, a pipe or a device)", "is larger than such a file can be
// (N bytes)", ...; empty for ok.
std::string regular_file_problem(RegularFileStatus status, std::uint64_t max_bytes);

} // namespace plat
