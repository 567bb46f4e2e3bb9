/*
 * Reads a whole EDF or EDF+ file held in memory. parse_edf checks the header, sizes the data area
 * from the record count, decodes annotation signals for EDF+, and finally settles each record's
 * start time. EdfFile::data is a span into the caller's bytes, so those bytes must outlive it.
 * Each record holds every signal's samples back to back as little-endian 16-bit values, which
 * signal_offset and edf_physical rely on.
 */
#include "exchange/edf.h"
#include "exchange/edf_tal.h"

#include <cmath>

namespace xchg {

namespace {

bool fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

// Byte offset of a signal within one data record.
std::int64_t signal_offset(const EdfHeader& h, int signal) {
    std::int64_t at = 0;
    for (int s = 0; s < signal; ++s)
        at += 2 * std::int64_t(h.signals[std::size_t(s)].samples_per_record);
    return at;
}

bool read_annotations(EdfFile& f, std::string& error) {
    const EdfHeader& h = f.header;
    const std::int64_t rb = h.record_bytes();
    bool timekeeping_seen = false;
    // Only the first annotation signal supplies record onsets, from each record's first TAL; later
    // annotation signals only add annotations.
    for (std::size_t s = 0; s < h.signals.size(); ++s) {
        if (!h.signals[s].annotation) continue;
        const std::int64_t at = signal_offset(h, int(s));
        const std::size_t n = 2 * std::size_t(h.signals[s].samples_per_record);
        for (std::int64_t r = 0; r < h.record_count; ++r) {
            double onset = 0.0;
            std::string e;
            // Signals of 100 and 50 samples give rb = 300, so the second signal of record 2 starts
            // at 600 + 200 = 800.
            const auto bytes = f.data.subspan(std::size_t(r * rb + at), n);
            if (!parse_tals(bytes, onset, f.annotations, e))
                return fail(error, "data record " + std::to_string(r + 1) + ": " + e);
            if (!timekeeping_seen) f.record_onsets_s[std::size_t(r)] = onset;
        }
        timekeeping_seen = true;
    }
    return true;
}

// Continuous files place record k at k x duration; an EDF+D file's records
// come from their time-keeping annotations and must not overlap.
bool check_onsets(EdfFile& f, std::string& error) {
    const EdfHeader& h = f.header;
    for (std::size_t r = 0; r < f.record_onsets_s.size(); ++r) {
        // Onsets read from annotations are kept only for EDF+D; otherwise they are recomputed from
        // the duration.
        if (!h.discontinuous) {
            f.record_onsets_s[r] = double(r) * h.record_duration_s;
            continue;
        }
        if (r == 0 && f.record_onsets_s[0] < 0.0)
            return fail(error, "data record 1 starts at " + std::to_string(f.record_onsets_s[0]) +
                                   " s, before the start of the file");
        // Allows a record to start up to 1e-6 s before the previous one ends. With 1 s records and
        // the previous one at 10 s, 9.9999995 s passes.
        if (r > 0 && f.record_onsets_s[r] < f.record_onsets_s[r - 1] + h.record_duration_s - 1e-6)
            return fail(error, "data record " + std::to_string(r + 1) + " starts at " +
                                   std::to_string(f.record_onsets_s[r]) +
                                   " s, before the previous one ends");
    }
    return true;
}

} // namespace

bool parse_edf(std::span<const std::uint8_t> bytes, EdfFile& f, std::string& error) {
    f = EdfFile{};
    if (!parse_edf_header(bytes, f.header, error)) return false;
    EdfHeader& h = f.header;
    const std::int64_t rb = h.record_bytes();
    const std::int64_t available = std::int64_t(bytes.size()) - h.header_bytes;
    // Trailing bytes that do not make a whole record are ignored.
    const std::int64_t whole = available / rb;
    if (h.record_count == -1) {
        h.record_count = whole;
    } else if (whole < h.record_count) {
        return fail(
            error, "the signal is shorter than the header says: " + std::to_string(h.record_count) +
                       " data records of " + std::to_string(rb) + " bytes, the file holds " +
                       std::to_string(whole));
    }
    f.data = bytes.subspan(std::size_t(h.header_bytes), std::size_t(h.record_count * rb));
    // Onsets start at 0 so read_annotations can fill them by index and check_onsets can overwrite
    // them.
    f.record_onsets_s.assign(std::size_t(h.record_count), 0.0);
    if (h.plus && !read_annotations(f, error)) return false;
    return check_onsets(f, error);
}

std::vector<float> edf_physical(const EdfFile& f, int signal) {
    const EdfHeader& h = f.header;
    const EdfSignal& g = h.signals[std::size_t(signal)];
    const std::int64_t rb = h.record_bytes();
    const std::int64_t at = signal_offset(h, signal);
    const std::size_t n = std::size_t(g.samples_per_record);
    const float gain = float(g.gain()), offset = float(g.offset());
    std::vector<float> out(std::size_t(h.record_count) * n);
    float* o = out.data();
    for (std::int64_t r = 0; r < h.record_count; ++r) {
        const std::uint8_t* p = f.data.data() + r * rb + at;
        for (std::size_t i = 0; i < n; ++i, p += 2)
            *o++ = float(std::int16_t(std::uint16_t(p[0] | (p[1] << 8)))) * gain + offset;
    }
    return out;
}

} // namespace xchg
