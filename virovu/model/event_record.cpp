#include "event_record.h"

namespace virovu::model {

ClockOfDay clock_after(std::uint32_t start_s, std::uint64_t seconds_after) {
    constexpr std::uint64_t kDay = 86400;
    const std::uint64_t t = (start_s + seconds_after) % kDay;
    return {static_cast<int>(t / 3600), static_cast<int>(t / 60 % 60), static_cast<int>(t % 60)};
}

} // namespace virovu::model
