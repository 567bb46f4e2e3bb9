/*
 * Maps a patient record to and from the fixed-offset fields of a patient block, checks the values,
 * and stores them back into a recording file. read_recording_patient and write_recording_patient
 * work on a span of at least kPatientFieldsBytes. patient_problem returns the first user-facing
 * message for values that cannot be stored. store_recording_patient runs that check, loads the
 * whole file into memory, rewrites the patient block through RecordingFile, and replaces the file
 * through an atomic writer. A long ID number is split: its head has its own field and its tail
 * lives inside the name's room, which shortens the name.
 */
#include "common/recording_patient.h"

#include "common/le_bytes.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"

#include "platform/atomic_file.h"
#include "platform/ui_text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace rec {

namespace {

using detail::get_u16;
using detail::put_u16;

constexpr std::size_t kNameAt = 0, kNameRoom = 31;
// The ID tail's bytes 25 to 29 lie inside the name's 31-byte room starting at 0.
constexpr std::size_t kIdTailAt = 25, kIdTailChars = 5;
constexpr std::size_t kSexAt = 37, kHeightAt = 39, kWeightAt = 41;
constexpr std::size_t kIdHeadAt = 48;
constexpr std::size_t kBornDayAt = 242, kBornMonthAt = 244, kBornYearAt = 246;

constexpr int kFirstBirthYear = 1801, kLastBirthYear = 2100;
constexpr int kMinHeightCm = 20, kMaxHeightCm = 260;
constexpr int kMinWeightKg = 1, kMaxWeightKg = 400;

// Text from `at` up to a NUL, at most `room` bytes.
std::string text_at(std::span<const std::uint8_t> b, std::size_t at, std::size_t room) {
    // No bounds check: at + room must lie inside b, which the callers ensure by requiring
    // kPatientFieldsBytes. With no NUL in the room, all room bytes are taken.
    const auto from = b.begin() + static_cast<std::ptrdiff_t>(at);
    const auto end = std::find(from, from + static_cast<std::ptrdiff_t>(room), std::uint8_t{0});
    return std::string(from, end);
}

// `text` cut to `room` bytes and NUL-padded over the rest of the room.
void put_text(std::span<std::uint8_t> b, std::size_t at, std::size_t room, const std::string& text) {
    // Always writes all room bytes; text that fills the room exactly gets no NUL. Example: room 5
    // and "AB" give A, B, 0, 0, 0.
    const std::size_t n = std::min(text.size(), room);
    std::copy_n(text.begin(), n, b.begin() + static_cast<std::ptrdiff_t>(at));
    std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(at + n), room - n, std::uint8_t{0});
}

