#pragma once
// The texts and curves of the smaller lower views: ischaemic burden,
// quality, service, the comment editor's limits and the battery and
// lead-off curves.
#include "recording_times.h"
#include "trend_axis.h"
#include "trend_drawing.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace virovu::model {

// ---- ischaemic burden
struct ChannelBurden {
    std::uint64_t elevation_s = 0, depression_s = 0, normal_s = 0;
    bool has_data() const { return elevation_s + depression_s + normal_s > 0; }
};
// ST levels other than 127 above `elevation` count as elevation, below
// `depression` as depression, the rest as normal; each value lasts `step_s`.
// Thresholds in ST level units (0.00625 mV).
ChannelBurden channel_burden(std::span<const std::uint8_t> levels, std::uint32_t step_s,
                             int elevation, int depression);
struct BurdenTexts {
    std::string elevation_heading;  // "ST elevation ( %.2f mV)"
    std::string depression_heading; // "ST depression ( %.2f mV)"
    std::string normal_heading;     // "normal ST"
    std::array<std::array<std::string, 3>, 2> shares; // per channel "%.2f %%", empty without data
};
BurdenTexts burden_texts(const ChannelBurden& ch1, const ChannelBurden& ch2, int elevation,
                         int depression);

// ---- quality and service
// The recorder's end-point criterion in a language (the service view keeps
// English, 2).
std::string end_point_text(std::optional<int> criterion, int language);
std::vector<std::string> quality_lines(const RecordingTimes& times);
// The service view: the recorder version text up to the first line feed
// followed by a blank or the end (at most 256 characters), the end-point
// line and "\r\n%s     %s" with "Gain:" and the recorder gain.
std::string service_text(std::span<const std::uint8_t> version, std::span<const std::uint8_t> block13,
                         std::span<const std::uint8_t> patient);

// ---- comment
inline constexpr std::size_t kCommentBytes = 750;
inline constexpr std::size_t kCommentMaxChars = 650;
inline constexpr int kCommentMaxLines = 6;
// Lines of an editor text (line breaks "\n" or "\r\n").
int comment_lines(const std::string& text);
// Whether the editor keeps `text`: at most 650 characters and 6 lines.
bool comment_fits(const std::string& text);
// The text of the 750-byte buffer, up to its first NUL.
std::string comment_text(std::span<const std::uint8_t> buffer);
// The buffer of a text: the text, NUL-terminated, the rest of `buffer`
// (the bytes after the old text) kept. A text too long for the buffer is cut.
void store_comment(const std::string& text, std::span<std::uint8_t> buffer);

// ---- battery and lead-off (blocks 10 and 11): one byte per element, each
// `step_s` seconds, drawn over the HR trend's time axis; 0 .. 255 span the
// panel's height.
std::vector<Polyline> level_curve(const TrendAxis& axis, std::span<const std::uint8_t> values,
                                  std::uint32_t step_s, int top, int bottom);

} // namespace virovu::model
