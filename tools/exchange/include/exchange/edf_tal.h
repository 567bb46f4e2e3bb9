#pragma once
// EDF+ time-stamped annotation lists (TALs) in the bytes of an
// "EDF Annotations" signal:
//
//   TAL   = onset [0x15 duration] 0x14 [text 0x14]... 0x00
//   onset = "+" or "-", then seconds with an optional fraction ("+12.04")
//
// The bytes after the last TAL of a record are 0x00. The first TAL of each
// data record has no text: its onset is the record's start
// ("+120" 0x14 0x14 0x00).
#include "exchange/edf.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace xchg {

// Parses the TALs of one data record's annotation bytes. `record_onset_s`
// receives the first TAL's onset (the time-keeping one). False with a message
// on a malformed TAL.
bool parse_tals(std::span<const std::uint8_t> bytes, double& record_onset_s,
                std::vector<EdfAnnotation>& out, std::string& error);

// The time-keeping TAL of a record starting at `onset_s`.
std::string timekeeping_tal(double onset_s);

// One TAL holding one annotation.
std::string annotation_tal(const EdfAnnotation& a);

} // namespace xchg
