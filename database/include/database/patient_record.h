#pragma once
// The 532-byte patient record: one per recording in Patient.dat, and the same
// layout at the start of block 1 of the recording file. Integers are
// little-endian; texts are CP1250 bytes, NUL-terminated in their field. This
// is the one codec every reader and writer of the record uses.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace db {

inline constexpr std::size_t kRecordBytes = 532;
using RecordBytes = std::array<std::uint8_t, kRecordBytes>;

// Data types of a stored recording.
inline constexpr int kTypeTemporary = 1;
inline constexpr int kTypePreEvaluated = 2;
inline constexpr int kTypeEvaluated = 3;

// Field sizes in bytes, terminating NUL included.
inline constexpr std::size_t kNameField = 31;
inline constexpr std::size_t kIdField = 12;
inline constexpr std::size_t kAddressField = 184;
inline constexpr std::size_t kIndicationsField = 280;
inline constexpr std::size_t kNameOffset = 0;
inline constexpr std::size_t kIndicationsOffset = 248;

struct Date {
    int day = 0;
    int month = 0;
    int year = 0; // four digits
    auto operator<=>(const Date&) const = default;
};

struct PatientRecord {
    std::string name; // at most 30 bytes
    Date recorded;    // date of the recording
    int sex = 0;      // 1 male, 0 female
    int height_cm = 0;
    int weight_kg = 0;
    int type = 0;      // 1 temporary, 2 pre-evaluated, 3 evaluated
    int free_mark = 0; // 0 in use, 1 removed (slot free for reuse); else damage
    std::string id;    // at most 11 bytes
    std::string address;
    Date born;
    std::string indications;            // at most 279 bytes
    std::array<std::uint8_t, 4> tail{}; // bytes 528..531, carried unchanged

    // The field's text lacked its NUL (decoded up to the field's last byte
    // but one, as a writer would have cut it).
    bool name_unterminated = false;

    // A record whose free mark or data type is none of the known values is
    // damage: neither a recording to list nor a free slot to reuse (its
    // Virovu.NNN may still hold the only copy of a recording).
    // (A removed record may carry type 0: its type is no longer read.)
    bool damaged() const {
        const bool known_type = type >= kTypeTemporary && type <= kTypeEvaluated;
        return (free_mark != 0 && free_mark != 1) || type > kTypeEvaluated ||
               (free_mark == 0 && !known_type);
    }
    bool in_use() const { return free_mark == 0 && !damaged(); }
    bool is_free() const { return free_mark == 1 && !damaged(); }
    bool operator==(const PatientRecord&) const = default;
};

PatientRecord decode_record(std::span<const std::uint8_t, kRecordBytes> bytes);
// Texts longer than their field are cut; fields are NUL-padded.
RecordBytes encode_record(const PatientRecord& record);

// The fields the database itself sets, written into a record's bytes in
// place: everything else (texts past their NUL, the recording identity at
// 48..58 of block 1) stays as it was.
void set_type(RecordBytes& bytes, int type);
void set_free_mark(RecordBytes& bytes, int free_mark);
void set_recording_date(RecordBytes& bytes, const Date& date);

// The date of the recording from the recording's start date (block 13: day,
// month, year - 1900): two-digit years below 50 count as 20xx, others as 19xx.
Date recording_date_from_start(int day, int month, int year_since_1900);

// "%02d-%02d-%04d" (day, month, year), as the lists show it.
std::string format_date(const Date& d);

} // namespace db
