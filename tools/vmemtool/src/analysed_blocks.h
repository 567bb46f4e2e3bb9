#pragma once
// The blocks the analysis writes, read for the exporting commands.
#include "common/recording_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vmem {

// Block `id`; false with `error` when the analysis never wrote it (missing,
// or its size still the unwritten 0xFFFFFF) or it lies past the file's end.
bool read_analysed_block(const rec::RecordingFile& f, std::uint8_t id,
                         std::vector<std::uint8_t>& out, std::string& error);

// Opens the recording read-only and reads its beat table (block 21) and
// event list (block 19); false with `error` (without the file's name when
// the blocks are missing).
bool open_analysed(const std::string& path, rec::RecordingFile& f, std::vector<std::uint8_t>& beats,
                   std::vector<std::uint8_t>& events, std::string& error);

// Block 24 when the analysis wrote one; empty otherwise (no AF lines).
std::vector<std::uint8_t> af_block(const rec::RecordingFile& f);

// The u32 beat words of a block 21 image.
std::vector<std::uint32_t> beat_words(const std::vector<std::uint8_t>& block21);

} // namespace vmem
