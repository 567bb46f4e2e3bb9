// The summary page's figures from small recordings.
#include "model/recording_model.h"
#include "model/report_summary.h"
#include "recording_builder.h"

#include <common/recording_layout.h>
#include <database/patient_record.h>
#include <platform/ui_text.h>

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

using test::RecordingBuilder;
using test::TempDir;

void put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = std::uint8_t(v >> (8 * i));
}

// Block 13 with the totals mark: `total` beats, `a` and `b` left out.
std::vector<std::uint8_t> totals_block(std::uint32_t total, std::uint32_t a, std::uint32_t b) {
    std::vector<std::uint8_t> t(30, 0);
    t[0] = 1, t[1] = 2, t[2] = 124, t[4] = 30, t[5] = 8;
    t[12] = 1; // time is up
    put32(t, 13, 0xBB44BB44);
    put32(t, 17, total);
    put32(t, 21, a);
    put32(t, 25, b);
    return t;
}

// One hourly record with `ves` VES and `sves` SVES in the stored totals.
std::vector<std::uint8_t> hourly(std::uint16_t ves, std::uint16_t sves) {
    std::vector<std::uint8_t> r(33, 0);
    r[1] = 9, r[2] = 30;
    r[16] = std::uint8_t(ves), r[17] = std::uint8_t(ves >> 8);   // kind 36
    r[26] = std::uint8_t(sves), r[27] = std::uint8_t(sves >> 8); // kind 51
    return r;
}

SummaryTexts texts_of(const RecordingBuilder& b) {
    TempDir dir;
    RecordingModel m;
    EXPECT_TRUE(m.load(b.write(dir.path())).ok);
    return summary_texts(m, {1, 1, 2026}, 32, -16);
}

TEST(ReportSummary, TotalsMarkGivesBeatPercentagesAndQuality) {
    const SummaryTexts t = texts_of(RecordingBuilder()
                                        .set(rec::kBlockStartTime, totals_block(1100, 60, 40))
                                        .set(rec::kBlockHourlyTable, hourly(50, 100))
                                        .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(9000, 70), 10));
    EXPECT_EQ(t.lines[1], "Total exam time: 25 hour 00 min End point criteria: Time is up!");
    EXPECT_EQ(t.lines[2], "Founded NORMAL beats: 850 (85.00%) ");
    EXPECT_EQ(t.lines[3], "Founded VES/SVES beats: 50 (5.00%) / 100 (10.00%)");
    EXPECT_EQ(t.lines[4], "RecQuality = 90.91 %");
}

TEST(ReportSummary, AllBeatsExcludedCountAgainstOne) {
    const SummaryTexts t = texts_of(RecordingBuilder()
                                        .set(rec::kBlockStartTime, totals_block(100, 60, 40))
                                        .set(rec::kBlockHourlyTable, hourly(0, 0)));
    EXPECT_EQ(t.lines[2], "Founded NORMAL beats: 1 (100.00%) ");
    EXPECT_EQ(t.lines[4], "RecQuality = 0.00 %");
}

TEST(ReportSummary, NoTotalsMarkNoAfNoTrend) {
    const SummaryTexts t = texts_of(RecordingBuilder());
    EXPECT_EQ(t.lines[2], "Total exam time: 00 hour 00 min");
    EXPECT_EQ(t.af_share_line, "Atrial Fibrillation Time / Total Exam Time (%): 0.00 %");
    EXPECT_EQ(t.af_longest_line, "Longest Atrial Fibrillation Interval: 00 hour 00 min");
    EXPECT_FALSE(t.burden); // no patient block
}

