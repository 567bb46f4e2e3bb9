// The road of a relabelled beat through the real programs: ECGFull (151) in
// a running Virovu starts stripdesk at the review's position; stripdesk
// relabels a normal beat as ventricular and ends, which writes the beat
// table and dore.mem and starts beatproc; beatproc counts again and sends the
// end message; Virovu takes back the viewer's position and reloads the
// recording, whose counts now hold the changed beat.
#include "process_support.h"
#include "temp_dir.h"

#include <common/color_ini.h>
#include <common/handoff_files.h>
#include <common/le_bytes.h>
#include <common/path_files.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <common/settings.h>
#include <platform/message_bus.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace virovu::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> block_of(const std::string& path, std::uint8_t id) {
    rec::RecordingFile file;
    std::vector<std::uint8_t> out;
    if (file.open(path, rec::OpenMode::ReadOnly) == rec::RecStatus::Ok) file.read_block(id, out);
    return out;
}

// Ventricular beats of the beat table, and the isolated VES of the hourly
// table (block 12: 33-byte records, the counter of kind 32 at bytes 8..9).
struct Counts {
    long ventricular_beats = 0;
    long isolated_ves = 0;
};
Counts counts_of(const std::string& path) {
    Counts c;
    const auto beats = block_of(path, rec::kBlockBeats);
    for (std::size_t i = 0; i + 4 <= beats.size(); i += 4) {
        const std::uint32_t code = rec::detail::get_u32(&beats[i]) >> 25;
        if (code < 124 && (code & 3) == 2) ++c.ventricular_beats;
    }
    const auto hourly = block_of(path, rec::kBlockHourlyTable);
    for (std::size_t at = 0; at + 33 <= hourly.size(); at += 33)
        c.isolated_ves += hourly[at + 8] | hourly[at + 9] << 8;
    return c;
}

class ViewerRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        env_.emplace(home.path());
        for (const char* f : {"Virovu", "stripdesk", "beatproc", "huffman.ko2"})
            fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + f, prog.file(f));
        write_file(prog.file("vuvi_hun.dll"), "");
        write_file(prog.file("vuvi_eng.dll"), "");
        write_file(prog.file("TBcolor.ini"), "TB=128,128,128\n");
        cfg::Settings settings;
        settings.language = 2;
        ASSERT_TRUE(cfg::write_settings(prog.with_slash(), settings));
        cfg::write_path_tmp(prog.with_slash(), data.path());
        cfg::write_aktp_dat(prog.with_slash(), db.path());
        // A 12-minute recording, analysed as after a download.
        ChildProcess synth({{std::string(HOLTER_PROGRAM_DIR) + "vmemtool", "synth", "-o",
                             data.path(), "--hours", "0.2", "--seed", "3"},
                            {},
                            "/dev/null",
                            "/dev/null"});
        ASSERT_EQ(synth.wait_exit(), 0);
        cfg::write_do_mem(data.path(), {1.6, 5, 32, 150, 480, 20, 60});
        ChildProcess beatproc({{prog.file("beatproc")}, prog.path(), "/dev/null", "/dev/null"});
        ASSERT_EQ(beatproc.wait_exit(), 0);
    }
    void TearDown() override {
        ::unsetenv("HOLTER_VIEWER_ACTIONS");
        env_.reset();
    }

    ProcessTestTurn turn_;
    TempDir prog{"viewer-r-prog"};
    TempDir data{"viewer-r-data"};
    TempDir db{"viewer-r-db"};
    TempDir home{"viewer-r-home"};
    std::optional<IsolatedEnvironment> env_;
};

TEST_F(ViewerRoadTest, VirovuStartsStripdeskARelabelledBeatIsCountedAfterBeatproc) {
    const std::string recording = data.file("virovu.mem");
    const Counts before = counts_of(recording);
    // A normal beat between 2 and 3 minutes, far from other VES.
    const auto beats = block_of(recording, rec::kBlockBeats);
    std::int64_t at = -1;
    for (std::size_t i = 4; i + 8 <= beats.size() && at < 0; i += 4) {
        const auto word = [&](std::size_t k) { return rec::detail::get_u32(&beats[k]); };
        const std::int64_t s = (word(i) & 0x01FFFFFF) / 4;
        if (s < 6000 || s > 9000) continue;
        if (((word(i - 4) >> 25) & 3) == 0 && ((word(i) >> 25) & 3) == 0 &&
            ((word(i + 4) >> 25) & 3) == 0)
            at = s;
    }
    ASSERT_GE(at, 0);
    // stripdesk inherits the steps from Virovu: select the beat, V, close.
    ::setenv("HOLTER_VIEWER_ACTIONS", ("select=" + std::to_string(at) + ",key=V,close").c_str(), 1);

    ChildProcess virovu({{prog.file("Virovu")}, prog.path(), "/dev/null", home.file("virovu.err")});
    ASSERT_TRUE(virovu.started());
    ASSERT_TRUE(wait_until([this] { return endpoint_appeared(home.file("bus")); }));
    const plat::BusHandle handle = virovu_handle();
    ASSERT_NE(handle, 0);
    auto me = plat::BusEndpoint::open();
    ASSERT_TRUE(me);

    // The review's cursor at 2 minutes: as after an earlier viewer run.
    cfg::write_doef_viewer_end(prog.with_slash(), {6000, 0, -1, 1, 1}, 5);
    ASSERT_TRUE(me->post(handle, plat::kMsgCompanionFinished, 0, 0));
    // ECGFull, once Virovu has taken the position (it writes it for the viewer).
    ASSERT_TRUE(wait_until([&] {
        me->post(handle, plat::kWmCommand, 151, 0);
        return wait_until_for(std::chrono::seconds(2),
                              [&] { return fs::exists(prog.file("dore.mem")); });
    })) << "stripdesk did not relabel; Virovu: "
        << read_file(home.file("virovu.err"));

    auto end = wait_for_message(*me, plat::kMsgCompanionFinished);
    ASSERT_TRUE(end) << "no end message from beatproc";
    EXPECT_EQ(end->wparam, 0u);
    EXPECT_EQ(cfg::read_dore(prog.with_slash()).edit_kind, 1);
    const Counts after = counts_of(recording);
    EXPECT_EQ(after.ventricular_beats, before.ventricular_beats + 1);
    EXPECT_EQ(after.isolated_ves, before.isolated_ves + 1) << "beatproc counted the new VES";
    const cfg::DoefRead back = cfg::read_doef(prog.with_slash());
    EXPECT_EQ(back.fields.edited, 1);
    EXPECT_EQ(back.fields.position % 3000, 0);
    // Virovu took the end message (a viewer's end: position back, reload)
    // and runs on.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(virovu.poll().has_value()) << read_file(home.file("virovu.err"));
    virovu.terminate();
}

} // namespace
} // namespace virovu::test
