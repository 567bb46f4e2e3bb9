#pragma once
// Changing the database: saving a recording with its record, and marking
// records removed. Every file an operation rewrites goes to a temporary file
// in the same directory, is flushed to disk and renamed into place, in an
// order that leaves a consistent database wherever the process is stopped:
//   save:   Virovu.NNN, Forms.NNN (their slot is still free: no reader looks
//           at them) -> Patient.dat (the record is in) -> _Name.X, _Born.X
//           (an index that lacks the record is rebuilt when it is next read);
//   remove: Patient.dat (free marks set) -> Virovu.NNN and Forms.NNN deleted.
#include "database/database.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace db {

// Called between the steps of a change ("copy", "rename Virovu", ...): tests
// stop the process there to check that every state in between is readable.
using StepHook = std::function<void(const char* step)>;
void set_step_hook(StepHook hook);

// Called with the temporary name ("Patient.Tmp", ...) before a temporary
// file is made: tests refuse one (false) as a full or read-only folder would.
using TempFileHook = std::function<bool(const std::string& temp_name)>;
void set_temp_file_hook(TempFileHook hook);

// An index file's bytes: the record indexes as little-endian u16.
std::vector<std::uint8_t> index_bytes(const std::vector<std::uint16_t>& index);

// Writes `bytes` to a new temporary file "<temp_name>.XXXXXX" beside the
// target (see platform/temp_file.h), flushes, renames it to `target`.
bool write_file_replacing(const std::string& target, const std::string& temp_name,
                          const std::vector<std::uint8_t>& bytes);

// A file copy in steps (a timer tick each, so that a dialog stays
// responsive) into a temporary file beside the target, renamed when complete.
class FileCopy {
  public:
    FileCopy() = default;
    ~FileCopy();
    FileCopy(const FileCopy&) = delete;
    FileCopy& operator=(const FileCopy&) = delete;

    bool open(const std::string& source, const std::string& target, const std::string& temp_name,
              std::string& error);
    enum class Step { More, Done, Failed };
    // Copies up to `max_bytes` in 8192-byte blocks.
    Step step(std::size_t max_bytes);
    std::uint64_t copied() const { return copied_; }
    std::uint64_t total() const { return total_; }
    // Flushes and renames into place; false (target untouched) on failure.
    bool commit(std::string& error);
    void abandon();

  private:
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    std::string target_, temp_;
    std::uint64_t copied_ = 0, total_ = 0;
};

// The whole copy at once.
bool copy_file_replacing(const std::string& source, const std::string& target,
                         const std::string& temp_name, std::string& error);

// The slot a new record takes: the first removed record (free mark 1, never
// a damaged one), else the end. Nothing when the database is full (999
// records, none free).
std::optional<int> free_slot(const Database& db);

struct ChangeResult {
    bool ok = false;
    int number = 0;                    // record number of a saved record
    std::vector<std::string> messages; // for the user, in order
};

// Texts of the failures, caption "Attention !".
inline constexpr const char* kCantCreatePatient = "Can't create the file Patient.Dat !";
inline constexpr const char* kCantCreateName = "Can't create the file Name.X !";
inline constexpr const char* kCantCreateBorn = "Can't create the file Born.X !";

// Copies the forms file (deletes Forms.NNN without one) and stores the
// record at `slot` in Patient.dat and both indexes (a slot in use is
// replaced: the same recording saved again). The recording must be in
// Virovu.NNN already (a FileCopy to recording(slot + 1)).
ChangeResult store_record(const std::string& dir, Database& db, int slot, const RecordBytes& record,
                          const std::string& forms_path);

// Removes the temporary files of saves and removes that died in this
// database folder (this user's, no writer holding them); insert_recording
// and remove_records do it first.
void remove_stale_temporaries(const std::string& dir);

// Everything of a save at once: slot, recording copy, forms, record.
ChangeResult insert_recording(const std::string& dir, const RecordBytes& record,
                              const std::string& recording_path, const std::string& forms_path);

// Writes the indexes of a database whose indexes were rebuilt when it was
// read (nothing else changes); false when they could not be written.
bool save_rebuilt_indexes(const std::string& dir, const Database& db);

// Marks the chosen records removed when each still holds what the list
// showed, then deletes their files.
ChangeResult remove_records(const std::string& dir, const std::vector<ListEntry>& chosen);

} // namespace db
