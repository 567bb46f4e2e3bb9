/*
 * Converts between the fixed-size byte form of a patient record and PatientRecord. decode_record
 * reads each field at its byte offset: numbers as signed 16-bit values through get_u16, and texts
 * up to their NUL within the field. encode_record writes the fields back into a zeroed buffer and
 * copies the raw tail unchanged. The set_ functions patch one field in the raw bytes, so the rest
 * of a record stays as it was read.
 */
#include "database/patient_record.h"

#include <common/le_bytes.h>

#include <algorithm>
#include <cstdio>

namespace db {

namespace {

using rec::detail::get_u16;
using rec::detail::put_u16;

// Byte offsets of the fields.
constexpr std::size_t kRecordedDay = 31, kRecordedMonth = 33, kRecordedYear = 35;
constexpr std::size_t kSex = 37, kHeight = 39, kWeight = 41, kType = 43, kFreeMark = 44;
constexpr std::size_t kId = 46, kAddress = 58;
constexpr std::size_t kBornDay = 242, kBornMonth = 244, kBornYear = 246;
constexpr std::size_t kTail = 528;

// Reinterprets the 16-bit value as signed, so 0xFFFF reads as -1.
int s16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(get_u16(p));
}

// The text up to its NUL; without one, the field's bytes but the last (the
// room of the NUL a writer keeps).
std::string text_field(const std::uint8_t* p, std::size_t field, bool* unterminated = nullptr) {
    const std::uint8_t* end = std::find(p, p + field, 0);
    if (end == p + field) {
        if (unterminated) *unterminated = true;
        // Without a NUL the field's last byte is left out, so a 31-byte field yields at most 30
        // characters.
        end = p + field - 1;
    }
    return std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p));
}

void put_text(std::uint8_t* p, std::size_t field, const std::string& text) {
    // The last byte is kept for the NUL and the rest is zero-filled, so text_field reads back the
    // same text, cut to field - 1 bytes.
    const std::size_t n = std::min(text.size(), field - 1);
    std::copy_n(text.begin(), n, p);
    std::fill(p + n, p + field, 0);
}

Date date_at(const std::uint8_t* p) {
    return {s16(p), s16(p + 2), s16(p + 4)};
}

void put_date(std::uint8_t* p, const Date& d) {
    put_u16(p, static_cast<std::uint16_t>(d.day));
    put_u16(p + 2, static_cast<std::uint16_t>(d.month));
    put_u16(p + 4, static_cast<std::uint16_t>(d.year));
}

} // namespace

PatientRecord decode_record(std::span<const std::uint8_t, kRecordBytes> bytes) {
    const std::uint8_t* b = bytes.data();
    PatientRecord r;
    r.name = text_field(b + kNameOffset, kNameField, &r.name_unterminated);
    r.recorded = {s16(b + kRecordedDay), s16(b + kRecordedMonth), s16(b + kRecordedYear)};
    r.sex = s16(b + kSex);
    r.height_cm = s16(b + kHeight);
    r.weight_kg = s16(b + kWeight);
    r.type = b[kType];
    r.free_mark = s16(b + kFreeMark);
    r.id = text_field(b + kId, kIdField);
    r.address = text_field(b + kAddress, kAddressField);
    r.born = date_at(b + kBornDay);
    r.indications = text_field(b + kIndicationsOffset, kIndicationsField);
    std::copy_n(b + kTail, r.tail.size(), r.tail.begin());
    return r;
}

RecordBytes encode_record(const PatientRecord& r) {
    // The buffer starts zeroed, so bytes that no field covers are written as zero; only tail is
    // carried over byte for byte.
    RecordBytes out{};
    std::uint8_t* b = out.data();
    put_text(b + kNameOffset, kNameField, r.name);
    put_date(b + kRecordedDay, r.recorded);
    put_u16(b + kSex, static_cast<std::uint16_t>(r.sex));
    put_u16(b + kHeight, static_cast<std::uint16_t>(r.height_cm));
    put_u16(b + kWeight, static_cast<std::uint16_t>(r.weight_kg));
    b[kType] = static_cast<std::uint8_t>(r.type);
    put_u16(b + kFreeMark, static_cast<std::uint16_t>(r.free_mark));
    put_text(b + kId, kIdField, r.id);
    put_text(b + kAddress, kAddressField, r.address);
    put_date(b + kBornDay, r.born);
    put_text(b + kIndicationsOffset, kIndicationsField, r.indications);
    std::copy(r.tail.begin(), r.tail.end(), b + kTail);
    return out;
}

// This patches one field in place with no decode and encode round trip, so all other bytes,
// including those no field covers, are kept.
void set_type(RecordBytes& bytes, int type) {
    bytes[kType] = static_cast<std::uint8_t>(type);
}

void set_free_mark(RecordBytes& bytes, int free_mark) {
    put_u16(bytes.data() + kFreeMark, static_cast<std::uint16_t>(free_mark));
}

void set_recording_date(RecordBytes& bytes, const Date& date) {
    put_date(bytes.data() + kRecordedDay, date);
}

Date recording_date_from_start(int day, int month, int year_since_1900) {
    // Keeps the last two digits and picks the century with the same split at 50 as
    // parse_exam_date: 105 gives 2005, and 99 gives 1999.
    const int yy = year_since_1900 % 100;
    return {day, month, yy < 50 ? 2000 + yy : 1900 + yy};
}

std::string format_date(const Date& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.day, d.month, d.year);
    return buf;
}

} // namespace db
