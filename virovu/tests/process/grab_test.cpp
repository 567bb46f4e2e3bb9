// `Virovu --grab FILE.png` as a process on the offscreen platform, in a
// temporary program directory whose path.tmp names a data directory.
#include "process_support.h"
#include "temp_dir.h"

#include "../../model/tests/recording_builder.h"

#include <common/path_files.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

namespace virovu::test {
namespace {

namespace fs = std::filesystem;
namespace mt = virovu::model::test;

// Width and height from a PNG's IHDR chunk (big-endian at bytes 16 and 20);
// nothing when the file is no PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> png_size(const std::string& path) {
    const std::string bytes = read_file(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return std::nullopt;
    const auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 4; ++k)
            v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
        return v;
    };
    return std::pair{be32(16), be32(20)};
}

class VirovuGrabTest : public ::testing::Test {
  protected:
    void SetUp() override {
        env_.emplace(home.path());
        fs::copy_file(VIROVU_BINARY, prog.file("Virovu"));
        write_file(prog.file("vuvi_hun.dll"), "");
        write_file(prog.file("vuvi_eng.dll"), "");
        write_file(prog.file("color.ini"), "TAROLT_LANGUAGE=2\n");
        cfg::write_path_tmp(prog.with_slash(), data.path());
    }
    void TearDown() override { env_.reset(); }

    // Runs the grab; the exit code.
    std::optional<int> grab(const std::string& png, const std::vector<std::string>& more = {}) {
        std::vector<std::string> args{prog.file("Virovu"), "--grab", png};
        args.insert(args.end(), more.begin(), more.end());
        ChildProcess virovu({args, work.path(), "", stderr_path()});
        if (!virovu.started()) return std::nullopt;
        return virovu.wait_exit();
    }
    std::string stderr_path() const { return home.file("stderr.txt"); }

    void write_analysed_recording() {
        std::vector<std::uint8_t> trend(8640, 72);
        mt::RecordingBuilder()
            .set(2, trend, 10)
            .set(21, mt::beat_words({0x100, 0x200}))
            .write(data.path());
    }

    TempDir prog{"virovu-g-prog"};
    TempDir data{"virovu-g-data"};
    TempDir work{"virovu-g-work"};
    TempDir home{"virovu-g-home"};
    std::optional<IsolatedEnvironment> env_;
};

TEST_F(VirovuGrabTest, AnalysedRecordingPaintedAt1600x1000) {
    fs::copy_file(HOLTER_PROGRAM_DIR "huffman.ko2", prog.file("huffman.ko2"));
    write_analysed_recording();
    const std::string png = work.file("review.png");
    EXPECT_EQ(grab(png), 0);
    EXPECT_EQ(png_size(png), (std::pair<std::uint32_t, std::uint32_t>{1600, 1000}));
    // Nothing of the program directory was rewritten.
    EXPECT_FALSE(file_exists(prog.file("aktp.dat")));
    EXPECT_EQ(read_file(prog.file("color.ini")), "TAROLT_LANGUAGE=2\n");
}

// The window as a smaller or larger screen leaves it: 1366 x 768 and
// 1920 x 1080 less the window manager's title and the desktop's panel.
TEST_F(VirovuGrabTest, SizeOptionLaysTheWindowOutForOtherScreens) {
    fs::copy_file(HOLTER_PROGRAM_DIR "huffman.ko2", prog.file("huffman.ko2"));
    write_analysed_recording();
    for (const auto& [option, w, h] : {std::tuple{"1366x740", 1366u, 740u}, std::tuple{"1920x1050", 1920u, 1050u}}) {
        const std::string png = work.file(std::string("review-") + option + ".png");
        EXPECT_EQ(grab(png, {"--size", option}), 0) << option;
        EXPECT_EQ(png_size(png), (std::pair<std::uint32_t, std::uint32_t>{w, h})) << option;
    }
    for (const char* bad : {"1366", "100x100", "x768", "1366x768x2"})
        EXPECT_EQ(grab(work.file("bad.png"), {"--size", bad}), 2) << bad;
    EXPECT_FALSE(file_exists(work.file("bad.png")));
}

TEST_F(VirovuGrabTest, WithoutRecordingOrCodeTable) {
    // No recording: the placeholders are painted. No code table: said in
    // the program's own words, and the window still comes up.
    const std::string png = work.file("empty.png");
    EXPECT_EQ(grab(png), 0);
    EXPECT_TRUE(png_size(png));
    EXPECT_NE(read_file(stderr_path()).find("File open error: huffman.ko2"), std::string::npos);
}

TEST_F(VirovuGrabTest, UnwritablePictureEndsWithOne) {
    EXPECT_EQ(grab(work.file("no-such-folder/review.png")), 1);
    EXPECT_NE(read_file(stderr_path()).find("cannot write the picture"), std::string::npos);
}

} // namespace
} // namespace virovu::test
