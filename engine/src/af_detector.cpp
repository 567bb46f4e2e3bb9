#include "engine/af_detector.h"

#include "common/recording_layout.h"
#include "engine/beat_word.h"
#include "engine/block_room.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr std::size_t kChunkWords = 512;
constexpr double kWindowFillShare = 0.8; // the window must span 80 % of its width
constexpr std::int64_t kMsPerPositionUnit = 5;
constexpr std::uint32_t kFirstCodeCountedApart = 124; // class codes 124..127, 125 = noise mark
// Short-term irregularity: pairs in its median, pairs needed before it counts,
// records an episode opens before its first short-term irregular record (the
// median is that far behind an onset), and regular pairs in a row that end AF.
constexpr std::size_t kShortTermMinimumPairs = 4;
constexpr std::size_t kOnsetRecordsBack = 8;
constexpr int kRegularPairsEndingAf = 8;
// An episode opens only when short-term irregular records fill this share of
// the decider window's time: sinus rhythm whose intervals vary a little
// (enough for the smoothed comparator) broken by irregular atrial runs is
// irregular in bursts, fibrillation throughout.
constexpr double kOpeningShortTermShare = 0.3;
// Variance share left by the prediction below which the variation is an
// oscillation (sinus arrhythmia), not fibrillation.
constexpr double kPredictedShare = 0.5;
} // namespace

double DifferenceFilter::step(double x) {
    const double w = (x - (1.0 - c_) * v_) / (c_ + 1.0);
    const double y = (w - v_) * c_;
    v_ = w;
    return y;
}

double FirstOrderFilter::step(double x) {
    const double w = (x - a2_ * v_) / a1_;
    const double y = w + v_;
    v_ = w;
    return y;
}

bool HysteresisComparator::step(double y) {
    if (!on_) {
        if (y >= high_) on_ = true;
    } else if (y <= low_) {
        on_ = false;
    }
    return on_;
}

bool AfDecider::add(const RrRecord& r) {
    window_.push_back(r);
    covered_ms_ += r.rr_ms;
    if (r.irregular) irregular_ms_ += r.rr_ms;
    if (r.short_term_irregular) short_term_irregular_ms_ += r.rr_ms;
    while (window_.back().time_ms - window_.front().time_ms > width_ms_) {
        covered_ms_ -= window_.front().rr_ms;
        if (window_.front().irregular) irregular_ms_ -= window_.front().rr_ms;
        if (window_.front().short_term_irregular) short_term_irregular_ms_ -= window_.front().rr_ms;
        window_.pop_front();
    }
    const bool spans =
        static_cast<double>(window_.front().time_ms) + kWindowFillShare * width_ms_ <=
        static_cast<double>(window_.back().time_ms);
    return spans &&
           static_cast<double>(irregular_ms_) > filling_ * static_cast<double>(covered_ms_);
}

bool is_af_usable(std::uint32_t word) {
    const std::uint32_t code = beat_class_code(word);
    if (code >= kFirstCodeCountedApart) return false; // noise, lead-off: no rhythm to judge
    const std::uint32_t cls = code & 3;
    return cls == kNormal || cls == kSupraventricular;
}

AfDetector::AfDetector(const cfg::AfParameters& p)
    : p_(p), difference_(p.hp_filter_c, p.hp_filter_start),
      level_(p.norm_filter_a1, p.norm_filter_a2, p.norm_filter_start_ms),
      smoothing_(p.smooth_filter_a1, p.smooth_filter_a2, p.smooth_filter_start),
      comparator_(p.comparator_level_high, p.comparator_level_low),
      decider_(p.decider_window_width_ms, p.decider_filling_coefficient) {}

void AfDetector::start(std::size_t beat_count) {
    *this = AfDetector(p_);
    episodes_.reserve(std::min<std::size_t>(beat_count / 1000 + 1, 1440));
}

void AfDetector::feed_beat(std::int64_t time_ms, bool usable) {
    ++beats_;
    if (usable && previous_usable_) on_interval(time_ms - previous_time_ms_, time_ms);
    if (!usable) {
        // The interval waiting for its successor gets none: judge it now,
        // before the break is noted (it lies before the break).
        judge_pending(std::nullopt);
        unusable_since_record_ = true;
        previous_beat_ectopic_ = false; // the next interval starts after a break
    }
    previous_usable_ = usable;
    if (usable) previous_time_ms_ = time_ms;
}

