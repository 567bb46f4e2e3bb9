#include "recsim/recorder_sim.h"

#include "recsim/frame_parser.h"

#include "common/recording_assembler.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "common/recording_patient.h"
#include "patient_frame.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes frame(Bytes body) {
    body.insert(body.begin(), std::uint8_t(body.size() + 2));
    body.push_back(recsim::checksum8(body));
    return body;
}

Bytes read_at(std::uint32_t a) {
    return frame({0xF1, std::uint8_t(a), std::uint8_t(a >> 8), std::uint8_t(a >> 16),
                  std::uint8_t(a >> 24)});
}

const Bytes ack = {0x03, 0x05, 0x08};

recsim::SimOptions options(std::size_t image_size, std::uint32_t block_length) {
    recsim::SimOptions o;
    o.image.resize(image_size);
    std::iota(o.image.begin(), o.image.end(), std::uint8_t{3});
    o.block_length = block_length;
    return o;
}

bool block_valid(const Bytes& a, std::uint32_t block_length) {
    return a.size() == block_length + 2 &&
           recsim::checksum8(std::span(a).first(a.size() - 1)) == a.back();
}

TEST(RecorderSim, InformationAnswerCarriesSizeFlagAndAnswerLength) {
    auto o = options(0, 400);
    o.memory_size = 0x01234567 & 0x7FFFFFFF;
    o.size_flag = true;
    recsim::RecorderSim sim(o);
    const Bytes a = sim.answer(frame({0xF0}));
    ASSERT_EQ(a.size(), 8u);
    EXPECT_EQ(a[1], 0x67);
    EXPECT_EQ(a[2], 0x45);
    EXPECT_EQ(a[3], 0x23 | 0x80);
    EXPECT_EQ(a[4], 0x01);
    EXPECT_EQ(a[5] + a[6] * 256, 402);
    EXPECT_EQ(a[7], recsim::checksum8(std::span(a).first(7)));

    // A memory of 8 MiB or more: its bit 23 is where the flag goes.
    auto big = options(0, 400);
    big.memory_size = 9'000'000; // 0x895440
    EXPECT_EQ(recsim::RecorderSim(big).answer(frame({0xF0}))[3], 0x89);
}

TEST(RecorderSim, ReadAtAndReadNextWalkTheMemory) {
    recsim::RecorderSim sim(options(1000, 400));
    sim.answer(frame({0xF0}));
    const Bytes first = sim.answer(read_at(0));
    ASSERT_TRUE(block_valid(first, 400));
    EXPECT_EQ(first[1], 3);
    const Bytes second = sim.answer(frame({0xF2}));
    ASSERT_TRUE(block_valid(second, 400));
    EXPECT_EQ(second[1], std::uint8_t(3 + 400));
    const Bytes third = sim.answer(frame({0xF2}));
    EXPECT_EQ(third[1 + 199], std::uint8_t(3 + 999));
    EXPECT_EQ(third[1 + 200], 0xFF); // past the end of the memory
}

TEST(RecorderSim, AdapterAndFinishAcknowledge) {
    recsim::RecorderSim sim(options(10, 4));
    EXPECT_EQ(sim.answer(frame({0x18, 0x09, 0x80})), ack);
    EXPECT_EQ(sim.answer(frame({0x19, 0x0B})).size(), 4u);
    EXPECT_EQ(sim.answer(frame({0x1A, 0x00, 0x0B})), ack);
    EXPECT_EQ(sim.speed_code(), 0x0B);
    EXPECT_EQ(sim.answer(frame({0xF3})), ack);
}

TEST(RecorderSim, FaultsOnRequest) {
    struct Case {
        const char* what;
        void (*set)(recsim::SimOptions&);
        bool info_answered;
        bool finish_acked;
        std::uint8_t first_byte;
    };
    const Case cases[] = {
        {"none", [](recsim::SimOptions&) {}, true, true, 3},
        {"silent adapter", [](recsim::SimOptions& o) { o.silent_adapter = true; }, false, false, 0},
        {"no info", [](recsim::SimOptions& o) { o.no_info = true; }, false, true, 3},
        {"empty", [](recsim::SimOptions& o) { o.empty_memory = true; }, true, true, 0xFF},
        {"implausible", [](recsim::SimOptions& o) { o.implausible = true; }, true, true, 31},
        {"no finish ack", [](recsim::SimOptions& o) { o.no_finish_ack = true; }, true, false, 3},
    };
    for (const auto& c : cases) {
        auto o = options(100, 10);
        c.set(o);
        recsim::RecorderSim sim(o);
        EXPECT_EQ(!sim.answer(frame({0xF0})).empty(), c.info_answered) << c.what;
        const Bytes block = sim.answer(read_at(0));
        if (!block.empty()) {
            EXPECT_EQ(block[1], c.first_byte) << c.what;
        }
        EXPECT_EQ(sim.answer(frame({0xF3})) == ack, c.finish_acked) << c.what;
    }
}

