/*
 * Writes changes to a database folder. Each file is written to an exclusive temporary beside its
 * target, flushed to disk, renamed over the target, and then the folder is synced, so each target
 * is wholly old or wholly new. insert_recording and remove_records clear stale temporaries, reread
 * the folder and refuse if it is not writable. They then change files in a fixed order, copied
 * data files before Patient.dat and Patient.dat before the indexes or deletions. step_done reports
 * each finished stage to the hook from set_step_hook.
 */
#include "database/store.h"

#include "database/name_order.h"

#include <platform/ui_text.h>
#include <common/le_bytes.h>
#include <platform/files.h>
#include <platform/regular_file.h>
#include <platform/temp_file.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace db {

namespace fs = std::filesystem;

namespace {

StepHook& hook() {
    static StepHook h;
    return h;
}

void step_done(const char* step) {
    if (hook()) hook()(step);
}

constexpr std::size_t kCopyBlock = 8192;

std::string directory_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// A new temporary file "<folder of target>/<temp_name>.XXXXXX": unique,
// created exclusively (never an existing name nor a link another user planted
// in a shared database folder) and locked while it is written.
TempFileHook& temp_file_hook() {
    static TempFileHook h;
    return h;
}

plat::TempFile temp_beside(const std::string& target, const std::string& temp_name) {
    // A hook that refuses the name makes creation fail as if the disk were full, with errno
    // ENOSPC, without touching the folder.
    if (temp_file_hook() && !temp_file_hook()(temp_name)) {
        errno = ENOSPC;
        return {};
    }
    // The trailing dot gives names such as Patient.Tmp.XXXXXX, the same prefixes
    // remove_stale_temporaries sweeps.
    return plat::create_temp_file(directory_of(target) + "/" + temp_name + ".");
}

// A recording or forms file larger than this is no file of ours (a 24-hour
// recording is about 10 MB).
constexpr std::uint64_t kMaxCopiedBytes = 2ull << 30;

bool flush_to_disk(std::FILE* f) {
    // fflush only hands the data to the system; fsync puts it on disk before the rename makes it
    // visible.
    return std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
}

void sync_directory(const std::string& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder makes the rename itself durable. A folder that can't be opened or synced
    // is ignored.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool rename_into_place(const std::string& temp, const std::string& target) {
    // std::rename replaces an existing target in one step, so readers see either the old file or
    // the new one.
    if (std::rename(temp.c_str(), target.c_str()) != 0) return false;
    sync_directory(directory_of(target));
    return true;
}

void remove_file(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

// The index walked in order without its removed records, with the new slot
// before the first record that sorts after the new one.
std::vector<std::uint16_t> index_with(const std::vector<std::uint16_t>& old_index,
                                      const Database& db, int slot, const PatientRecord& added,
                                      int (*compare)(const PatientRecord&, const PatientRecord&)) {
    // The old order is kept, not re-sorted. Old index [2, 0, 5] with slot 3, where the added
    // record sorts after record 0 but before 5, gives [2, 0, 3, 5]. The strict > 0 puts the new
    // record after records that compare equal.
    std::vector<std::uint16_t> out;
    bool placed = false;
    for (std::uint16_t i : old_index) {
        // Removed records go; so does the slot's old entry when a stored
        // recording is saved again in its place.
        if (i >= db.decoded.size() || !db.decoded[i].in_use() || i == slot) continue;
        if (!placed && compare(db.decoded[i], added) > 0) {
            out.push_back(static_cast<std::uint16_t>(slot));
            placed = true;
        }
        out.push_back(i);
    }
    if (!placed) out.push_back(static_cast<std::uint16_t>(slot));
    return out;
}

std::vector<std::uint8_t> patient_bytes(const std::vector<RecordBytes>& records) {
    std::vector<std::uint8_t> out;
    out.reserve(records.size() * kRecordBytes);
    for (const RecordBytes& r : records)
        out.insert(out.end(), r.begin(), r.end());
    return out;
}

} // namespace

std::vector<std::uint8_t> index_bytes(const std::vector<std::uint16_t>& index) {
    std::vector<std::uint8_t> out(index.size() * 2);
    for (std::size_t i = 0; i < index.size(); ++i)
        rec::detail::put_u16(&out[2 * i], index[i]);
    return out;
}

void set_temp_file_hook(TempFileHook h) {
    temp_file_hook() = std::move(h);
}

void set_step_hook(StepHook h) {
    hook() = std::move(h);
}

bool write_file_replacing(const std::string& target, const std::string& temp_name,
                          const std::vector<std::uint8_t>& bytes) {
    plat::TempFile t = temp_beside(target, temp_name);
    if (t.fd < 0) return false;
    std::FILE* f = ::fdopen(t.fd, "wb");
    if (!f) {
        ::close(t.fd);
        remove_file(t.path);
        return false;
    }
    // Written in two halves: a stop between them leaves a half-written
    // temporary file, which no reader takes for the real one.
    const std::size_t half = bytes.size() / 2;
    bool ok = std::fwrite(bytes.data(), 1, half, f) == half;
    step_done("write half");
    ok = ok && std::fwrite(bytes.data() + half, 1, bytes.size() - half, f) == bytes.size() - half;
    // flush_to_disk comes first so it still runs after a failed write, and ok stays false then.
    ok = flush_to_disk(f) && ok;
    if (ok) step_done("written");
    // Renamed while still open (and locked): no sweeper of dead writers'
    // files can take it in between.
    ok = ok && rename_into_place(t.path, target);
    // On any failure the target is left untouched and the temporary is deleted.
    if (!ok) remove_file(t.path);
    std::fclose(f);
    return ok;
}

FileCopy::~FileCopy() {
    abandon();
}

bool FileCopy::open(const std::string& source, const std::string& target,
                    const std::string& temp_name, std::string& error) {
    // Drops any copy still open, deleting its temporary.
    abandon();
    // Never waited on (a FIFO) nor read without end (/dev/zero).
    const plat::RegularFileOpen src = plat::open_regular_file(source, kMaxCopiedBytes);
    if (src.fd < 0) {
        error = ui::format(UI_TEXT("Database", "Can't open the file %s (%s)"), source.c_str(),
                           src.status == plat::RegularFileStatus::unreadable
                               ? std::strerror(errno)
                               : plat::regular_file_problem(src.status, kMaxCopiedBytes).c_str());
        return false;
    }
    in_ = ::fdopen(src.fd, "rb");
    if (!in_) {
        ::close(src.fd);
        error = ui::format(UI_TEXT("Database", "Can't open the file %s (%s)"), source.c_str(), std::strerror(errno));
        return false;
    }
    total_ = src.size;
    target_ = target;
    plat::TempFile t = temp_beside(target, temp_name);
    // A failed fdopen leaves the descriptor open, so it is closed and the new temporary removed
    // here; errno is saved first because they can change it.
    out_ = t.fd >= 0 ? ::fdopen(t.fd, "wb") : nullptr;
    if (!out_) {
        const int err = errno;
        if (t.fd >= 0) {
            ::close(t.fd);
            remove_file(t.path);
        }
        error = ui::format(UI_TEXT("Database", "Can't create the file %s (%s)"),
                           (directory_of(target) + "/" + temp_name).c_str(), std::strerror(err));
        abandon();
        return false;
    }
    temp_ = std::move(t.path);
    copied_ = 0;
    return true;
}

// Copies 8 KB blocks until at least max_bytes have gone. A short read means end of file or an
// error, told apart by ferror. More comes only after a full max_bytes, 128 blocks for 1 MiB. After
// commit or abandon every call returns Failed.
FileCopy::Step FileCopy::step(std::size_t max_bytes) {
    if (!in_ || !out_) return Step::Failed;
    char block[kCopyBlock];
    std::size_t done = 0;
    while (done < max_bytes) {
        const std::size_t n = std::fread(block, 1, sizeof block, in_);
        if (n > 0 && std::fwrite(block, 1, n, out_) != n) return Step::Failed;
        copied_ += n;
        done += n;
        if (n < sizeof block) return std::ferror(in_) ? Step::Failed : Step::Done;
    }
    step_done("copy block");
    return Step::More;
}

bool FileCopy::commit(std::string& error) {
    if (!in_ || !out_) return false;
    const bool ok = flush_to_disk(out_);
    std::fclose(in_);
    in_ = nullptr;
    step_done("copied");
    // Renamed while still open (and locked), then closed.
    const bool renamed = ok && rename_into_place(temp_, target_);
    // errno is saved before fclose can change it; it is only used when flushing or renaming
    // failed.
    const int err = errno;
    std::fclose(out_);
    // With out_ null, a later abandon, including the one from the destructor, no longer deletes
    // temp_.
    out_ = nullptr;
    if (!renamed) {
        error = ui::format(UI_TEXT("Database", "Can't write the file %s (%s)"), target_.c_str(), std::strerror(err));
        remove_file(temp_);
        return false;
    }
    step_done("renamed");
    return true;
}

void FileCopy::abandon() {
    // The temporary is deleted only while the output is still open, that is, before commit.
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
        remove_file(temp_);
    }
    if (in_) std::fclose(in_);
    in_ = nullptr;
}

