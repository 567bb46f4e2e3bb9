#include "exchange/ishne.h"

#include <cstdio>
#include <cstring>

namespace xchg {

namespace {

constexpr std::size_t kHeaderEnd = kIshnePreambleBytes + kIshneFixedBlockBytes; // 522
constexpr int kMaxLeads = 12;

bool fail(std::string& error, const std::string& what) {
    error = what;
    return false;
}

int i16(std::span<const std::uint8_t> b, std::size_t at) {
    return std::int16_t(std::uint16_t(b[at] | (b[at + 1] << 8)));
}
std::int32_t i32(std::span<const std::uint8_t> b, std::size_t at) {
    return std::int32_t(std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
                        std::uint32_t(b[at + 2]) << 16 | std::uint32_t(b[at + 3]) << 24);
}
std::string text(std::span<const std::uint8_t> b, std::size_t at, std::size_t n) {
    std::size_t len = 0;
    while (len < n && b[at + len] != 0)
        ++len;
    std::string s(b.begin() + at, b.begin() + at + len);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

void put16(std::vector<std::uint8_t>& b, std::size_t at, int v) {
    b[at] = std::uint8_t(v & 0xFF);
    b[at + 1] = std::uint8_t((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& b, std::size_t at, std::int64_t v) {
    for (int k = 0; k < 4; ++k)
        b[at + k] = std::uint8_t((v >> (8 * k)) & 0xFF);
}
void put_text(std::vector<std::uint8_t>& b, std::size_t at, const std::string& s, std::size_t n) {
    std::memcpy(&b[at], s.data(), std::min(s.size(), n));
}

// Magic, checksum and fixed block shared by the ECG and annotation files.
bool parse_header(std::span<const std::uint8_t> b, const char* magic, IshneHeader& h,
                  std::string& error) {
    h = IshneHeader{};
    if (b.size() < kHeaderEnd)
        return fail(error, "the file has " + std::to_string(b.size()) +
                               " bytes, fewer than the 522 of an ISHNE header");
    if (std::memcmp(b.data(), magic, 8) != 0)
        return fail(error, std::string("not an ISHNE file (no \"") + magic + "\" at its start)");
    const std::size_t f = kIshnePreambleBytes;
    h.variable_block_bytes = i32(b, f + 0);
    h.samples_per_lead = i32(b, f + 4);
    h.variable_block_offset = i32(b, f + 8);
    h.data_offset = i32(b, f + 12);
    if (h.variable_block_bytes < 0 || std::uint64_t(h.variable_block_bytes) > b.size() - kHeaderEnd)
        return fail(error, "variable block of " + std::to_string(h.variable_block_bytes) +
                               " bytes does not fit the file");
    const std::size_t header_end = kHeaderEnd + std::size_t(h.variable_block_bytes);
    const std::uint16_t stored = std::uint16_t(b[8] | (b[9] << 8));
    const std::uint16_t computed = crc_ccitt(b.subspan(f, header_end - f));
#ifdef HOLTER_FUZZ_IGNORE_CHECKSUM // fuzz builds reach the fields behind the check
    if (false) {
#else
    if (stored != computed) {
#endif
        char t[96];
        std::snprintf(t, sizeof t,
                      "checksum mismatch: the file says 0x%04X, its header gives 0x%04X", stored,
                      computed);
        return fail(error, t);
    }
    h.version = i16(b, f + 16);
    h.first_name = text(b, f + 18, 40);
    h.last_name = text(b, f + 58, 40);
    h.id = text(b, f + 98, 20);
    h.sex = i16(b, f + 118);
    h.race = i16(b, f + 120);
    for (int k = 0; k < 3; ++k) {
        h.birth_date[k] = i16(b, f + 122 + 2 * k);
        h.recording_date[k] = i16(b, f + 128 + 2 * k);
        h.file_date[k] = i16(b, f + 134 + 2 * k);
        h.start_time[k] = i16(b, f + 140 + 2 * k);
    }
    h.leads = i16(b, f + 146);
    for (int k = 0; k < 12; ++k) {
        h.lead_code[k] = i16(b, f + 148 + 2 * k);
        h.lead_quality[k] = i16(b, f + 172 + 2 * k);
        h.resolution_nv[k] = i16(b, f + 196 + 2 * k);
    }
    h.pacemaker = i16(b, f + 220);
    h.recorder = text(b, f + 222, 40);
    h.sampling_rate_hz = i16(b, f + 262);
    h.proprietary = text(b, f + 264, 80);
    h.copyright = text(b, f + 344, 80);
    h.variable_block.assign(b.begin() + kHeaderEnd, b.begin() + header_end);
    if (h.data_offset < 0 || std::size_t(h.data_offset) < header_end ||
        std::size_t(h.data_offset) > b.size())
        return fail(error, "data block offset " + std::to_string(h.data_offset) +
                               " lies outside the file or inside its header");
    return true;
}

std::vector<std::uint8_t> encode_header(const IshneHeader& h, const char* magic,
                                        std::size_t data_bytes) {
    const std::size_t header_end = kHeaderEnd + h.variable_block.size();
    std::vector<std::uint8_t> b(header_end + data_bytes, 0);
    std::memcpy(b.data(), magic, 8);
    const std::size_t f = kIshnePreambleBytes;
    put32(b, f + 0, std::int64_t(h.variable_block.size()));
    put32(b, f + 4, h.samples_per_lead);
    put32(b, f + 8, std::int64_t(kHeaderEnd));
    put32(b, f + 12, std::int64_t(header_end));
    put16(b, f + 16, h.version);
    put_text(b, f + 18, h.first_name, 40);
    put_text(b, f + 58, h.last_name, 40);
    put_text(b, f + 98, h.id, 20);
    put16(b, f + 118, h.sex);
    put16(b, f + 120, h.race);
    for (int k = 0; k < 3; ++k) {
        put16(b, f + 122 + 2 * k, h.birth_date[k]);
        put16(b, f + 128 + 2 * k, h.recording_date[k]);
        put16(b, f + 134 + 2 * k, h.file_date[k]);
        put16(b, f + 140 + 2 * k, h.start_time[k]);
    }
    put16(b, f + 146, h.leads);
    for (int k = 0; k < 12; ++k) {
        put16(b, f + 148 + 2 * k, h.lead_code[k]);
        put16(b, f + 172 + 2 * k, h.lead_quality[k]);
        put16(b, f + 196 + 2 * k, h.resolution_nv[k]);
    }
    put16(b, f + 220, h.pacemaker);
    put_text(b, f + 222, h.recorder, 40);
    put16(b, f + 262, h.sampling_rate_hz);
    put_text(b, f + 264, h.proprietary, 80);
    put_text(b, f + 344, h.copyright, 80);
    std::copy(h.variable_block.begin(), h.variable_block.end(), b.begin() + kHeaderEnd);
    return b;
}

void seal(std::vector<std::uint8_t>& b, std::size_t variable_bytes) {
    const std::uint16_t crc = crc_ccitt(std::span<const std::uint8_t>(b).subspan(
        kIshnePreambleBytes, kIshneFixedBlockBytes + variable_bytes));
    put16(b, 8, crc);
}

} // namespace

std::uint16_t crc_ccitt(std::span<const std::uint8_t> bytes) {
    std::uint16_t crc = 0xFFFF;
    for (std::uint8_t byte : bytes) {
        crc ^= std::uint16_t(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? std::uint16_t((crc << 1) ^ 0x1021) : std::uint16_t(crc << 1);
    }
    return crc;
}

std::string ishne_lead_name(int code) {
    static const char* kNames[] = {"unknown", "bipolar", "X bipolar", "Y bipolar", "Z bipolar",
                                   "I",       "II",      "III",       "aVR",       "aVL",
                                   "aVF",     "V1",      "V2",        "V3",        "V4",
                                   "V5",      "V6",      "ES",        "AS",        "AI"};
    if (code < 0 || code >= int(std::size(kNames))) return "unknown";
    return kNames[code];
}

bool parse_ishne(std::span<const std::uint8_t> b, IshneEcg& out, std::string& error) {
    out = IshneEcg{};
    IshneHeader& h = out.header;
    if (!parse_header(b, kIshneMagic, h, error)) return false;
    if (h.leads < 1 || h.leads > kMaxLeads)
        return fail(error, "number of leads " + std::to_string(h.leads) + " is not 1..12");
    if (h.sampling_rate_hz <= 0)
        return fail(error, "sampling rate " + std::to_string(h.sampling_rate_hz) + " Hz");
    if (h.samples_per_lead < 0)
        return fail(error, "negative number of samples " + std::to_string(h.samples_per_lead));
    for (int k = 0; k < h.leads; ++k)
        if (h.resolution_nv[k] <= 0)
            return fail(error, "lead " + std::to_string(k + 1) + ": amplitude resolution " +
                                   std::to_string(h.resolution_nv[k]) + " nV");
    const std::uint64_t need = std::uint64_t(h.samples_per_lead) * std::uint64_t(h.leads) * 2;
    const std::uint64_t have = b.size() - std::size_t(h.data_offset);
    if (have < need)
        return fail(error, "the signal is shorter than the header says: " +
                               std::to_string(h.samples_per_lead) + " samples of " +
                               std::to_string(h.leads) + " leads need " + std::to_string(need) +
                               " bytes, the file holds " + std::to_string(have));
    out.mv.assign(std::size_t(h.leads), std::vector<float>(std::size_t(h.samples_per_lead)));
    const std::uint8_t* p = b.data() + h.data_offset;
    std::vector<float> scale(std::size_t(h.leads));
    for (int k = 0; k < h.leads; ++k)
        scale[std::size_t(k)] = float(h.resolution_nv[k] * 1e-6); // nV -> mV
    for (std::int32_t i = 0; i < h.samples_per_lead; ++i)
        for (int k = 0; k < h.leads; ++k, p += 2)
            out.mv[std::size_t(k)][std::size_t(i)] =
                float(std::int16_t(std::uint16_t(p[0] | (p[1] << 8)))) * scale[std::size_t(k)];
    return true;
}

bool parse_ishne_annotations(std::span<const std::uint8_t> b, IshneHeader& h,
                             std::vector<IshneBeat>& out, std::string& error) {
    out.clear();
    if (!parse_header(b, kIshneAnnotationMagic, h, error)) return false;
    std::size_t at = std::size_t(h.data_offset);
    if (b.size() - at < 4) return fail(error, "the annotation block has no first sample");
    std::int64_t t = std::uint32_t(i32(b, at));
    at += 4;
    for (; at + 4 <= b.size(); at += 4) {
        const char label = char(b[at]);
        t += std::uint16_t(b[at + 2] | (b[at + 3] << 8));
        if (label == '!' || label == 0) continue; // time-out, or padding
        out.push_back({t, label});
    }
    return true;
}

std::vector<std::uint8_t> encode_ishne(const IshneHeader& header,
                                       const std::vector<std::vector<std::int16_t>>& leads) {
    IshneHeader h = header;
    h.leads = int(leads.size());
    h.samples_per_lead = leads.empty() ? 0 : std::int32_t(leads[0].size());
    const std::size_t data = std::size_t(h.samples_per_lead) * leads.size() * 2;
    std::vector<std::uint8_t> b = encode_header(h, kIshneMagic, data);
    std::size_t at = b.size() - data;
    for (std::int32_t i = 0; i < h.samples_per_lead; ++i)
        for (const auto& lead : leads) {
            put16(b, at, lead[std::size_t(i)]);
            at += 2;
        }
    seal(b, h.variable_block.size());
    return b;
}

std::vector<std::uint8_t> encode_ishne_annotations(const IshneHeader& header,
                                                   std::int64_t first_sample,
                                                   const std::vector<IshneBeat>& beats) {
    std::vector<std::uint8_t> body(4, 0);
    put32(body, 0, first_sample);
    std::int64_t t = first_sample;
    for (const IshneBeat& beat : beats) {
        std::int64_t gap = beat.sample - t;
        while (gap > 0xFFFF) { // a time-out record carries the rest
            body.insert(body.end(), {'!', 0, 0xFF, 0xFF});
            gap -= 0xFFFF;
        }
        body.insert(body.end(), {std::uint8_t(beat.label), 0, std::uint8_t(gap & 0xFF),
                                 std::uint8_t(gap >> 8)});
        t = beat.sample;
    }
    std::vector<std::uint8_t> b = encode_header(header, kIshneAnnotationMagic, body.size());
    std::copy(body.begin(), body.end(), b.end() - std::ptrdiff_t(body.size()));
    seal(b, header.variable_block.size());
    return b;
}

} // namespace xchg
