#pragma once
// "coo", the report's header texts in the program's working directory: one
// 598-byte record, institution (540 bytes), physician (19), assistant (19)
// and 20 bytes kept as read; each text zero-terminated in its field.
#include <array>
#include <cstdint>
#include <string>

namespace virovu::model {

inline constexpr const char* kHeaderFileName = "coo";
inline constexpr std::size_t kHeaderFileBytes = 598;
inline constexpr std::size_t kInstitutionBytes = 540;
inline constexpr std::size_t kStaffBytes = 19;

struct ReportHeaderTexts {
    std::string institution, physician, assistant; // cut to 539 and 18 characters when written
    std::array<std::uint8_t, 20> spare{};
    bool operator==(const ReportHeaderTexts&) const = default;
};

// Empty texts when the file is missing or short.
ReportHeaderTexts read_header_file(const std::string& dir);
// Rewrites the whole record (temporary file + rename); false when it cannot be written.
bool write_header_file(const std::string& dir, const ReportHeaderTexts& texts);

} // namespace virovu::model
