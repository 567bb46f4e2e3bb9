#pragma once
// forms.mem in the data directory, as Virovu reads it after every analysis.
// Its bytes are common/forms_mem.h's; this adds finding and reading the file.
#include "common/forms_mem.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace virovu::model {

inline constexpr std::size_t kFormSlots = rec::kFormsMemSlots;
inline constexpr std::size_t kFormsHeaderBytes = rec::kFormsMemBytes;
inline constexpr const char* kInvalidFormsFile = "Invalid forms.mem file.";

using QrsForm = rec::FormsMemForm;
using FormsFile = rec::FormsMem;

// Nothing when the bytes are no forms file this program can use: shorter
// than the 1242-byte header, or more than ten forms.
inline std::optional<FormsFile> parse_forms_file(std::span<const std::uint8_t> bytes) {
    return rec::parse_forms_mem(bytes);
}

enum class FormsStatus { Ok, Missing, Invalid };
// Reads "forms.mem" of `data_dir` (the name in any case).
FormsStatus read_forms_file(const std::string& data_dir, FormsFile& out);

} // namespace virovu::model
