#pragma once
// The analysis results in exchange formats: the beat table as MIT
// annotations, the event list as CSV.
#include "vmemtool/recording_info.h"
#include "wfdb/annotation.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vmem {

// One annotation per beat word: N (class 0), S (1), V (2), Q (3, and the
// class codes 124..127 counted apart, among them 125 for noise); time =
// round(position / 200 s x frequency).
std::vector<wfdb::Annotation> beat_annotations(std::span<const std::uint32_t> words,
                                               double frequency_hz);

// "kind,name,start_s,end_s" and one line per 12-byte event record (kind byte
// 10 & 0x7F, start and end from 0.1-s units), then one line per AF episode
// with an empty kind and the name "AF episode".
std::string events_csv(std::span<const std::uint8_t> event_block,
                       std::span<const AfEpisodeTime> af_episodes = {});

} // namespace vmem
