/*
 * Tests how a patient record is laid out in its fixed byte block, field by field. encode_record
 * places each field at a fixed offset and decode_record reads it back. Text fields are cut to fit
 * and keep their NUL end mark. A name with no end mark is cut and flagged. The setters used by the
 * database change only their own bytes. The last test checks how the recording year is derived
 * from a count of years since 1900, and how a date is formatted.
 */
#include "database/patient_record.h"

#include <gtest/gtest.h>

namespace db {
namespace {

// Each row pairs a byte offset with the value expected there. The year is stored low byte first,
// at 35 and 36. The zero at 32 shows the day takes two bytes. The final round trip needs decoding
// to give back every field, the tail included.
TEST(PatientRecordCodec, FieldsLieAtTheirOffsets) {
    PatientRecord r;
    r.name = "Kiss Anna";
    r.recorded = {24, 12, 2026};
    r.sex = 1;
    r.height_cm = 172;
    r.weight_kg = 70;
    r.type = kTypePreEvaluated;
    r.free_mark = 1;
    r.id = "12345678901";
    r.address = "Budapest";
    r.born = {3, 4, 1961};
    r.indications = "palpitation";
    r.tail = {1, 2, 3, 4};
    const RecordBytes b = encode_record(r);
    struct Field {
        std::size_t offset;
        int value;
    };
    const Field fields[] = {{0, 'K'},
                            {31, 24},
                            {32, 0},
                            {33, 12},
                            {35, 2026 & 0xFF},
                            {36, 2026 >> 8},
                            {37, 1},
                            {39, 172},
                            {41, 70},
                            {43, 2},
                            {44, 1},
                            {46, '1'},
                            {57, 0},
                            {58, 'B'},
                            {242, 3},
                            {244, 4},
                            {246, 1961 & 0xFF},
                            {248, 'p'},
                            {528, 1},
                            {531, 4}};
    for (const Field& f : fields)
        EXPECT_EQ(b[f.offset], f.value) << "offset " << f.offset;
    EXPECT_EQ(decode_record(b), r);
}

// A 40-character name keeps 30 characters because byte 30 holds its NUL. The 20-digit id keeps 11.
TEST(PatientRecordCodec, LongTextsAreCutToTheirFieldsWithTheirNul) {
    PatientRecord r;
    r.name = std::string(40, 'X');
    r.id = std::string(20, '9');
    const RecordBytes b = encode_record(r);
    EXPECT_EQ(b[30], 0);
    EXPECT_EQ(decode_record(b).name, std::string(30, 'X'));
    EXPECT_EQ(decode_record(b).id, std::string(11, '9'));
}

// No byte of the name field is NUL, so decoding stops at 30 characters instead of reading into the
// date, and it sets name_unterminated.
TEST(PatientRecordCodec, ANameWithoutItsNulIsCutAndFlagged) {
    RecordBytes b{};
    std::fill_n(b.begin(), kNameField, 'Z');
    const PatientRecord r = decode_record(b);
    EXPECT_TRUE(r.name_unterminated);
    EXPECT_EQ(r.name, std::string(30, 'Z'));
}

// Each byte starts as its offset times seven. A stray write outside the patched fields would
// therefore show as a difference.
TEST(PatientRecordCodec, TheDatabaseFieldsChangeNothingElse) {
    RecordBytes b{};
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = static_cast<std::uint8_t>(i * 7);
    RecordBytes patched = b;
    set_type(patched, 3);
    set_free_mark(patched, 0);
    set_recording_date(patched, {5, 6, 2027});
    // Only offsets 31 to 46 may change. That range covers the recording date, the type and the
    // free mark. Inside it nothing is compared byte by byte, only through decoding.
    for (std::size_t i = 0; i < b.size(); ++i)
        if (i < 31 || i > 46) {
            EXPECT_EQ(patched[i], b[i]) << "offset " << i;
        }
    const PatientRecord r = decode_record(patched);
    EXPECT_EQ(r.type, 3);
    EXPECT_EQ(r.free_mark, 0);
    EXPECT_EQ(r.recorded, (Date{5, 6, 2027}));
}

// In every case the year is 1900 plus the given count, so 99 and 100 fall on either side of the
// century. format_date pads day and month to two digits and joins the parts with dashes.
TEST(PatientRecordCodec, RecordingDateFromTheTwoDigitYear) {
    struct Case {
        int year_since_1900;
        int year;
    };
    for (const Case& c :
         {Case{126, 2026}, Case{149, 2049}, Case{99, 1999}, Case{50, 1950}, Case{100, 2000}})
        EXPECT_EQ(recording_date_from_start(1, 2, c.year_since_1900).year, c.year);
    EXPECT_EQ(format_date({3, 4, 2026}), "03-04-2026");
}

} // namespace
} // namespace db
