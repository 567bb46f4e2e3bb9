#pragma once
// forms.mem of the data directory, as the event viewer reads it: the number
// of QRS form records appended after offset 1442 (common/forms_mem.h).
#include <common/forms_mem.h>

#include <optional>
#include <string>

namespace eventdesk {

inline constexpr std::size_t kFormRecordsOffset = rec::kFormsMemRecordsOffset;
inline constexpr std::size_t kFormRecordBytes = rec::kFormsMemRecordBytes;

// The number of form records in `data_dir`'s forms.mem (any case of the
// name) into `form_count`; "File not found \"PATH\" !" when it is missing.
std::optional<std::string> read_forms_mem(const std::string& data_dir, int& form_count);

} // namespace eventdesk
