// The patient's fields in block 1: written and read back without touching
// the recorder's bytes between them, checked with a message that names the
// field, and stored into a recording file as a whole new file.
#include "common/recording_patient.h"
#include "common/recording_layout.h"
#include "rec_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace rec {
namespace {

namespace fs = std::filesystem;

RecordingPatient full_patient() {
    RecordingPatient p;
    p.name = "Kovacs Maria";
    p.id_number = "ABC-123456789XY"; // 15 characters: head 12, tail 3
    p.birth_day = 29;
    p.birth_month = 2;
    p.birth_year = 1960;
    p.height_cm = 168;
    p.weight_kg = 61;
    p.male = false;
    return p;
}

TEST(RecPatient, FieldsRoundTripAndTheRecorderBytesStay) {
    std::vector<std::uint8_t> block(760, 0xA5);
    const std::vector<std::uint8_t> before = block;
    const RecordingPatient p = full_patient();
    ASSERT_TRUE(write_recording_patient(block, p));
    EXPECT_EQ(read_recording_patient(block), p);
    // The recorder's own bytes between the fields: recording date (31..36),
    // type and free mark (43..47), gain (100), J point (102), the rest.
    for (std::size_t i : {31u, 36u, 43u, 44u, 46u, 47u, 60u, 100u, 102u, 241u, 248u, 531u, 759u})
        EXPECT_EQ(block[i], before[i]) << "byte " << i;
    // A 12-character ID leaves the name's room for a 30-character name.
    RecordingPatient q = p;
    q.name = std::string(30, 'N');
    q.id_number = "123456789012";
    ASSERT_TRUE(write_recording_patient(block, q));
    EXPECT_EQ(read_recording_patient(block), q);
    EXPECT_EQ(block[30], 0);
    // Every field emptied reads back empty (nothing of the earlier fields left).
    ASSERT_TRUE(write_recording_patient(block, RecordingPatient{}));
    EXPECT_EQ(read_recording_patient(block), RecordingPatient{});
}

TEST(RecPatient, ShortBlockCarriesNoFields) {
    std::vector<std::uint8_t> block(247, 0);
    EXPECT_FALSE(read_recording_patient(block));
    EXPECT_FALSE(write_recording_patient(block, full_patient()));
}

TEST(RecPatient, ProblemsNameTheField) {
    struct Case {
        const char* what;
        void (*change)(RecordingPatient&);
        const char* field; // start of the message; nullptr: accepted
    };
    const Case cases[] = {
        {"complete", [](RecordingPatient&) {}, nullptr},
        {"nothing given", [](RecordingPatient& p) { p = {}; }, nullptr},
        {"name 31", [](RecordingPatient& p) { p.name = std::string(31, 'a'); p.id_number = ""; }, "Name:"},
        {"name tab", [](RecordingPatient& p) { p.name = "a\tb"; }, "Name:"},
        {"name 25, long id", [](RecordingPatient& p) { p.name = std::string(25, 'a'); }, "Name:"},
        {"id 18", [](RecordingPatient& p) { p.id_number = std::string(18, '1'); }, "ID number:"},
        {"day only", [](RecordingPatient& p) { p.birth_month = 0; p.birth_year = 0; }, "Born:"},
        {"29 Feb 1961", [](RecordingPatient& p) { p.birth_year = 1961; }, "Born: the day"},
        {"31 April", [](RecordingPatient& p) { p.birth_month = 4; p.birth_day = 31; }, "Born: the day"},
        {"month 13", [](RecordingPatient& p) { p.birth_month = 13; }, "Born: the month"},
        {"year 1800", [](RecordingPatient& p) { p.birth_year = 1800; }, "Born: the year"},
        {"year 2101", [](RecordingPatient& p) { p.birth_year = 2101; }, "Born: the year"},
        {"height 19", [](RecordingPatient& p) { p.height_cm = 19; }, "Height:"},
        {"height 261", [](RecordingPatient& p) { p.height_cm = 261; }, "Height:"},
        {"height -5", [](RecordingPatient& p) { p.height_cm = -5; }, "Height:"},
        {"weight 401", [](RecordingPatient& p) { p.weight_kg = 401; }, "Weight:"},
        {"height, weight 0", [](RecordingPatient& p) { p.height_cm = 0; p.weight_kg = 0; }, nullptr},
    };
    for (const Case& c : cases) {
        RecordingPatient p = full_patient();
        c.change(p);
        const auto problem = patient_problem(p);
        if (!c.field) {
            EXPECT_FALSE(problem) << c.what << ": " << *problem;
            continue;
        }
        ASSERT_TRUE(problem) << c.what;
        EXPECT_EQ(problem->rfind(c.field, 0), 0u) << c.what << ": " << *problem;
    }
}

class RecPatientFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("rec_patient_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = (dir_ / "virovu.mem").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write(const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    std::vector<std::uint8_t> bytes() const {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(RecPatientFile, StoredIntoBlockOneAloneAsANewFile) {
    const std::vector<std::uint8_t> image =
        test::image_with_segments({std::vector<std::uint8_t>(300, 7), std::vector<std::uint8_t>(280, 9)});
    write(image);
    std::string error;
    ASSERT_TRUE(store_recording_patient(path_, full_patient(), error)) << error;
    const std::vector<std::uint8_t> after = bytes();
    ASSERT_EQ(after.size(), image.size());
    RecordingFile f;
    ASSERT_EQ(f.attach(test::memory(after)), RecStatus::Ok);
    const BlockLocation b = f.find_block(kBlockPatient);
    std::size_t changed_outside = 0;
    for (std::size_t i = 0; i < image.size(); ++i)
        changed_outside += (i < b.file_offset || i >= b.file_offset + b.size_bytes) && after[i] != image[i];
    EXPECT_EQ(changed_outside, 0u);
    std::vector<std::uint8_t> block;
    ASSERT_EQ(f.read_block(kBlockPatient, block), RecStatus::Ok);
    EXPECT_EQ(read_recording_patient(block), full_patient());
    for (const auto& e : fs::directory_iterator(dir_))
        EXPECT_EQ(e.path().filename(), "virovu.mem") << "left behind";
}

TEST_F(RecPatientFile, RefusalsLeaveTheFileAsItWas) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
        RecordingPatient patient;
        const char* says;
    };
    RecordingPatient bad = full_patient();
    bad.birth_month = 14;
    const std::vector<std::uint8_t> good = test::image_with_segments({std::vector<std::uint8_t>(300, 7)});
    std::vector<std::uint8_t> short_block;
    const std::vector<BlockContent> short_blocks{{kBlockPatient, 0, std::vector<std::uint8_t>(100, 0)}};
    assemble_recording(short_blocks, {}, short_block);
    const Case cases[] = {
        {"bad field", good, bad, "Born:"},
        {"no recording", std::vector<std::uint8_t>(3, 0), full_patient(), "virovu.mem"},
        {"block 1 short", short_block, full_patient(), "block 1"},
    };
    for (const Case& c : cases) {
        write(c.file);
        std::string error;
        EXPECT_FALSE(store_recording_patient(path_, c.patient, error)) << c.what;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(bytes(), c.file) << c.what;
    }
    std::string error;
    EXPECT_FALSE(store_recording_patient((dir_ / "none.mem").string(), full_patient(), error));
    EXPECT_NE(error.find("none.mem"), std::string::npos) << error;
}

} // namespace
} // namespace rec