bool copy_file_replacing(const std::string& source, const std::string& target,
                         const std::string& temp_name, std::string& error) {
    FileCopy copy;
    if (!copy.open(source, target, temp_name, error)) return false;
    FileCopy::Step s;
    // Steps of 1 MiB run until Done or Failed; commit is reached only after Done.
    while ((s = copy.step(1 << 20)) == FileCopy::Step::More) {
    }
    if (s == FileCopy::Step::Failed) {
        error = ui::format(UI_TEXT("Database", "Can't copy the file to %s"), target.c_str());
        return false;
    }
    return copy.commit(error);
}

std::optional<int> free_slot(const Database& db) {
    // The first freed slot is reused. Otherwise a new slot is added at the end while fewer than
    // kMaxRecords exist.
    for (std::size_t i = 0; i < db.decoded.size(); ++i)
        if (db.decoded[i].is_free()) return static_cast<int>(i);
    if (db.decoded.size() >= static_cast<std::size_t>(kMaxRecords)) return std::nullopt;
    return static_cast<int>(db.decoded.size());
}

ChangeResult store_record(const std::string& dir, Database& db, int slot, const RecordBytes& record,
                          const std::string& forms_path) {
    const DatabaseFiles files{dir};
    ChangeResult r;
    r.number = slot + 1;
    std::string error;
    std::error_code ec;
    // Forms come first. A given forms file that exists is copied in; otherwise any forms file
    // under this number is removed, so an old one is not kept for the new record.
    if (!forms_path.empty() && fs::exists(forms_path, ec)) {
        if (!copy_file_replacing(forms_path, files.forms(r.number), "Forms.Tmp", error)) {
            r.messages.push_back(error);
            return r;
        }
    } else {
        remove_file(files.forms(r.number));
    }
    step_done("forms");

    RecordBytes stored = record;
    // The stored copy gets free mark 0, and its decoded form is what the indexes sort by.
    set_free_mark(stored, 0);
    const PatientRecord added = decode_record(stored);
    std::vector<RecordBytes> records = db.records;
    // A slot equal to the record count appends, as free_slot returns when no freed slot exists.
    if (static_cast<std::size_t>(slot) < records.size())
        records[static_cast<std::size_t>(slot)] = stored;
    else
        records.push_back(stored);
    if (!write_file_replacing(files.patient_dat(), "Patient.Tmp", patient_bytes(records))) {
        r.messages.push_back(kCantCreatePatient);
        return r;
    }
    step_done("Patient.dat");
    // Both indexes are built from db before it is updated, so index_with drops removed records by
    // their old marks.
    const std::vector<std::uint16_t> names =
        index_with(db.name_index, db, slot, added, compare_name_order);
    const std::vector<std::uint16_t> dates =
        index_with(db.born_index, db, slot, added, compare_date_order);
    // An index that fails here lacks the record: the next read rebuilds it.
    if (!write_file_replacing(files.name_index(), "_Name.Tmp", index_bytes(names)))
        r.messages.push_back(kCantCreateName);
    step_done("_Name.X");
    if (!write_file_replacing(files.born_index(), "_Born.Tmp", index_bytes(dates)))
        r.messages.push_back(kCantCreateBorn);
    step_done("_Born.X");
    // The caller's db is brought up to date even when an index write failed, and the result is ok
    // then too, with the messages.
    db.records = std::move(records);
    db.decoded.clear();
    for (const RecordBytes& b : db.records)
        db.decoded.push_back(decode_record(b));
    db.name_index = names;
    db.born_index = dates;
    r.ok = true;
    return r;
}

