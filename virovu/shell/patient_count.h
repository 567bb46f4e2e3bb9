#pragma once
// How many recordings the patient database holds: the records of Patient.dat
// (532 bytes each) that are in use (free mark 0 at offset 44) and have a data
// type of 1 (temporary), 2 (pre-evaluated) or 3 (evaluated).
#include <database/patient_record.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace virovu {

inline constexpr std::size_t kPatientRecordBytes = db::kRecordBytes;
inline constexpr std::size_t kPatientTypeOffset = 43;     // u8
inline constexpr std::size_t kPatientFreeMarkOffset = 44; // u16, 0 = in use
// A new download is refused when the database already holds more than this.
inline constexpr int kMaxRecordingsBeforeRead = 998;

// Counts the records in use in a byte image of Patient.dat; an incomplete
// last record is not counted.
int count_recordings_in_use(std::span<const std::uint8_t> patient_dat);

// The same for the file "Patient.dat" in the database directory (found
// whatever the case of its name); 0 when the file does not exist or cannot be
// read.
int count_recordings_in_use(const std::string& database_dir);

} // namespace virovu
