#include "exchange/edf.h"
#include "exchange/edf_tal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using xchg::EdfAnnotation;

// Two signals at 4 samples per 0.5-s record, digital -100..100 = -1..1 mV
// and 0..1000 = 0..5000 uV, and EDF+ annotations.
xchg::EdfWriteInput two_signals(int records) {
    static std::vector<std::int16_t> a, b;
    a.clear();
    b.clear();
    for (int i = 0; i < 4 * records; ++i) {
        a.push_back(std::int16_t(i * 10 - 100));
        b.push_back(std::int16_t(i * 50));
    }
    xchg::EdfWriteInput in;
    in.patient = "X M 01-JAN-1970 Test";
    in.recording = "Startdate 02-MAR-2002 X X X";
    in.year = 2002, in.month = 3, in.day = 2, in.hour = 10, in.minute = 5, in.second = 7;
    in.record_duration_s = 0.5;
    xchg::EdfSignal s1{"ECG1", "", "mV", -1, 1, -100, 100, "", 4, false};
    xchg::EdfSignal s2{"ECG2", "", "uV", 0, 5000, 0, 1000, "", 4, false};
    in.signals = {{s1, a}, {s2, b}};
    in.annotations = {{0.25, -1, "N"}, {1.0, 2.5, "(AFIB"}, {1.2, -1, "V"}};
    return in;
}

TEST(Edf, WritesAndReadsBackSignalsAnnotationsAndStart) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(xchg::encode_edf(two_signals(5), bytes, error)) << error;
    xchg::EdfFile f;
    ASSERT_TRUE(xchg::parse_edf(bytes, f, error)) << error;
    EXPECT_TRUE(f.header.plus);
    EXPECT_FALSE(f.header.discontinuous);
    EXPECT_EQ(f.header.record_count, 5);
    EXPECT_EQ(f.header.year, 2002);
    EXPECT_EQ(f.header.second, 7);
    ASSERT_EQ(f.header.signals.size(), 3u);
    EXPECT_TRUE(f.header.signals[2].annotation);
    const std::vector<float> mv = xchg::edf_physical(f, 0);
    ASSERT_EQ(mv.size(), 20u);
    EXPECT_NEAR(mv[0], -1.0, 1e-6);
    EXPECT_NEAR(mv[19], 0.9, 1e-6);
    EXPECT_NEAR(xchg::edf_physical(f, 1)[3], 750.0, 1e-3);
    EXPECT_EQ(f.annotations,
              (std::vector<EdfAnnotation>{{0.25, -1, "N"}, {1.0, 2.5, "(AFIB"}, {1.2, -1, "V"}}));
    EXPECT_DOUBLE_EQ(f.record_onsets_s[4], 2.0);
}

TEST(Edf, DiscontinuousRecordsTakeTheirOnsetsFromTheTimekeepingTal) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(xchg::encode_edf(two_signals(3), bytes, error)) << error;
    std::memcpy(&bytes[192], "EDF+D", 5);
    // Move the third record to 10 s: rewrite its time-keeping TAL in place.
    xchg::EdfFile f;
    ASSERT_TRUE(xchg::parse_edf(bytes, f, error)) << error;
    const std::size_t rb = std::size_t(f.header.record_bytes());
    const std::size_t tal_at = std::size_t(f.header.header_bytes) + 2 * rb + 16;
    ASSERT_EQ(bytes[tal_at], '+');
    ASSERT_EQ(bytes[tal_at + 1], '1'); // "+1" 0x14 0x14 0x00
    bytes[tal_at + 1] = '9';
    ASSERT_TRUE(xchg::parse_edf(bytes, f, error)) << error;
    EXPECT_TRUE(f.header.discontinuous);
    EXPECT_EQ(f.record_onsets_s, (std::vector<double>{0.0, 0.5, 9.0}));
    bytes[tal_at + 1] = '0'; // before the previous record ends
    EXPECT_FALSE(xchg::parse_edf(bytes, f, error));
    EXPECT_NE(error.find("before the previous one ends"), std::string::npos) << error;
    bytes[tal_at + 1] = '9';
    const std::size_t first_tal = std::size_t(f.header.header_bytes) + 16;
    bytes[first_tal] = '-'; // "+0" -> "-1": before the file's start
    bytes[first_tal + 1] = '1';
    EXPECT_FALSE(xchg::parse_edf(bytes, f, error));
    EXPECT_NE(error.find("before the start of the file"), std::string::npos) << error;
}

TEST(Edf, BrokenFilesGiveClearErrors) {
    std::vector<std::uint8_t> good;
    std::string error;
    ASSERT_TRUE(xchg::encode_edf(two_signals(5), good, error)) << error;
    struct Case {
        const char* name;
        void (*damage)(std::vector<std::uint8_t>&);
        const char* message;
    };
    const Case cases[] = {
        {"short", [](auto& b) { b.erase(b.begin() + std::ptrdiff_t(100), b.end()); },
         "fewer than the 256"},
        {"version", [](auto& b) { b[0] = 0xFF; }, "not an EDF file"},
        {"header length", [](auto& b) { std::memcpy(&b[184], "700     ", 8); },
         "wrong header length"},
        {"truncated signal",
         [](auto& b) { b.erase(b.begin() + std::ptrdiff_t(b.size() - 10), b.end()); },
         "shorter than the header says"},
        {"date", [](auto& b) { std::memcpy(&b[168], "32.13.02", 8); }, "bad start date"},
        {"digital range", [](auto& b) { std::memcpy(&b[616], "200     ", 8); },
         "bad digital minimum or maximum"},
        {"TAL", [](auto& b) { b[1024 + 16] = 'x'; }, "bad annotation onset"},
        {"signals", [](auto& b) { std::memcpy(&b[252], "0   ", 4); }, "bad number of signals"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        xchg::EdfFile f;
        EXPECT_FALSE(xchg::parse_edf(bytes, f, error)) << c.name;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    }
}

TEST(Edf, UnknownRecordCountIsTakenFromTheFileLength) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(xchg::encode_edf(two_signals(4), bytes, error)) << error;
    std::memcpy(&bytes[236], "-1      ", 8);
    bytes.erase(bytes.begin() + std::ptrdiff_t(bytes.size() - 7),
                bytes.end()); // the last record cut short: dropped
    xchg::EdfFile f;
    ASSERT_TRUE(xchg::parse_edf(bytes, f, error)) << error;
    EXPECT_EQ(f.header.record_count, 3);
}

TEST(EdfTal, ParsesOnsetsDurationsAndSeveralTexts) {
    const std::string b = std::string("+0\x14\x14\0+3.5\x15"
                                      "1.25\x14"
                                      "A\x14"
                                      "B\x14\0",
                                      20) +
                          std::string(4, '\0');
    double onset = -1;
    std::vector<EdfAnnotation> out;
    std::string error;
    ASSERT_TRUE(xchg::parse_tals(
        std::span(reinterpret_cast<const std::uint8_t*>(b.data()), b.size()), onset, out, error))
        << error;
    EXPECT_EQ(onset, 0.0);
    EXPECT_EQ(out, (std::vector<EdfAnnotation>{{3.5, 1.25, "A"}, {3.5, 1.25, "B"}}));
    const std::string bad = std::string("3.5\x14\x14\0", 6);
    EXPECT_FALSE(
        xchg::parse_tals(std::span(reinterpret_cast<const std::uint8_t*>(bad.data()), bad.size()),
                         onset, out, error));
}

} // namespace