void remove_stale_temporaries(const std::string& dir) {
    for (const char* name : {"Virovu.Tmp.", "Forms.Tmp.", "Patient.Tmp.", "_Name.Tmp.", "_Born.Tmp."})
        plat::remove_stale_temp_files(dir, name);
}

ChangeResult insert_recording(const std::string& dir, const RecordBytes& record,
                              const std::string& recording_path, const std::string& forms_path) {
    // Stale temporaries go first, then the folder is read fresh, so the slot is chosen against
    // Patient.dat as it is now.
    remove_stale_temporaries(dir);
    Database db = read_database(dir);
    ChangeResult r;
    if (!db.writable()) {
        r.messages = db.problems;
        return r;
    }
    const std::optional<int> slot = free_slot(db);
    if (!slot) {
        r.messages.push_back(ui::text(UI_TEXT("Database", "The database is full (999 recordings).")));
        return r;
    }
    std::string error;
    // The recording is copied to the Virovu file of the slot's number before any record refers to
    // it.
    if (!copy_file_replacing(recording_path, DatabaseFiles{dir}.recording(*slot + 1), "Virovu.Tmp",
                             error)) {
        r.messages.push_back(error);
        return r;
    }
    return store_record(dir, db, *slot, record, forms_path);
}

bool save_rebuilt_indexes(const std::string& dir, const Database& db) {
    if (!db.indexes_rebuilt || !db.writable()) return true;
    const DatabaseFiles files{dir};
    const bool names =
        write_file_replacing(files.name_index(), "_Name.Tmp", index_bytes(db.name_index));
    const bool dates =
        write_file_replacing(files.born_index(), "_Born.Tmp", index_bytes(db.born_index));
    return names && dates;
}

