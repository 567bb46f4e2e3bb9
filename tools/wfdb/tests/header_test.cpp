#include "wfdb/header.h"

#include <gtest/gtest.h>

namespace {

TEST(Header, ReadsMitdbStyleHeaderWithComments) {
    const char* text = "101 2 360 650000\r\n"
                       "101.dat 212 200 11 1024 955 29832 0 MLII\r\n"
                       "101.dat 212 200 11 1024 992 19589 0 V1\r\n"
                       "# 75 F 1011 654 x1\r\n"
                       "# Diapres\r\n";
    wfdb::Header h;
    ASSERT_TRUE(wfdb::parse_header(text, "101", h).ok());
    EXPECT_EQ(h.record_name, "101");
    EXPECT_EQ(h.signal_count, 2);
    EXPECT_EQ(h.sampling_frequency_hz, 360);
    EXPECT_EQ(h.samples_per_signal, 650000);
    ASSERT_EQ(h.signals.size(), 2u);
    const auto& s = h.signals[1];
    EXPECT_EQ(s.file_name, "101.dat");
    EXPECT_EQ(s.format, 212);
    EXPECT_EQ(s.gain_adu_per_unit, 200);
    EXPECT_EQ(s.adc_resolution_bits, 11);
    EXPECT_EQ(s.adc_zero, 1024);
    EXPECT_EQ(s.baseline_adu, 1024); // the ADC zero when no "(baseline)"
    EXPECT_EQ(s.initial_value, 992);
    EXPECT_TRUE(s.checksum_given);
    EXPECT_EQ(s.checksum, 19589);
    EXPECT_EQ(s.description, "V1");
    EXPECT_EQ(s.units, "mV");
    ASSERT_EQ(h.comments.size(), 2u);
    EXPECT_EQ(h.comments[1], " Diapres");
}

TEST(Header, BaselineInParenthesesOverridesAdcZero) {
    wfdb::Header h;
    ASSERT_TRUE(wfdb::parse_header("118e00 2 360 650000\n"
                                   "118e00.dat 16 200(1024) 11 0 -167 29505 0 MLII\n"
                                   "118e00.dat 16 200(1024)/uV 11 0 -103 -16890 0 V1\n",
                                   "118e00", h)
                    .ok());
    EXPECT_EQ(h.signals[0].adc_zero, 0);
    EXPECT_EQ(h.signals[0].baseline_adu, 1024);
    EXPECT_TRUE(h.signals[0].baseline_given);
    EXPECT_EQ(h.signals[1].checksum, -16890);
    EXPECT_EQ(h.signals[1].units, "uV");
}

TEST(Header, OptionalFieldsAndDefaults) {
    wfdb::Header h;
    ASSERT_TRUE(wfdb::parse_header("rec 3 500/1000(-20) 1000 10:20:30 02/03/2004\n"
                                   "a.dat 16\n"
                                   "b.dat 80x1:0+512 0\n"
                                   "c.dat 212 100 12 5 7 -3 0 lead II with spaces  \n",
                                   "rec", h)
                    .ok());
    EXPECT_EQ(h.sampling_frequency_hz, 500);
    EXPECT_EQ(h.counter_frequency_hz, 1000);
    EXPECT_EQ(h.base_counter, -20);
    EXPECT_EQ(h.base_time, "10:20:30");
    EXPECT_EQ(h.base_date, "02/03/2004");
    EXPECT_EQ(h.signals[0].gain_adu_per_unit, 200);
    EXPECT_EQ(h.signals[0].adc_resolution_bits, 16);
    EXPECT_FALSE(h.signals[0].checksum_given);
    EXPECT_FALSE(h.signals[0].initial_value_given);
    EXPECT_FALSE(h.signals[1].calibrated); // gain 0
    EXPECT_EQ(h.signals[1].byte_offset, 512);
    EXPECT_EQ(h.signals[1].adc_resolution_bits, 8);
    EXPECT_EQ(h.signals[2].initial_value, 7);
    EXPECT_EQ(h.signals[2].description, "lead II with spaces");
}

TEST(Header, AnnotationOnlyRecordHasNoSignals) {
    wfdb::Header h;
    ASSERT_TRUE(wfdb::parse_header("nsr001 0 128 0\n# Age: 64 Sex: F\n", "nsr001", h).ok());
    EXPECT_EQ(h.signal_count, 0);
    EXPECT_EQ(h.sampling_frequency_hz, 128);
    EXPECT_TRUE(h.signals.empty());
}

TEST(Header, ErrorsNameTheLineAndRecord) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"101 2 360 650000\n101.dat 212 200 11 1024 955 29832 0 MLII\n"
         "101.dat 212 2x0 11 1024 992 19589 0 V1\n",
         "header: can't read line 3 of record 101: bad gain \"2x0\""},
        {"101/3 2 360\n",
         "header: can't read line 1 of record 101: multi-segment record (3 segments)"},
        {"101 two 360\n", "header: can't read line 1 of record 101: bad number of signals"},
        {"101 1 -360\n", "header: can't read line 1 of record 101: bad sampling frequency"},
        {"101 1 360 12.5\n", "bad number of samples"},
        {"101 1 360\nx.dat 212 200 11 zero\n", "line 2 of record 101: bad ADC zero \"zero\""},
        {"101 1 360\nx.dat abc\n", "bad format \"abc\""},
        {"101 1 360\nx.dat 212 200(10\n", "bad gain"},
        {"101 1 360\nx.dat 212 1e308\n", "line 2 of record 101: bad gain \"1e308\""},
        {"101 1 360\nx.dat 212 1e-308/mV\n", "line 2 of record 101: bad gain \"1e-308/mV\""},
        {"101 1 360\nx.dat 212 2e9(0)/uV\n", "bad gain"},
        {"101 1 360\nx.dat 212 1e-7\n", "bad gain"},
        {"101 2 360\nx.dat 212\n", "header: record 101 declares 2 signals but has 1 signal lines"},
        {"101 1 360\nx.dat 212\ny.dat 212\n", "line 3 of record 101: more signal lines"},
        {"# only a comment\n", "header: record 101 has no record line"},
        {"", "has no record line"},
    };
    for (const auto& c : cases) {
        wfdb::Header h;
        const wfdb::Status s = wfdb::parse_header(c.text, "101", h);
        EXPECT_FALSE(s.ok()) << c.text;
        EXPECT_NE(s.message().find(c.message), std::string::npos) << s.message();
    }
}

TEST(Header, MissingFileIsReportedWithRecordName) {
    wfdb::Header h;
    const wfdb::Status s = wfdb::read_header("/nonexistent", "101", h);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(s.message().rfind("header: can't open header for record 101: ", 0), 0u)
        << s.message();
}

} // namespace
