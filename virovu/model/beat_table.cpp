#include "beat_table.h"

#include "le_fields.h"

#include "common/recording_records.h"

#include <algorithm>

namespace virovu::model {

namespace {

std::uint64_t position_50hz(std::uint32_t word) {
    return rec::BeatWord{word}.position_200hz() >> 2;
}

bool is_normal(std::uint8_t class_code) {
    return (class_code & 3) == 0;
}

} // namespace

BeatTable BeatTable::from_bytes(std::span<const std::uint8_t> bytes) {
    BeatTable t;
    t.words_.resize(bytes.size() / 4);
    for (std::size_t i = 0; i < t.words_.size(); ++i)
        t.words_[i] = get_u32(&bytes[4 * i]);
    t.recount();
    return t;
}

void BeatTable::recount() {
    BeatClassCounters c;
    for (std::uint32_t w : words_) {
        const rec::BeatWord beat{w};
        if (beat.counted_apart()) {
            ++c.counted_apart;
            continue;
        }
        switch (beat.beat_class()) {
        case rec::BeatClass::Normal:
            ++c.normal;
            break;
        case rec::BeatClass::Supraventricular:
            ++c.supraventricular;
            break;
        case rec::BeatClass::Ventricular:
            ++c.ventricular;
            break;
        case rec::BeatClass::Excluded:
            ++c.excluded;
            break;
        }
    }
    counters_ = c;
}

std::size_t BeatTable::first_beat_at_or_after(std::uint64_t position) const {
    const auto it = std::partition_point(
        words_.begin(), words_.end(), [&](std::uint32_t w) { return position_50hz(w) < position; });
    return static_cast<std::size_t>(it - words_.begin());
}

PageEditResult BeatTable::edit_page(std::uint32_t page, std::span<const std::uint8_t> new_codes) {
    PageEditResult result;
    const std::uint64_t page_start = std::uint64_t{page} * kPageUnits50hz;
    const std::size_t first = first_beat_at_or_after(page_start);
    const std::size_t last = std::min(words_.size(), first + kEditMaxBeats);
    for (std::size_t i = first; i < last; ++i) {
        const rec::BeatWord beat{words_[i]};
        if (beat.position_200hz() == 0) continue; // an emptied place in the table
        const std::uint64_t offset = position_50hz(words_[i]) - page_start;
        if (offset > kEditReach50hz) break;
        if (beat.class_code() == kLockedClassCode) continue;
        if (offset >= new_codes.size()) break; // the caller's page ends here
        const std::uint8_t code = new_codes[offset] & 0x7F;
        if (code == beat.class_code()) continue;
        const bool across = is_normal(code) != is_normal(beat.class_code());
        if (result.first == FirstChange::None)
            result.first = across ? FirstChange::AcrossNormal : FirstChange::WithinGroup;
        result.normal_beats_changed |= across;
        ++result.changed_beats;
        words_[i] = rec::BeatWord::make(beat.position_200hz(), code).word;
    }
    if (result.changed_beats > 0) recount();
    return result;
}

std::vector<std::uint8_t> BeatTable::to_bytes() const {
    std::vector<std::uint8_t> out(words_.size() * 4);
    for (std::size_t i = 0; i < words_.size(); ++i)
        put_u32(&out[4 * i], words_[i]);
    return out;
}

} // namespace virovu::model
