#pragma once
// ISHNE Holter files (the 24-hour Holter exchange format), little-endian:
//
//   0     magic "ISHNE1.0" (ECG file) or "ANN  1.0" (annotation file)
//   8     u16 CRC-CCITT of the header below: fixed block and variable block
//   10    fixed block, 512 bytes:
//         +0 i32 variable block size   +4 i32 samples per lead
//         +8 i32 variable block offset +12 i32 ECG (or annotation) block offset
//         +16 i16 file version, first name (40), last name (40), ID (20),
//         +118 i16 sex, +120 i16 race, +122 birth date, +128 recording date,
//         +134 file date (each 3 x i16 day, month, year),
//         +140 start time (3 x i16 hour, minute, second),
//         +146 i16 number of leads, +148 12 x i16 lead code,
//         +172 12 x i16 lead quality, +196 12 x i16 amplitude resolution in nV,
//         +220 i16 pacemaker code, +222 recorder type (40),
//         +262 i16 sampling rate in Hz, +264 proprietary (80),
//         +344 copyright (80), +424 reserved (88)
//   522   variable block (its size above), then the ECG block: i16 samples,
//         leads interleaved sample by sample
//
// The annotation file has the same header; its block holds a u32 first
// sample, then 4-byte records: label (char), a second byte, u16 samples
// since the previous annotation. Label '!' marks a time-out (an interval
// longer than 65535 samples carried on).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xchg {

inline constexpr std::size_t kIshneFixedBlockBytes = 512;
inline constexpr std::size_t kIshnePreambleBytes = 10; // magic and CRC
inline constexpr const char* kIshneMagic = "ISHNE1.0";
inline constexpr const char* kIshneAnnotationMagic = "ANN  1.0";

// CRC-CCITT (polynomial 0x1021, initial value 0xFFFF, no reflection).
std::uint16_t crc_ccitt(std::span<const std::uint8_t> bytes);

struct IshneHeader {
    std::int32_t variable_block_bytes = 0;
    std::int32_t samples_per_lead = 0;
    std::int32_t variable_block_offset = 0;
    std::int32_t data_offset = 0;
    int version = 0;
    std::string first_name, last_name, id;
    int sex = 0, race = 0;
    std::array<int, 3> birth_date{}, recording_date{}, file_date{}; // day, month, year
    std::array<int, 3> start_time{};                                // hour, minute, second
    int leads = 0;
    std::array<int, 12> lead_code{}, lead_quality{}, resolution_nv{};
    int pacemaker = 0;
    std::string recorder;
    int sampling_rate_hz = 0;
    std::string proprietary, copyright;
    std::vector<std::uint8_t> variable_block;
};

// Lead name of a lead code ("V1", "II", "ES" ...; "unknown").
std::string ishne_lead_name(int code);

struct IshneEcg {
    IshneHeader header;
    std::vector<std::vector<float>> mv; // every lead in mV
};

// Parses an ECG file. False with a message naming what is wrong (magic,
// checksum mismatch, header fields, a signal shorter than the header says).
bool parse_ishne(std::span<const std::uint8_t> bytes, IshneEcg& out, std::string& error);

struct IshneBeat {
    std::int64_t sample = 0; // at the ECG's sampling rate
    char label = 'N';
};

// Parses an annotation file; time-outs are folded into the following times.
bool parse_ishne_annotations(std::span<const std::uint8_t> bytes, IshneHeader& header,
                             std::vector<IshneBeat>& out, std::string& error);

// Writes an ECG file (the checksum computed): used by tests and fuzz seeds.
std::vector<std::uint8_t> encode_ishne(const IshneHeader& header,
                                       const std::vector<std::vector<std::int16_t>>& leads);
std::vector<std::uint8_t> encode_ishne_annotations(const IshneHeader& header,
                                                   std::int64_t first_sample,
                                                   const std::vector<IshneBeat>& beats);

} // namespace xchg