void AfDetector::on_interval(std::int64_t rr_ms, std::int64_t time_ms) {
    const RrRecord interval{rr_ms, false, beats_ - 1, time_ms};
    ++intervals_;
    if (p_.ectopic_limit <= 0) {
        measure(interval);
        return;
    }
    // The filter judges a beat with the interval after it, so each interval
    // waits for the next one.
    judge_pending(rr_ms);
    pending_ = interval;
}

void AfDetector::judge_pending(std::optional<std::int64_t> next_rr_ms) {
    if (!pending_) return;
    const RrRecord interval = *pending_;
    pending_.reset();
    bool ectopic = false;
    if (recent_rr_ms_.size() == 8) {
        const double median = recent_rr_ms_.middle();
        const double limit = p_.ectopic_limit;
        const double rr = static_cast<double>(interval.rr_ms);
        const bool premature = rr < (1.0 - limit) * median;
        if (premature) {
            // A premature beat followed by a beat that is not premature (the
            // rhythm returns, or a compensatory pause), or by one that
            // completes an ordinary interval (a false beat or an interpolated
            // beat split it). Two short intervals that add up to more than an
            // ordinary one (a run, fibrillation) stay in.
            const double next = next_rr_ms ? static_cast<double>(*next_rr_ms) : 0.0;
            ectopic = !next_rr_ms || next >= (1.0 - limit) * median ||
                      rr + next <= (1.0 + limit) * median;
        } else {
            // Missed beat, pause: the beat ends an interval far beyond the rhythm.
            ectopic = rr > (1.0 + 2.0 * limit) * median;
        }
    }
    recent_rr_ms_.push(interval.rr_ms);
    const bool after_ectopic = previous_beat_ectopic_;
    previous_beat_ectopic_ = ectopic;
    if (ectopic || after_ectopic) {
        ++left_out_intervals_;
        left_out_since_record_ = true;
        return;
    }
    measure(interval);
}

void AfDetector::measure(const RrRecord& interval) {
    const std::int64_t rr_ms = interval.rr_ms;
    queued_rr_ms_[1] = queued_rr_ms_[0];
    queued_rr_ms_[0] = rr_ms;
    const double d = difference_.step(static_cast<double>(rr_ms));
    // The level lags the newest interval by one queue place (the newest
    // itself while the queue holds only one).
    const double n = level_.step(static_cast<double>(queued_rr_ms_[1].value_or(rr_ms)));
    const double ratio = n != 0.0 ? std::fabs(d / n) : 0.0;
    last_smoothed_ = smoothing_.step(ratio);
    const bool c = comparator_.step(last_smoothed_);
    if (c) ++irregular_intervals_;
    RrRecord record{rr_ms, c, interval.beat_index, interval.time_ms};
    bool af_allowed = true;
    if (p_.ectopic_limit > 0)
        af_allowed = short_term_step(
            record, last_record_ && !unusable_since_record_ && !left_out_since_record_);
    left_out_since_record_ = false;
    // The chain was broken when an unusable beat came after the previous
    // record (intervals left out by the ectopic filter are no break).
    const bool after_break = last_record_ && unusable_since_record_;
    unusable_since_record_ = false;
    last_interval_beat_ = record.beat_index;
    const bool decided = decider_.add(record);
    if (p_.ectopic_limit > 0 && !open_) {
        const double irregular = static_cast<double>(decider_.short_term_irregular_ms());
        af_allowed = af_allowed &&
                     irregular >= kOpeningShortTermShare * static_cast<double>(decider_.covered_ms()) &&
                     !predictable_variation(record.time_ms);
    }
    bookkeep(decided && af_allowed, record, after_break);
    last_record_ = record;
}

