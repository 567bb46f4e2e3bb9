// The program itself: exit codes and messages on bad input, nothing written.
#include "test_dirs.h"

#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "common/recording_patient.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sys/wait.h>

namespace vmem {
namespace {

struct ProgramRun {
    int exit_code = -1;
    std::string output;
};

// Reads stdout and stderr together through popen. The exit code stays -1 when popen fails or the
// program did not exit normally.
ProgramRun run_vmemtool(const std::string& args) {
    const std::string command = std::string(HOLTER_PROGRAM_DIR) + "vmemtool " + args + " 2>&1";
    ProgramRun r;
    FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) return r;
    char buf[512];
    // fgets reads at most 511 characters at a time, and the chunks are appended, so long lines
    // come out whole.
    while (std::fgets(buf, sizeof buf, p))
        r.output += buf;
    const int status = ::pclose(p);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(Cli, BadInputExitsNonZeroWithAMessageNamingTheOperation) {
    test::TempDir dir;
    const std::string out = dir.file("out");
    struct Case {
        std::string args;
        int exit_code;
        std::string message;
    };
    // Usage errors (unknown command, bad rhythmcheck options) expect exit code 2, and a failing
    // operation expects 1. Each message is checked as a prefix of the output.
    const Case cases[] = {
        {"frob", 2, "vmemtool: unknown command \"frob\""},
        {"synth --hours 1", 1, "synth: no output directory (-o DIR)"},
        {"synth -o " + out + " --hours 30", 1, "synth: hours must be above 0 and at most 24"},
        {"synth -o " + out + " --start '2024-13-01 00:00:00'", 1,
         "synth: start time \"2024-13-01 00:00:00\""},
        {"synth -o " + out + " --scale 4", 1, "synth: bad --scale 4 (0..3)"},
        {"import " + std::string(HOLTER_ECGDATA_DIR) + "/nsr2db/nsr001 -o " + out, 1,
         "import nsr001: record: nsr001 has no signals"},
        {"info " + dir.file("missing.mem"), 1, "info " + dir.file("missing.mem") + ": "},
        {"rhythmcheck " + dir.file("missing"), 1,
         "rhythmcheck " + dir.file("missing") + ": record " + dir.file("missing") +
             " has no reference annotations (missing.atr or missing.ecg)"},
        {"rhythmcheck " + dir.file("missing.atr"), 1,
         "rhythmcheck " + dir.file("missing.atr") + ": annotation: can't open"},
        {"rhythmcheck x --tachy 200", 2, "rhythmcheck: tachycardia limit 200 /min, not 130..180"},
        {"rhythmcheck x --af-ectopic-limit 1.5", 2, "rhythmcheck: bad --af-ectopic-limit 1.5"},
        {"rhythmcheck --start 300", 2, "rhythmcheck: give at least one record"},
        {"synth -o " + out + " --born 1961-02-30", 1,
         "synth: patient: Born: the day must be in range 1...28 in that month."},
        {"synth -o " + out + " --born 30/01/1961", 1,
         "synth: bad --born 30/01/1961 (YYYY-MM-DD or DD.MM.YYYY)"},
        {"synth -o " + out + " --height 300", 1, "synth: patient: Height: 0 (not given) or 20...260 cm."},
        {"synth -o " + out + " --weight x", 1, "synth: bad --weight x (kilograms)"},
        {"synth -o " + out + " --sex f", 1, "synth: bad --sex f (male or female)"},
        {"synth -o " + out + " --id 123456789012345678", 1, "synth: patient: ID number: at most 17"},
        {"synth -o " + out + " --name 1234567890123456789012345 --id 1234567890123", 1,
         "synth: patient: Name: at most 24 characters when the ID number has more than 12."},
        {"import x -o " + out + " --born 1700-01-01", 1,
         "import: patient: Born: the year must be in range 1801...2100."},
    };
    for (const Case& c : cases) {
        const ProgramRun r = run_vmemtool(c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args;
        // rfind(message, 0) == 0 holds only when the output starts with the expected message.
        EXPECT_EQ(r.output.rfind(c.message, 0), 0u) << c.args << "\n" << r.output;
    }
    // None of the cases may leave a recording in the output folder.
    EXPECT_TRUE(test::read_bytes(out + "/virovu.mem").empty());
}

// The patient options reach block 1 of the recording (read back with the
// field codec the programs use).
TEST(Cli, PatientOptionsReachBlockOne) {
    test::TempDir dir;
    const std::string out = dir.file("out");
    const ProgramRun r = run_vmemtool("synth -o " + out +
                                      " --hours 0.01 --name 'Kiss Anna' --born 14.07.1961 --height 165"
                                      " --weight 58 --sex female --id 'ID-000123456789'");
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const std::vector<std::uint8_t> image = test::read_bytes(out + "/virovu.mem");
    rec::RecordingFile f;
    // The file image is attached from memory rather than opened from disk.
    ASSERT_EQ(f.attach(std::make_unique<rec::MemoryStore>(image)), rec::RecStatus::Ok);
    std::vector<std::uint8_t> block;
    ASSERT_EQ(f.read_block(rec::kBlockPatient, block), rec::RecStatus::Ok);
    rec::RecordingPatient want;
    want.name = "Kiss Anna";
    want.birth_day = 14;
    want.birth_month = 7;
    want.birth_year = 1961;
    want.height_cm = 165;
    want.weight_kg = 58;
    want.id_number = "ID-000123456789";
    // "--sex female" leaves `male` at the struct's default, which the expected value also keeps.
    EXPECT_EQ(rec::read_recording_patient(block), want);

    // Without them: the name and the recording identity, male, nothing else.
    const std::string plain = dir.file("plain");
    ASSERT_EQ(run_vmemtool("synth -o " + plain + " --hours 0.01 --seed 4").exit_code, 0);
    rec::RecordingFile g;
    ASSERT_EQ(g.attach(std::make_unique<rec::MemoryStore>(test::read_bytes(plain + "/virovu.mem"))),
              rec::RecStatus::Ok);
    ASSERT_EQ(g.read_block(rec::kBlockPatient, block), rec::RecStatus::Ok);
    // With no patient options, seed 4 gives name "Synthetic 4", ID "S4" and male. Other fields
    // stay at their defaults.
    rec::RecordingPatient unknown;
    unknown.name = "Synthetic 4";
    unknown.id_number = "S4";
    unknown.male = true;
    EXPECT_EQ(rec::read_recording_patient(block), unknown);
}

} // namespace
} // namespace vmem
