/*
 * Checks the byte-level frame code. The 60-byte patient frame built from a PatientEntry and a
 * clock time is compared byte for byte with a hand-built frame. The status, live ECG, patient read
 * and patient area parsers are each fed well-formed and broken answers, which start with a length
 * byte and a command byte.
 */
#include "answers.h"
#include "patient_frame.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(PatientFrame, GoldenBytes) {
    hookup::PatientEntry e;
    e.name = "Kovacs Anna";
    e.id_number = "ABCDEFGHIJKLMNOPQ"; // 17 characters
    e.birth_day = 7;
    e.birth_month = 11;
    e.birth_year = 1961; // 0x07A9
    e.height_cm = 172;
    e.weight_kg = 300; // 0x012C
    e.male = false;
    const hookup::ClockTime now{2026, 12, 13, 6, 5, 4};
    // Byte 0 is the frame length 60 and byte 1 the command 0x14; the name follows from byte 2.
    Bytes want = {60, 0x14, 'K', 'o', 'v', 'a', 'c', 's', ' ', 'A', 'n', 'n', 'a'};
    want.resize(27, 0);                                   // name field to 25, byte 26
    // ID characters 13 to 17 go to bytes 27..31, straight after the name field; characters 1 to 12
    // come later, at bytes 45..56.
    for (std::uint8_t b : {'M', 'N', 'O', 'P', 'Q'})      // ID characters 13..16, 17
        want.push_back(b);
    // Bytes 32..44. Two-byte values are little-endian, so 1961 = 0x07A9 is written 0xA9, 0x07 and
    // 2026 = 0x07EA is written 0xEA, 0x07. The seconds of the clock time appear nowhere.
    for (std::uint8_t b : {7, 11, 0xA9, 0x07,             // birth 7.11.1961
                           13, 12, 0xEA, 0x07,            // PC date 13.12.2026
                           0, 172, 0, 0x2C, 0x01})        // female, 172 cm, 300 kg
        want.push_back(b);
    for (char c : std::string("ABCDEFGHIJKL"))            // ID characters 1..12
        want.push_back(std::uint8_t(c));
    want.push_back(6); // hour
    want.push_back(5); // minute
    want.push_back(0xDE); // sum of bytes 0..58
    ASSERT_EQ(want.size(), 60u);
    const auto frame = hookup::build_patient_frame(e, now);
    EXPECT_EQ(Bytes(frame.begin(), frame.end()), want);
}

// Forty characters fill only bytes 2..25 (24 of them), leaving byte 26 zero. A two-character ID
// lands at the start of the 1..12 field (byte 45), and the 13..17 field at byte 27 stays empty.
TEST(PatientFrame, LongNameAndShortIdStayInTheirFields) {
    hookup::PatientEntry e;
    e.name = std::string(40, 'x'); // longer than any field
    e.id_number = "12";
    const auto f = hookup::build_patient_frame(e, {});
    for (std::size_t i = 2; i < 26; ++i)
        EXPECT_EQ(f[i], 'x');
    EXPECT_EQ(f[26], 0);
    EXPECT_EQ(f[45], '1');
    EXPECT_EQ(f[46], '2');
    EXPECT_EQ(f[47], 0);
    EXPECT_EQ(f[27], 0);
}

// A 10-byte status answer: heart rate at byte 2, battery at 3, contacts at 4..7 (the second at 5)
// and state at 8.
Bytes status(std::uint8_t battery, std::uint8_t contact, std::uint8_t state) {
    return {10, 0x11, 80, battery, 90, contact, 90, 90, state, 0};
}

