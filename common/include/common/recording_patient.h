#pragma once
// The patient's identification as a recording carries it in block 1 (the
// patient record): name, birth date, height, weight, sex and ID number, the
// fields the recorder is prepared with. Block 1 begins with the database's
// 532-byte patient record; the recorder keeps its own data in some of that
// record's room (the recording identity at 48, the gain at 100, the J point
// at 102), so only the bytes of these fields are ever read or written here.
//
// Offsets in block 1 (u16 little-endian unless said):
//   0..30    name, 8-bit code page, NUL-terminated (at most 30 bytes)
//   25..29   ID number characters 13..17, behind a name of at most 24 bytes
//            (the recorder's name field), NUL-padded
//   37 sex (1 male, 0 female)    39 height cm    41 weight kg
//   48..59   ID number characters 1..12 (what the report prints first as the
//            recording identity), NUL-padded
//   242 birth day    244 birth month    246 birth year (four digits)
// Zero means "not given" for every number.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace rec {

struct RecordingPatient {
    std::string name;      // at most 30 bytes (24 with an ID number above 12 characters)
    std::string id_number; // at most 17 characters
    int birth_day = 0;
    int birth_month = 0;
    int birth_year = 0;
    int height_cm = 0;
    int weight_kg = 0;
    bool male = false;
    bool operator==(const RecordingPatient&) const = default;
};

// Block 1 must hold the birth year (248 bytes) to carry every field.
inline constexpr std::size_t kPatientFieldsBytes = 248;
inline constexpr std::size_t kPatientNameMax = 30;
inline constexpr std::size_t kRecorderNameMax = 24;
inline constexpr std::size_t kPatientIdMax = 17;
inline constexpr std::size_t kPatientIdHeadChars = 12;

// The fields of a block 1 (nothing when it is shorter than 248 bytes).
std::optional<RecordingPatient> read_recording_patient(std::span<const std::uint8_t> block1);
// Writes the fields into a block 1 of at least 248 bytes; every other byte
// stays. Texts longer than their room are cut (the ID number's characters
// 13..17 only go behind a name of at most 24 bytes). False (nothing
// written) for a shorter block.
bool write_recording_patient(std::span<std::uint8_t> block1, const RecordingPatient& patient);

// Name and birth date given (the database stores no recording without them).
bool has_name_and_birth_date(const RecordingPatient& patient);

// What is wrong with the fields, naming the field and its allowed range, in
// the program's current language; nothing when they can be stored. Empty
// fields (text "" or number 0) are allowed; a birth date is all three parts
// or none, and a real calendar day of the years 1801..2100.
std::optional<std::string> patient_problem(const RecordingPatient& patient);

// Writes the fields into block 1 of the recording file at `path`: the whole
// file is rewritten into a temporary file beside it and renamed over it, so
// an interruption leaves the old recording whole. False with `error` naming
// the file and what is wrong (nothing changed).
bool store_recording_patient(const std::string& path, const RecordingPatient& patient,
                             std::string& error);

} // namespace rec