// Sinus arrhythmia: over the recent triples (at least half the ring), the
// two intervals before each interval predict it by least squares (second
// order, about the means) with less than half its variance left.
bool AfDetector::predictable_variation(std::int64_t now_ms) const {
    const std::size_t stored = std::min(triples_count_, kPredictionTriples);
    std::array<std::size_t, kPredictionTriples> recent{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < stored; ++k)
        if (triple_times_ms_[k] + kPredictionSpanMs >= now_ms) recent[n++] = k;
    if (n < kPredictionTriples / 2) return false;
    std::array<double, 3> mean{};
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            mean[j] += triples_[recent[i]][j] / static_cast<double>(n);
    double s00 = 0, s01 = 0, s02 = 0, s11 = 0, s12 = 0, s22 = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t k = recent[i];
        const double x0 = triples_[k][0] - mean[0], x1 = triples_[k][1] - mean[1],
                     x2 = triples_[k][2] - mean[2];
        s00 += x0 * x0, s01 += x0 * x1, s02 += x0 * x2;
        s11 += x1 * x1, s12 += x1 * x2, s22 += x2 * x2;
    }
    const double det = s11 * s22 - s12 * s12;
    if (s00 <= 0 || det <= 1e-9 * s11 * s22) return false;
    const double a1 = (s01 * s22 - s02 * s12) / det;
    const double a2 = (s02 * s11 - s01 * s12) / det;
    const double left = s00 - a1 * s01 - a2 * s02;
    return left < kPredictedShare * s00;
}

// Returns false when the newest pairs say the rhythm is regular again.
bool AfDetector::short_term_step(RrRecord& record, bool follows_in_chain) {
    const double rr = static_cast<double>(record.rr_ms);
    if (!follows_in_chain) chain_rr_[0] = chain_rr_[1] = std::nullopt;
    if (chain_rr_[0] && chain_rr_[1]) {
        triples_[triples_count_ % kPredictionTriples] = {rr, *chain_rr_[0], *chain_rr_[1]};
        triple_times_ms_[triples_count_++ % kPredictionTriples] = record.time_ms;
    }
    chain_rr_[1] = chain_rr_[0];
    chain_rr_[0] = rr;
    if (follows_in_chain) {
        const double a = static_cast<double>(record.rr_ms);
        const double b = static_cast<double>(last_record_->rr_ms);
        pair_ratios_.push(a + b > 0 ? std::fabs(a - b) / (a + b) : 0.0);
        if (pair_ratios_.size() >= kShortTermMinimumPairs &&
            pair_ratios_.middle() >= p_.comparator_level_high) {
            record.short_term_irregular = true;
            last_short_term_irregular_beat_ = record.beat_index;
            short_term_regular_pairs_ = 0;
        } else {
            ++short_term_regular_pairs_;
        }
    }
    return last_short_term_irregular_beat_ && short_term_regular_pairs_ < kRegularPairsEndingAf;
}

std::uint32_t AfDetector::episode_first_beat() const {
    if (p_.ectopic_limit <= 0) return decider_.oldest().beat_index;
    const std::deque<RrRecord>& w = decider_.records();
    std::size_t k = 0;
    while (k < w.size() && !w[k].short_term_irregular) ++k;
    if (k == w.size()) return decider_.oldest().beat_index;
    return w[k >= kOnsetRecordsBack ? k - kOnsetRecordsBack : 0].beat_index;
}

std::uint32_t AfDetector::episode_last_beat(std::uint32_t candidate_beat) const {
    if (p_.ectopic_limit <= 0 || !last_short_term_irregular_beat_) return candidate_beat;
    const std::uint32_t b = *last_short_term_irregular_beat_;
    return b >= open_first_ && b < candidate_beat ? b : candidate_beat;
}

void AfDetector::bookkeep(bool af, const RrRecord& record, bool after_break) {
    if (af) {
        end_candidate_.reset();
        if (!open_) {
            open_ = true;
            // Never reach back into the episode closed before.
            open_first_ = episode_first_beat();
            if (!episodes_.empty())
                open_first_ = std::max(open_first_, episodes_.back().last_beat + 1);
        }
        return;
    }
    if (!open_) return;
    // AF was last seen before the break: the rhythm under the unusable beats
    // is unknown, so the episode must not reach across them into the rhythm
    // found after them.
    if (!end_candidate_) end_candidate_ = after_break ? *last_record_ : record;
    if (end_candidate_->time_ms + p_.decider_window_width_ms < record.time_ms) {
        episodes_.push_back({open_first_, episode_last_beat(end_candidate_->beat_index)});
        open_ = false;
        end_candidate_.reset();
    }
}

