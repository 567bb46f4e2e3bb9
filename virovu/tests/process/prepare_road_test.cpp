// The road of a recorder preparation through the real programs: Patient
// (161) in a running Virovu set up for the recorder with the infrared box on
// the LPT port, COM1 pointing at the recorder simulator's pseudo-terminal.
// Virovu tests the box (no direct port I/O here, and a pseudo-terminal has no
// modem lines: the adapter's own answer decides), takes the patient in its
// dialog (PATF1.DAT from an earlier preparation fills it), writes the patient
// files and starts hookup; hookup brings the link up, takes the patient,
// writes it and the clock into the recorder, shows the live ECG and starts
// the recording. The simulator then holds the patient and the started state,
// and a download (recpull, as Read starts it) brings a recording with that
// patient: name, birth date, height, weight, sex and ID number. The same
// road for the default recorder kind (fast IrDA) without its own
// preparation program: hookup over the same port. The dialogs and the Yes
// button answer themselves through the programs' test hook.
#include "process_support.h"
#include "temp_dir.h"

#include <common/color_ini.h>
#include <common/patf_files.h>
#include <common/path_files.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <common/recording_patient.h>
#include <common/settings.h>
#include <link/frames.h>
#include <platform/serial_port.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace virovu::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmCommand = 0x0111;
constexpr std::uint32_t kVirovuClosing = 0x0222;
constexpr int kPatientCommand = 161;
const char* const kPatientName = "Hookup Road Test";

// The recorder's status answer, asked over the simulator's line once hookup
// has let go of it: byte 8 is the recorder state (1 = recording).
std::optional<int> recorder_state(const std::string& pty) {
    plat::SerialPort port;
    if (!port.open_device(pty)) return std::nullopt;
    port.set_timeouts({0, 10, 200}, {10, 0});
    const auto frame = irlink::rec_status();
    port.write(frame.data(), frame.size());
    std::uint8_t answer[10] = {};
    if (port.read(answer, sizeof answer) != sizeof answer || answer[1] != irlink::kCmdStatus)
        return std::nullopt;
    return answer[8];
}

std::optional<rec::RecordingPatient> recording_patient(const std::string& path) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return std::nullopt;
    std::vector<std::uint8_t> block;
    if (file.read_block(rec::kBlockPatient, block) != rec::RecStatus::Ok) return std::nullopt;
    return rec::read_recording_patient(block);
}

// The patient of an earlier preparation (PATF1.DAT), every field given.
cfg::PatfPatient road_patient() {
    cfg::PatfPatient p;
    p.name = kPatientName;
    p.birth_day = 9;
    p.birth_month = 10;
    p.birth_year = 1950;
    p.male = true;
    p.height_cm = 174;
    p.weight_kg = 81;
    p.id_number = "ROAD-1234567-XYZ"; // 16 characters: both parts of the frame's ID
    return p;
}

class PrepareRoadTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        for (const TempDir* d : {&prog, &data, &db, &home})
            ASSERT_FALSE(d->path().empty());
        env_.emplace(home.path());
        ::unsetenv("HOLTER_COM1");
        ::setenv("HOLTER_LINK_TIMEOUT_SCALE", "10", 1);
        // Nobody types here: the dialogs take what they hold and Yes is
        // pressed once the live ECG runs.
        ::setenv("HOLTER_TEST_AUTO_ANSWER_MS", "300", 1);
        for (const char* program : {"Virovu", "hookup", "recpull", "huffman.ko2"})
            fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + program, prog.file(program));
        write_file(prog.file("vuvi_hun.dll"), "");
        write_file(prog.file("vuvi_eng.dll"), "");
        cfg::Settings settings;
        settings.language = 2;
        settings.recorder_kind = GetParam(); // HWSET_DEV
        ASSERT_TRUE(cfg::write_settings(prog.with_slash(), settings));
        cfg::write_path_tmp(prog.with_slash(), data.path());
        cfg::write_aktp_dat(prog.with_slash(), db.path());
        write_file(prog.file("sioport.dat"), "COM10");
        write_file(prog.file("lptport.dat"), "LPT1");
        ASSERT_TRUE(cfg::write_patf_files(prog.with_slash(), road_patient()));
    }

    void TearDown() override {
        if (recsim_) recsim_->terminate();
        recsim_.reset();
        env_.reset();
        ::unsetenv("HOLTER_LINK_TIMEOUT_SCALE");
        ::unsetenv("HOLTER_TEST_AUTO_ANSWER_MS");
    }

    // A short synthetic recording in the recorder's memory, on a pty that
    // serial_ports.ini names as COM1. Returns the pty's path.
    std::string start_recorder() {
        const std::string out = home.file("rec");
        ChildProcess synth({{std::string(HOLTER_PROGRAM_DIR) + "vmemtool", "synth", "-o", out,
                             "--hours", "0.02", "--seed", "3"},
                            {}, "/dev/null", {}});
        if (synth.wait_exit() != 0) return {};
        recsim_.emplace(ChildProcess::Launch{{std::string(HOLTER_PROGRAM_DIR) + "recsim", "--image",
                                             out + "/virovu.mem", "--log", home.file("frames.log")},
                                            {}, home.file("recsim.out"), home.file("recsim.err")});
        const std::string pty = wait_for_recsim_terminal(home.file("recsim.out"));
        if (!pty.empty())
            write_file(prog.file("serial_ports.ini"), "# the recorder simulator\nCOM1=" + pty + "\n");
        return pty;
    }

    ProcessTestTurn turn_;
    TempDir prog{"virovu-p-prog"};
    TempDir data{"virovu-p-data"};
    TempDir db{"virovu-p-db"};
    TempDir home{"virovu-p-home"};
    std::optional<IsolatedEnvironment> env_;
    std::optional<ChildProcess> recsim_;
};

