/*
 * Runs the window-free steps of the database commands. It checks whether the current patient
 * record is already stored and which slot a save uses, checks space and count before a save, and
 * stamps the record that is saved. It reads and writes the patient block of a recording file. It
 * loads a stored recording in two steps and keeps path.dat's list of database directories. A load
 * needs begin_load and then finish_load on the same FileCopy, since finish_load commits the copy
 * that begin_load opened. DirectoryList keeps its entries and selection in memory and rewrites
 * path.dat whenever the list itself changes.
 */
#include "database_flow.h"

#include <database/name_order.h>

#include <common/path_files.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <platform/files.h>
#include <platform/regular_file.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace virovu::dbflow {

namespace fs = std::filesystem;

namespace {

// A forms file must be longer than this, not equal to it, before reprf.qrs is rebuilt from it.
constexpr std::size_t kFormsWithReprf = 1300;   // a longer forms file carries reprf.qrs
// The bytes from this offset to the end of the forms file become reprf.qrs, so a 1400-byte forms
// file gives a 158-byte reprf.qrs.
constexpr std::size_t kFormsReprfOffset = 1242; // where its reprf.qrs bytes begin
// A block-directory count byte above this value is rewritten as kRepairedDirectoryCount; 37 itself
// is left alone.
constexpr std::uint8_t kMaxDirectoryCount = 37;
constexpr std::uint8_t kRepairedDirectoryCount = 23;

// Forms.Mem holds a few KB; only a regular file of sane size is read.
constexpr std::uint64_t kMaxFormsBytes = 16u << 20;

// Reads at most kMaxFormsBytes through plat::read_regular_file and copies the bytes it yields into
// a plain vector.
std::vector<std::uint8_t> file_bytes(const std::string& path) {
    const plat::RegularFileRead f = plat::read_regular_file(path, kMaxFormsBytes);
    return {f.bytes.begin(), f.bytes.end()};
}

// Looks only at the first byte and rewrites it in place. If the file cannot be opened or read, or
// the byte is 37 or less, the file is not changed. A first byte of 40 becomes 23.
void repair_directory_count(const std::string& path) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    char count = 0;
    if (!f.read(&count, 1) || static_cast<std::uint8_t>(count) <= kMaxDirectoryCount) return;
    f.seekp(0);
    f.put(static_cast<char>(kRepairedDirectoryCount));
}

// Strips every trailing '/' but never the last character, so "a//" gives "a" and "/" stays "/".
// Both the dedup in the constructor and the lookup in add depend on this common form.
std::string without_trailing_slash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

} // namespace

namespace {

// The same patient and recording: every field but the type (which may have
// changed since) and the free mark.
bool same_recording(db::PatientRecord a, db::PatientRecord b) {
    // Both records are taken by value, so clearing type and free mark here leaves the caller's
    // records unchanged.
    a.type = b.type = 0;
    a.free_mark = b.free_mark = 0;
    return a == b;
}

} // namespace

namespace {

// Decodes the current record once and walks the name index in its order. It returns the first
// decoded index (counted from 0) whose record is in use, has an equal name under compare_names,
// and matches in every other field but type and free mark.
std::optional<int> stored_slot(const db::Database& database, const db::RecordBytes& current) {
    const db::PatientRecord wanted = db::decode_record(current);
    for (std::uint16_t i : database.name_index) {
        // Skips name-index entries that point past the decoded records instead of reading out of
        // range.
        if (i >= database.decoded.size()) continue;
        const db::PatientRecord& r = database.decoded[i];
        if (r.in_use() && db::compare_names(r.name, wanted.name) == 0 && same_recording(r, wanted))
            return i;
    }
    return std::nullopt;
}

} // namespace

bool already_stored(const db::Database& database, const db::RecordBytes& current) {
    return stored_slot(database, current).has_value();
}

// Reusing the stored slot makes a second save replace the earlier copy of the same recording. Only
// when none is found does db::free_slot decide, and its empty result means the database is full.
std::optional<int> slot_for_save(const db::Database& database, const db::RecordBytes& current) {
    if (const std::optional<int> stored = stored_slot(database, current)) return stored;
    return db::free_slot(database);
}

bool stored_as(const db::Database& database, int number, const db::RecordBytes& current) {
    // Unlike stored_slot's index, `number` counts from 1. So 1 reads decoded[0], and 0, negatives
    // or numbers past the end are false.
    if (number < 1 || static_cast<std::size_t>(number) > database.decoded.size()) return false;
    const db::PatientRecord& r = database.decoded[static_cast<std::size_t>(number - 1)];
    return r.in_use() && same_recording(r, db::decode_record(current));
}

