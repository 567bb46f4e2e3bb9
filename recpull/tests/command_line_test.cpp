#include "command_line.h"
#include "texts.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, TableOfCommandLines) {
    struct Case {
        std::vector<std::string> args;
        int caller;
        int port_index;
        bool no_direct_io;
        std::string file;
        bool missing;
        bool too_long = false;
    };
    const std::string long_name(301, 'a');
    const Case cases[] = {
        {{}, 0, 0, false, "dump.dat", true},
        {{"1234", "0", "/data/Virovu.Tmp"}, 1234, 0, false, "/data/Virovu.Tmp", false},
        {{"1234 129 /d/Virovu.Tmp"}, 1234, 1, true, "/d/Virovu.Tmp", false},
        {{"77", "0x2"}, 77, 0, false, "x2", false}, // "%d" stops at the x, "%s" takes the rest
        {{"5", "3"}, 5, 3, false, "dump.dat", true},
        {{"5", "0x81", "f"}, 5, 0, false, "x81", false},
        {{"x", "1", "f"}, 0, 0, false, "dump.dat", true},
        {{"5", "112", "f"}, 5, 0, false, "f", false}, // bits 4-6 ignored
        {{"5", "1", long_name}, 5, 1, false, "", false, true},
        {{"5", "1", std::string(300, 'b')}, 5, 1, false, std::string(300, 'b'), false},
    };
    for (const auto& c : cases) {
        const auto cl = recpull::parse_command_line(c.args);
        SCOPED_TRACE(c.args.empty() ? std::string("(empty)") : c.args[0]);
        EXPECT_EQ(cl.caller, c.caller);
        EXPECT_EQ(cl.port_index(), c.port_index);
        EXPECT_EQ(cl.no_direct_io_bit(), c.no_direct_io);
        EXPECT_EQ(cl.dump_path, c.file);
        EXPECT_EQ(cl.file_missing, c.missing);
        EXPECT_EQ(cl.path_too_long, c.too_long);
    }
}

// Without language files (and for 6 and unknown codes) the texts are English.
TEST(Texts, EnglishWithoutLanguageFiles) {
    EXPECT_EQ(recpull::texts_for_language(2)[0], "SEARCHING");
    for (int code : {0, 1, 6, 13, 14, -3})
        EXPECT_EQ(recpull::texts_for_language(code)[9], "Cancel") << code;
}

} // namespace