TEST_P(PrepareRoadTest, PatientPreparesTheRecorderAndTheNextDownloadCarriesThePatient) {
    const std::string pty = start_recorder();
    ASSERT_FALSE(pty.empty()) << "no recorder, see " << home.file("recsim.err");
    ChildProcess virovu({{prog.file("Virovu")}, prog.path(), "/dev/null", home.file("virovu.err")});
    ASSERT_TRUE(virovu.started());
    ASSERT_TRUE(wait_until([this] { return endpoint_appeared(home.file("bus")); }));
    const plat::BusHandle handle = virovu_handle();
    ASSERT_NE(handle, 0);
    auto me = plat::BusEndpoint::open();
    ASSERT_TRUE(me);

    const auto patient_at = Clock::now();
    ASSERT_TRUE(me->post(handle, kWmCommand, kPatientCommand, 0));
    // The line belongs to Virovu's box test and then to hookup: the test
    // keeps off it until the start request went out, then asks the recorder
    // (the line opens once hookup has ended).
    ASSERT_TRUE(wait_until([&] {
        return read_file(home.file("frames.log")).find("REC_START") != std::string::npos;
    })) << "no start request; Virovu: " << read_file(home.file("virovu.err"));
    std::optional<int> state;
    ASSERT_TRUE(wait_until([&] {
        state = recorder_state(pty);
        return state.has_value();
    }));
    EXPECT_EQ(state, 1) << "the recorder was not started";
    std::printf("Patient to started recorder: %.1f s\n",
                std::chrono::duration<double>(Clock::now() - patient_at).count());
    const std::string frames = read_file(home.file("frames.log"));
    EXPECT_NE(frames.find("REC_PATIENT_WRITE"), std::string::npos);
    EXPECT_NE(frames.find("REC_LIVE_ECG"), std::string::npos);
    EXPECT_EQ(cfg::read_patf_patient(prog.with_slash())->name, kPatientName);
    if (GetParam() == cfg::recorder_kind::kIrdaLpt) {
        EXPECT_NE(read_file(home.file("virovu.err")).find("infrared box test by adapter answer"),
                  std::string::npos);
    }

    // The download, as Read starts it for the IrDA recorder.
    ChildProcess recpull({{prog.file("recpull"), "0", "0", data.file("Virovu.Tmp")}, data.path(),
                          "/dev/null", home.file("recpull.err")});
    ASSERT_EQ(recpull.wait_exit(), 0);
    std::printf("Patient to downloaded recording: %.1f s\n",
                std::chrono::duration<double>(Clock::now() - patient_at).count());
    const auto got = recording_patient(data.file("Virovu.Tmp"));
    ASSERT_TRUE(got);
    const cfg::PatfPatient want = road_patient();
    EXPECT_EQ(got->name, want.name);
    EXPECT_EQ(got->birth_day, want.birth_day);
    EXPECT_EQ(got->birth_month, want.birth_month);
    EXPECT_EQ(got->birth_year, want.birth_year);
    EXPECT_EQ(got->height_cm, want.height_cm);
    EXPECT_EQ(got->weight_kg, want.weight_kg);
    EXPECT_EQ(got->male, want.male);
    EXPECT_EQ(got->id_number, want.id_number);

    ASSERT_TRUE(me->post(handle, kWmClose, 0, 0));
    EXPECT_TRUE(wait_for_message(*me, kVirovuClosing));
    EXPECT_EQ(virovu.wait_exit(), 0);
}

// 1: the recorder with the infrared box on the LPT port; 2: the default
// kind, fast IrDA, whose own preparation program is not installed.
INSTANTIATE_TEST_SUITE_P(RecorderKinds, PrepareRoadTest,
                         ::testing::Values(cfg::recorder_kind::kIrdaLpt, cfg::recorder_kind::kFastIrda),
                         [](const auto& info) { return info.param == 1 ? "IrdaLpt" : "FastIrda"; });

} // namespace
} // namespace virovu::test
