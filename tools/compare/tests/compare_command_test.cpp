// The command front end: record paths, options, text and JSON output.
#include "compare/compare_command.h"
#include "compare/record_path.h"

#include "test_files.h"
#include "wfdb/annotation.h"
#include "wfdb/annotation_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kRef101 = std::string(HOLTER_ECGDATA_DIR) + "/mitdb/101.atr";

int run(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    const int status = cmp::run_compare(args, o, e);
    out = o.str();
    err = e.str();
    return status;
}

TEST(RecordPath, Forms) {
    const struct {
        const char* text;
        bool ok;
        const char* dir;
        const char* record;
        const char* annotator;
    } table[] = {
        {"data/mitdb/101.atr", true, "data/mitdb", "101", "atr"},
        {"mitdb/101", true, "mitdb", "101", "atr"},
        {"101.vmm", true, ".", "101", "vmm"},
        {"/abs/nsr001.ecg", true, "/abs", "nsr001", "ecg"},
        {"/101.atr", true, "/", "101", "atr"},
        {"mitdb/", false, "", "", ""},
        {".atr", false, "", "", ""},
        {"101.", false, "", "", ""},
    };
    for (const auto& row : table) {
        cmp::RecordPath p;
        EXPECT_EQ(cmp::parse_record_path(row.text, "atr", p), row.ok) << row.text;
        if (!row.ok) continue;
        EXPECT_EQ(p.directory, row.dir) << row.text;
        EXPECT_EQ(p.record, row.record) << row.text;
        EXPECT_EQ(p.annotator, row.annotator) << row.text;
    }
}

TEST(CompareCommand, ReferenceAgainstItselfAsText) {
    std::string out, err;
    ASSERT_EQ(run({kRef101, kRef101}, out, err), 0) << err;
    EXPECT_NE(out.find("match window 0.150 s, scored from 300.0 s"), std::string::npos) << out;
    EXPECT_NE(out.find("101          100.00   100.00        -        -    0.000"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("Gross"), std::string::npos);
    EXPECT_NE(out.find("Average"), std::string::npos);
}

// Our annotations at 200 Hz (as `vmemtool annot` writes them) against the 360 Hz reference.
TEST(CompareCommand, OurAnnotationsAt200HzAsJson) {
    std::vector<wfdb::Annotation> reference;
    ASSERT_TRUE(wfdb::read_annotations(std::string(HOLTER_ECGDATA_DIR) + "/mitdb", "101", "atr",
                                       reference));
    std::vector<wfdb::Annotation> ours;
    for (const wfdb::Annotation& a : reference) {
        if (!wfdb::is_beat(a.type_code)) continue;
        wfdb::Annotation b;
        b.time_samples = std::llround(a.time_samples * 200.0 / 360.0);
        b.type_code =
            a.type_code == wfdb::code::kNormal ? wfdb::code::kNormal : wfdb::code::kUnknown;
        ours.push_back(b);
    }
    cmp_test::ScratchDir dir;
    ASSERT_TRUE(wfdb::write_annotations(dir.path(), "101", "tst", ours));
    std::string out, err;
    ASSERT_EQ(run({kRef101, dir.path() + "/101.tst", "--json", "--window", "0.1"}, out, err), 0)
        << err;
    EXPECT_EQ(out.rfind("{\"window_s\":0.1,\"start_s\":300,\"records\":[{\"record\":\"101\"", 0),
              0u)
        << out.substr(0, 200);
    EXPECT_NE(out.find("\"qrs_se\":{\"num\":"), std::string::npos);
    EXPECT_NE(out.find("\"qrs_pp\":{\"num\":"), std::string::npos);
    EXPECT_EQ(out.find("\"qrs_se\":{\"num\":0"), std::string::npos);
    EXPECT_NE(out.find("\"average\":{\"qrs_se\":100,\"qrs_pp\":100,\"veb_se\":null"),
              std::string::npos)
        << out;
}

// The truth record vmemtool writes beside an imported recording is named by
// its header's "record NAME" comment, not by its file name.
TEST(CompareCommand, TruthRecordRowTakesTheSourceName) {
    std::vector<wfdb::Annotation> reference;
    ASSERT_TRUE(wfdb::read_annotations(std::string(HOLTER_ECGDATA_DIR) + "/mitdb", "101", "atr",
                                       reference));
    cmp_test::ScratchDir dir;
    ASSERT_TRUE(wfdb::write_annotations(dir.path(), "truth", "atr", reference));
    {
        std::ofstream hea(dir.path() + "/truth.hea");
        hea << "truth 0 360 650000\n# record 101\n# reference annotations of 101.atr\n";
    }
    std::string out, err;
    ASSERT_EQ(run({dir.path() + "/truth.atr", kRef101}, out, err), 0) << err;
    EXPECT_NE(out.find("\n101 "), std::string::npos) << out;
    EXPECT_EQ(out.find("truth"), std::string::npos) << out;
}

TEST(CompareCommand, UsageAndFileErrors) {
    const struct {
        std::vector<std::string> args;
        int status;
        const char* message;
    } table[] = {
        {{}, 2, "in pairs"},
        {{kRef101}, 2, "in pairs"},
        {{kRef101, kRef101, "--window"}, 2, "--window needs a number"},
        {{kRef101, kRef101, "--window", "abc"}, 2, "--window needs a number"},
        {{kRef101, kRef101, "--start", "-5"}, 2, "--start needs a number"},
        {{kRef101, kRef101, "--bogus"}, 2, "unknown option --bogus"},
        {{kRef101, "/nonexistent/dir/101.tst"}, 1, "101"},
        {{kRef101, "/nonexistent/virovu.mem"}, 1, "can't open recording /nonexistent/virovu.mem"},
    };
    for (const auto& row : table) {
        std::string out, err;
        EXPECT_EQ(run(row.args, out, err), row.status) << err;
        EXPECT_NE(err.find(row.message), std::string::npos) << err;
        EXPECT_TRUE(out.empty());
    }
}

} // namespace
