/*
 * Parses and checks the fixed EDF header and the per-signal block after it, filling an EdfHeader
 * or setting error and returning false at the first bad field. Fields are read by offset through
 * field_text and the number parsers. Dates and times go through two_numbers_dotted, and the
 * two-digit year may be widened from the recording field. The signal block stores each field for
 * all signals before the next field, so it is gathered field by field and then assigned per
 * signal. gain and offset map a signal's digital range onto its physical range, and record_bytes
 * counts two bytes per sample.
 */
#include "exchange/edf.h"

#include "ascii_fields.h"

#include <cstdio>
#include <cstring>

namespace xchg {

namespace {

using detail::field_double;
using detail::field_int;
using detail::field_text;

constexpr int kMaxSignals = 4096;
constexpr std::int64_t kMaxSamplesPerRecord = 10'000'000;

// Widths of the per-signal fields, in the order they are stored.
constexpr std::size_t kSignalFieldWidths[10] = {16, 80, 8, 8, 8, 8, 8, 80, 8, 32};

// Accepts exactly 8 characters shaped dd.dd.dd. %n checks that the scan used all 8 characters, so
// "1.2.3" or trailing text fails.
bool two_numbers_dotted(const std::string& text, int& a, int& b, int& c) {
    char d1 = 0, d2 = 0;
    int n = 0;
    return text.size() == 8 &&
           std::sscanf(text.c_str(), "%2d%c%2d%c%2d%n", &a, &d1, &b, &d2, &c, &n) == 5 && n == 8 &&
           d1 == '.' && d2 == '.';
}

// EDF+ repeats the date with a four-digit year in the recording field:
// "Startdate 02-MAR-2002 ...". Used when present and consistent.
int year_from_recording(const std::string& recording) {
    // Returns 0 when the text does not start with that pattern or the year lies outside
    // 1900..9999.
    int day = 0, year = 0;
    char month[4] = {};
    if (std::sscanf(recording.c_str(), "Startdate %2d-%3[A-Za-z]-%4d", &day, month, &year) == 3 &&
        year >= 1900 && year <= 9999)
        return year;
    return 0;
}

bool fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

} // namespace

// The parser requires digital_max > digital_min, so the divisor is positive for parsed headers.
// Example: physical -500..500 and digital -2048..2047 give 1000/4095.
double EdfSignal::gain() const {
    return (physical_max - physical_min) / double(digital_max - digital_min);
}

// Chosen so that digital_min maps exactly onto physical_min.
double EdfSignal::offset() const {
    return physical_min - gain() * digital_min;
}

std::int64_t EdfHeader::record_bytes() const {
    std::int64_t n = 0;
    for (const EdfSignal& s : signals)
        n += 2 * std::int64_t(s.samples_per_record);
    return n;
}

bool parse_edf_header(std::span<const std::uint8_t> b, EdfHeader& h, std::string& error) {
    // h is reset first, so after a failure it holds only the fields read before the bad one.
    h = EdfHeader{};
    if (b.size() < kEdfFixedHeaderBytes)
        return fail(error, "the file has " + std::to_string(b.size()) +
                               " bytes, fewer than the 256 of an EDF header");
    const std::string version = field_text(b, 0, 8);
    if (version != "0")
        return fail(error, "not an EDF file (version field \"" + version + "\", expected \"0\")");
    h.patient = field_text(b, 8, 80);
    h.recording = field_text(b, 88, 80);
    if (!two_numbers_dotted(field_text(b, 168, 8), h.day, h.month, h.year) || h.day < 1 ||
        h.day > 31 || h.month < 1 || h.month > 12)
        return fail(error, "bad start date \"" + field_text(b, 168, 8) + "\" (dd.mm.yy)");
    // Years 85..99 fall in the 1900s and 00..84 in the 2000s, so "02" becomes 2002. A recording
    // year with the same last two digits, such as 2102, then replaces it.
    h.year += h.year >= 85 ? 1900 : 2000;
    if (const int y = year_from_recording(h.recording); y != 0 && y % 100 == h.year % 100)
        h.year = y;
    if (!two_numbers_dotted(field_text(b, 176, 8), h.hour, h.minute, h.second) || h.hour > 23 ||
        h.minute > 59 || h.second > 59 || h.hour < 0 || h.minute < 0 || h.second < 0)
        return fail(error, "bad start time \"" + field_text(b, 176, 8) + "\" (hh.mm.ss)");
    std::int64_t header_bytes = 0, records = 0, ns = 0;
    double duration = 0.0;
    if (!field_int(field_text(b, 184, 8), header_bytes))
        return fail(error, "bad header length field \"" + field_text(b, 184, 8) + "\"");
    h.reserved = field_text(b, 192, 44);
    // rfind at position 0 is a prefix test. "EDF+D" also starts with "EDF+", so a discontinuous
    // file sets both flags.
    h.plus = h.reserved.rfind("EDF+", 0) == 0;
    h.discontinuous = h.reserved.rfind("EDF+D", 0) == 0;
    // -1 means the count is unknown; parse_edf then takes it from the file size.
    if (!field_int(field_text(b, 236, 8), records) || records < -1)
        return fail(error, "bad number of data records \"" + field_text(b, 236, 8) + "\"");
    if (!field_double(field_text(b, 244, 8), duration) || duration < 0.0 || duration > 1e6)
        return fail(error, "bad data record duration \"" + field_text(b, 244, 8) + "\"");
    if (!field_int(field_text(b, 252, 4), ns) || ns < 1 || ns > kMaxSignals)
        return fail(error, "bad number of signals \"" + field_text(b, 252, 4) + "\"");
    // The fixed part plus one signal block per signal; the length field must equal this exactly.
    const std::int64_t expected = std::int64_t(kEdfFixedHeaderBytes + kEdfSignalHeaderBytes * ns);
    if (header_bytes != expected)
        return fail(error, "wrong header length: the header says " + std::to_string(header_bytes) +
                               " bytes, " + std::to_string(ns) + " signals need " +
                               std::to_string(expected));
    if (b.size() < std::size_t(expected))
        return fail(error, "the header of " + std::to_string(expected) + " bytes is cut short at " +
                               std::to_string(b.size()));
    h.header_bytes = int(header_bytes);
    h.record_count = records;
    h.record_duration_s = duration;
    h.signals.resize(std::size_t(ns));

    std::size_t at = kEdfFixedHeaderBytes;
    // The outer loop is over fields, so at walks every signal's copy of one field before it moves
    // on to the next field.
    std::vector<std::vector<std::string>> fields(10);
    for (int f = 0; f < 10; ++f)
        for (std::int64_t s = 0; s < ns; ++s, at += kSignalFieldWidths[f])
            fields[f].push_back(field_text(b, at, kSignalFieldWidths[f]));
    for (std::size_t s = 0; s < h.signals.size(); ++s) {
        EdfSignal& g = h.signals[s];
        const std::string which = "signal " + std::to_string(s + 1);
        g.label = fields[0][s];
        g.transducer = fields[1][s];
        g.physical_dimension = fields[2][s];
        g.prefiltering = fields[7][s];
        // Only EDF+ files recognise the annotation signal, which is exempt from the equal physical
        // range check below.
        g.annotation = h.plus && g.label == kEdfAnnotationLabel;
        std::int64_t dmin = 0, dmax = 0, spr = 0;
        if (!field_double(fields[3][s], g.physical_min) ||
            !field_double(fields[4][s], g.physical_max))
            return fail(error, which + " (" + g.label + "): bad physical minimum or maximum");
        // Samples are 16-bit, so the range must lie within -32768..32767, and dmax must exceed
        // dmin for gain() to be positive.
        if (!field_int(fields[5][s], dmin) || !field_int(fields[6][s], dmax) || dmin < -32768 ||
            dmax > 32767 || dmax <= dmin)
            return fail(error, which + " (" + g.label + "): bad digital minimum or maximum \"" +
                                   fields[5][s] + "\" \"" + fields[6][s] + "\"");
        if (!field_int(fields[8][s], spr) || spr < 1 || spr > kMaxSamplesPerRecord)
            return fail(error, which + " (" + g.label + "): bad number of samples per record \"" +
                                   fields[8][s] + "\"");
        if (!g.annotation && g.physical_max == g.physical_min)
            return fail(error, which + " (" + g.label + "): physical minimum equals maximum");
        g.digital_min = int(dmin);
        g.digital_max = int(dmax);
        g.samples_per_record = int(spr);
    }
    return true;
}

} // namespace xchg
