// The program itself: exit codes and messages on bad input, nothing written.
#include "test_dirs.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

namespace vmem {
namespace {

struct ProgramRun {
    int exit_code = -1;
    std::string output;
};

ProgramRun run_vmemtool(const std::string& args) {
    const std::string command = std::string(HOLTER_PROGRAM_DIR) + "vmemtool " + args + " 2>&1";
    ProgramRun r;
    FILE* p = ::popen(command.c_str(), "r");
    if (p == nullptr) return r;
    char buf[512];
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
    };
    for (const Case& c : cases) {
        const ProgramRun r = run_vmemtool(c.args);
        EXPECT_EQ(r.exit_code, c.exit_code) << c.args;
        EXPECT_EQ(r.output.rfind(c.message, 0), 0u) << c.args << "\n" << r.output;
    }
    EXPECT_TRUE(test::read_bytes(out + "/virovu.mem").empty());
}

} // namespace
} // namespace vmem
