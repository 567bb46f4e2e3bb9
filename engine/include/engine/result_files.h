#pragma once
// Layouts of the files the QRS stage produces, as encoders over plain data,
// and writers that replace a file only once its new content is complete.
// All multi-byte numbers are little-endian.
//
//   block 21    u32 beat word per beat
//   qforms.tmp  u32 class value per beat (signals flag, 0x3FF in noise)
//   FORMS.QRS   u8 class byte per beat ((form x 4) | signals flag)
//   REPR.QRS    u8 F, 99 x 0, F x 60-byte form records
//   reprf.qrs   u8 4F, F x 0, F x 1, F x 2, F x 3, zeros to offset 200, F x 60-byte records
//   forms.mem   u8 scale code, u8 F (0..10), 10 x u32 member count (bit 24 ventricular),
//               10 x 120-byte waveforms (60 of channel 1, 60 of channel 2), then
//               (unless byte 511 of the recording is 255) the bytes of reprf.qrs

#include "common/forms_mem.h"
#include "engine/form_classification.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

struct FileStatus {
    bool ok = true;
    std::string message; // the user-facing text when !ok
};

inline constexpr int kFormsMemSlots = static_cast<int>(rec::kFormsMemSlots);
inline constexpr std::size_t kReprHeaderBytes = 100;
inline constexpr std::size_t kReprfRecordsOffset = 200;
// forms.mem's bytes are common/forms_mem.h's.
using rec::kFormsMemBytes;
using rec::kFormsMemHeaderBytes;
using rec::kFormsMemSlotBytes;
using rec::kFormsMemVentricularBit;
// reprf.qrs keeps four group tags per form before offset 200.
inline constexpr std::size_t kMaxReprfForms = (kReprfRecordsOffset - 1) / 4;

Bytes encode_u32_list(std::span<const std::uint32_t> values); // block 21, qforms.tmp
Bytes encode_repr_qrs(std::span<const FormRecord> forms);
Bytes encode_reprf_qrs(std::span<const FormRecord> forms);

// A 30-sample snippet as the 60-byte waveform of forms.mem: midpoints
// inserted, s0, (s0+s1)/2, s1, ..., s28, (s28+s29)/2, s29, s29.
std::array<std::uint8_t, 60> expand_waveform(std::span<const std::uint8_t, 30> snippet);

struct FormsMemSlot {
    std::uint32_t members = 0;
    bool ventricular = false;
    FormRecord record{}; // 30 samples of channel 1, 30 of channel 2
};
// The first ten forms in form order.
std::vector<FormsMemSlot> forms_mem_slots(std::span<const FormRecord> forms,
                                          std::span<const std::uint32_t> members,
                                          std::span<const int> form_classes);
// Byte 511 of the recording chooses the way: 255 writes the header and slots
// only, any other value appends the bytes of reprf.qrs.
inline bool forms_mem_appends_reprf(std::uint8_t recording_byte_511) {
    return recording_byte_511 != 255;
}
Bytes encode_forms_mem(int scale_code, std::span<const FormsMemSlot> slots,
                       std::span<const std::uint8_t> reprf_bytes);

// Parses reprf.qrs: its byte 0 / 4 form records from offset 200.
enum class ParseStatus { kValid, kInvalid };
ParseStatus parse_reprf_qrs(std::span<const std::uint8_t> bytes, std::vector<FormRecord>& forms);
ParseStatus parse_repr_qrs(std::span<const std::uint8_t> bytes, std::vector<FormRecord>& forms);

// Writes bytes to a temporary file beside path and renames it over path.
// On failure the message is "Error while opening file: <display_name>".
FileStatus write_file_replacing(const std::string& path, std::span<const std::uint8_t> bytes,
                                const std::string& display_name);

FileStatus write_qforms_tmp(const std::string& path, std::span<const std::uint32_t> class_values);
FileStatus write_forms_qrs(const std::string& path, std::span<const std::uint8_t> class_bytes);
FileStatus write_repr_qrs(const std::string& path, std::span<const FormRecord> forms);
FileStatus write_reprf_qrs(const std::string& path, std::span<const FormRecord> forms);
FileStatus write_forms_mem(const std::string& path, int scale_code,
                           std::span<const FormsMemSlot> slots,
                           std::span<const std::uint8_t> reprf_bytes);

} // namespace engine
