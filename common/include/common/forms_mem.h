#pragma once
// forms.mem in the data directory: the QRS forms of the analysed recording,
// written by the analysis engine, read by Virovu, the event viewer and vmemtool.
// The one place that knows its bytes (little-endian):
//   [0]        u8 analysis scale code
//   [1]        u8 F, forms in use (0..10)
//   [2..41]    10 x u32: member count in bits 0-23, bit 24 set for a ventricular form
//   [42..1241] 10 x 120 bytes: 60 samples of channel 1, then 60 of channel 2
//              (slots past F hold 128)
//   [1242..]   (one way of writing only) the bytes of reprf.qrs: a 200-byte
//              head, then 60-byte form records from offset 1442
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rec {

inline constexpr std::size_t kFormsMemSlots = 10;
inline constexpr std::size_t kFormsMemCountsOffset = 2;
inline constexpr std::size_t kFormsMemHeaderBytes = 42; // scale code, F, the ten counts
inline constexpr std::size_t kFormsMemSlotBytes = 120;
inline constexpr std::size_t kFormsMemBytes =
    kFormsMemHeaderBytes + kFormsMemSlots * kFormsMemSlotBytes; // 1242
inline constexpr std::uint32_t kFormsMemVentricularBit = 1u << 24;
inline constexpr std::uint32_t kFormsMemMaxMembers = 0xFFFFFF;
inline constexpr std::size_t kFormsMemRecordsOffset = kFormsMemBytes + 200; // 1442
inline constexpr std::size_t kFormsMemRecordBytes = 60;

struct FormsMemForm {
    std::uint32_t members = 0; // 24 bits
    bool ventricular = false;
    std::array<std::uint8_t, 60> channel1{}, channel2{};
};

struct FormsMem {
    std::uint8_t scale_code = 0;
    std::size_t count = 0; // forms in use, slots 0 .. count - 1
    std::array<FormsMemForm, kFormsMemSlots> forms{};
};

// The whole file: header and slots (slots from `count` on hold 128, their
// counts 0; counts above 24 bits are stored as 0xFFFFFF), then `appended`.
std::vector<std::uint8_t> encode_forms_mem(const FormsMem& forms,
                                           std::span<const std::uint8_t> appended);

// Nothing when the bytes are no forms file: shorter than the 1242-byte
// header and slots, or more than ten forms.
std::optional<FormsMem> parse_forms_mem(std::span<const std::uint8_t> bytes);

// The member counts of the forms in use (at most ten), from the 42-byte
// header alone; nothing when it is shorter.
std::optional<std::vector<FormsMemForm>> parse_forms_mem_counts(std::span<const std::uint8_t> bytes);

// The 60-byte form records appended after offset 1442 in a file of that size.
std::size_t forms_mem_appended_records(std::uint64_t file_bytes);

} // namespace rec