// The stored name is in the code page of the language; the page gets UTF-8.
TEST(ReportSummary, StoredNameComesInTheLanguagesCodePage) {
    db::PatientRecord r;
    r.name = "Kov\xE1" "cs \xD5rs";
    const db::RecordBytes bytes = db::encode_record(r);
    ui::set_current_language(1);
    const SummaryTexts t = texts_of(
        RecordingBuilder().set(rec::kBlockPatient, std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
    ui::set_current_language(2);
    EXPECT_EQ(t.name, "Kovács Őrs");
}

std::vector<std::uint8_t> patient(const db::PatientRecord& r) {
    const db::RecordBytes bytes = db::encode_record(r);
    return {bytes.begin(), bytes.end()};
}

// The age is the one the patient had on the recording's day (1.2.2024 in
// the builder), not on the day of printing (here 1.1.2026); fields never
// filled in print nothing.
TEST(ReportSummary, PatientBoxCountsTheAgeToTheRecordingAndLeavesEmptyFieldsOut) {
    struct Case {
        const char* what;
        db::Date born;
        int height, weight;
        const char* birth_line;
        const char* age_line;
        const char* height_line;
        const char* weight_line;
    } cases[] = {
        {"birthday before the recording's day", {15, 1, 1961}, 170, 80, "Date of birth: 15-01-1961",
         "Age: 63 year", "Height: 170 cm", "Weight: 80 kg"},
        {"birthday after it", {15, 6, 1961}, 170, 80, "Date of birth: 15-06-1961", "Age: 62 year",
         "Height: 170 cm", "Weight: 80 kg"},
        {"nothing entered", {0, 0, 0}, 0, 0, "", "", "", ""},
        {"born in the recording's year", {3, 1, 2024}, 50, 4, "Date of birth: 03-01-2024", "",
         "Height: 50 cm", "Weight: 4 kg"},
    };
    for (const Case& c : cases) {
        db::PatientRecord r;
        r.name = "Kovacs Anna";
        r.born = c.born;
        r.height_cm = c.height;
        r.weight_kg = c.weight;
        const SummaryTexts t = texts_of(RecordingBuilder().set(rec::kBlockPatient, patient(r)));
        EXPECT_EQ(t.birth_line, c.birth_line) << c.what;
        EXPECT_EQ(t.age_line, c.age_line) << c.what;
        EXPECT_EQ(t.height_line, c.height_line) << c.what;
        EXPECT_EQ(t.weight_line, c.weight_line) << c.what;
        EXPECT_EQ(t.id_line, "") << c.what; // no ID given
        EXPECT_EQ(t.header_line, "Kovacs Anna   01.02.2024.") << c.what;
    }
}

TEST(ReportSummary, HeaderLineWithoutANameOrADate) {
    EXPECT_EQ(texts_of(RecordingBuilder()).header_line, "01.02.2024.");
    db::PatientRecord r;
    r.name = "Kovacs Anna";
    EXPECT_EQ(texts_of(RecordingBuilder().set(rec::kBlockPatient, patient(r)).remove(rec::kBlockStartTime))
                  .header_line,
              "Kovacs Anna");
}

// The beats of the beat table by class: N, S, V with their shares of the
// three (as the HRV page gives them), excluded, the total the hourly table
// counts (all but those in noise) and the beats in noise apart.
TEST(ReportSummary, BeatTotalsByClass) {
    using rec::BeatWord;
    std::vector<std::uint32_t> words;
    std::uint32_t at = 200;
    const auto add = [&](int n, std::uint8_t code) {
        for (int i = 0; i < n; ++i, at += 160) words.push_back(BeatWord::make(at, code).word);
    };
    add(85, 0);   // normal, form 0
    add(5, 4);    // normal, form 1
    add(4, 1);    // supraventricular
    add(3, 6);    // ventricular, form 1
    add(1, 3);    // excluded
    add(2, rec::kNoiseClassCode);
    const SummaryTexts t = texts_of(RecordingBuilder().set(rec::kBlockBeats, test::beat_words(words)));
    EXPECT_EQ(t.beat_totals_heading, "Beats by class:");
    const char* expected[][3] = {{"Normal (N)", "90", "92.78 %"},
                                 {"Supraventricular (S)", "4", "4.12 %"},
                                 {"Ventricular (V)", "3", "3.09 %"},
                                 {"Excluded / artefact", "1", ""},
                                 {"Total", "98", ""},
                                 {"In noise, not counted", "2", ""}};
    ASSERT_EQ(t.beat_totals.size(), std::size(expected));
    for (std::size_t i = 0; i < t.beat_totals.size(); ++i) {
        EXPECT_EQ(t.beat_totals[i].label, expected[i][0]);
        EXPECT_EQ(t.beat_totals[i].count, expected[i][1]) << expected[i][0];
        EXPECT_EQ(t.beat_totals[i].share, expected[i][2]) << expected[i][0];
        EXPECT_EQ(t.beat_totals[i].total, i == 4) << expected[i][0];
    }
    EXPECT_TRUE(texts_of(RecordingBuilder()).beat_totals.empty()); // no beat table
}

} // namespace
} // namespace virovu::model
