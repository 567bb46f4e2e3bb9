#pragma once
// The patient database directory: Patient.dat (532-byte records), the name
// index _Name.X and the date index _Born.X (u16 record indexes, 0-based), and
// per record number NNN (index + 1, 001..999) the recording Virovu.NNN and its
// forms file Forms.NNN. File names are found whatever their case.
//
// The database is read whole into memory (998 records are half a megabyte);
// an index that disagrees with Patient.dat is rebuilt from it, never trusted.
#include "database/patient_record.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace db {

inline constexpr int kMaxRecords = 999; // three-digit file numbers

struct DatabaseFiles {
    std::string dir; // no trailing '/'

    std::string patient_dat() const;
    std::string name_index() const;
    std::string born_index() const;
    std::string recording(int number) const; // Virovu.NNN
    std::string forms(int number) const;     // Forms.NNN
};

struct Database {
    std::vector<RecordBytes> records;      // Patient.dat, whole records
    std::vector<PatientRecord> decoded;    // the same, decoded
    std::vector<std::uint16_t> name_index; // as read, or rebuilt
    std::vector<std::uint16_t> born_index;
    bool patient_dat_found = false;
    bool patient_dat_refused = false;  // there, but no regular file of sane size
    std::vector<int> damaged;          // record indexes with an unknown free mark or type
    std::size_t trailing_bytes = 0;    // Patient.dat size % 532
    bool indexes_rebuilt = false;      // they disagreed with Patient.dat
    std::vector<std::string> problems; // what the user is told

    // Saving and removing rewrite Patient.dat: not when its size shows damage
    // or it could not be read at all.
    bool writable() const { return trailing_bytes == 0 && !patient_dat_refused; }
};

Database read_database(const std::string& dir);

// The index rebuilt from the records in use (stable: equal records keep
// their record order).
std::vector<std::uint16_t> build_index(const std::vector<PatientRecord>& records, bool name_order);

// Per data type 1..3 the records in use and the bytes of their Virovu.NNN.
struct Statistics {
    std::array<int, 3> count{};
    std::array<std::uint64_t, 3> bytes{};
    int total_count() const { return count[0] + count[1] + count[2]; }
    std::uint64_t total_bytes() const { return bytes[0] + bytes[1] + bytes[2]; }
};
Statistics scan_statistics(const std::string& dir, const Database& db);
// MByte with one decimal, "%.1f".
std::string format_mbyte(std::uint64_t bytes);

enum class Order { Name, Date };

struct ListFilter {
    std::array<bool, 3> types{true, true, true}; // temporary, pre-evaluated, evaluated
    std::string name;                            // names beginning with it (upper-cased)
    std::optional<Date> exam;                    // date of the recording
};

struct ListEntry {
    std::uint16_t index = 0;
    PatientRecord record;
    int number() const { return index + 1; }
};

// The records in use in index order that pass the filter.
std::vector<ListEntry> list_records(const Database& db, Order order, const ListFilter& filter);

// "dd-mm-yy" or "dd-mm-yyyy" typed into the exam-date field; nothing for
// anything else (an empty field does not narrow the list).
std::optional<Date> parse_exam_date(const std::string& text);

} // namespace db
