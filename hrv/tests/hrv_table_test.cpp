/*
 * Checks the text the HRV table is shown and saved as: row labels built from start and end
 * minutes, value cells rounded and padded to a fixed width, the beat line's counts and shares, and
 * the CSV text with its header, hour rows and summary row. write_csv is checked to write exactly
 * csv_text, to report "cannot write" when the folder is missing, and to leave a symbolic link at
 * "<path>.tmp" and the file it points to untouched.
 */
#include <core/hrv_table.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(HrvTable, CellTexts) {
    hrv::HourRow row;
    row.from_minute = 10 * 60 + 23;
    row.to_minute = 11 * 60;
    EXPECT_EQ(hrv::row_label(row), "10:23 - 11:00");
    row.from_minute = 23 * 60;
    // An end minute of 0 is shown as "00:00", not "24:00", so an hour that ends at midnight reads
    // 23:00 - 00:00.
    row.to_minute = 0;
    EXPECT_EQ(hrv::row_label(row), "23:00 - 00:00");
    // Values are rounded to whole numbers and right-aligned in four columns (17.5 becomes "  18",
    // 0.4 becomes "   0"), but an exact 0 is the bare "0".
    const std::pair<float, const char*> cells[] = {{0.0f, "0"}, {17.5f, "  18"}, {4321.4f, "4321"}, {0.4f, "   0"}};
    for (auto [v, text] : cells) EXPECT_EQ(hrv::value_text(v), text) << v;
    // The second argument widens the cell to six columns, enough for five digits.
    EXPECT_EQ(hrv::value_text(98765.0f, true), " 98765");
}

TEST(HrvTable, BeatLine) {
    hrv::ClassCounts c;
    EXPECT_EQ(hrv::beat_line(c),
              "NORMAL / VES / SVES beats: 0 (0.00%) / 0 (0.00%) / 0 (0.00%)");
    c.normal = 90;
    c.ventricular = 6;
    c.supraventricular = 4;
    // Shares are taken over normal + VES + SVES only: 90 / (90 + 6 + 4) = 90.00 %, so the 50 beats
    // counted here change neither a count nor a share.
    c.code31 = 50; // not shown, not in the shares
    EXPECT_EQ(hrv::beat_line(c),
              "NORMAL / VES / SVES beats: 90 (90.00%) / 6 (6.00%) / 4 (4.00%)");
}

TEST(HrvTable, CsvHasTheRowsAndTheSummary) {
    hrv::HrvResult r;
    hrv::HourRow row;
    row.from_minute = 8 * 60;
    row.to_minute = 9 * 60;
    // Columns in CSV order: total beats, normal beats, SDNN, SDANN, SDNNi, rMSSD, pNN50; the first
    // two print as integers, the millisecond columns with one decimal, pNN50 with two.
    row.values = {3600, 3500, 42.5f, 10, 30, 25.25f, 3.125f};
    r.hours.push_back(row);
    r.summary = {3600, 3500, 50, 20, 30, 26, 3.5f};
    // 25.25 and 3.125 are exact halves and come out as 25.2 and 3.12, so the expected text also
    // pins down how ties round.
    EXPECT_EQ(hrv::csv_text(r),
              "hour,total_beats,normal_beats,sdnn_ms,sdann_ms,sdnni_ms,rmssd_ms,pnn50_percent\n"
              "08:00 - 09:00,3600,3500,42.5,10.0,30.0,25.2,3.12\n"
              "Summary,3600,3500,50.0,20.0,30.0,26.0,3.50\n");
    const std::string path = ::testing::TempDir() + "hrv_table_test.csv";
    std::string error;
    ASSERT_TRUE(hrv::write_csv(path, r, error)) << error;
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), hrv::csv_text(r));
    std::remove(path.c_str());
    EXPECT_FALSE(hrv::write_csv("/nonexistent-dir/x.csv", r, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

// `Hrv --csv F` in a folder others may write: a link planted at the old
// fixed temporary name F.tmp is never written through, and nothing is left
// at that name.
TEST(HrvTable, CsvNeverWritesThroughALinkAtItsTemporaryName) {
    // The process id keeps the folder apart from other test runs, and mkdir must succeed, so a
    // folder left over from an earlier run with the same id stops the test.
    const std::string dir = ::testing::TempDir() + "hrv_csv_link_" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    const std::string victim = dir + "/victim";
    std::ofstream(victim) << "keep";
    const std::string path = dir + "/out.csv";
    // The link is planted at out.csv.tmp before writing, so a writer that used that name and
    // followed links would overwrite the victim file.
    ASSERT_EQ(::symlink(victim.c_str(), (path + ".tmp").c_str()), 0);
    hrv::HrvResult r;
    r.summary = {1, 1, 0, 0, 0, 0, 0};
    std::string error;
    ASSERT_TRUE(hrv::write_csv(path, r, error)) << error;
    std::ifstream in(victim);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "keep");
    struct stat st {};
    // The planted name still exists after a successful write and is still a link (lstat does not
    // follow it), so the writer neither wrote through it nor removed or replaced it.
    EXPECT_EQ(::lstat((path + ".tmp").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the planted link is left alone";
    std::remove(victim.c_str());
    std::remove(path.c_str());
    std::remove((path + ".tmp").c_str());
    ::rmdir(dir.c_str());
}

} // namespace
