#pragma once
// The recording identity: bytes 48..58 of the patient record (block 1) when
// the recorder's version text (block 17) shows a recorder that stores it
// there; otherwise 14 bytes at offset 971 of the download image virovu.mem
// in the user's private temporary directory (never the shared one).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace virovu::model {

inline constexpr std::size_t kPatientIdentityOffset = 48;
inline constexpr std::size_t kPatientIdentityBytes = 11;
inline constexpr std::uint64_t kDownloadIdentityOffset = 971;
inline constexpr std::size_t kDownloadIdentityBytes = 14;

// "RecVer:4." at the start, or "dd-dd-dddd" (digits) at the start.
bool recorder_keeps_identity(std::span<const std::uint8_t> version_text);

// Text of `bytes` up to the first NUL.
std::string identity_text(std::span<const std::uint8_t> bytes);

// Identity from the patient record; empty when the record is too short.
std::string patient_identity(std::span<const std::uint8_t> patient_record);

// Identity from the download image in `temp_dir` (its name found whatever
// its case; a regular file, not a symbolic link); empty when that file is
// missing or too short, or `temp_dir` is empty.
std::string download_identity(const std::string& temp_dir);

// After a fresh download the comment area of that image is cleared (512
// bytes at 4096). Nothing happens when the file does not exist.
void clear_download_comment(const std::string& temp_dir);

} // namespace virovu::model
