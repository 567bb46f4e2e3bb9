#include "common/patf_files.h"

#include "common/le_bytes.h"
#include "common/settings_file_io.h"
#include "platform/files.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace cfg {

namespace {

constexpr std::size_t kNameAt = 0, kNameBytes = 31;
constexpr std::size_t kIdAt = 40, kIdBytes = 18;

void put_text(std::uint8_t* at, const std::string& text, std::size_t room) {
    std::copy_n(text.begin(), std::min(text.size(), room - 1), at);
}

std::string get_text(const std::uint8_t* at, std::size_t room) {
    const auto end = std::find(at, at + room - 1, std::uint8_t{0});
    return std::string(at, end);
}

} // namespace

std::array<std::uint8_t, kPatfFileBytes> format_patf_record(const PatfPatient& p) {
    std::array<std::uint8_t, kPatfFileBytes> r{};
    put_text(r.data() + kNameAt, p.name, kNameBytes);
    r[31] = std::uint8_t(p.birth_day);
    r[32] = std::uint8_t(p.birth_month);
    rec::detail::put_u16(r.data() + 33, std::uint32_t(p.birth_year));
    r[35] = p.male ? 1 : 0;
    rec::detail::put_u16(r.data() + 36, std::uint32_t(p.height_cm));
    rec::detail::put_u16(r.data() + 38, std::uint32_t(p.weight_kg));
    put_text(r.data() + kIdAt, p.id_number, kIdBytes);
    return r;
}

std::optional<PatfPatient> parse_patf_record(const std::string& bytes) {
    if (bytes.size() != kPatfFileBytes) return std::nullopt;
    const auto* r = reinterpret_cast<const std::uint8_t*>(bytes.data());
    PatfPatient p;
    p.name = get_text(r + kNameAt, kNameBytes);
    if (p.name.empty()) return std::nullopt;
    p.birth_day = r[31];
    p.birth_month = r[32];
    p.birth_year = int(rec::detail::get_u16(r + 33));
    p.male = r[35] == 1;
    p.height_cm = int(rec::detail::get_u16(r + 36));
    p.weight_kg = int(rec::detail::get_u16(r + 38));
    p.id_number = get_text(r + kIdAt, kIdBytes);
    return p;
}

bool write_patf_files(const std::string& dir, const PatfPatient& patient) {
    const auto record = format_patf_record(patient);
    const std::string empty(kPatfFileBytes, '\0');
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const std::string data = i == 0 ? std::string(record.begin(), record.end()) : empty;
        ok = plat::write_file_atomic(plat::resolve_nocase(dir, kPatfFileNames[i]), data) && ok;
    }
    return ok;
}

std::optional<PatfPatient> read_patf_patient(const std::string& dir) {
    // A hand-off file of 252 bytes: never waited on, never read without end.
    const auto text = read_text_file(plat::resolve_nocase(dir, kPatfFileNames[0]));
    if (!text) return std::nullopt;
    return parse_patf_record(*text);
}

} // namespace cfg
