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

} // namespace
} // namespace virovu::model