SaveCheck check_save(PlatformServices& platform, const std::string& database_dir,
                     const db::Database& database, const db::RecordBytes& current) {
    // No free-space answer, free space at or below kReserveBytes (exactly 100 MByte fails), or a
    // failed probe gives NotWritable. The probe runs only when the space test passed.
    const std::optional<std::uint64_t> free = platform.free_bytes(database_dir);
    if (!free || *free <= kReserveBytes || !platform.probe_writable(database_dir))
        return SaveCheck::NotWritable;
    // Counts only in-use records of type 1 to 3. The current record adds one only when it is not
    // stored already, so re-saving a stored recording never pushes the count over kMaxRecords.
    int stored = 0;
    for (const db::PatientRecord& r : database.decoded)
        stored += r.in_use() && r.type >= 1 && r.type <= 3 ? 1 : 0;
    if (!already_stored(database, current)) ++stored;
    return stored > db::kMaxRecords ? SaveCheck::TooMany : SaveCheck::Ok;
}

std::string free_space_message(std::uint64_t free_bytes, int stored_count) {
    // Free space less the reserve in whole MByte, or 0 at or below the reserve. The number that
    // fit is that divided by 10 (10 MByte per recording), capped by the records left under
    // kMaxRecords and never below 0. For example, 1150 MByte free gives 1050 MByte and at most 105
    // recordings.
    const long free_mb =
        free_bytes > kReserveBytes ? static_cast<long>((free_bytes - kReserveBytes) / 1048576) : 0;
    const long fit = std::max(0L, std::min<long>(free_mb / 10, db::kMaxRecords - stored_count));
    return ui::format(UI_TEXT("Database", "Free space %ld MByte for %ld patient data."), free_mb, fit);
}

// Works on a copy: it sets the type, clears the free mark and, only when the start is known, sets
// the recording date from its day, month and year minus 1900.
db::RecordBytes record_for_save(db::RecordBytes current, int type,
                                const std::optional<rec::RecordingStart>& start) {
    db::set_type(current, type);
    db::set_free_mark(current, 0);
    if (start)
        db::set_recording_date(
            current, db::recording_date_from_start(start->day, start->month, start->year - 1900));
    return current;
}

