#pragma once
// forms.mem of the data directory, as the event viewer reads it: the QRS
// form records of the analysis, 60 bytes each from offset 1442 (after the
// 42-byte header, the ten 120-byte waveforms and the 200-byte head of the
// appended form list).
#include <optional>
#include <string>

namespace eventdesk {

inline constexpr std::size_t kFormRecordsOffset = 1442;
inline constexpr std::size_t kFormRecordBytes = 60;

// The number of form records in `data_dir`'s forms.mem (any case of the
// name) into `form_count`; "File not found \"PATH\" !" when it is missing.
std::optional<std::string> read_forms_mem(const std::string& data_dir, int& form_count);

} // namespace eventdesk
