#pragma once
// File-system services the programs expect of the OS.
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// The directory of the running program file (/proc/self/exe), ending in '/'.
std::string program_directory();

// dir + name, resolved without regard to case: when a file whose name differs
// from `name` only in case exists in `dir`, that file's path; otherwise
// dir + name spelled as given (so a new file gets the writer's spelling).
// `dir` may or may not end in '/'.
std::string resolve_nocase(const std::string& dir, const std::string& name);

// Free bytes available to this user on the file system holding `dir`.
std::optional<std::uint64_t> free_bytes(const std::string& dir);

// The write probe: create "xxxxxxxx.xxx" in `dir` and delete it again.
bool probe_writable(const std::string& dir);

// Write `data` to `path` atomically: a temporary file in the same directory,
// fsync, then rename over the target. Returns false on any failure, leaving
// the target untouched.
// An existing target keeps its mode (a settings file the user opened up).
bool write_file_atomic(const std::string& path, const std::string& data);
// The same for an output made anew (an export): the mode of a new file
// (0666 less the umask, 0600 in the programs), never the replaced file's.
bool write_new_file_atomic(const std::string& path, const std::string& data);

// Recordings, names and settings are a patient's and a user's own: every
// file and folder the program creates from now on is for this user alone
// (umask 077). Each program calls it first thing.
void keep_new_files_private();

// The user's data home: $XDG_DATA_HOME, else $HOME/.local/share (no trailing
// '/'); empty when neither is known.
std::string user_data_home();

} // namespace plat

namespace plat {

// A directory for this user alone, as for files other users must neither
// read nor replace. `path` is empty when it cannot be had; `problem` then
// says why, naming the directory.
struct PrivateDirectory {
    std::string path;
    std::string problem;
};
// `dir`, created with mode 0700 (and its missing parents) when absent. An
// existing one is taken only when it is a real directory (no symbolic link)
// owned by this user with no rights for group or others: a directory
// another user made, or one opened to others, is refused, never adopted or
// repaired, since files may already have been planted in it.
PrivateDirectory private_directory(const std::string& dir);

// Where a program keeps files of the user's that other users must not see
// or replace, in place of the shared temporary directory:
// $XDG_RUNTIME_DIR/holter-workstation, else <temp>/holter-workstation-<uid>.
std::string private_temp_location();

} // namespace plat
