#pragma once
// The sort orders of the two index files. Names are CP1250 bytes: they are
// upper-cased with the code page's own case pairs (through iconv), then
// compared by sort weight: a character's signed 8-bit code, except that an
// accented capital sorts right behind its base letter (A < Á < Ä ... < B).
#include "database/patient_record.h"

#include <cstdint>
#include <string>

namespace db {

// The CP1250 capital of a CP1250 byte (the byte itself when it has none).
std::uint8_t cp1250_upper(std::uint8_t c);
std::string cp1250_upper(const std::string& text);

// The sort weight of an upper-cased byte in 1/16 steps: the signed code x 16,
// or for an accented capital its base letter x 16 + its rank behind it
// (Hungarian: Á É Í Ó Ú rank 1, Ö Ü 2, Ő Ű 3).
int sort_weight(std::uint8_t upper);

// < 0, 0, > 0: names only, upper-cased; a prefix sorts first.
int compare_names(const std::string& a, const std::string& b);

// Name order (_Name.X): name, then date of the recording.
int compare_name_order(const PatientRecord& a, const PatientRecord& b);
// Date order (_Born.X): date of the recording, then name.
int compare_date_order(const PatientRecord& a, const PatientRecord& b);

} // namespace db
