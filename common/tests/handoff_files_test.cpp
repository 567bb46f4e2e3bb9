#include "common/handoff_files.h"

#include "settings_test_dir.h"

#include <gtest/gtest.h>

namespace {

TEST(HandoffFiles, DoMemFromSettingsRoundTrip) {
    cfg::Settings s;
    s.j_point_fixed = true; // fixed at 60 ms: field 7 is 188
    s.pause_limit_5ms = 600;
    const cfg::RunParameters p = cfg::run_parameters_from_settings(
        s, cfg::kAnalysisRunMarker, cfg::run_mode::kNewAnalysis, cfg::kAnalysisRunArgument);
    EXPECT_EQ(cfg::format_do_mem(p), "1.6 2 32 150 600 20 188");

    cfg_test::TempDir dir;
    ASSERT_TRUE(cfg::write_do_mem(dir.path(), p));
    const cfg::DoMemRead r = cfg::read_do_mem(dir.path());
    EXPECT_EQ(r.status, cfg::HandoffStatus::Ok);
    EXPECT_EQ(r.fields_read, 7);
    EXPECT_EQ(r.parameters, p);
    EXPECT_EQ(r.parameters.j_point_offset_ms(), 60);
    EXPECT_TRUE(r.parameters.j_point_fixed());
}

TEST(HandoffFiles, DoMemShortAndMissing) {
    EXPECT_EQ(cfg::format_do_mem({}), "0.0 0 0 150 480 20 60");
    const cfg::DoMemRead shortened = cfg::parse_do_mem("0.0 4 0 150");
    EXPECT_EQ(shortened.status, cfg::HandoffStatus::Incomplete);
    EXPECT_EQ(shortened.fields_read, 4);
    EXPECT_EQ(shortened.parameters.mode, 4);
    EXPECT_EQ(cfg::parse_do_mem("").fields_read, 0);
    EXPECT_EQ(cfg::parse_do_mem("1.6\n5\n32\n150\n480\n20\n60\n").status, cfg::HandoffStatus::Ok);
    cfg_test::TempDir dir;
    EXPECT_EQ(cfg::read_do_mem(dir.path()).status, cfg::HandoffStatus::FileMissing);
}

TEST(HandoffFiles, DoefBothDirections) {
    cfg_test::TempDir dir;
    ASSERT_TRUE(cfg::write_doef_viewer_start(dir.path(), {45000, 109, 2, 3}));
    EXPECT_EQ(dir.read("doef.mem"), "45000\n0\n109\n2\n3");
    const cfg::DoefRead start = cfg::read_doef(dir.path());
    EXPECT_EQ(start.fields_read, 5);
    EXPECT_EQ(start.fields, (cfg::DoefFields{45000, 0, 109, 2, 3}));

    // The full-disclosure viewer hands back all five fields.
    const cfg::DoefFields end{43200, 1, -1, 4, 2};
    ASSERT_TRUE(cfg::write_doef_viewer_end(dir.path(), end, 5));
    EXPECT_EQ(dir.read("doef.mem"), "43200\n1\n-1\n4\n2\n");
    const cfg::DoefRead back = cfg::read_doef(dir.path());
    EXPECT_EQ(back.status, cfg::HandoffStatus::Ok);
    EXPECT_EQ(back.fields, end);

    // The event viewer writes two lines: position and edited flag only.
    ASSERT_TRUE(cfg::write_doef_viewer_end(dir.path(), end, 2));
    const cfg::DoefRead two = cfg::read_doef(dir.path());
    EXPECT_EQ(two.status, cfg::HandoffStatus::Incomplete);
    EXPECT_EQ(two.fields_read, 2);
    EXPECT_EQ(two.fields.edited, 1);
}

TEST(HandoffFiles, DoreRoundTrip) {
    cfg_test::TempDir dir;
    EXPECT_EQ(cfg::read_dore(dir.path()).status, cfg::HandoffStatus::FileMissing);
    ASSERT_TRUE(cfg::write_dore(dir.path(), 2));
    EXPECT_EQ(dir.read("dore.mem"), "2");
    const cfg::DoreRead r = cfg::read_dore(dir.path());
    EXPECT_EQ(r.status, cfg::HandoffStatus::Ok);
    EXPECT_EQ(r.edit_kind, 2);
    dir.write("dore.mem", "x");
    EXPECT_EQ(cfg::read_dore(dir.path()).status, cfg::HandoffStatus::Incomplete);
}

} // namespace

// do.mem values: the edges of the parameter dialog's ranges are taken, one
// step beyond is refused; the event kind matters only for mode 3.
TEST(HandoffFiles, RunParameterRanges) {
    const struct {
        const char* line;
        bool ok;
    } cases[] = {
        {"1.6 5 32 130 320 10 40", true},   {"1.6 5 32 180 1200 80 208", true}, // 80 | fixed
        {"0.0 0 0 150 480 20 60", true},    {"0.0 9 0 150 480 20 60", true},
        {"0.0 3 38 150 480 20 60", true},   {"0.0 3 54 150 480 20 60", true},
        {"1.6 5 32 129 480 20 60", false},  {"1.6 5 32 181 480 20 60", false},
        {"1.6 5 32 150 319 20 60", false},  {"1.6 5 32 150 1201 20 60", false},
        {"1.6 5 32 150 480 9 60", false},   {"1.6 5 32 150 480 81 60", false},
        {"1.6 5 32 150 480 20 39", false},  {"1.6 5 32 150 480 20 81", false},
        {"1.6 10 32 150 480 20 60", false}, {"1.6 -1 32 150 480 20 60", false},
        {"0.0 3 40 150 480 20 60", false},  {"0.0 3 0 150 480 20 60", false},
    };
    for (const auto& c : cases) {
        const cfg::DoMemRead r = cfg::parse_do_mem(c.line);
        ASSERT_EQ(r.status, cfg::HandoffStatus::Ok) << c.line;
        EXPECT_EQ(!cfg::run_parameters_problem(r.parameters).has_value(), c.ok) << c.line;
    }
}
