#pragma once
// A table-driven channel decoder that gives exactly the literal decoder's
// samples, sample count and failures for every code table, including tables
// that are not prefix-free or whose order leaves codes undecodable. The bulk
// of a channel goes through a multi-symbol table (several codes per lookup
// of 12 bits), the end code by code.
#include "common/channel_code.h"
#include "common/code_table.h"

#include <array>
#include <cstdint>

namespace rec {

class FastChannelDecoder final : public ChannelDecoder {
  public:
    explicit FastChannelDecoder(const CodeTable& table);
    DecodeResult decode(const ChannelCode& channel, ChannelSamples& out) const override;

    // The 12-bit lookahead entry for the next bits of the stream (first bit in
    // bit 0): low byte = sample delta (symbol - 255 modulo 256), bits 8..11 =
    // code length, 0 when no code matches within 12 bits.
    std::uint16_t lookahead(unsigned next_bits) const { return lookahead_[next_bits & 0xFFF]; }

    // The multi-symbol entry for the same 12 bits: the codes that lie wholly
    // inside them, up to six. Bytes 0..5 = running sum of their sample
    // deltas (modulo 256) after the 1st..6th code, byte 6 = number of codes
    // (0 when no code matches), byte 7 = bits they take.
    std::uint64_t multi(unsigned next_bits) const { return multi_[next_bits & 0xFFF]; }

  private:
    std::array<std::uint16_t, 4096> lookahead_{};
    std::array<std::uint64_t, 4096> multi_{};
};

} // namespace rec
