/*
 * Tests the tab-separated text export of one record's beat table. vdxef_text writes a #1 patient
 * header, then a #5 line with the beat count and recording start. One line follows per beat,
 * giving the interval in ms and a class letter, with #6 lines marking hour changes, and a #7 line
 * ends the text. Text fields are padded or cut to fixed widths, and vdxef_path builds the numbered
 * file name.
 */
#include "database/vdxef_export.h"

#include <gtest/gtest.h>

namespace db {
namespace {

PatientRecord patient() {
    PatientRecord r;
    r.name = "Kiss Anna";
    r.indications = "palpitation";
    r.recorded = {24, 12, 2026};
    return r;
}

// position_200hz counts 5 ms steps, so a difference of 160 is an 800 ms interval.
std::uint32_t beat(std::uint32_t position_200hz, std::uint8_t code) {
    return rec::BeatWord::make(position_200hz, code).word;
}

// RecordingStart is given as day, month, year, second, minute, hour: the header shows hour 08 and
// minute 30, and the #5 line ends with second 05. The indications are padded to 20 characters and
// the name to 50. The count 0 is padded to six characters.
TEST(VdxefExport, HeaderCountAndEndOfAnEmptyBeatTable) {
    const rec::RecordingStart start{24, 12, 2026, 5, 30, 8};
    const std::string expected = std::string("#1\tVantidex export file v1.0\t") + "        \t" +
                                 "palpitation         \t" + std::string(20, ' ') + "\t" +
                                 "Kiss Anna" + std::string(41, ' ') + "\t" + std::string(35, ' ') +
                                 "\t" + std::string(35, ' ') + "\t" + "2026\t12\t24\t08\t30\r\n" +
                                 "#5\t0     \t2026\t12\t24\t08\t30\t05\r\n" + "#7\r\n";
    EXPECT_EQ(vdxef_text(patient(), start, {}), expected);
}

TEST(VdxefExport, IntervalsInMsAndTheClassLetters) {
    // The first beat's interval is 0. The codes 0 and 4*5 give N, 4*3+1 gives S, 2 gives V, 3
    // gives A and 0x7D gives L.
    const std::uint32_t words[] = {beat(1000, 0), beat(1160, 4 * 3 + 1), beat(1300, 2),
                                   beat(1500, 3), beat(1700, 0x7D),      beat(1900, 4 * 5)};
    const std::string text =
        vdxef_text(patient(), rec::RecordingStart{1, 1, 2026, 0, 0, 10}, words);
    const std::size_t body = text.find("#5\t6     \t");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(text.substr(text.find("\r\n", body) + 2),
              "0\tN\r\n800\tS\r\n700\tV\r\n1000\tA\r\n1000\tL\r\n1000\tN\r\n#7\r\n");
}

// The second beat is 2300 steps, or 11.5 s, after the start, so it is 1.5 s into a new hour and is
// preceded by #6 1500. The beat at 2000+720000 falls exactly on the next hour, so its line is #6
// 0. The intervals are the step differences times 5: 1300 steps gives 6500 ms and 359700 steps
// gives 1798500 ms.
TEST(VdxefExport, AnHourLineBeforeTheFirstBeatOfEachNewHourAlsoPastMidnight) {
    // Start 23:59:50; beats at 23:59:55, 00:00:01.5, 00:30:00, 01:00:00.
    const std::uint32_t words[] = {beat(1000, 0), beat(2300, 0), beat(2000 + 360000, 0),
                                   beat(2000 + 720000, 0)};
    const std::string text =
        vdxef_text(patient(), rec::RecordingStart{31, 12, 2026, 50, 59, 23}, words);
    const std::size_t body = text.find("\r\n", text.find("#5\t")) + 2;
    EXPECT_EQ(text.substr(body),
              "0\tN\r\n#6\t1500\r\n6500\tN\r\n1798500\tN\r\n#6\t0\r\n1800000\tN\r\n#7\r\n");
}

// The 30-character indications are cut to 17 and padded with three blanks to their width of 20.
// The name is cut to 50. The record number is zero-padded to three digits in the file name.
TEST(VdxefExport, LongTextsAreCut) {
    PatientRecord r = patient();
    r.name = std::string(60, 'x'); // longer than any stored name, cut all the same
    r.indications = std::string(30, 'i');
    const std::string text = vdxef_text(r, std::nullopt, {});
    EXPECT_NE(text.find("\t" + std::string(17, 'i') + "   \t"), std::string::npos);
    EXPECT_NE(text.find("\t" + std::string(50, 'x') + "\t"), std::string::npos);
    EXPECT_EQ(text.find(std::string(51, 'x')), std::string::npos);
    EXPECT_EQ(vdxef_path("/db", 7), "/db/VDXEF/VDXEF007.TXT");
}

} // namespace
} // namespace db