std::vector<AfEpisode> AfDetector::finish() {
    judge_pending(std::nullopt);
    if (open_) {
        const std::uint32_t last =
            end_candidate_ ? end_candidate_->beat_index : last_interval_beat_;
        episodes_.push_back({open_first_, episode_last_beat(last)});
        open_ = false;
        end_candidate_.reset();
    }
    return episodes_;
}

std::vector<AfEpisode> detect_af_episodes(std::span<const std::uint32_t> words,
                                          const cfg::AfParameters& parameters,
                                          const std::function<void(int)>& progress) {
    AfDetector detector(parameters);
    detector.start(words.size());
    for (std::size_t done = 0; done < words.size();) {
        const std::size_t end = std::min(words.size(), done + kChunkWords);
        for (; done < end; ++done)
            detector.feed_beat(std::int64_t{beat_position_units(words[done])} * kMsPerPositionUnit,
                               is_af_usable(words[done]));
        if (progress) progress(static_cast<int>(50 * done / words.size()));
    }
    return detector.finish();
}

std::vector<std::uint8_t> encode_af_block(std::span<const AfEpisode> episodes) {
    return rec::encode_af_pairs(episodes);
}

std::vector<AfEpisode> decode_af_block(std::span<const std::uint8_t> bytes) {
    return rec::decode_af_pairs(bytes);
}

namespace {
FileStatus refuse(const char* why) {
    return {false, std::string("create block 24: virovu.mem: ") + why};
}
} // namespace

FileStatus ensure_af_block(rec::RecordingFile& file, bool* created) {
    if (created) *created = false;
    if (!file.is_open()) return refuse("recording not open");
    if (file.find_block(rec::kBlockAfEpisodes).found) return {};
    const std::size_t count = file.directory().size();
    if (count >= static_cast<std::size_t>(rec::kMaxDirectoryEntries))
        return refuse("directory is full");
    if (count + 1 < rec::kBlockAfEpisodes) return refuse("directory too short for id 24");
    const std::uint64_t old_length = file.store()->size();
    if (old_length > rec::kMaxU24) return refuse("file too long for a 24-bit offset");
    // Room first, then the entry, then the count: a crash in between leaves
    // a readable file.
    const std::vector<std::uint8_t> room(kAfBlockRoomBytes, 0);
    if (file.write_bytes(old_length, room) != rec::RecStatus::Ok) return {false, file.last_error()};
    std::uint8_t entry[rec::kDirectoryEntryBytes] = {};
    entry[0] = rec::kBlockAfEpisodes;
    const std::uint32_t offset = static_cast<std::uint32_t>(old_length);
    for (int k = 0; k < 3; ++k)
        entry[rec::kEntryOffsetField + k] = static_cast<std::uint8_t>(offset >> (8 * k));
    const std::uint64_t entry_at = 1 + rec::kDirectoryEntryBytes * count;
    const std::uint8_t new_count = static_cast<std::uint8_t>(count + 1);
    if (file.write_bytes(entry_at, entry) != rec::RecStatus::Ok ||
        file.write_bytes(0, std::span<const std::uint8_t>(&new_count, 1)) != rec::RecStatus::Ok ||
        file.read_directory() != rec::RecStatus::Ok)
        return {false, file.last_error()};
    if (created) *created = true;
    return {};
}

FileStatus write_af_episodes(rec::RecordingFile& file, std::span<const AfEpisode> episodes) {
    FileStatus s = ensure_af_block(file);
    if (!s.ok) return s;
    const std::uint64_t room = block_room(file, rec::kBlockAfEpisodes);
    const std::size_t fit = std::min<std::size_t>(episodes.size(), room / 8);
    const std::vector<std::uint8_t> bytes = encode_af_block(episodes.first(fit));
    const rec::BlockLocation where = file.find_block(rec::kBlockAfEpisodes);
    if (!bytes.empty() && file.write_bytes(where.file_offset, bytes) != rec::RecStatus::Ok)
        return {false, file.last_error()};
    if (file.set_block_size(rec::kBlockAfEpisodes, static_cast<std::uint32_t>(bytes.size())) !=
        rec::RecStatus::Ok)
        return {false, file.last_error()};
    return {};
}

} // namespace engine
