#pragma once
// forms.mem in the data directory: the QRS forms of the analysed recording,
// written by the analysis engine and read by Virovu after every analysis.
//   [0]      u8 analysis scale code      [1] u8 F, forms stored (0..10)
//   [2..41]  10 × u32 member counts, bit 24 set for a ventricular form
//   [42..]   10 × 120 bytes: 60 samples of channel 1, then 60 of channel 2
//   [1242..] (first way of writing only) reprf.qrs appended
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace virovu::model {

inline constexpr std::size_t kFormSlots = 10;
inline constexpr std::size_t kFormsHeaderBytes = 1242;
inline constexpr const char* kInvalidFormsFile = "Invalid forms.mem file.";

struct QrsForm {
    std::uint32_t members = 0; // bit 24 cleared
    bool ventricular = false;
    std::array<std::uint8_t, 60> channel1{}, channel2{};
};

struct FormsFile {
    std::uint8_t scale_code = 0;
    std::size_t count = 0; // forms in use, slots 0 .. count - 1
    std::array<QrsForm, kFormSlots> forms{};
};

// Nothing when the bytes are no forms file this program can use: shorter
// than the 1242-byte header, or more than ten forms.
std::optional<FormsFile> parse_forms_file(std::span<const std::uint8_t> bytes);

enum class FormsStatus { Ok, Missing, Invalid };
// Reads "forms.mem" of `data_dir` (the name in any case).
FormsStatus read_forms_file(const std::string& data_dir, FormsFile& out);

} // namespace virovu::model
