/*
 * Reads and writes EDF+ time-stamped annotation lists (TALs). A TAL is a signed onset, an optional
 * 0x15 and duration, texts each ended by 0x14, and a closing 0x00. parse_tals walks the TALs in
 * one record's annotation bytes and appends one EdfAnnotation per non-empty text. timekeeping_tal
 * and annotation_tal build the same layout for the writer.
 */
#include "exchange/edf_tal.h"

#include "ascii_fields.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace xchg {

namespace {

constexpr std::uint8_t kDurationMark = 0x15;
constexpr std::uint8_t kTextEnd = 0x14;

// Onset "+12.5" / "-3": sign, digits, optional fraction.
bool parse_onset(const std::string& text, double& out) {
    // A sign and at least one more character, then only digits and dots, so "+1e3" or "+ 1" are
    // refused before strtod sees them.
    if (text.size() < 2 || (text[0] != '+' && text[0] != '-')) return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!(std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) return false;
    return detail::field_double(text, out);
}

bool parse_duration(const std::string& text, double& out) {
    if (text.empty()) return false;
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.')) return false;
    return detail::field_double(text, out);
}

std::string seconds_text(double s, bool sign) {
    // Whole microseconds at most: enough for any sampling rate we meet.
    std::string t = detail::fit_number(s, 20);
    if (sign && t[0] != '-') t.insert(t.begin(), '+');
    return t;
}

} // namespace

bool parse_tals(std::span<const std::uint8_t> b, double& record_onset_s,
                std::vector<EdfAnnotation>& out, std::string& error) {
    std::size_t i = 0;
    bool first = true;
    // A 0x00 where a TAL would start ends the list; the rest of the slot is padding.
    while (i < b.size() && b[i] != 0) {
        // Onset up to 0x15 or 0x14.
        std::size_t j = i;
        while (j < b.size() && b[j] != kDurationMark && b[j] != kTextEnd && b[j] != 0)
            ++j;
        double onset = 0.0, duration = -1.0;
        const std::string onset_text(b.begin() + i, b.begin() + j);
        // An onset that runs to the end of the bytes or into a 0x00 has no terminator and fails.
        if (j >= b.size() || b[j] == 0 || !parse_onset(onset_text, onset)) {
            error = "bad annotation onset \"" + onset_text + "\"";
            return false;
        }
        if (b[j] == kDurationMark) {
            // duration stays -1 when the field is absent, and annotation_tal leaves the field out
            // for a negative duration.
            std::size_t k = ++j;
            while (k < b.size() && b[k] != kTextEnd && b[k] != 0)
                ++k;
            const std::string d(b.begin() + j, b.begin() + k);
            if (k >= b.size() || b[k] != kTextEnd || !parse_duration(d, duration)) {
                error = "bad annotation duration \"" + d + "\" at onset " + onset_text;
                return false;
            }
            j = k;
        }
        ++j; // past the 0x14 after onset/duration
        // Texts, each ended by 0x14, up to the TAL's 0x00.
        bool any_text = false;
        while (j < b.size() && b[j] != 0) {
            std::size_t k = j;
            while (k < b.size() && b[k] != kTextEnd && b[k] != 0)
                ++k;
            if (k >= b.size() || b[k] != kTextEnd) {
                error = "annotation text at onset " + onset_text + " is not ended by 0x14";
                return false;
            }
            // An empty text, as in a time-keeping TAL, adds no annotation.
            if (k > j) {
                out.push_back({onset, duration, std::string(b.begin() + j, b.begin() + k)});
                any_text = true;
            }
            j = k + 1;
        }
        if (j >= b.size()) {
            error = "annotation list at onset " + onset_text + " is not ended by 0x00";
            return false;
        }
        // A record's first TAL is its time-keeping one, so its onset is the record's start.
        if (first) record_onset_s = onset;
        (void)any_text;
        first = false;
        i = j + 1;
    }
    // An empty list, or one starting with 0x00, fails.
    if (first) {
        error = "data record without its time-keeping annotation";
        return false;
    }
    return true;
}

// Onset 2 gives "+2" followed by 0x14 0x14 0x00: an onset with one empty text.
std::string timekeeping_tal(double onset_s) {
    std::string t = seconds_text(onset_s, true);
    t += char(kTextEnd);
    t += char(kTextEnd);
    t += '\0';
    return t;
}

std::string annotation_tal(const EdfAnnotation& a) {
    std::string t = seconds_text(a.onset_s, true);
    if (a.duration_s >= 0.0) {
        t += char(kDurationMark);
        t += seconds_text(a.duration_s, false);
    }
    t += char(kTextEnd);
    t += a.text;
    t += char(kTextEnd);
    t += '\0';
    return t;
}

} // namespace xchg
