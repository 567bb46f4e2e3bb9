#pragma once
// The patient hand-off from Virovu to the preparation program of the
// infrared recorder with the LPT box: PATF1.DAT, PATF2.DAT and PATF3.DAT in
// the current directory, 252 bytes each. PATF1.DAT holds the patient record
// below; PATF2.DAT and PATF3.DAT are the recorder's two further patient
// slots and are written empty (all zero). Record (numbers little-endian):
//   0..30  name, zero-terminated (at most 30 bytes, 8-bit code page)
//   31     birth day    32 birth month    33..34 birth year
//   35     1 = male, 0 = female
//   36..37 height cm    38..39 weight kg
//   40..57 ID number, zero-terminated (at most 17 characters)
//   58..251 zero
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace cfg {

inline constexpr std::size_t kPatfFileBytes = 252;
inline constexpr const char* kPatfFileNames[3] = {"PATF1.DAT", "PATF2.DAT", "PATF3.DAT"};

struct PatfPatient {
    std::string name;
    int birth_day = 0;
    int birth_month = 0;
    int birth_year = 0;
    bool male = false;
    int height_cm = 0;
    int weight_kg = 0;
    std::string id_number;
    bool operator==(const PatfPatient&) const = default;
};

std::array<std::uint8_t, kPatfFileBytes> format_patf_record(const PatfPatient& patient);
// Nothing when the bytes are not a 252-byte record with a non-empty name.
std::optional<PatfPatient> parse_patf_record(const std::string& bytes);

// Writes the three files into `dir` (temp file + rename each). False when
// one could not be written.
bool write_patf_files(const std::string& dir, const PatfPatient& patient);
// PATF1.DAT of `dir` (any case of its name).
std::optional<PatfPatient> read_patf_patient(const std::string& dir);

} // namespace cfg
