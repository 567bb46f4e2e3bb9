#pragma once
// EDF and EDF+ files (European Data Format): reader and writer.
//
//   header      256 bytes of fixed-width ASCII fields:
//               version (8, "0"), patient (80), recording (80),
//               start date "dd.mm.yy" (8), start time "hh.mm.ss" (8),
//               header bytes (8), reserved (44: "EDF+C" or "EDF+D" for EDF+),
//               data records (8, -1 while still recording), record duration
//               in s (8), signal count ns (4)
//   signals     ns x 256 bytes, field by field for all signals: label (16),
//               transducer (80), physical dimension (8), physical min (8),
//               physical max (8), digital min (8), digital max (8),
//               prefiltering (80), samples per data record (8), reserved (32)
//   data        data records, each holding every signal's samples of that
//               record in turn, 16-bit little-endian two's complement
//
// physical = physical_min + (digital - digital_min) * (physical_max -
// physical_min) / (digital_max - digital_min).
//
// EDF+ keeps annotations in the signal labelled "EDF Annotations": its bytes
// are time-stamped annotation lists (TALs, see edf_tal.h); the first TAL of
// every data record gives that record's onset, which is how a discontinuous
// (EDF+D) file places its records on the time axis. Two-digit years 85..99
// are 1985..1999, 00..84 are 2000..2084.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xchg {

inline constexpr std::size_t kEdfFixedHeaderBytes = 256;
inline constexpr std::size_t kEdfSignalHeaderBytes = 256;
inline constexpr const char* kEdfAnnotationLabel = "EDF Annotations";

struct EdfSignal {
    std::string label;
    std::string transducer;
    std::string physical_dimension; // "uV", "mV", "V" ...
    double physical_min = 0.0;
    double physical_max = 0.0;
    int digital_min = 0;
    int digital_max = 0;
    std::string prefiltering;
    int samples_per_record = 0;
    bool annotation = false; // the "EDF Annotations" signal of EDF+

    // Physical units per digital step and the physical value of digital 0.
    double gain() const;
    double offset() const;
};

struct EdfHeader {
    std::string patient;
    std::string recording;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int header_bytes = 0;
    std::string reserved;
    bool plus = false;          // EDF+ ("EDF+C" or "EDF+D")
    bool discontinuous = false; // "EDF+D"
    std::int64_t record_count = 0;
    double record_duration_s = 0.0;
    std::vector<EdfSignal> signals;

    // Bytes of one data record (2 per sample of every signal).
    std::int64_t record_bytes() const;
};

// One annotation of an EDF+ TAL: onset from the file start, duration (< 0:
// none given) and its text.
struct EdfAnnotation {
    double onset_s = 0.0;
    double duration_s = -1.0;
    std::string text;
    bool operator==(const EdfAnnotation&) const = default;
};

struct EdfFile {
    EdfHeader header;
    std::vector<double> record_onsets_s; // onset of every data record
    std::vector<EdfAnnotation> annotations;
    std::span<const std::uint8_t> data; // the data records, within the caller's bytes
};

// Parses the header. False with a message that names the field and says what
// is wrong (wrong header length, bad number, digital range empty ...).
bool parse_edf_header(std::span<const std::uint8_t> bytes, EdfHeader& out, std::string& error);

// Parses a whole file held in `bytes` (which must outlive `out`): header,
// record onsets and annotations. A file shorter than its header says is an
// error; bytes past the last whole record are ignored only when the header's
// record count is -1 (then the count is what the bytes hold).
bool parse_edf(std::span<const std::uint8_t> bytes, EdfFile& out, std::string& error);

// Physical values of one ordinary signal, record by record in file order.
std::vector<float> edf_physical(const EdfFile& file, int signal);

// Writing: two or more ordinary signals of the same length in records of
// `record_duration_s`, plus an annotation signal when `plus` is true.
struct EdfWriteSignal {
    EdfSignal header;                      // samples_per_record, ranges, label ...
    std::span<const std::int16_t> digital; // all samples
};

struct EdfWriteInput {
    std::string patient;
    std::string recording;
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    double record_duration_s = 1.0;
    std::vector<EdfWriteSignal> signals;
    bool plus = true;
    std::vector<EdfAnnotation> annotations; // each goes into the record holding its onset
};

// The whole file; false with a message when signals do not fill whole records
// or a field does not fit its width.
bool encode_edf(const EdfWriteInput& input, std::vector<std::uint8_t>& out, std::string& error);

} // namespace xchg