TEST(Answers, StatusExactOrAtLeast) {
    // With false the answer must have exactly the status length; with true an answer with extra
    // bytes is also taken.
    EXPECT_TRUE(hookup::parse_status(status(200, 90, 0), false));
    Bytes longer = status(200, 90, 0);
    longer.push_back(0);
    EXPECT_FALSE(hookup::parse_status(longer, false));
    EXPECT_TRUE(hookup::parse_status(longer, true));
    Bytes wrong = status(200, 90, 0);
    wrong[1] = 0x12;
    EXPECT_FALSE(hookup::parse_status(wrong, true));
    EXPECT_FALSE(hookup::parse_status(Bytes(9, 0x11), true));
    const auto s = hookup::parse_status(status(118, 20, 2), false);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->battery, 118);
    EXPECT_EQ(s->contacts[1], 20);
    EXPECT_EQ(s->state, 2);
    EXPECT_EQ(s->heart_rate, 80);
}

TEST(Answers, LiveEcgLengths) {
    struct Case {
        Bytes answer;
        bool valid;
        std::size_t pairs;
    };
    // 3 header bytes plus 61 make 64, the longest accepted, since 65 is refused; (64 - 4) / 4
    // gives 15 pairs.
    Bytes full = {64, 0x10, 2};
    for (int i = 0; i < 61; ++i)
        full.push_back(std::uint8_t(i));
    const std::vector<Case> cases = {
        {{4, 0x10, 1, 0}, true, 0},            // length 4: no samples
        {{8, 0x10, 1, 0x00, 0x02, 0x01, 0x02, 9}, true, 1},
        {{65, 0x10, 1}, false, 0},              // longer than 64
        {{8, 0x11, 1, 0, 2, 1, 2, 9}, false, 0},  // not a live ECG answer
        {{8, 0x10, 1, 0, 2, 1}, false, 0},      // short
        {{0x10, 1}, false, 0},                  // fewer than 3 bytes
        {{3, 0x10, 1}, false, 0},               // no room even for the last byte
        {full, true, 15},
    };
    for (const Case& c : cases) {
        const auto b = hookup::parse_live_ecg(c.answer);
        EXPECT_EQ(b.has_value(), c.valid) << int(c.answer.size());
        if (b) {
            EXPECT_EQ(b->pairs.size(), c.pairs);
        }
    }
    const auto one = hookup::parse_live_ecg(cases[1].answer);
    // Samples are little-endian, so 0x00, 0x02 reads 512 and 0x01, 0x02 reads 513; byte 2 gives
    // the gain.
    EXPECT_EQ(one->pairs[0][0], 512);
    EXPECT_EQ(one->pairs[0][1], 513);
    EXPECT_EQ(one->gain, 1);
}

TEST(Answers, PatientReadAndArea) {
    Bytes read(60, 0);
    read[0] = 60;
    read[1] = 0x13;
    const std::string name = "Nagy Bela";
    std::copy(name.begin(), name.end(), read.begin() + 2);
    // Birth day is at byte 32, month at 33, and the year at 34..35 little-endian (0x07B2 = 1970).
    read[32] = 3;
    read[33] = 4;
    read[34] = 0xB2;
    read[35] = 0x07;
    const auto p = hookup::parse_patient_read(read);
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (hookup::PatientIdentity{"Nagy Bela", 3, 4, 1970}));
    // Answers with command 0x13 and 0x14 are both read as patient data; 0x15 is not, and neither
    // is a 59-byte answer.
    read[1] = 0x14;
    EXPECT_TRUE(hookup::parse_patient_read(read));
    read[1] = 0x15;
    EXPECT_FALSE(hookup::parse_patient_read(read));
    EXPECT_FALSE(hookup::parse_patient_read(Bytes(59, 60)));

    // Bytes 1..10 all 0xFF: empty, whatever follows.
    Bytes area(60, 0x41);
    std::fill(area.begin() + 1, area.begin() + 11, 0xFF);
    EXPECT_TRUE(hookup::parse_patient_area(area)->empty);
    // A single byte among the ten that is not 0xFF makes the area count as holding a patient; a
    // 59-byte area answer is refused.
    area[10] = 'x';
    const auto held = hookup::parse_patient_area(area);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->empty);
    EXPECT_FALSE(hookup::parse_patient_area(Bytes(59, 0xFF)));
}

} // namespace
