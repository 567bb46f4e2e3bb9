/*
 * Reads a database folder into memory and answers queries on it. read_database takes Patient.dat
 * as whole fixed-size records and decodes each one. It reports a broken file size and damaged or
 * unterminated records in problems, then loads the two index files and rebuilds any that does not
 * list exactly the records in use. list_records walks one index in order and filters the decoded
 * records. scan_statistics counts recordings per data type and sums their Virovu file sizes.
 */
#include "database/database.h"

#include "database/name_order.h"

#include <platform/ui_text.h>
#include <common/le_bytes.h>
#include <platform/files.h>
#include <platform/regular_file.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

namespace db {

namespace fs = std::filesystem;

namespace {

// The number is zero-padded to three digits, so prefix Virovu and 7 give Virovu.007; the name is
// then passed with the folder to resolve_nocase.
std::string numbered(const std::string& dir, const char* prefix, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s.%03d", prefix, number);
    return plat::resolve_nocase(dir, name);
}

// Patient.dat holds at most 999 records of 532 bytes (about 520 KB) and an
// index two bytes per record; a file far beyond that is no database file and
// is not read into memory.
constexpr std::uint64_t kMaxPatientDatBytes = 4u << 20;
constexpr std::uint64_t kMaxIndexBytes = 1u << 20;

// The file's bytes; a name that is not a regular file of sane size (a FIFO,
// a link to /dev/zero, a folder, a huge file) is reported in `problems`,
// never waited on or read.
std::vector<std::uint8_t> read_bytes(const std::string& path, std::uint64_t max_bytes,
                                     std::vector<std::string>& problems, bool* found = nullptr,
                                     bool* refused = nullptr) {
    // found is set true only on a successful read, and refused is only ever set true, never
    // cleared here. A missing file gives empty bytes with no problem recorded.
    plat::RegularFileRead f = plat::read_regular_file(path, max_bytes);
    if (found) *found = f.status == plat::RegularFileStatus::ok;
    if (f.status == plat::RegularFileStatus::missing) return {};
    if (f.status != plat::RegularFileStatus::ok) {
        if (refused) *refused = true;
        problems.push_back(ui::format(UI_TEXT("Database", "The database file %s %s."), path.c_str(),
                                      plat::regular_file_problem(f.status, max_bytes).c_str()));
        return {};
    }
    return {f.bytes.begin(), f.bytes.end()};
}

std::vector<std::uint16_t> read_index(const std::string& path, std::vector<std::string>& problems) {
    const std::vector<std::uint8_t> bytes = read_bytes(path, kMaxIndexBytes, problems);
    // The division drops an odd last byte. An empty or missing file gives an empty index, which
    // index_matches rejects as soon as any record is in use.
    std::vector<std::uint16_t> index(bytes.size() / 2);
    for (std::size_t i = 0; i < index.size(); ++i)
        index[i] = static_cast<std::uint16_t>(rec::detail::get_u16(&bytes[2 * i]));
    return index;
}

// Every record in use listed exactly once, no entry past the last record.
// Entries of removed records may stay until the next save drops them.
bool index_matches(const std::vector<std::uint16_t>& index,
                   const std::vector<PatientRecord>& records) {
    // seen counts how often each record number appears. The post-increment test fails on a second
    // sighting, so one duplicate rejects the whole index, just as an entry past the end does.
    std::vector<int> seen(records.size(), 0);
    for (std::uint16_t i : index) {
        if (i >= records.size() || seen[i]++ > 0) return false;
    }
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].in_use() && seen[i] == 0) return false;
    return true;
}

bool type_ticked(const ListFilter& f, int type) {
    return type >= 1 && type <= 3 && f.types[static_cast<std::size_t>(type - 1)];
}

bool passes(const PatientRecord& r, const ListFilter& f, const std::string& upper_name) {
    if (!r.in_use() || !type_ticked(f, r.type)) return false;
    // The name filter is a prefix test after both sides are upper-cased through the CP1250 table,
    // so nov matches Novák; an empty filter matches every name, and an exam date, when set, must
    // equal the recorded date.
    if (!upper_name.empty() && cp1250_upper(r.name).compare(0, upper_name.size(), upper_name) != 0)
        return false;
    return !f.exam || *f.exam == r.recorded;
}

} // namespace

std::string DatabaseFiles::patient_dat() const {
    return plat::resolve_nocase(dir, "Patient.dat");
}
std::string DatabaseFiles::name_index() const {
    return plat::resolve_nocase(dir, "_Name.X");
}
std::string DatabaseFiles::born_index() const {
    return plat::resolve_nocase(dir, "_Born.X");
}
// number is the record's position in Patient.dat plus one, as the callers pass i + 1.
std::string DatabaseFiles::recording(int number) const {
    return numbered(dir, "Virovu", number);
}
std::string DatabaseFiles::forms(int number) const {
    return numbered(dir, "Forms", number);
}

// Collects the positions of records in use, then orders them by name then date, or by date then
// name; stable_sort keeps ties in file order, so each rebuild gives the same index.
std::vector<std::uint16_t> build_index(const std::vector<PatientRecord>& records, bool name_order) {
    std::vector<std::uint16_t> index;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].in_use()) index.push_back(static_cast<std::uint16_t>(i));
    std::stable_sort(index.begin(), index.end(), [&](std::uint16_t a, std::uint16_t b) {
        return (name_order ? compare_name_order(records[a], records[b])
                           : compare_date_order(records[a], records[b])) < 0;
    });
    return index;
}

