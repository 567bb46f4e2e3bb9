#pragma once
// The 60-byte patient frame written to the recorder (REC_PATIENT_WRITE):
//   0 length 60, 1 command 0x14, 2..25 name (zero-terminated when shorter),
//   26 zero, 27..30 ID characters 13-16, 31 ID character 17, 32 birth day,
//   33 birth month, 34..35 birth year, 36 day, 37 month, 38..39 year of the
//   PC clock, 40 sex (1 male), 41..42 height cm, 43..44 weight kg, 45..56 ID
//   characters 1-12, 57 hour, 58 minute of the PC clock, 59 sum of 0..58.
// Numbers little-endian; characters as typed (8-bit code page).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace hookup {

inline constexpr std::size_t kPatientFrameBytes = 60;
inline constexpr std::size_t kNameFieldBytes = 24;
inline constexpr std::size_t kIdNumberChars = 17;
using PatientFrame = std::array<std::uint8_t, kPatientFrameBytes>;

struct PatientEntry {
    std::string name;      // at most 24 bytes reach the frame
    std::string id_number; // at most 17 characters
    int birth_day = 0;
    int birth_month = 0;
    int birth_year = 0;
    int height_cm = 0;
    int weight_kg = 0;
    bool male = false;
};

struct ClockTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

PatientFrame build_patient_frame(const PatientEntry& entry, const ClockTime& now);

// The patient as a frame carries it (what the recorder keeps of it): the
// name up to its zero byte, the ID number's characters 1-12 and 13-17 each
// up to a zero byte. Nothing when the length, command or sum is wrong.
std::optional<PatientEntry> read_patient_frame(std::span<const std::uint8_t> frame);

} // namespace hookup
