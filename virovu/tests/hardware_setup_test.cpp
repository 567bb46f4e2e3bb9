#include "shell/hardware_setup.h"
#include "shell_fixture.h"

#include <common/color_ini.h>

#include <cstdlib>
#include <filesystem>

namespace virovu::test {
namespace {

TEST(HardwareSetup, GroupsFollowTheKind) {
    struct Case {
        int kind;
        bool lpt, com, auto_speed;
    };
    const Case cases[] = {{0, true, false, false}, {1, true, true, false}, {2, false, true, true}};
    for (const Case& c : cases) {
        const SetupEnables e = setup_enables(HardwareChoice{c.kind, 0, 0, 0});
        EXPECT_EQ(e.lpt_group, c.lpt) << c.kind;
        EXPECT_EQ(e.com_group, c.com) << c.kind;
        EXPECT_EQ(e.auto_speed, c.auto_speed) << c.kind;
        EXPECT_TRUE(e.auto_speed_ticked) << "flag 0: Auto speed on";
    }
    EXPECT_FALSE(setup_cancel_allowed(HardwareChoice{2, -1, -1, 1})) << "first start: must choose";
    EXPECT_TRUE(setup_cancel_allowed(HardwareChoice{2, 0, -1, 1}));
    struct Complete {
        HardwareChoice choice;
        bool complete;
        int stored_com, stored_lpt;
    };
    const Complete complete_cases[] = {
        {{1, 0, -1, 0}, false, 0, 0}, // IrDA + LPT without its LPT port
        {{1, 4, 0, 0}, false, 0, 0},  // no COM5
        {{0, -1, 2, 1}, true, 0, 2},  // LCD recorder: LPT only, COM1 stored
        {{2, 3, -1, 0}, true, 3, 0},  // fast IrDA: COM only, LPT1 stored
        {{0, 3, 2, 1}, true, 3, 2},   {{3, 0, 0, 0}, false, 0, 0}, // no such kind
    };
    for (const Complete& c : complete_cases) {
        EXPECT_EQ(setup_complete(c.choice), c.complete) << c.choice.recorder_kind;
        if (!c.complete) continue;
        EXPECT_EQ(stored_choice(c.choice).com_index, c.stored_com);
        EXPECT_EQ(stored_choice(c.choice).lpt_index, c.stored_lpt);
    }
}

TEST(HardwareSetup, PortListsComeFromThisMachine) {
    TempDir prog("hw-prog");
    TempDir dev("hw-dev");
    write_file(dev.file("parport1"), "");
    write_file(dev.file("ttyUSB0"), "");
    write_file(prog.file("serial_ports.ini"),
               "COM2=" + dev.file("ttyUSB0") + "\nCOM3=" + dev.file("ttyUSB9") + "\n");
    ::setenv("HOLTER_PARPORT_DIR", dev.path().c_str(), 1);
    const std::vector<PortEntry> lpt = lpt_port_entries();
    const std::vector<PortEntry> com = com_port_entries(prog.with_slash());
    ::unsetenv("HOLTER_PARPORT_DIR");
    ASSERT_EQ(lpt.size(), 3u);
    EXPECT_EQ(lpt[1].device, dev.file("parport1"));
    EXPECT_TRUE(lpt[1].present);
    EXPECT_FALSE(lpt[0].present);
    EXPECT_EQ(port_entry_label(lpt[0]), "LPT1  " + dev.file("parport0") + "  (not found)");
    ASSERT_EQ(com.size(), 4u);
    EXPECT_EQ(com[1].device, dev.file("ttyUSB0"));
    EXPECT_TRUE(com[1].present);
    EXPECT_FALSE(com[2].present);
    EXPECT_EQ(port_entry_label(com[1]), "COM2  " + dev.file("ttyUSB0"));
}

TEST_F(ShellTest, HardwareSetupStoresKindAndWritesBothPortFiles) {
    // Kind 2 with Auto speed off: flag 1, and recpull gets 128 + the COM index.
    hooks.hardware = HardwareChoice{2, 2, 1, 1};
    command(cmd::kHardwareSetup);
    ASSERT_TRUE(hooks.hardware_shown);
    EXPECT_EQ(hooks.hardware_shown->com_index, 1);
    EXPECT_EQ(read_file(work.file("sioport.dat")), "COM31");
    EXPECT_EQ(read_file(work.file("lptport.dat")), "LPT2");
    EXPECT_EQ(cfg::read_settings(prog.with_slash()).settings.recorder_kind, 2);
    const RecorderPorts back = read_recorder_ports(work.path(), 2);
    EXPECT_FALSE(back.setup_needed);
    EXPECT_EQ(recpull_port_byte(back), 128 + 2);
    command(cmd::kRead);
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_NE(platform.opens[0].parameters.find(" 130 "), std::string::npos)
        << platform.opens[0].parameters;
}

TEST_F(ShellTest, FirstSetupOfTheFastRecorderNamesLpt1) {
    hooks.hardware = HardwareChoice{2, 0, -1, 0};
    command(cmd::kHardwareSetup);
    EXPECT_EQ(read_file(work.file("sioport.dat")), "COM10");
    EXPECT_EQ(read_file(work.file("lptport.dat")), "LPT1");
}

TEST_F(ShellTest, CancelledHardwareSetupWritesNothing) {
    command(cmd::kHardwareSetup);
    EXPECT_TRUE(hooks.hardware_shown);
    EXPECT_FALSE(file_exists(work.file("sioport.dat")));
    EXPECT_FALSE(file_exists(work.file("lptport.dat")));
}

} // namespace
} // namespace virovu::test
