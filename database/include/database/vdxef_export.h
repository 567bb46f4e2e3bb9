#pragma once
// The beat-list export file for a hospital information system:
// DATABASE/VDXEF/VDXEF<NNN>.TXT (NNN the recording's database number), text
// with CR LF line ends and tab-separated fixed-width fields:
//   #1 header (program, indications, name, date of recording, start hh mm)
//   #5 beat count and the start date and time
//   per beat: the interval to the previous beat in ms and its class letter
//   (N normal, S supraventricular, L supraventricular with code 31, V
//   ventricular, A excluded), with a "#6" line before the first beat of every
//   new clock hour holding that beat's ms since the full hour
//   #7 end
// The function is offered only where the marker file vdxef.txt exists.
#include "database/patient_record.h"

#include <common/recording_records.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace db {

inline constexpr const char* kVdxefMarker = "vdxef.txt";

// The file's text. Without block 13 the start time counts as 00:00:00.
std::string vdxef_text(const PatientRecord& record, const std::optional<rec::RecordingStart>& start,
                       std::span<const std::uint32_t> beat_words);

// "DIR/VDXEF/VDXEF%03d.TXT".
std::string vdxef_path(const std::string& database_dir, int number);

// Reads blocks 21 and 13 of the recording and writes the file (the folder
// VDXEF is made when missing). A recording without a beat table gives the
// header, a count of 0 and the end line. False with `error` on failure.
bool write_vdxef(const std::string& database_dir, int number, const std::string& recording_path,
                 const PatientRecord& record, std::string& error);

} // namespace db
