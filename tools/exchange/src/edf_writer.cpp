/*
 * Builds a complete EDF or EDF+ file in memory from signals already in digital units. encode_edf
 * derives the record count from the first signal. For EDF+ it sizes an extra annotation signal
 * from the longest per-record TAL string made by record_tals. It writes the header field by field
 * with put_field, so any overlong value fails, then lays out each record's samples followed by its
 * annotation bytes. EDF+ output is marked continuous, with record r starting at r times the record
 * duration.
 */
#include "exchange/edf.h"
#include "exchange/edf_tal.h"

#include "ascii_fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace xchg {

namespace {

using detail::fit_number;
using detail::put_field;

bool fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

std::string two_digits(int a, int b, int c) {
    char t[16];
    // Each value keeps only its last two digits, so year 2002 is written "02" and the reader
    // widens it again.
    std::snprintf(t, sizeof t, "%02d.%02d.%02d", a % 100, b % 100, c % 100);
    return t;
}

// The annotation bytes of every record: its time-keeping TAL, then the TALs
// of the annotations whose onset falls in it (the last record takes the rest).
std::vector<std::string> record_tals(const EdfWriteInput& in, std::int64_t records) {
    std::vector<std::string> tals(static_cast<std::size_t>(records));
    for (std::int64_t r = 0; r < records; ++r)
        tals[std::size_t(r)] = timekeeping_tal(double(r) * in.record_duration_s);
    for (const EdfAnnotation& a : in.annotations) {
        // With 1 s records and 3 records, onset 2.5 goes to record 2, onset 7 is clamped to record
        // 2 and onset -1 to record 0.
        auto r = std::int64_t(std::floor(a.onset_s / in.record_duration_s));
        r = std::clamp<std::int64_t>(r, 0, records - 1);
        tals[std::size_t(r)] += annotation_tal(a);
    }
    return tals;
}

} // namespace

bool encode_edf(const EdfWriteInput& in, std::vector<std::uint8_t>& out, std::string& error) {
    if (in.signals.empty()) return fail(error, "no signals to write");
    if (!(in.record_duration_s > 0.0)) return fail(error, "record duration must be positive");
    const int spr0 = in.signals[0].header.samples_per_record;
    if (spr0 < 1) return fail(error, "signal 1 has no samples per record");
    // Ceiling division: 1000 samples at 256 per record give 4 records, the last partly filled. An
    // empty signal still gives one record.
    const std::int64_t records =
        std::max<std::int64_t>(1, std::int64_t(in.signals[0].digital.size() + spr0 - 1) / spr0);
    for (const EdfWriteSignal& s : in.signals)
        if (s.header.samples_per_record < 1 ||
            std::int64_t(s.digital.size()) > records * s.header.samples_per_record)
            return fail(error, "signal " + s.header.label + " does not fit the data records");

    std::vector<std::string> tals;
    int annotation_spr = 0;
    if (in.plus) {
        tals = record_tals(in, records);
        std::size_t longest = 0;
        for (const std::string& t : tals)
            longest = std::max(longest, t.size());
        // Two bytes per sample, rounded up, so a 25-byte TAL string needs 13 samples. Shorter
        // strings leave zero bytes from the resize below.
        annotation_spr = int((longest + 1) / 2);
    }
    std::vector<EdfSignal> headers;
    for (const EdfWriteSignal& s : in.signals)
        headers.push_back(s.header);
    if (in.plus) {
        EdfSignal a;
        a.label = kEdfAnnotationLabel;
        // A nonzero physical range and the full digital range keep the header valid; the
        // annotation bytes are never scaled.
        a.physical_min = -1;
        a.physical_max = 1;
        a.digital_min = -32768;
        a.digital_max = 32767;
        a.samples_per_record = annotation_spr;
        a.annotation = true;
        headers.push_back(a);
    }

    std::string h;
    const std::size_t ns = headers.size();
    bool ok =
        put_field(h, "0", 8) && put_field(h, in.patient.substr(0, 80), 80) &&
        put_field(h, in.recording.substr(0, 80), 80) &&
        put_field(h, two_digits(in.day, in.month, in.year), 8) &&
        put_field(h, two_digits(in.hour, in.minute, in.second), 8) &&
        put_field(h, std::to_string(256 + 256 * ns), 8) &&
        put_field(h, in.plus ? "EDF+C" : "", 44) && put_field(h, std::to_string(records), 8) &&
        put_field(h, fit_number(in.record_duration_s, 8), 8) && put_field(h, std::to_string(ns), 4);
    // Each field is written for all signals before the next field, the order the reader gathers
    // them in.
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, s.label.substr(0, 16), 16);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, s.transducer.substr(0, 80), 80);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, s.physical_dimension.substr(0, 8), 8);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, fit_number(s.physical_min, 8), 8);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, fit_number(s.physical_max, 8), 8);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, std::to_string(s.digital_min), 8);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, std::to_string(s.digital_max), 8);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, s.prefiltering.substr(0, 80), 80);
    for (const EdfSignal& s : headers)
        ok = ok && put_field(h, std::to_string(s.samples_per_record), 8);
    for (std::size_t s = 0; s < ns; ++s)
        ok = ok && put_field(h, "", 32);
    if (!ok) return fail(error, "a header field does not fit its width");

    std::int64_t record_bytes = 0;
    for (const EdfSignal& s : headers)
        record_bytes += 2 * std::int64_t(s.samples_per_record);
    out.assign(h.begin(), h.end());
    // Zero fill ends the TAL list in the unused tail of each annotation slot.
    out.resize(h.size() + std::size_t(records * record_bytes), 0);
    std::uint8_t* p = out.data() + h.size();
    for (std::int64_t r = 0; r < records; ++r) {
        for (const EdfWriteSignal& s : in.signals) {
            const std::int64_t n = s.header.samples_per_record;
            for (std::int64_t i = 0; i < n; ++i, p += 2) {
                const std::size_t k = std::size_t(r * n + i);
                // Past the end of a signal its last sample is held.
                const std::int16_t v = s.digital.empty()      ? 0
                                       : k < s.digital.size() ? s.digital[k]
                                                              : s.digital.back();
                // Low byte first, matching the reader: -2 becomes 0xFE 0xFF.
                p[0] = std::uint8_t(std::uint16_t(v) & 0xFF);
                p[1] = std::uint8_t(std::uint16_t(v) >> 8);
            }
        }
        if (in.plus) {
            const std::string& t = tals[std::size_t(r)];
            std::copy(t.begin(), t.end(), p);
            // p skips the whole slot, not just the TAL bytes, so every record has the same size.
            p += 2 * annotation_spr;
        }
    }
    return true;
}

} // namespace xchg
