// WFDB record header (.hea): the record line, one line per signal, and
// '#' comment lines. Single-segment records only.
//
//   record line:  name nsig [fs[/counter_freq[(base_counter)]] [nsamp [base_time [base_date]]]]
//   signal line:  file format[xspf][:skew][+offset] [gain[(baseline)][/units] [adc_res
//                 [adc_zero [init_value [checksum [block_size [description...]]]]]]]
//
// Lines may end in LF or CRLF. A header with 0 signals (an annotation-only
// record) is valid; callers that need signals refuse it themselves.
#pragma once

#include "wfdb/status.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wfdb {

struct SignalSpec {
    std::string file_name;
    int format = 0;                 // 212, 16, 80, 61 ... (as written)
    int samples_per_frame = 1;      // "x" suffix of the format field
    int skew_samples = 0;           // ":" suffix
    std::int64_t byte_offset = 0;   // "+" suffix: bytes before the first sample
    double gain_adu_per_unit = 200; // ADC units per physical unit (200 if absent or 0)
    bool calibrated = true;         // false when the gain was absent or 0
    int baseline_adu = 0;           // "(baseline)" of the gain field, else the ADC zero
    bool baseline_given = false;
    std::string units = "mV";
    int adc_resolution_bits = 0; // default by format (12 for 212, 16 for 16, 8 for 80)
    int adc_zero = 0;
    int initial_value = 0; // first sample; defaults to the ADC zero
    bool initial_value_given = false;
    int checksum = 0; // 16-bit sum of every sample of the signal, signed
    bool checksum_given = false;
    int block_size = 0;
    std::string description;
};

// The sampling frequencies a header may give, in Hz: anything else is a
// broken header, not a recording.
inline constexpr double kMinSamplingFrequencyHz = 1.0;
inline constexpr double kMaxSamplingFrequencyHz = 100000.0;
// ADC units per physical unit: 200/mV is usual; per uV or per V it moves by
// a thousand either way. A gain outside this (1e308, 1e-308) is a broken
// header: its samples would convert to infinities or to nothing.
inline constexpr double kMinGainAduPerUnit = 1e-6;
inline constexpr double kMaxGainAduPerUnit = 1e9;

struct Header {
    std::string record_name;
    int signal_count = 0;
    double sampling_frequency_hz = 250; // WFDB default when the field is absent
    double counter_frequency_hz = 0;    // 0: not given (equal to the sampling frequency)
    double base_counter = 0;
    std::int64_t samples_per_signal = 0; // 0: not given (then taken from the signal files)
    std::string base_time;               // "hh:mm:ss" as written, may be empty
    std::string base_date;               // "dd/mm/yyyy" as written, may be empty
    std::vector<SignalSpec> signals;
    std::vector<std::string> comments; // text after '#', one entry per comment line
};

// Parses header text. record_name is used in messages only.
Status parse_header(std::string_view text, std::string_view record_name, Header& out);

// Reads <directory>/<record>.hea.
Status read_header(const std::string& directory, const std::string& record, Header& out);

} // namespace wfdb
