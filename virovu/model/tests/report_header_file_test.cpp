// "coo": the report's header texts.
#include "model/report_header_file.h"
#include "recording_builder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace virovu::model {
namespace {

TEST(ReportHeaderFile, RoundTripCutsLongTextsAndKeepsTheSpareBytes) {
    test::TempDir dir;
    EXPECT_EQ(read_header_file(dir.path()), ReportHeaderTexts{}); // missing: empty texts
    ReportHeaderTexts t;
    t.institution = "Cardiology\nCity Hospital";
    t.physician = std::string(25, 'P'); // longer than its field
    t.assistant = "Dr. Nagy";
    t.spare[3] = 7;
    ASSERT_TRUE(write_header_file(dir.path(), t));
    EXPECT_EQ(std::filesystem::file_size(dir.file("coo")), kHeaderFileBytes);
    const ReportHeaderTexts back = read_header_file(dir.path());
    EXPECT_EQ(back.institution, t.institution);
    EXPECT_EQ(back.physician, std::string(18, 'P'));
    EXPECT_EQ(back.assistant, "Dr. Nagy");
    EXPECT_EQ(back.spare[3], 7);
}

} // namespace
} // namespace virovu::model
