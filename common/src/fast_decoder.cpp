#include "common/fast_decoder.h"

#include "common/code_match.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace rec {

namespace {

constexpr unsigned kWindowBits = 12;
constexpr unsigned kWindowMask = (1u << kWindowBits) - 1;

std::uint64_t load_le64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&v, p, sizeof v);
    } else {
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | p[i];
    }
    return v;
}

// Decoding state shared by the two loops below. The code bytes are copied into
// a buffer with 8 zero bytes behind them so that a 64-bit load never leaves it.
struct Stream {
    std::array<std::uint8_t, kMaxCodeBytes + 8> bytes;
    std::uint32_t bit_limit = 0;
    std::uint32_t pos_bits = 0;
    int symbols = 0;
    std::uint8_t sample = 0;
    // samples[0] = S0, one per symbol after it; 8 bytes of room behind for
    // the multi-symbol stores.
    std::array<std::uint8_t, kMaxSymbols + 1 + 8> samples;

    std::uint64_t peek() const {
        return load_le64(bytes.data() + (pos_bits >> 3)) >> (pos_bits & 7);
    }
};

constexpr int kMaxCodesPerEntry = 6;
constexpr int kEntryCountByte = 6;
constexpr int kEntryBitsByte = 7;

// Adds `sample` to each of the eight bytes of `sums`, each modulo 256.
std::uint64_t add_bytewise(std::uint64_t sums, std::uint8_t sample) {
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    const std::uint64_t s = 0x0101010101010101ull * sample;
    return ((sums & kLow7) + (s & kLow7)) ^ ((sums ^ s) & ~kLow7);
}

void store_le64(std::uint8_t* p, std::uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, sizeof v);
    } else {
        for (int i = 0; i < 8; ++i, v >>= 8)
            p[i] = static_cast<std::uint8_t>(v);
    }
}

// The bulk of a channel: every lookup of 12 bits decodes the codes that lie
// wholly inside them (up to six) and writes their samples with one 8-byte
// store (the bytes beyond the last code are overwritten by the next store or
// lie past the samples kept). Runs while at least 48 bits and 24 symbols are
// left, so no code can run past the end; returns when that no longer holds
// or no code matches.
void decode_bulk(const std::array<std::uint64_t, 4096>& multi, Stream& s) {
    constexpr unsigned kLookupsPerLoad = 4; // 4 x 12 bits of the 57 a load gives
    while (s.bit_limit - s.pos_bits >= kLookupsPerLoad * kWindowBits &&
           s.symbols + static_cast<int>(kLookupsPerLoad) * kMaxCodesPerEntry <= kMaxSymbols) {
        std::uint64_t bits = s.peek();
        for (unsigned k = 0; k < kLookupsPerLoad; ++k) {
            const std::uint64_t e = multi[bits & kWindowMask];
            const unsigned count = (e >> (8 * kEntryCountByte)) & 0xFF;
            if (count == 0) return; // the careful loop decides between corrupt and end
            const unsigned len = static_cast<unsigned>(e >> (8 * kEntryBitsByte));
            bits >>= len;
            s.pos_bits += len;
            const std::uint64_t samples = add_bytewise(e, s.sample);
            store_le64(s.samples.data() + s.symbols + 1, samples);
            s.symbols += static_cast<int>(count);
            s.sample = static_cast<std::uint8_t>(samples >> (8 * (count - 1)));
        }
    }
}

// One code at a time with every check of the bit-by-bit decoder. A code that
// needs more bits than remain is where the stream ends (not an error); no
// match within 12 bits is corrupt when a 13th bit is there to be taken.
bool decode_tail(const std::array<std::uint16_t, 4096>& lut, Stream& s) {
    while (s.pos_bits < s.bit_limit && s.symbols < kMaxSymbols) {
        const std::uint16_t e = lut[s.peek() & kWindowMask];
        const unsigned len = e >> 8;
        const std::uint32_t remaining = s.bit_limit - s.pos_bits;
        if (len == 0) return remaining <= kWindowBits;
        if (len > remaining) return true;
        s.pos_bits += len;
        s.sample = static_cast<std::uint8_t>(s.sample + (e & 0xFF));
        s.samples[static_cast<std::size_t>(++s.symbols)] = s.sample;
    }
    return true;
}

} // namespace

FastChannelDecoder::FastChannelDecoder(const CodeTable& table) {
    const CodeMatch match(table);
    for (unsigned window = 0; window <= kWindowMask; ++window) {
        unsigned acc = 0;
        for (int len = 1; len <= kMaxCodeLengthBits; ++len) {
            acc =
                acc * 2 + ((window >> (len - 1)) & 1); // first bit of the stream is the code's MSB
            const int symbol = match.symbol_at(len, acc);
            if (symbol < 0) continue;
            const unsigned delta = static_cast<unsigned>(symbol - kSymbolOffset) & 0xFF;
            lookahead_[window] = static_cast<std::uint16_t>(delta | (unsigned(len) << 8));
            break;
        }
    }
    // A code found in the window's bits shifted past the codes before it,
    // with zeros for the bits beyond the window, is the code the stream holds
    // there when it ends inside the window: the shortest match is found
    // first, and its bits are all real.
    for (unsigned window = 0; window <= kWindowMask; ++window) {
        std::uint64_t entry = 0;
        unsigned used = 0, sum = 0;
        int count = 0;
        while (count < kMaxCodesPerEntry) {
            const std::uint16_t e = lookahead_[(window >> used) & kWindowMask];
            const unsigned len = e >> 8;
            if (len == 0 || used + len > kWindowBits) break;
            sum = (sum + (e & 0xFF)) & 0xFF;
            entry |= std::uint64_t{sum} << (8 * count);
            used += len;
            ++count;
        }
        entry |= std::uint64_t(count) << (8 * kEntryCountByte);
        entry |= std::uint64_t(used) << (8 * kEntryBitsByte);
        multi_[window] = entry;
    }
}

DecodeResult FastChannelDecoder::decode(const ChannelCode& channel, ChannelSamples& out) const {
    const std::size_t needed = code_bytes_needed(channel.code_bits);
    if (channel.code_bytes.size() < needed) return {DecodeStatus::Truncated, 0};
    Stream s;
    if (needed > 0) std::memcpy(s.bytes.data(), channel.code_bytes.data(), needed);
    std::memset(s.bytes.data() + needed, 0, 8);
    s.bit_limit = std::min<std::uint32_t>(channel.code_bits, kMaxCodeBits);
    s.sample = channel.first_sample;
    s.samples[0] = channel.first_sample;
    decode_bulk(multi_, s);
    if (!decode_tail(lookahead_, s)) return {DecodeStatus::Corrupt, 0};
    const int sample_count = 1 + std::min(s.symbols, kSamplesPerChannel - 1);
    std::memcpy(out.data(), s.samples.data(), static_cast<std::size_t>(sample_count));
    return {DecodeStatus::Ok, sample_count};
}

} // namespace rec