Database read_database(const std::string& dir) {
    const DatabaseFiles files{dir};
    Database db;
    const std::vector<std::uint8_t> bytes =
        read_bytes(files.patient_dat(), kMaxPatientDatBytes, db.problems, &db.patient_dat_found,
                   &db.patient_dat_refused);
    // Only whole records are kept, never more than kMaxRecords, and trailing_bytes holds the rest:
    // 1070 bytes give 2 records and 6 trailing bytes.
    const std::size_t whole = std::min<std::size_t>(bytes.size() / kRecordBytes, kMaxRecords);
    db.trailing_bytes = bytes.size() - whole * kRecordBytes;
    if (bytes.size() % kRecordBytes != 0)
        db.problems.push_back(ui::format(
            UI_TEXT("Database", "The patient file Patient.dat of the database is damaged: its size (%zu "
                                "bytes) is not a multiple of 532. The complete records are shown; "
                                "nothing can be saved into or removed from this database."),
            bytes.size()));
    for (std::size_t i = 0; i < whole; ++i) {
        RecordBytes r;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(i * kRecordBytes), kRecordBytes,
                    r.begin());
        db.records.push_back(r);
        db.decoded.push_back(decode_record(r));
        if (db.decoded.back().name_unterminated)
            db.problems.push_back(ui::format(
                UI_TEXT("Database", "The name of record %zu in Patient.dat has no end mark; it is "
                                    "shown cut to 30 characters."),
                i + 1));
        // A damaged record stays in records and decoded so that positions keep matching file
        // numbers; its position is noted in damaged.
        if (db.decoded.back().damaged()) {
            const PatientRecord& r = db.decoded.back();
            db.damaged.push_back(static_cast<int>(i));
            db.problems.push_back(ui::format(
                UI_TEXT("Database", "Record %zu of Patient.dat is damaged (free mark %d, data type "
                                    "%d): it is not listed, and neither its place nor its files "
                                    "Virovu.%03zu and Forms.%03zu are used for another recording."),
                i + 1, r.free_mark, r.type, i + 1, i + 1));
        }
    }
    db.name_index = read_index(files.name_index(), db.problems);
    db.born_index = read_index(files.born_index(), db.problems);
    // Both checks run against the freshly decoded records. Each index is rebuilt on its own, but
    // one flag and one message cover either case.
    const bool names_ok = index_matches(db.name_index, db.decoded);
    const bool dates_ok = index_matches(db.born_index, db.decoded);
    if (!names_ok) db.name_index = build_index(db.decoded, true);
    if (!dates_ok) db.born_index = build_index(db.decoded, false);
    if (!names_ok || !dates_ok) {
        db.indexes_rebuilt = true;
        db.problems.push_back(ui::text(UI_TEXT("Database", "The index files of the database (_Name.X, "
                                                           "_Born.X) did not match Patient.dat; they "
                                                           "were rebuilt from it.")));
    }
    return db;
}

Statistics scan_statistics(const std::string& dir, const Database& db) {
    // One listing of the directory instead of a look-up per record number.
    std::map<std::string, std::uint64_t> sizes;
    std::error_code ec;
    // The error_code overloads keep a missing folder from throwing; the listing just stops. Names
    // are lower-cased to match the key built below. A record with no listed file adds to count but
    // not to bytes.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name.rfind("virovu.", 0) != 0) continue;
        std::error_code size_ec;
        const std::uint64_t size = it->file_size(size_ec);
        if (!size_ec) sizes[name] = size;
    }
    Statistics s;
    for (std::size_t i = 0; i < db.decoded.size(); ++i) {
        const PatientRecord& r = db.decoded[i];
        if (!r.in_use() || r.type < 1 || r.type > 3) continue;
        const auto t = static_cast<std::size_t>(r.type - 1);
        ++s.count[t];
        char name[32];
        std::snprintf(name, sizeof name, "virovu.%03d", static_cast<int>(i + 1));
        if (auto it = sizes.find(name); it != sizes.end()) s.bytes[t] += it->second;
    }
    return s;
}

std::string format_mbyte(std::uint64_t bytes) {
    char buf[32];
    // Divides by 1048576, one MiB, and keeps one decimal, so 1572864 bytes give 1.5.
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(bytes) / 1048576.0);
    return buf;
}

std::vector<ListEntry> list_records(const Database& db, Order order, const ListFilter& filter) {
    // Entries past the decoded records are skipped. Each entry carries its position and a copy of
    // the record, which remove_records compares against a fresh read.
    const std::vector<std::uint16_t>& index = order == Order::Name ? db.name_index : db.born_index;
    const std::string upper_name = cp1250_upper(filter.name);
    std::vector<ListEntry> list;
    for (std::uint16_t i : index)
        if (i < db.decoded.size() && passes(db.decoded[i], filter, upper_name))
            list.push_back({i, db.decoded[i]});
    return list;
}

std::optional<Date> parse_exam_date(const std::string& text) {
    int d = 0, m = 0, y = 0;
    char tail = 0;
    // The %c after the year must stay unfilled: trailing text makes sscanf return 4, and too few
    // numbers return less, so both are refused. Only ranges are checked. A year below 100 gets a
    // century by a split at 50, so 49 gives 2049 and 50 gives 1950.
    if (std::sscanf(text.c_str(), "%d-%d-%d%c", &d, &m, &y, &tail) != 3) return std::nullopt;
    if (d < 1 || d > 31 || m < 1 || m > 12 || y < 0) return std::nullopt;
    if (y < 100) y += y < 50 ? 2000 : 1900;
    return Date{d, m, y};
}

} // namespace db
