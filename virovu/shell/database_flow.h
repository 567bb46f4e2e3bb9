#pragma once
// The steps of the D&Base commands that need no window: the checks before a
// save, the record stored with the recording, the files of a load, and the
// list of database directories. The dialogs (app/database_dialogs) show what
// these compute.
#include "platform_services.h"

#include <platform/ui_text.h>
#include <database/database.h>
#include <database/store.h>

#include <common/recording_records.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virovu::dbflow {

// Texts of the database dialogs (caption "Attention!" unless said), shown
// through ui::text.
inline constexpr ui::Key kNameAndBornMissing =
    UI_TEXT("Database", "The Name and Born must be specified in identification window !");
inline constexpr ui::Key kRemoveQuestion = UI_TEXT("Database", "Do you wish to remove %d entry (s)?");
inline constexpr ui::Key kNotEnoughSpace =
    UI_TEXT("Database", "Not enought space for save the patient data!");
inline constexpr ui::Key kNotEnoughSpaceCaption = UI_TEXT("Database", "Attention !");
inline constexpr ui::Key kCantRemove = UI_TEXT("Database", "Can't remove data from this drive!");
inline constexpr ui::Key kLastDirectory =
    UI_TEXT("Database", "The last data directory is not to be deleted!");

// The database drive keeps this much free beyond what is stored.
inline constexpr std::uint64_t kReserveBytes = 100ull * 1048576;
// A recording is reckoned at 10 MByte when counting how many still fit.
inline constexpr std::uint64_t kRecordingEstimateBytes = 10ull * 1048576;

enum class SaveCheck { Ok, NotWritable, TooMany };

// The current recording is already stored: a record in use with the same
// name (found through the name index) and the same contents.
bool already_stored(const db::Database& database, const db::RecordBytes& current);

// The slot a save uses: the record of the same recording when it is stored
// already (saved again in its place, with its new type and edits), else the
// first free one; nothing when the database is full.
std::optional<int> slot_for_save(const db::Database& database, const db::RecordBytes& current);

// Record `number` of the database is the current recording's (in use, the
// same fields but the type).
bool stored_as(const db::Database& database, int number, const db::RecordBytes& current);

// More than 100 MByte free and the write probe, then at most 999 records
// with the current one (counted once).
SaveCheck check_save(PlatformServices& platform, const std::string& database_dir,
                     const db::Database& database, const db::RecordBytes& current);

// "Free space %ld MByte for %ld patient data.": the free space less the
// reserve, and the recordings that still fit (by space and by number).
std::string free_space_message(std::uint64_t free_bytes, int stored_count);

// The record stored with the recording: its type, its date of recording from
// the recording's start, in use.
db::RecordBytes record_for_save(db::RecordBytes current, int type,
                                const std::optional<rec::RecordingStart>& start);

// The patient record (block 1) and start (block 13) of a recording file.
struct RecordingIdentity {
    db::RecordBytes record{};
    std::optional<rec::RecordingStart> start;
};
std::optional<RecordingIdentity> read_identity(const std::string& recording_path);
// Writes the record over the start of block 1 of the recording.
bool write_record_into(const std::string& recording_path, const db::RecordBytes& record);

// After Virovu.Mem was replaced by a stored recording: its forms file
// (Forms.NNN, or none), reprf.qrs rebuilt from a forms file longer than 1300
// bytes, and a block-directory count above 37 put back to 23. Forms.Mem is
// deleted before the new Virovu.Mem takes its place (see finish_load), so an
// interruption never pairs a recording with another one's forms.
struct LoadResult {
    bool ok = false;
    std::string message;
};
LoadResult finish_load(const std::string& data_dir, const std::string& database_dir, int number,
                       db::FileCopy& recording_copy);
// Opens the copy of Virovu.NNN into data_dir/Virovu.Mem (through Virovu.Tmp).
LoadResult begin_load(const std::string& data_dir, const std::string& database_dir, int number,
                      db::FileCopy& recording_copy);

// A folder that may become a database directory: one holding Patient.dat, or
// one holding no files at all (subfolders do not count).
bool acceptable_database_dir(const std::string& dir);

// The list of database directories of path.dat, as the Directories dialog
// edits it; every change is written to path.dat at once.
class DirectoryList {
  public:
    DirectoryList(std::string program_dir, std::string current);
    const std::vector<std::string>& dirs() const { return dirs_; }
    int selected() const { return selected_; }
    void select(int row) { selected_ = row; }
    // Appends `dir` (without a trailing '/') unless it is listed; selects it.
    // False with `error` when the folder is not acceptable or its name cannot
    // be stored (blanks).
    bool add(std::string dir, std::string& error);
    // False (nothing changes) for the last entry or without a selection.
    bool remove_selected();

  private:
    void write() const;
    std::string program_dir_;
    std::vector<std::string> dirs_;
    int selected_ = -1;
};

} // namespace virovu::dbflow
