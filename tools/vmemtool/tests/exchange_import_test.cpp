// EDF/EDF+ and ISHNE files brought in as recordings: channels, units, gaps,
// start and truth; broken files refused with the reader's message.
#include "test_dirs.h"

#include "vmemtool/commands.h"
#include "vmemtool/exchange_import.h"

#include "exchange/edf.h"
#include "exchange/ishne.h"
#include "wfdb/annotation.h"
#include "wfdb/header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <cmath>
#include <cstring>

namespace vmem {
namespace {

constexpr int kRate = 250;
constexpr int kSeconds = 60;

// A spike of `height` every second (at 0.5 s, 1.5 s ...) on a flat line.
std::vector<std::int16_t> spikes(int height) {
    // 15000 samples with a five-sample triangle centred at s*250 + 125. Height 1000 gives 333,
    // 666, 1000, 666, 333.
    std::vector<std::int16_t> d(kRate * kSeconds, 0);
    for (int s = 0; s < kSeconds; ++s)
        for (int k = -2; k <= 2; ++k)
            d[std::size_t(s * kRate + kRate / 2 + k)] =
                std::int16_t(height * (3 - std::abs(k)) / 3);
    return d;
}

// Resp (not a voltage) first, then two ECG leads: V5 in uV (1 digital = 1 uV)
// and "ECG II" in mV (1 digital = 1 uV too); beats as EDF+ annotations.
std::vector<std::uint8_t> edf_file(bool discontinuous) {
    // The vectors are static and are refilled on every call.
    static std::vector<std::int16_t> resp, v5, ii;
    resp = std::vector<std::int16_t>(kRate * kSeconds, 100);
    v5 = spikes(1000);
    ii = spikes(500);
    xchg::EdfWriteInput in;
    in.patient = "P1 F 01-JAN-1950 Jane_Doe";
    in.recording = "Startdate 14-JUL-2021 X X X";
    in.year = 2021, in.month = 7, in.day = 14, in.hour = 8, in.minute = 30, in.second = 0;
    in.record_duration_s = 1.0;
    // Resp is in Ohm and so is no ECG lead. V5 maps digital to uV 1:1, and ECG II maps
    // -32768..32767 to -32.768..32.767 mV, also 1 uV a digital unit.
    in.signals = {{{"Resp", "", "Ohm", -100, 100, -32768, 32767, "", kRate, false}, resp},
                  {{"V5", "", "uV", -32768, 32767, -32768, 32767, "", kRate, false}, v5},
                  {{"ECG II", "", "mV", -32.768, 32.767, -32768, 32767, "", kRate, false}, ii}};
    for (int s = 0; s < kSeconds; ++s)
        in.annotations.push_back({s + 0.5, -1, s == 10 ? "V" : "N"});
    in.annotations.push_back({20.0, 5.0, "(AFIB"});
    in.annotations.push_back({30.0, -1, "Lights off"});
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(xchg::encode_edf(in, bytes, error)) << error;
    if (discontinuous) {
        // Records 31.. start 30 s later: rewrite their time-keeping TALs.
        std::memcpy(&bytes[192], "EDF+D", 5);
        xchg::EdfFile f;
        EXPECT_TRUE(xchg::parse_edf(bytes, f, error)) << error;
        const std::size_t rb = std::size_t(f.header.record_bytes());
        // Each data record holds 3 signals * 250 samples * 2 bytes before the annotation signal,
        // so the TAL starts at that offset.
        const std::size_t tal = std::size_t(3 * kRate * 2);
        for (int r = 30; r < kSeconds; ++r) {
            char* p =
                reinterpret_cast<char*>(&bytes[std::size_t(f.header.header_bytes) + r * rb + tal]);
            EXPECT_EQ(p[1], char('0' + r / 10));
            // Record 35's "+35" becomes "+65", so records 30..59 claim 60..89 s: a 30 s gap after
            // the first 30 s.
            p[1] = char(p[1] + 3); // "+3x" -> "+6x"
        }
    }
    return bytes;
}

ImportOptions options(const std::string& path, const std::string& out) {
    ImportOptions o;
    o.record_path = path;
    o.out_dir = out;
    o.table_path = test::source_table_path();
    return o;
}

void write_bytes(const std::string& path, const std::vector<std::uint8_t>& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

TEST(ExchangeImport, EdfChannelsByLabelUnitsStartAndBeatTruth) {
    test::TempDir dir;
    write_bytes(dir.file("night.edf"), edf_file(false));
    ExchangeEcg ecg;
    std::string error;
    ImportOptions o = options(dir.file("night.edf"), dir.file("out"));
    o.scale_code = 1; // 19.6 uV a step
    ASSERT_TRUE(import_exchange_ecg(o, ecg, error)) << error;
    EXPECT_EQ(ecg.channel_names, "V5, ECG II"); // Resp is not a voltage
    // The 250 Hz input is resampled to 50 Hz: 60 s gives 3000 samples.
    ASSERT_EQ(ecg.channel1.size(), std::size_t(50 * kSeconds));
    // The spike peaks at 0.5 s: 1000 uV and 500 uV above the baseline
    // (less what the 50-Hz low-pass takes off a 20-ms spike).
    const int peak1 = *std::max_element(ecg.channel1.begin(), ecg.channel1.begin() + 50) - 128;
    const int peak2 = *std::max_element(ecg.channel2.begin(), ecg.channel2.begin() + 50) - 128;
    // After unit conversion V5's spike is twice ECG II's, whatever the low-pass takes off both.
    EXPECT_NEAR(peak1, 2 * peak2, 3);
    EXPECT_GT(peak1, 20);
    EXPECT_EQ(ecg.start->year, 2021);
    EXPECT_EQ(ecg.start->minute, 30);
    // Taken from the EDF+ patient field, with the underscore shown as a space.
    EXPECT_EQ(ecg.patient_name, "Jane Doe");
    ASSERT_TRUE(ecg.truth.present);
    // Truth keeps the file's 250 Hz, not the 50 Hz channel rate.
    EXPECT_EQ(ecg.truth.frequency_hz, kRate);
    // 60 beats and the AF episode as two rhythm changes; the comment is not kept.
    ASSERT_EQ(ecg.truth.annotations.size(), 62u);
    EXPECT_EQ(ecg.truth.annotations[0].time_samples, kRate / 2);
    EXPECT_EQ(ecg.truth.annotations[10].type_code, 5); // V
    const auto rhythm = std::find_if(ecg.truth.annotations.begin(), ecg.truth.annotations.end(),
                                     [](const auto& a) { return a.type_code == 28; });
    ASSERT_NE(rhythm, ecg.truth.annotations.end());
    EXPECT_EQ(rhythm->time_samples, 20 * kRate);
    EXPECT_EQ(rhythm->aux, "(AFIB");
    // Sorted by time, the AF start at 20.0 s is followed by five beats (20.5 .. 24.5 s) and then
    // the "(N" at 25 s.
    EXPECT_EQ(std::next(rhythm, 6)->aux, "(N"); // back at 25 s, after the beats at 20.5 .. 24.5

    // Channel order follows the selection, so ECG II becomes channel 1.
    o.channels = "ECG II,2"; // by label and by number
    ASSERT_TRUE(import_exchange_ecg(o, ecg, error)) << error;
    EXPECT_EQ(ecg.channel_names, "ECG II, V5");
    o.channels = "Resp";
    EXPECT_FALSE(import_exchange_ecg(o, ecg, error));
    EXPECT_NE(error.find("not in uV, mV or V"), std::string::npos) << error;
    o.channels = "V9";
    EXPECT_FALSE(import_exchange_ecg(o, ecg, error));
    EXPECT_NE(error.find("\"V9\" not found (the file has: Resp, V5, ECG II)"), std::string::npos)
        << error;
}

TEST(ExchangeImport, DiscontinuousGapIsFlatAndMarkedElectrodeOff) {
    test::TempDir dir;
    write_bytes(dir.file("d.edf"), edf_file(true));
    ExchangeEcg ecg;
    std::string error;
    ASSERT_TRUE(import_exchange_ecg(options(dir.file("d.edf"), dir.file("out")), ecg, error))
        << error;
    // 60 s of data plus the 30 s gap, at 50 Hz.
    ASSERT_EQ(ecg.channel1.size(), std::size_t(50 * 90)); // 30 s gap
    // Samples 1500..2999 cover the gap from 30 to 60 s and are all the centre value.
    EXPECT_TRUE(std::all_of(ecg.channel1.begin() + 50 * 30, ecg.channel1.begin() + 50 * 60,
                            [](std::uint8_t v) { return v == 128; }));
    ASSERT_EQ(ecg.gaps.size(), 2u); // both channels
    EXPECT_DOUBLE_EQ(ecg.gaps[0].start_s, 30.0);
    EXPECT_DOUBLE_EQ(ecg.gaps[0].end_s, 60.0);
}

TEST(ExchangeImport, IshneWithItsAnnotationFileAndABadChecksum) {
    test::TempDir dir;
    xchg::IshneHeader h;
    h.recording_date = {14, 7, 2021};
    h.start_time = {23, 59, 30};
    h.lead_code = {6, 15}; // II, V5
    // 1000 nV is 1 uV a digital unit on both leads.
    h.resolution_nv = {1000, 1000};
    h.sampling_rate_hz = kRate;
    h.first_name = "Ann";
    h.last_name = "Example";
    std::vector<xchg::IshneBeat> beats;
    for (int s = 0; s < kSeconds; ++s)
        beats.push_back({s * kRate + kRate / 2, s == 3 ? 'V' : 'N'});
    write_bytes(dir.file("h1.ecg"), xchg::encode_ishne(h, {spikes(1000), spikes(700)}));
    write_bytes(dir.file("h1.ann"), xchg::encode_ishne_annotations(h, 0, beats));
    const CommandResult r = run_import(options(dir.file("h1.ecg"), dir.file("out")));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.message.find("channels II, V5"), std::string::npos) << r.message;
    std::vector<wfdb::Annotation> truth;
    ASSERT_TRUE(wfdb::read_annotations(dir.file("out"), "truth", "atr", truth));
    ASSERT_EQ(truth.size(), beats.size());
    EXPECT_EQ(truth[3].type_code, 5);
    EXPECT_EQ(truth[3].time_samples, 3 * kRate + kRate / 2);

    ImportOptions by_name = options(dir.file("h1.ecg"), dir.file("out3"));
    // Lead names match regardless of case, and the order given decides the channel order.
    by_name.channels = "v5,1"; // by lead name and by number
    const CommandResult swapped = run_import(by_name);
    EXPECT_NE(swapped.message.find("channels V5, II"), std::string::npos) << swapped.message;

    std::vector<std::uint8_t> bad = test::read_bytes(dir.file("h1.ecg"));
    // Flipping bit 0x20 changes the letter's case, so the stored checksum no longer matches.
    bad[40] ^= 0x20; // a letter of the first name
    write_bytes(dir.file("h2.ecg"), bad);
    const CommandResult refused = run_import(options(dir.file("h2.ecg"), dir.file("out2")));
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.message.find("h2.ecg: checksum mismatch"), std::string::npos)
        << refused.message;
}

// A start the header does not hold is not made up: refused, as EDF refuses
// its own, unless --start gives the start.
TEST(ExchangeImport, IshneWithoutAValidStartIsRefusedUnlessAStartIsGiven) {
    struct Case {
        const char* what;
        std::array<int, 3> date; // day, month, year
        std::array<int, 3> time; // hour, minute, second
        const char* shown;
    };
    // Each case is an out-of-range date or time, and `shown` is how the message prints it.
    const Case cases[] = {
        {"all zero", {0, 0, 0}, {0, 0, 0}, "(0000-00-00 00:00:00)"},
        {"30 February", {30, 2, 2021}, {8, 0, 0}, "(2021-02-30 08:00:00)"},
        {"hour 24", {1, 3, 2021}, {24, 0, 0}, "(2021-03-01 24:00:00)"},
        {"minute 60", {1, 3, 2021}, {8, 60, 0}, "(2021-03-01 08:60:00)"},
        {"negative second", {1, 3, 2021}, {8, 0, -1}, "(2021-03-01 08:00:-1)"},
        {"year 1800", {1, 3, 1800}, {8, 0, 0}, "(1800-03-01 08:00:00)"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        xchg::IshneHeader h;
        h.recording_date = c.date;
        h.start_time = c.time;
        h.resolution_nv = {1000, 1000};
        h.sampling_rate_hz = kRate;
        write_bytes(dir.file("d.ecg"), xchg::encode_ishne(h, {spikes(1000), spikes(700)}));
        const CommandResult refused = run_import(options(dir.file("d.ecg"), dir.file("out")));
        EXPECT_FALSE(refused.ok) << c.what;
        EXPECT_NE(refused.message.find(std::string("are not a valid date and time")),
                  std::string::npos)
            << c.what << ": " << refused.message;
        EXPECT_NE(refused.message.find(c.shown), std::string::npos) << c.what << ": " << refused.message;
        // A refused import leaves no recording behind.
        EXPECT_FALSE(std::filesystem::exists(dir.file("out/virovu.mem"))) << c.what;

        ImportOptions given = options(dir.file("d.ecg"), dir.file("given"));
        // A start given as an option replaces the invalid one from the header.
        given.start = CalendarTime{2021, 3, 1, 7, 15, 0};
        const CommandResult imported = run_import(given);
        EXPECT_TRUE(imported.ok) << c.what << ": " << imported.message;
        // Removed so the next case imports into an empty folder.
        std::filesystem::remove_all(dir.file("given"));
    }
}

TEST(ExchangeImport, BrokenEdfIsRefusedWithTheReadersMessage) {
    test::TempDir dir;
    std::vector<std::uint8_t> b = edf_file(false);
    ASSERT_GT(b.size(), 100u);
    // Cutting off the end leaves fewer signal bytes than the header's record count needs.
    b.erase(b.end() - 100, b.end()); // the last 100 bytes of the signal cut off
    write_bytes(dir.file("cut.edf"), b);
    const CommandResult r = run_import(options(dir.file("cut.edf"), dir.file("out")));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("cut.edf: the signal is shorter than the header says"),
              std::string::npos)
        << r.message;
}

} // namespace
} // namespace vmem
