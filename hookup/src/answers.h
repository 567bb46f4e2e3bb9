#pragma once
// The recorder's answers during the preparation, and their checks. All
// offsets are bytes of the answer as it arrives.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hookup {

inline constexpr std::size_t kStatusAnswerBytes = 10;
inline constexpr std::size_t kPatientAnswerBytes = 60;
inline constexpr std::size_t kLiveEcgHeadBytes = 3;
inline constexpr std::size_t kLiveEcgMaxBytes = 64;

// REC_STATUS: 1 = 0x11, 2 heart rate, 3 battery, 4..7 electrode contacts, 8 state.
struct RecorderStatus {
    int heart_rate = 0;
    int battery = 0;
    std::array<int, 4> contacts{};
    int state = 0; // 1 recording running, 2 memory holds a recording, else ready
};
inline constexpr int kStateRecording = 1;
inline constexpr int kStateFull = 2;
inline constexpr int kBatteryLow = 119; // below: battery error
inline constexpr int kContactLow = 25;  // below: lead off

// `at_least`: the monitoring loop accepts longer answers; the presence
// search wants exactly 10 bytes. Byte 1 must be 0x11 either way.
std::optional<RecorderStatus> parse_status(std::span<const std::uint8_t> answer, bool at_least);

// One REC_LIVE_ECG block: gain code and the sample pairs (channel 1, 2).
struct LiveEcgBlock {
    int gain = 0;
    std::vector<std::array<std::uint16_t, 2>> pairs;
};
// The total length n from the 3 head bytes: nothing when fewer than 3
// arrived, byte 1 is not 0x10, n is above 64 or below 4.
std::optional<std::size_t> live_ecg_length(std::span<const std::uint8_t> head);
// The whole answer (head and n - 3 further bytes): (n - 4) / 4 pairs of
// little-endian values; the last byte is not looked at.
std::optional<LiveEcgBlock> parse_live_ecg(std::span<const std::uint8_t> answer);

struct PatientIdentity {
    std::string name; // as stored, at most 30 bytes
    int birth_day = 0;
    int birth_month = 0;
    int birth_year = 0;
    bool operator==(const PatientIdentity&) const = default;
};

// REC_PATIENT_READ: 60 bytes, byte 0 = 60, byte 1 = 0x13 or 0x14; name at 2
// (up to a zero byte, at most 30), day 32, month 33, year 34-35.
std::optional<PatientIdentity> parse_patient_read(std::span<const std::uint8_t> answer);

// The patient area (REC_READ_AT 0x7E0000): 60 bytes; bytes 1..10 all 0xFF
// mean empty (nothing); else name at 1..30, day 38, month 40, year 42-43.
struct PatientArea {
    bool empty = true;
    PatientIdentity patient;
};
std::optional<PatientArea> parse_patient_area(std::span<const std::uint8_t> answer);

} // namespace hookup