ChangeResult remove_records(const std::string& dir, const std::vector<ListEntry>& chosen) {
    const DatabaseFiles files{dir};
    remove_stale_temporaries(dir);
    Database db = read_database(dir);
    ChangeResult r;
    if (!db.writable()) {
        r.messages = db.problems;
        return r;
    }
    std::vector<int> removed;
    for (const ListEntry& e : chosen) {
        // Each chosen entry is checked against the fresh read; positions past the end, records no
        // longer in use and records changed since listing are skipped.
        if (e.index >= db.decoded.size() || !db.decoded[e.index].in_use()) continue;
        PatientRecord now = db.decoded[e.index];
        if (!(now == e.record)) continue; // changed since the list was shown
        // Only the free mark changes, in the raw bytes, so the rest is written back as read. The
        // indexes are not rewritten; entries for freed records stay until the next save drops
        // them.
        set_free_mark(db.records[e.index], 1);
        removed.push_back(e.number());
    }
    if (removed.empty()) {
        r.ok = true;
        return r;
    }
    if (!write_file_replacing(files.patient_dat(), "Patient.Tmp", patient_bytes(db.records))) {
        r.messages.push_back(ui::text(UI_TEXT("Database", "Can't remove data from this drive!")));
        return r;
    }
    step_done("Patient.dat");
    // Files are deleted only after Patient.dat marks their records free, so a stop in between
    // leaves files of freed records, not records in use without their files.
    for (int number : removed) {
        remove_file(files.recording(number));
        step_done("delete Virovu");
        remove_file(files.forms(number));
    }
    r.ok = true;
    return r;
}

} // namespace db
