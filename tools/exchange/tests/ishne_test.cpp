#include "exchange/ishne.h"

#include <gtest/gtest.h>

namespace {

xchg::IshneHeader header() {
    xchg::IshneHeader h;
    h.version = 1;
    h.first_name = "Ann";
    h.last_name = "Example";
    h.id = "H123";
    h.recording_date = {14, 7, 2021};
    h.start_time = {8, 30, 15};
    h.lead_code[0] = 6;  // II
    h.lead_code[1] = 15; // V5
    h.resolution_nv[0] = 2500;
    h.resolution_nv[1] = 5000;
    h.sampling_rate_hz = 200;
    h.variable_block = {'v', 'a', 'r'};
    return h;
}

TEST(Ishne, CrcCcittOfTheStandardCheckString) {
    const std::string s = "123456789";
    EXPECT_EQ(xchg::crc_ccitt(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size())),
              0x29B1);
}

TEST(Ishne, ReadsHeaderVariableBlockAndLeadsInMillivolts) {
    const auto bytes = xchg::encode_ishne(header(), {{0, 400, -400}, {200, 0, 1}});
    xchg::IshneEcg ecg;
    std::string error;
    ASSERT_TRUE(xchg::parse_ishne(bytes, ecg, error)) << error;
    EXPECT_EQ(ecg.header.leads, 2);
    EXPECT_EQ(ecg.header.samples_per_lead, 3);
    EXPECT_EQ(ecg.header.sampling_rate_hz, 200);
    EXPECT_EQ(ecg.header.last_name, "Example");
    EXPECT_EQ(ecg.header.start_time, (std::array<int, 3>{8, 30, 15}));
    EXPECT_EQ(ecg.header.variable_block, (std::vector<std::uint8_t>{'v', 'a', 'r'}));
    EXPECT_EQ(xchg::ishne_lead_name(ecg.header.lead_code[1]), "V5");
    ASSERT_EQ(ecg.mv.size(), 2u);
    EXPECT_NEAR(ecg.mv[0][1], 1.0, 1e-6); // 400 x 2.5 uV
    EXPECT_NEAR(ecg.mv[0][2], -1.0, 1e-6);
    EXPECT_NEAR(ecg.mv[1][0], 1.0, 1e-6); // 200 x 5 uV
}

TEST(Ishne, BrokenFilesGiveClearErrors) {
    const auto good = xchg::encode_ishne(header(), {{0, 400, -400}, {200, 0, 1}});
    struct Case {
        const char* name;
        void (*damage)(std::vector<std::uint8_t>&);
        const char* message;
    };
    const Case cases[] = {
        {"checksum", [](auto& b) { b[100] ^= 1; }, "checksum mismatch"},
        {"magic", [](auto& b) { b[0] = 'X'; }, "not an ISHNE file"},
        {"short header", [](auto& b) { b.erase(b.begin() + std::ptrdiff_t(300), b.end()); },
         "fewer than the 522"},
        {"short signal",
         [](auto& b) { b.erase(b.begin() + std::ptrdiff_t(b.size() - 2), b.end()); },
         "shorter than the header says"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        xchg::IshneEcg ecg;
        std::string error;
        EXPECT_FALSE(xchg::parse_ishne(bytes, ecg, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Ishne, AnnotationFileWithTimeOuts) {
    const std::vector<xchg::IshneBeat> beats = {{150, 'N'}, {300, 'V'}, {100000, 'S'}};
    const auto bytes = xchg::encode_ishne_annotations(header(), 10, beats);
    xchg::IshneHeader h;
    std::vector<xchg::IshneBeat> out;
    std::string error;
    ASSERT_TRUE(xchg::parse_ishne_annotations(bytes, h, out, error)) << error;
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2].sample, 100000);
    EXPECT_EQ(out[1].label, 'V');
}

} // namespace