// Fails only when the file will not open read-only or has no patient block. A shorter block leaves
// the rest of the zeroed record as zeros. A missing or unparsable start block just leaves `start`
// empty.
std::optional<RecordingIdentity> read_identity(const std::string& recording_path) {
    rec::RecordingFile f;
    if (f.open(recording_path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return std::nullopt;
    RecordingIdentity id;
    std::vector<std::uint8_t> block;
    if (f.read_block(rec::kBlockPatient, block) != rec::RecStatus::Ok) return std::nullopt;
    std::copy_n(block.begin(), std::min(block.size(), id.record.size()), id.record.begin());
    rec::RecordingStart start;
    if (f.read_block(rec::kBlockStartTime, block) == rec::RecStatus::Ok &&
        rec::parse_recording_start(block, start))
        id.start = start;
    return id;
}

// The patient block must already exist. At most its current size is written, so a block shorter
// than the record receives only the record's leading bytes.
bool write_record_into(const std::string& recording_path, const db::RecordBytes& record) {
    rec::RecordingFile f;
    if (f.open(recording_path, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok) return false;
    const rec::BlockLocation loc = f.find_block(rec::kBlockPatient);
    if (!loc.found) return false;
    const std::size_t n = std::min<std::size_t>(loc.size_bytes, record.size());
    return f.write_block(rec::kBlockPatient, std::span(record.data(), n)) == rec::RecStatus::Ok;
}

// Copies Virovu.NNN of the database directory to the data directory's Virovu.Mem, found in any
// letter case, through Virovu.Tmp. On failure the opener's own error text is dropped for a fixed
// message with a three-digit number, so 7 shows as "Virovu.007".
LoadResult begin_load(const std::string& data_dir, const std::string& database_dir, int number,
                      db::FileCopy& recording_copy) {
    const std::string source = db::DatabaseFiles{database_dir}.recording(number);
    std::string error;
    if (!recording_copy.open(source, plat::resolve_nocase(data_dir, "Virovu.Mem"), "Virovu.Tmp",
                             error)) {
        char text[160];
        std::snprintf(text, sizeof text,
                      "The recording of this patient (Virovu.%03d) cannot be opened; the current "
                      "recording stays.",
                      number);
        return {false, text};
    }
    return {true, {}};
}

// Forms.Mem is removed first, with any removal error ignored, and only then is the copy committed.
// A failed commit returns its error with Forms.Mem already gone. After a commit, the directory
// count is repaired and Forms.NNN, when it exists, replaces Forms.Mem. Without Forms.NNN, no forms
// file remains and reprf.qrs is not rebuilt.
LoadResult finish_load(const std::string& data_dir, const std::string& database_dir, int number,
                       db::FileCopy& recording_copy) {
    const std::string forms_mem = plat::resolve_nocase(data_dir, "Forms.Mem");
    std::error_code ec;
    fs::remove(forms_mem, ec);
    std::string error;
    if (!recording_copy.commit(error)) return {false, error};
    const std::string recording = plat::resolve_nocase(data_dir, "Virovu.Mem");
    repair_directory_count(recording);

    const std::string forms_nnn = db::DatabaseFiles{database_dir}.forms(number);
    if (fs::exists(forms_nnn, ec) &&
        !db::copy_file_replacing(forms_nnn, forms_mem, "Forms.Tmp", error))
        return {false, error};
    const std::vector<std::uint8_t> forms = file_bytes(forms_mem);
    if (forms.size() > kFormsWithReprf) {
        const std::vector<std::uint8_t> reprf(forms.begin() + kFormsReprfOffset, forms.end());
        db::write_file_replacing(plat::resolve_nocase(data_dir, "reprf.qrs"), "reprf.tmp", reprf);
    }
    return {true, {}};
}

// A folder holding Patient.dat in any case is accepted at once. Otherwise any entry that is not a
// directory, or any error while listing, rejects it.
bool acceptable_database_dir(const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return false;
    if (fs::exists(plat::resolve_nocase(dir, "Patient.dat"), ec)) return true;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (!it->is_directory(ec)) return false;
    return !ec;
}

// Keeps path.dat's tokens in file order, without trailing slashes and without repeats. The
// constructor never writes path.dat, even when it appends `current`. The selection is -1 only when
// `current` is empty and not listed.
DirectoryList::DirectoryList(std::string program_dir, std::string current)
    : program_dir_(std::move(program_dir)) {
    const cfg::TokenListRead list = cfg::read_path_dat(program_dir_);
    for (const std::string& d : list.tokens)
        if (std::find(dirs_.begin(), dirs_.end(), without_trailing_slash(d)) == dirs_.end())
            dirs_.push_back(without_trailing_slash(d));
    current = without_trailing_slash(current);
    auto it = std::find(dirs_.begin(), dirs_.end(), current);
    if (it == dirs_.end() && !current.empty()) {
        dirs_.push_back(current); // chosen in aktp.dat, not (or no longer) in path.dat
        it = dirs_.end() - 1;
    }
    selected_ = it == dirs_.end() ? -1 : static_cast<int>(it - dirs_.begin());
}

// The blank check comes before the folder check. An entry already listed is only selected and
// path.dat is not rewritten, while a new entry is appended and written at once.
bool DirectoryList::add(std::string dir, std::string& error) {
    dir = without_trailing_slash(dir);
    if (!cfg::is_storable_directory(dir)) {
        error = "A database directory cannot have blanks in its name:\n" + dir;
        return false;
    }
    if (!acceptable_database_dir(dir)) {
        error = "This folder holds other files but no patient database (Patient.dat).\n"
                "Please choose an empty folder or one with a database:\n" +
                dir;
        return false;
    }
    auto it = std::find(dirs_.begin(), dirs_.end(), dir);
    if (it == dirs_.end()) {
        dirs_.push_back(dir);
        it = dirs_.end() - 1;
        write();
    }
    selected_ = static_cast<int>(it - dirs_.begin());
    return true;
}

// Needs at least two entries and a valid selection. After the erase the list is written and row 0
// is selected.
bool DirectoryList::remove_selected() {
    if (dirs_.size() < 2 || selected_ < 0 || selected_ >= static_cast<int>(dirs_.size()))
        return false;
    dirs_.erase(dirs_.begin() + selected_);
    write();
    selected_ = 0;
    return true;
}

// Writes the whole list in its current order, replacing path.dat's contents.
void DirectoryList::write() const {
    cfg::write_path_dat(program_dir_, dirs_);
}

} // namespace virovu::dbflow
