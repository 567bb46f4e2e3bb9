// The road of a recording through the real programs: Read (172) in a running
// Virovu starts recpull on COM1, which the port map points at the recorder
// simulator's pseudo-terminal; recpull downloads the simulator's memory image
// into Virovu.Tmp and posts 9999/9999; Virovu makes it Virovu.Mem and has
// beatproc analyse it (mode 5); the end message comes back and Virovu holds
// the analysed recording.
//
// VIROVU_ROAD_HOURS in the environment sets the recording's length (default
// three minutes); the time from Read to the end message is printed.
#include "process_support.h"
#include "temp_dir.h"

#include <common/color_ini.h>
#include <common/handoff_files.h>
#include <common/path_files.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <common/settings.h>
#include <platform/message_bus.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace virovu::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmCommand = 0x0111;
constexpr std::uint32_t kCompanionFinished = 0x0221;
constexpr std::uint32_t kVirovuClosing = 0x0222;
constexpr int kReadCommand = 172;
constexpr int kNewAnalysisCommand = 137;

std::string recording_hours() {
    const char* h = std::getenv("VIROVU_ROAD_HOURS");
    return h && *h ? h : "0.05";
}

// The blocks that stay the recorder's: the analysis rewrites every other
// block, the directory's sizes and a few fixed fields.
bool recorder_block(std::uint8_t id) {
    return id == rec::kBlockPatient || id == rec::kBlockStartTime || id == rec::kBlockSignature ||
           id == rec::kBlockSegmentIndex;
}

void mark(std::vector<bool>& mask, std::uint64_t from, std::uint64_t count) {
    for (std::uint64_t i = from; i < from + count && i < mask.size(); ++i)
        mask[i] = true;
}

// The bytes of an image of `size` bytes that the analysis may write: the
// directory (25 entries of 16 bytes after the count), the change counter
// (516), the scale code and J-point fields (847..849), the result area
// (1504, 643 bytes), and the extent of every non-recorder block in either
// directory. False where the analysed file must still hold the image's bytes.
std::vector<bool> analysis_writes(std::uint64_t size, const std::vector<std::string>& files) {
    std::vector<bool> mask(size, false);
    mark(mask, 0, 1 + 16 * 25);
    mark(mask, 516, 4);
    mark(mask, 847, 3);
    mark(mask, 1504, 643);
    for (const std::string& path : files) {
        rec::RecordingFile file;
        if (file.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) continue;
        for (const rec::DirectoryEntry& e : file.directory())
            if (!recorder_block(e.id)) mark(mask, e.file_offset, e.size_bytes);
    }
    return mask;
}

// Offsets below the image's end where `analysed` differs from `image` outside
// what the analysis writes (at most a few, for the failure message).
std::vector<std::uint64_t> foreign_changes(const std::string& image, const std::string& analysed,
                                           const std::vector<bool>& writes) {
    std::vector<std::uint64_t> changed;
    for (std::uint64_t i = 0; i < image.size() && changed.size() < 8; ++i)
        if (!writes[i] && (i >= analysed.size() || analysed[i] != image[i])) changed.push_back(i);
    return changed;
}

std::optional<std::uint32_t> block_size(const std::string& path, std::uint8_t id) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return std::nullopt;
    const rec::BlockLocation b = file.find_block(id);
    if (!b.found) return std::nullopt;
    return b.size_bytes;
}

// A file of `dir` named `name` in any case (the engine writes "forms.mem").
std::optional<std::string> find_any_case(const std::string& dir, const std::string& name) {
    auto lower = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (lower(entry.path().filename().string()) == lower(name)) return entry.path().string();
    return std::nullopt;
}

class ReadRoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const TempDir* d : {&prog, &data, &db, &home})
            ASSERT_FALSE(d->path().empty());
        env_.emplace(home.path());
        ::unsetenv("HOLTER_COM1"); // the port map of the program directory decides
        // The simulator shares the machine with the analysis and the other
        // programs; give its answers the slack a slow adapter would get.
        ::setenv("HOLTER_LINK_TIMEOUT_SCALE", "10", 1);
        for (const char* program : {"Virovu", "recpull", "beatproc", "huffman.ko2"})
            fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + program, prog.file(program));
        write_file(prog.file("vuvi_hun.dll"), ""); // no "Language dll" box
        write_file(prog.file("vuvi_eng.dll"), "");
        cfg::Settings settings;
        settings.language = 2;
        settings.recorder_kind = cfg::recorder_kind::kFastIrda; // HWSET_DEV=2
        ASSERT_TRUE(cfg::write_settings(prog.with_slash(), settings));
        cfg::write_path_tmp(prog.with_slash(), data.path());
        cfg::write_aktp_dat(prog.with_slash(), db.path());
        // Virovu starts in its program directory and reads the port files there:
        // COM1 with Auto speed on.
        write_file(prog.file("sioport.dat"), "COM10");
        write_file(prog.file("lptport.dat"), "LPT1");
    }

    void TearDown() override {
        virovu_.reset();
        if (recsim_) recsim_->terminate();
        recsim_.reset();
        env_.reset();
        ::unsetenv("HOLTER_LINK_TIMEOUT_SCALE");
        ::unsetenv("HOLTER_LPT_SIM");
    }

    // The recorder: a synthetic recording in its memory, served on a
    // pseudo-terminal that serial_ports.ini names as COM1. Returns the image.
    std::string start_recorder() {
        const std::string image_path = synth_recording();
        if (image_path.empty()) return {};
        recsim_.emplace(ChildProcess::Launch{{std::string(HOLTER_PROGRAM_DIR) + "recsim", "--image",
                                            image_path, "--log", home.file("frames.log")},
                                           {}, home.file("recsim.out"), home.file("recsim.err")});
        const std::string pty = wait_for_recsim_terminal(home.file("recsim.out"));
        if (pty.empty()) return {};
        write_file(prog.file("serial_ports.ini"), "# the recorder simulator\nCOM1=" + pty + "\n");
        image_path_ = image_path;
        return read_file(image_path);
    }

    // Virovu started in its program directory; its bus handle, 0 when it did
    // not come up.
    plat::BusHandle start_virovu() {
        virovu_.emplace(ChildProcess::Launch{
            {prog.file("Virovu")}, prog.path(), "/dev/null", home.file("virovu.err")});
        if (!virovu_->started() ||
            !wait_until([this] { return endpoint_appeared(home.file("bus")); }))
            return 0;
        return virovu_handle();
    }

    // A synthetic recording made by vmemtool synth; its path (empty on failure).
    std::string synth_recording() {
        const std::string out = home.file("rec");
        ChildProcess synth({{std::string(HOLTER_PROGRAM_DIR) + "vmemtool", "synth", "-o", out,
                             "--hours", recording_hours(), "--seed", "7"},
                            {},
                            "/dev/null",
                            {}});
        if (synth.wait_exit() != 0) return {};
        return out + "/virovu.mem";
    }

    // Sends New analysis until Virovu takes it (it needs a loaded recording
    // and no companion running; Virovu and the test hear the end message at
    // about the same time) and waits for that run's end.
    bool new_analysis_taken(plat::BusEndpoint& me, plat::BusHandle virovu) {
        const auto deadline = Clock::now() + kPatience;
        while (Clock::now() < deadline) {
            if (!me.post(virovu, kWmCommand, kNewAnalysisCommand, 0)) return false;
            if (wait_until_for(std::chrono::seconds(2), [this] {
                    const cfg::DoMemRead run = cfg::read_do_mem(data.path());
                    return run.status == cfg::HandoffStatus::Ok &&
                           run.parameters.mode == cfg::run_mode::kNewAnalysis;
                }))
                return wait_for_message(me, kCompanionFinished).has_value();
        }
        return false;
    }

    ProcessTestTurn turn_;
    TempDir prog{"virovu-r-prog"};
    TempDir data{"virovu-r-data"};
    TempDir db{"virovu-r-db"};
    TempDir home{"virovu-r-home"};
    std::optional<IsolatedEnvironment> env_;
    std::optional<ChildProcess> recsim_;
    std::optional<ChildProcess> virovu_;
    std::string image_path_;
};