bool has_control_character(const std::string& s) {
    // Only bytes below 0x20 count, so bytes of 0x80 and above, as in UTF-8 text, pass.
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

bool leap(int y) {
    // 2000 is a leap year, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int days_in_month(int month, int year) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1 to 12; birth_problem checks this before calling.
    return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

std::optional<std::string> birth_problem(const RecordingPatient& p) {
    // All three fields at zero means no date was given; a partial date is rejected.
    const int given = (p.birth_day != 0) + (p.birth_month != 0) + (p.birth_year != 0);
    if (given == 0) return std::nullopt;
    if (given != 3)
        return ui::text(UI_TEXT("Patient", "Born: give the day, the month and the year, or none of them."));
    if (p.birth_year < kFirstBirthYear || p.birth_year > kLastBirthYear)
        return ui::format(UI_TEXT("Patient", "Born: the year must be in range %d...%d."), kFirstBirthYear,
                          kLastBirthYear);
    if (p.birth_month < 1 || p.birth_month > 12)
        return ui::text(UI_TEXT("Patient", "Born: the month must be in range 1...12."));
    // Year and month are checked first, so the day's range fits the real month: 29 February 2000
    // passes, while 1900 reports the range 1...28.
    const int days = days_in_month(p.birth_month, p.birth_year);
    if (p.birth_day < 1 || p.birth_day > days)
        return ui::format(UI_TEXT("Patient", "Born: the day must be in range 1...%d in that month."), days);
    return std::nullopt;
}

} // namespace

std::optional<RecordingPatient> read_recording_patient(std::span<const std::uint8_t> b) {
    // A span too short for the fields gives no patient at all.
    if (b.size() < kPatientFieldsBytes) return std::nullopt;
    RecordingPatient p;
    p.name = text_at(b, kNameAt, kPatientNameMax);
    p.id_number = text_at(b, kIdHeadAt, kPatientIdHeadChars);
    // The ID's tail lies in the name field's room behind a recorder's name.
    if (p.id_number.size() == kPatientIdHeadChars && p.name.size() <= kRecorderNameMax)
        p.id_number += text_at(b, kIdTailAt, kIdTailChars);
    // Only a field value of exactly 1 reads as male. The numeric fields are read as 16 bits and
    // taken as signed.
    p.male = get_u16(b.data() + kSexAt) == 1;
    p.height_cm = static_cast<std::int16_t>(get_u16(b.data() + kHeightAt));
    p.weight_kg = static_cast<std::int16_t>(get_u16(b.data() + kWeightAt));
    p.birth_day = static_cast<std::int16_t>(get_u16(b.data() + kBornDayAt));
    p.birth_month = static_cast<std::int16_t>(get_u16(b.data() + kBornMonthAt));
    p.birth_year = static_cast<std::int16_t>(get_u16(b.data() + kBornYearAt));
    return p;
}

bool write_recording_patient(std::span<std::uint8_t> b, const RecordingPatient& p) {
    if (b.size() < kPatientFieldsBytes) return false;
    // The ID is cut to kPatientIdMax; only an ID longer than its head field needs the tail.
    const std::size_t id_chars = std::min(p.id_number.size(), kPatientIdMax);
    const bool id_tail = id_chars > kPatientIdHeadChars;
    // The name's room: NUL-terminated within 31 bytes, or within the
    // recorder's 24 (and its NUL) when the ID's tail follows it.
    const std::size_t name_room = id_tail ? kRecorderNameMax : kPatientNameMax;
    // The name is written first and pads its whole 31-byte room with NULs; the tail is written
    // afterwards over part of that padding, and the reverse order would erase it.
    put_text(b, kNameAt, kNameRoom, p.name.substr(0, std::min(p.name.size(), name_room)));
    if (id_tail)
        put_text(b, kIdTailAt, kIdTailChars, p.id_number.substr(kPatientIdHeadChars, id_chars - kPatientIdHeadChars));
    put_text(b, kIdHeadAt, kPatientIdHeadChars, p.id_number.substr(0, std::min(id_chars, kPatientIdHeadChars)));
    put_u16(b.data() + kSexAt, p.male ? 1 : 0);
    // Only the low 16 bits of each value are stored.
    put_u16(b.data() + kHeightAt, static_cast<std::uint32_t>(p.height_cm));
    put_u16(b.data() + kWeightAt, static_cast<std::uint32_t>(p.weight_kg));
    put_u16(b.data() + kBornDayAt, static_cast<std::uint32_t>(p.birth_day));
    put_u16(b.data() + kBornMonthAt, static_cast<std::uint32_t>(p.birth_month));
    put_u16(b.data() + kBornYearAt, static_cast<std::uint32_t>(p.birth_year));
    return true;
}

bool has_name_and_birth_date(const RecordingPatient& p) {
    return !p.name.empty() && p.birth_day != 0 && p.birth_month != 0 && p.birth_year != 0;
}

std::optional<std::string> patient_problem(const RecordingPatient& p) {
    const bool long_id = p.id_number.size() > kPatientIdHeadChars;
    // Limits count bytes, not characters. Only the first problem is reported, in this order: name,
    // ID, name with a long ID, birth date, height, weight.
    if (p.name.size() > kPatientNameMax || has_control_character(p.name))
        return ui::format(UI_TEXT("Patient", "Name: at most %d characters, no control characters."),
                          int(kPatientNameMax));
    if (p.id_number.size() > kPatientIdMax || has_control_character(p.id_number))
        return ui::format(UI_TEXT("Patient", "ID number: at most %d characters, no control characters."),
                          int(kPatientIdMax));
    if (long_id && p.name.size() > kRecorderNameMax)
        return ui::format(
            UI_TEXT("Patient", "Name: at most %d characters when the ID number has more than %d."),
            int(kRecorderNameMax), int(kPatientIdHeadChars));
    if (auto b = birth_problem(p)) return b;
    if (p.height_cm != 0 && (p.height_cm < kMinHeightCm || p.height_cm > kMaxHeightCm))
        return ui::format(UI_TEXT("Patient", "Height: 0 (not given) or %d...%d cm."), kMinHeightCm,
                          kMaxHeightCm);
    if (p.weight_kg != 0 && (p.weight_kg < kMinWeightKg || p.weight_kg > kMaxWeightKg))
        return ui::format(UI_TEXT("Patient", "Weight: 0 (not given) or %d...%d kg."), kMinWeightKg,
                          kMaxWeightKg);
    return std::nullopt;
}

bool store_recording_patient(const std::string& path, const RecordingPatient& patient,
                             std::string& error) {
    if (auto problem = patient_problem(patient)) {
        error = *problem;
        return false;
    }
    // Anything that is not a regular file is refused. If errno is 0, EINVAL is reported instead.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = path + ": not a recording file (" + std::strerror(errno ? errno : EINVAL) + ")";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    // Reading to the end sets eof, which counts as success; any other failed state means a read
    // error.
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        error = path + ": cannot be read";
        return false;
    }
    RecordingFile file;
    // The whole file is edited in memory, so every failure before commit leaves the file on disk
    // as it was. guard_layout is not called, so write_block is limited only by the block's size.
    if (file.attach(std::make_unique<MemoryStore>(std::move(bytes)), path) != RecStatus::Ok) {
        error = file.last_error();
        return false;
    }
    std::vector<std::uint8_t> block;
    if (file.read_block(kBlockPatient, block) != RecStatus::Ok || block.size() < kPatientFieldsBytes) {
        error = path + ": the patient record (block 1) is missing or too short for the patient's fields";
        return false;
    }
    // Cannot fail here, because the block was checked to hold kPatientFieldsBytes.
    write_recording_patient(block, patient);
    if (file.write_block(kBlockPatient, block) != RecStatus::Ok) {
        error = file.last_error();
        return false;
    }
    // The cast holds because the store is the MemoryStore attached above.
    const auto& store = static_cast<const MemoryStore&>(*file.store());
    plat::AtomicFileWriter out;
    if (!out.open(path) || !out.write(store.bytes()) || !out.commit()) {
        error = path + ": cannot be rewritten (" + std::strerror(errno) + "); the recording is unchanged";
        return false;
    }
    return true;
}

} // namespace rec
