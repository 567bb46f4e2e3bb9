// export --format csv: beats.csv and events.csv of an analysed recording.
#include "test_dirs.h"

#include "vmemtool/csv_export.h"

#include "common/recording_assembler.h"
#include "common/recording_records.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace vmem {
namespace {

// `class_code` packs the beat class in the low two bits and the form above them, so 4*7+2 is form
// 7, class V.
std::uint32_t beat(std::uint32_t position_200hz, std::uint8_t class_code) {
    return rec::BeatWord::make(position_200hz, class_code).word;
}

// Packs each value as 4 little-endian bytes.
std::vector<std::uint8_t> le32(std::initializer_list<std::uint32_t> values) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t v : values)
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return out;
}

std::string text_of(const std::string& path) {
    const std::vector<std::uint8_t> b = test::read_bytes(path);
    return {b.begin(), b.end()};
}

TEST(CsvExport, OneRowPerBeatWithClassFormAndRr) {
    // Positions are in 200 Hz ticks: 361 is 1.805 s, and RR = (361 - 200) * 5 ms = 805 ms. The
    // first beat has no RR. Code 125 is form 31 and is shown as Q.
    const std::uint32_t words[] = {beat(200, 0), beat(361, 4 * 2 + 1), beat(500, 4 * 7 + 2),
                                   beat(700, 3), beat(900, 125)};
    EXPECT_EQ(beats_csv(words), "time_s,class,form,rr_ms\n"
                                "1.000,N,0,\n"
                                "1.805,S,2,805\n"
                                "2.500,V,7,695\n"
                                "3.500,Q,0,1000\n"
                                "4.500,Q,31,1000\n");
    // With no beats, only the header line is written.
    EXPECT_EQ(beats_csv({}), "time_s,class,form,rr_ms\n");
}

// Blocks 13 (start), 19 (one VES event 3.0 s), 21 (three beats), 24 (AF over
// beats 0..1); no ECG segments.
rec::BlockContent block(std::uint8_t id, std::vector<std::uint8_t> bytes) {
    rec::BlockContent b;
    b.id = id;
    b.bytes = std::move(bytes);
    return b;
}

void write_recording(const std::string& path, bool analysed) {
    const std::vector<std::uint8_t> start = {1, 3, 124, 0, 0, 9};
    const std::vector<std::uint8_t> ves = {32, 9, 0, 3, 30, 0, 0, 30, 0, 0, 32, 0};
    std::vector<rec::BlockContent> blocks;
    blocks.push_back(block(13, start));
    if (analysed) {
        blocks.push_back(block(19, ves));
        // Beats at 200, 400 and 600 ticks are 1, 2 and 3 s. Class code 2 makes the third a V.
        blocks.push_back(block(21, le32({beat(200, 0), beat(400, 0), beat(600, 2)})));
        // AF over beats 0..1 becomes the episode from 1.0 to 2.0 s in events.csv.
        blocks.push_back(block(24, le32({0, 1})));
    }
    std::vector<std::uint8_t> image;
    // No ECG segments are passed, only blocks.
    ASSERT_EQ(rec::assemble_recording(blocks, {}, image), rec::RecStatus::Ok);
    test::write_text(path, std::string(image.begin(), image.end()));
}

TEST(CsvExport, WritesBothFilesIntoANewFolder) {
    test::TempDir dir;
    write_recording(dir.file("virovu.mem"), true);
    const CommandResult r = run_export_csv({dir.file("virovu.mem"), dir.file("out/csv")});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(text_of(dir.file("out/csv/beats.csv")),
              "time_s,class,form,rr_ms\n1.000,N,0,\n2.000,N,0,1000\n3.000,V,0,1000\n");
    EXPECT_EQ(text_of(dir.file("out/csv/events.csv")),
              "kind,name,start_s,end_s\n32,VES isolated,3.0,3.0\n,AF episode,1.0,2.0\n");
}

TEST(CsvExport, RefusesWhatItCannotExport) {
    test::TempDir dir;
    write_recording(dir.file("raw.mem"), false);
    struct Case {
        std::string file, out, message;
    };
    const Case cases[] = {
        {dir.file("raw.mem"), dir.path(), "never analysed (block 21)"},
        {dir.file("missing.mem"), dir.path(), "missing.mem"},
        {dir.file("raw.mem"), "", "no output folder"},
    };
    for (const Case& c : cases) {
        const CommandResult r = run_export_csv({c.file, c.out});
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    }
    // A refused export writes no beats.csv into the folder it was given.
    EXPECT_FALSE(std::filesystem::exists(dir.file("beats.csv")));
}

// An export over files that are there already writes them anew, private to
// the user (the programs' umask 077), never keeping the old files' modes;
// a link at an output's name is replaced, not written through.
TEST(CsvExport, OutputsOverOldFilesAreNewAndPrivate) {
    test::TempDir dir;
    write_recording(dir.file("virovu.mem"), true);
    std::filesystem::create_directories(dir.file("out"));
    const std::string victim = dir.file("victim");
    test::write_text(victim, "keep");
    test::write_text(dir.file("out/beats.csv"), "old");
    // The old file is made 0644 so the test can see that its mode is not carried over.
    ASSERT_EQ(::chmod(dir.file("out/beats.csv").c_str(), 0644), 0);
    // events.csv is a symbolic link to a file outside the output folder. That file must keep its
    // text.
    ASSERT_EQ(::symlink(victim.c_str(), dir.file("out/events.csv").c_str()), 0);
    // umask 077 holds only for the export and is restored straight after.
    const mode_t saved = ::umask(077);
    const CommandResult r = run_export_csv({dir.file("virovu.mem"), dir.file("out")});
    ::umask(saved);
    ASSERT_TRUE(r.ok) << r.message;
    for (const char* name : {"out/beats.csv", "out/events.csv"}) {
        struct stat st {};
        // lstat looks at the name itself, so a link left in place would show as a link rather than
        // as its target.
        ASSERT_EQ(::lstat(dir.file(name).c_str(), &st), 0) << name;
        EXPECT_TRUE(S_ISREG(st.st_mode)) << name;
        // New files get 0666 masked by 077, which is 0600.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(text_of(victim), "keep");
}

} // namespace
} // namespace vmem
