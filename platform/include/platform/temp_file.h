#pragma once
// Temporary files beside their target, for the writers that build a file
// under another name and rename it into place. The name is new and unique
// (O_CREAT|O_EXCL: never an existing file, never through a symbolic link
// someone planted in a shared folder), the file is private to the user
// (0600), and the writer holds an flock on it for as long as it has the
// file open: a temporary file whose lock is free was left by a writer that
// died (kill -9, a power cut) and may be removed.
#include <string>

namespace plat {

struct TempFile {
    int fd = -1;      // open for writing, close-on-exec, flock'ed
    std::string path; // "<prefix>XXXXXX" with six unique characters
};
// Creates "<prefix>XXXXXX" (prefix: folder and start of the name, e.g.
// "/data/Virovu.Tmp."); fd -1 (errno kept) on failure.
TempFile create_temp_file(const std::string& prefix);

// Removes what dead writers left: the files "<dir>/<start>XXXXXX" that are
// this user's regular files (no link), unlocked, and unchanged for at least
// `min_age_s` seconds (a writer locks its file at once; the age only keeps
// clear of one that has just created it). Other users' files, and files a
// living writer holds, are never touched. Returns how many were removed.
int remove_stale_temp_files(const std::string& dir, const std::string& start, int min_age_s = 2);

// The same for the temporary files "<path>.tmpXXXXXX" of the writers of
// `path` (AtomicFileWriter, write_file_atomic): each writer calls it before
// it makes its own, so a download or save killed with -9 leaves nothing
// behind for longer than the next write of the same file.
int remove_stale_temp_files_of(const std::string& path);

} // namespace plat