TEST(RecorderSim, ListedAnswersAreCorruptedAndTheLineDies) {
    auto o = options(1000, 10);
    o.corrupt_first = 1;
    o.corrupt_count = 2;
    o.die_after_blocks = 4;
    recsim::RecorderSim sim(o);
    sim.answer(frame({0xF0}));
    EXPECT_TRUE(block_valid(sim.answer(read_at(0)), 10));
    EXPECT_FALSE(block_valid(sim.answer(frame({0xF2})), 10));
    EXPECT_FALSE(block_valid(sim.answer(frame({0xF2})), 10));
    EXPECT_TRUE(block_valid(sim.answer(frame({0xF2})), 10));
    EXPECT_TRUE(sim.answer(frame({0xF2})).empty());
    EXPECT_TRUE(sim.answer(frame({0xF0})).empty());
    EXPECT_TRUE(sim.line_dead());
}

TEST(RecorderSim, PreparationCommands) {
    recsim::RecorderSim sim(options(0, 400));
    const Bytes status = sim.answer(frame({0x11}));
    ASSERT_EQ(status.size(), 10u);
    EXPECT_EQ(status[1], 0x11);
    const Bytes ecg = sim.answer(frame({0x10}));
    ASSERT_EQ(ecg.size(), 64u);
    EXPECT_EQ(ecg[0], 64);
    EXPECT_EQ(ecg[1], 0x10);
    const Bytes empty_area = sim.answer(read_at(recsim::RecorderSim::patient_area_address));
    ASSERT_EQ(empty_area.size(), 60u);
    EXPECT_EQ(empty_area[1], 0xFF);

    Bytes patient(60, 0);
    patient[0] = 60;
    patient[1] = 0x14;
    patient[2] = 'A';
    patient[3] = 'B';
    patient[32] = 17;
    patient[33] = 5;
    patient[34] = 1960 & 0xFF;
    patient[35] = 1960 >> 8;
    patient[59] = recsim::checksum8(std::span(patient).first(59));
    EXPECT_EQ(sim.answer(patient), ack);
    const Bytes back = sim.answer(frame({0x13}));
    ASSERT_EQ(back.size(), 60u);
    EXPECT_EQ(back[2], 'A');
    const Bytes area = sim.answer(read_at(recsim::RecorderSim::patient_area_address));
    EXPECT_EQ(area[1], 'A');
    EXPECT_EQ(area[2], 'B');
    EXPECT_EQ(area[38], 17);
    EXPECT_EQ(area[40], 5);
    EXPECT_EQ(area[42] + area[43] * 256, 1960);
    EXPECT_EQ(sim.answer(frame({0x12})), ack);
    EXPECT_EQ(sim.recorder_state(), 1);
}

// Every field the preparation writes reaches the recording a download then
// reads (block 1), and the recorder's own bytes of block 1 stay.
TEST(RecorderSim, DownloadCarriesEveryPatientFieldOfThePreparation) {
    std::vector<std::uint8_t> block1(760, 0);
    block1[100] = 2; // the recorder's gain
    block1[48] = 'S'; // the recording identity until a patient is written
    recsim::SimOptions o;
    const std::vector<rec::BlockContent> blocks{{rec::kBlockPatient, 0, block1}};
    const std::vector<std::vector<std::uint8_t>> segments{std::vector<std::uint8_t>(300, 1)};
    ASSERT_EQ(rec::assemble_recording(blocks, segments, o.image), rec::RecStatus::Ok);
    o.block_length = 400;
    const Bytes image = o.image;
    recsim::RecorderSim sim(o);

    hookup::PatientEntry e;
    e.name = "Every Field";
    e.id_number = "AB1234567890XYZ"; // 15 characters: both parts of the frame
    e.birth_day = 3;
    e.birth_month = 11;
    e.birth_year = 1948;
    e.height_cm = 181;
    e.weight_kg = 92;
    e.male = true;
    const hookup::PatientFrame f = hookup::build_patient_frame(e, {2024, 5, 6, 7, 8, 9});
    ASSERT_EQ(sim.answer(Bytes(f.begin(), f.end())), ack);

    ASSERT_EQ(sim.answer(frame({0xF0})).size(), 8u); // the download starts
    Bytes memory;
    for (std::uint32_t at = 0; at < image.size(); at += 400) {
        const Bytes a = sim.answer(read_at(at));
        ASSERT_TRUE(block_valid(a, 400));
        memory.insert(memory.end(), a.begin() + 1, a.end() - 1);
    }
    memory.resize(image.size());
    rec::RecordingFile file;
    ASSERT_EQ(file.attach(std::make_unique<rec::MemoryStore>(memory)), rec::RecStatus::Ok);
    std::vector<std::uint8_t> got;
    ASSERT_EQ(file.read_block(rec::kBlockPatient, got), rec::RecStatus::Ok);
    const auto p = rec::read_recording_patient(got);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->name, e.name);
    EXPECT_EQ(p->id_number, e.id_number);
    EXPECT_EQ(p->birth_day, 3);
    EXPECT_EQ(p->birth_month, 11);
    EXPECT_EQ(p->birth_year, 1948);
    EXPECT_EQ(p->height_cm, 181);
    EXPECT_EQ(p->weight_kg, 92);
    EXPECT_TRUE(p->male);
    EXPECT_EQ(got[100], 2);
    // Outside block 1 the memory is the image.
    const rec::BlockLocation b = file.find_block(rec::kBlockPatient);
    for (std::size_t i = 0; i < image.size(); ++i) {
        if (i < b.file_offset || i >= b.file_offset + b.size_bytes) {
            ASSERT_EQ(memory[i], image[i]) << "byte " << i;
        }
    }
}

} // namespace