TEST_F(ReadRoadTest, ReadDownloadsFromTheRecorderAndEndsWithAnAnalysedRecording) {
    const std::string image = start_recorder();
    ASSERT_FALSE(image.empty()) << "no recorder: vmemtool synth or recsim failed, see "
                                << home.file("recsim.err");
    const plat::BusHandle handle = start_virovu();
    ASSERT_NE(handle, 0);
    auto me = plat::BusEndpoint::open();
    ASSERT_TRUE(me);

    // Read, as the menu sends it: WM_COMMAND from Virovu's own window.
    const auto read_at = Clock::now();
    ASSERT_TRUE(me->post(handle, kWmCommand, kReadCommand, 0));
    // A minute, and 20 s more for every hour of recording (download and analysis).
    const auto patience =
        kPatience +
        std::chrono::seconds(static_cast<int>(20 * std::atof(recording_hours().c_str())));
    auto end = wait_for_message(*me, kCompanionFinished, patience);
    ASSERT_TRUE(end) << "no end message from the analysis; Virovu: "
                     << read_file(home.file("virovu.err"));
    const double seconds = std::chrono::duration<double>(Clock::now() - read_at).count();
    std::printf("Read to analysed recording (%s h, %zu bytes): %.1f s\n", recording_hours().c_str(),
                image.size(), seconds);
    EXPECT_EQ(end->wparam, 0u);

    const std::string recording = data.file("Virovu.Mem");
    const std::string analysed = read_file(recording);
    ASSERT_GE(analysed.size(), image.size());
    const auto changed =
        foreign_changes(image, analysed, analysis_writes(image.size(), {image_path_, recording}));
    EXPECT_TRUE(changed.empty()) << "first byte changed outside the analysis: " << changed[0];
    EXPECT_GT(block_size(recording, rec::kBlockBeats).value_or(0), 0u) << "no beat table";
    EXPECT_TRUE(find_any_case(data.path(), "Forms.Mem")) << "no forms file";
    EXPECT_FALSE(virovu_->poll().has_value()) << "Virovu ended";

    EXPECT_TRUE(new_analysis_taken(*me, handle)) << "Virovu did not take the recording";
    ASSERT_TRUE(me->post(handle, kWmClose, 0, 0)); // nothing modified: no question
    EXPECT_TRUE(wait_for_message(*me, kVirovuClosing));
    EXPECT_EQ(virovu_->wait_exit(), 0);
}

// The older recorder (IrDA + LPT, HWSET_DEV=1): Read opens the download
// dialog, which reads the simulated recorder on the simulated parallel port
// (HOLTER_LPT_SIM) into Virovu.Tmp; it becomes Virovu.Mem and beatproc
// analyses it (kind 4).
TEST_F(ReadRoadTest, ReadOverTheParallelPortEndsWithAnAnalysedRecording) {
    const std::string image_path = synth_recording();
    ASSERT_FALSE(image_path.empty()) << "vmemtool synth failed";
    const std::string image = read_file(image_path);
    cfg::Settings settings;
    settings.language = 2;
    settings.recorder_kind = cfg::recorder_kind::kIrdaLpt;
    ASSERT_TRUE(cfg::write_settings(prog.with_slash(), settings));
    ::setenv("HOLTER_LPT_SIM", image_path.c_str(), 1);
    const plat::BusHandle handle = start_virovu();
    ASSERT_NE(handle, 0);
    auto me = plat::BusEndpoint::open();
    ASSERT_TRUE(me);

    ASSERT_TRUE(me->post(handle, kWmCommand, kReadCommand, 0));
    const auto patience =
        kPatience +
        std::chrono::seconds(static_cast<int>(20 * std::atof(recording_hours().c_str())));
    auto end = wait_for_message(*me, kCompanionFinished, patience);
    ASSERT_TRUE(end) << "no end message from the analysis; Virovu: "
                     << read_file(home.file("virovu.err"));
    EXPECT_EQ(end->wparam, 0u);
    const cfg::DoMemRead run = cfg::read_do_mem(data.path());
    EXPECT_EQ(run.parameters.mode, cfg::run_mode::kFirstAnalysis);

    const std::string recording = data.file("Virovu.Mem");
    const std::string analysed = read_file(recording);
    ASSERT_GE(analysed.size(), image.size()); // whole blocks: the last one padded
    const auto changed =
        foreign_changes(image, analysed, analysis_writes(image.size(), {image_path, recording}));
    EXPECT_TRUE(changed.empty()) << "first byte changed outside the analysis: " << changed[0];
    EXPECT_GT(block_size(recording, rec::kBlockBeats).value_or(0), 0u) << "no beat table";

    EXPECT_TRUE(new_analysis_taken(*me, handle)) << "Virovu did not take the recording";
    ASSERT_TRUE(me->post(handle, kWmClose, 0, 0));
    EXPECT_TRUE(wait_for_message(*me, kVirovuClosing));
    EXPECT_EQ(virovu_->wait_exit(), 0);
}

} // namespace
} // namespace virovu::test
