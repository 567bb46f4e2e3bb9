#include "common/forms_mem.h"

#include "common/le_bytes.h"

#include <algorithm>

namespace rec {

namespace {
FormsMemForm count_of(std::uint32_t word) {
    FormsMemForm f;
    f.members = word & kFormsMemMaxMembers;
    f.ventricular = (word & kFormsMemVentricularBit) != 0;
    return f;
}
std::uint32_t count_word(const FormsMemForm& f) {
    return std::min(f.members, kFormsMemMaxMembers) | (f.ventricular ? kFormsMemVentricularBit : 0);
}
} // namespace

std::vector<std::uint8_t> encode_forms_mem(const FormsMem& forms,
                                           std::span<const std::uint8_t> appended) {
    const std::size_t n = std::min(forms.count, kFormsMemSlots);
    std::vector<std::uint8_t> out(kFormsMemBytes, 128);
    out[0] = forms.scale_code;
    out[1] = static_cast<std::uint8_t>(n);
    for (std::size_t f = 0; f < kFormsMemSlots; ++f) {
        detail::put_u32(&out[kFormsMemCountsOffset + 4 * f], f < n ? count_word(forms.forms[f]) : 0);
        if (f >= n) continue;
        const auto slot = out.begin() + static_cast<std::ptrdiff_t>(kFormsMemHeaderBytes + kFormsMemSlotBytes * f);
        std::copy(forms.forms[f].channel1.begin(), forms.forms[f].channel1.end(), slot);
        std::copy(forms.forms[f].channel2.begin(), forms.forms[f].channel2.end(), slot + 60);
    }
    out.insert(out.end(), appended.begin(), appended.end());
    return out;
}

std::optional<FormsMem> parse_forms_mem(std::span<const std::uint8_t> b) {
    if (b.size() < kFormsMemBytes || b[1] > kFormsMemSlots) return std::nullopt;
    FormsMem f;
    f.scale_code = b[0];
    f.count = b[1];
    for (std::size_t k = 0; k < kFormsMemSlots; ++k) {
        FormsMemForm& form = f.forms[k];
        form = count_of(detail::get_u32(&b[kFormsMemCountsOffset + 4 * k]));
        const std::uint8_t* wave = &b[kFormsMemHeaderBytes + kFormsMemSlotBytes * k];
        std::copy_n(wave, 60, form.channel1.begin());
        std::copy_n(wave + 60, 60, form.channel2.begin());
    }
    return f;
}

std::optional<std::vector<FormsMemForm>> parse_forms_mem_counts(std::span<const std::uint8_t> b) {
    if (b.size() < kFormsMemHeaderBytes) return std::nullopt;
    std::vector<FormsMemForm> out(std::min<std::size_t>(b[1], kFormsMemSlots));
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = count_of(detail::get_u32(&b[kFormsMemCountsOffset + 4 * k]));
    return out;
}

std::size_t forms_mem_appended_records(std::uint64_t file_bytes) {
    return file_bytes > kFormsMemRecordsOffset
               ? static_cast<std::size_t>((file_bytes - kFormsMemRecordsOffset) / kFormsMemRecordBytes)
               : 0;
}

} // namespace rec
