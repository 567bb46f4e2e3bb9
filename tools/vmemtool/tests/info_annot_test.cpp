// info and annot on a small hand-built analysed recording.
#include "test_dirs.h"

#include "vmemtool/commands.h"
#include "vmemtool/recording_info.h"

#include "common/channel_encoder.h"
#include "common/recording_assembler.h"
#include "common/recording_layout.h"
#include "wfdb/annotation.h"
#include "wfdb/annotation_codes.h"
#include "wfdb/header.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace vmem {
namespace {

void put_u32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(v >> (8 * i)));
}

// Event record: kind, start and end in 0.1 s, time of day.
std::vector<std::uint8_t> event(int kind, std::uint32_t start, std::uint32_t end, int h, int m,
                                int s) {
    return {std::uint8_t(kind),        std::uint8_t(h),     std::uint8_t(m),
            std::uint8_t(s),           std::uint8_t(start), std::uint8_t(start >> 8),
            std::uint8_t(start >> 16), std::uint8_t(end),   std::uint8_t(end >> 8),
            std::uint8_t(end >> 16),   std::uint8_t(kind),  0};
}

std::vector<std::uint8_t> concat(std::initializer_list<std::vector<std::uint8_t>> parts) {
    std::vector<std::uint8_t> out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Two segments (20 s); beats N at 1 s, S at 2 s, V at 3 s, excluded at 4 s,
// noise (class code 125) at 5 s, N at 6 s (position units of 1/200 s).
void write_analysed_recording(const std::string& dir) {
    std::vector<std::uint8_t> beats;
    const std::uint32_t codes[] = {0, 1, 2, 3, 125, 4};
    for (int i = 0; i < 6; ++i)
        put_u32(beats, (codes[i] << 25) | std::uint32_t(200 * (i + 1)));
    std::vector<std::uint8_t> af;
    put_u32(af, 0);
    put_u32(af, 2);                                    // beats 0..2: 400 units = 2 s
    const std::vector<std::uint8_t> hr = {60, 50, 72}; // HR minimum at point 1, maximum at 2
    const std::vector<rec::BlockContent> blocks = {
        {2, 10, hr},
        {13, 0, {1, 3, 124, 0, 0, 9, 1, 3, 124, 20, 0, 9, 1}},
        {17, 0, {'V', '3', 0}},
        {19, 0,
         concat({event(32, 30, 30, 9, 0, 3), event(32, 150, 150, 9, 0, 15),
                 event(59 | 0x80, 40, 60, 9, 0, 4)})},
        {21, 0, beats},
        {22, 0, event(36, 50, 150, 9, 0, 5)},
        {23, 0, event(51, 150, 250, 9, 0, 15)},
        {24, 0, af}};
    rec::CodeTable table;
    ASSERT_EQ(rec::load_code_table(test::source_table_path(), table), rec::TableStatus::Ok);
    const rec::ChannelEncoder encoder(table);
    std::vector<std::vector<std::uint8_t>> segments(2);
    const std::vector<std::uint8_t> flat(500, 128);
    for (auto& s : segments)
        ASSERT_EQ(encoder.encode_segment(flat, flat, s), rec::EncodeStatus::Ok);
    std::vector<std::uint8_t> image;
    ASSERT_EQ(rec::assemble_recording(blocks, segments, image), rec::RecStatus::Ok);
    test::write_text(dir + "/virovu.mem", std::string(image.begin(), image.end()));
    std::vector<std::uint8_t> forms = {2, 2};
    put_u32(forms, 4);
    put_u32(forms, 1 | (1u << 24));
    forms.resize(1242, 128);
    test::write_text(dir + "/Forms.Mem", std::string(forms.begin(), forms.end()));
}

TEST(Info, ReportsTheAnalysisOfAHandBuiltRecording) {
    test::TempDir dir;
    write_analysed_recording(dir.path());
    const CommandResult r = run_info({dir.file("virovu.mem"), false, test::source_table_path()});
    ASSERT_TRUE(r.ok) << r.message;
    for (const char* line :
         {"start: 2024-03-01 09:00:00\n", "end: 2024-03-01 09:00:20 (time is up)\n",
          "segments: 2, length 20.00 s\n", "kind: extended (version text \"V3\")\n",
          "analysed: yes\n",
          "beats: 6 (normal 2, supraventricular 1, ventricular 1, excluded 1; "
          "noise/excluded counted apart 1)\n",
          "   32 VES isolated       2\n", "   59 artifact           1\n",
          "HR minimum: 50 /min at 09:00:05 (5.0..15.0 s)\n",
          "HR maximum: 72 /min at 09:00:15 (15.0..25.0 s)\n",
          "AF: 1 episodes, 2.0 s, burden 10.00 %\n", "forms: 2\n",
          "  form 1: 1 beats (ventricular)\n"})
        EXPECT_NE(r.message.find(line), std::string::npos) << line << "\nin:\n" << r.message;
    const CommandResult j = run_info({dir.file("virovu.mem"), true, test::source_table_path()});
    ASSERT_TRUE(j.ok);
    EXPECT_NE(j.message.find("\"af\":{\"episodes\":1,\"total_s\":2.0,\"burden_percent\":10.00,"
                             "\"list\":[{\"start_s\":1.0,\"end_s\":3.0}]}"),
              std::string::npos)
        << j.message;
}

// Cut and damaged files are named as such, never read as whole (a 400-byte
// file once read as 360 segments, a cut beat table as half the beats).
TEST(Info, NamesFilesCutShortAndCorruptSegments) {
    test::TempDir dir;
    write_analysed_recording(dir.path());
    const std::vector<std::uint8_t> whole = test::read_bytes(dir.file("virovu.mem"));
    rec::RecordingFile file;
    ASSERT_EQ(file.open(dir.file("virovu.mem"), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    std::uint32_t second = 0;
    ASSERT_EQ(file.segment_offset(1, second), rec::RecStatus::Ok);
    const rec::BlockLocation beats = file.find_block(rec::kBlockBeats);
    const rec::BlockLocation index = file.find_block(rec::kBlockSegmentIndex);
    file.close();
    struct Case {
        const char* name;
        std::size_t keep; // bytes kept of the file
        std::uint32_t second_segment_at;
        std::vector<const char*> damage;
    };
    const std::vector<Case> cases = {
        {"intact", whole.size(), second, {}},
        {"400 bytes", 400, second, {"2 of 2 ECG segments lie past its end"}},
        {"cut inside the second segment", second + 20, second,
         {"1 of 2 ECG segments lie past its end"}},
        {"cut inside the beat table", beats.file_offset + 10, second,
         {"block 21 (beat table) runs past its end"}},
        {"second segment at the directory", whole.size(), 0,
         {"1 of 2 ECG segments corrupt (their index entry names no ECG)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + c.keep);
        if (index.file_offset + 6 <= bytes.size())
            for (int b = 0; b < 3; ++b)
                bytes[index.file_offset + 3 + b] = std::uint8_t(c.second_segment_at >> (8 * b));
        test::write_text(dir.file("virovu.mem"), std::string(bytes.begin(), bytes.end()));
        const CommandResult r = run_info({dir.file("virovu.mem"), false, test::source_table_path()});
        // A file cut short is listed with its damage, and the exit status
        // says it is no usable recording; corrupt segments are only listed.
        const bool cut = c.keep < whole.size();
        EXPECT_EQ(r.ok, !cut) << c.name << ": " << r.message;
        EXPECT_EQ(r.message.find("not a usable recording: file cut short") != std::string::npos, cut)
            << c.name << ": " << r.message;
        for (const char* d : c.damage)
            EXPECT_NE(r.message.find(d), std::string::npos)
                << c.name << "\n" << r.message;
        EXPECT_EQ(r.message.find("damage: ") == std::string::npos, c.damage.empty()) << r.message;
        const CommandResult j = run_info({dir.file("virovu.mem"), true, test::source_table_path()});
        EXPECT_EQ(j.ok, !cut) << c.name;
        EXPECT_EQ(j.message.find("\"damage\":[]") != std::string::npos, c.damage.empty()) << c.name;
    }
}

// Nothing to show is no recording: an all-zero file, or a segment index of
// size 0, is refused with the reason; a block laid over the ECG is named.
TEST(Info, RefusesRecordingsWithoutEcgAndNamesBlocksOverIt) {
    test::TempDir dir;
    write_analysed_recording(dir.path());
    const std::vector<std::uint8_t> whole = test::read_bytes(dir.file("virovu.mem"));
    rec::RecordingFile file;
    ASSERT_EQ(file.open(dir.file("virovu.mem"), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    std::uint32_t second = 0;
    ASSERT_EQ(file.segment_offset(1, second), rec::RecStatus::Ok);
    const rec::BlockLocation index = file.find_block(rec::kBlockSegmentIndex);
    const rec::BlockLocation hr_min = file.find_block(rec::kBlockHrMinEvents);
    file.close();
    const auto put_u24 = [](std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 3; ++k) b[at + std::size_t(k)] = std::uint8_t(v >> (8 * k));
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        bool ok;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"all zero", [](auto& b) { std::fill(b.begin(), b.end(), 0); }, false,
         "not a usable recording: empty: no block of the directory holds data"},
        {"segment index of size 0",
         [&](auto& b) { put_u24(b, index.size_field_offset, 0); }, false,
         "not a usable recording: no ECG: the segment index (block 18) is missing or empty"},
        {"block 22 inside the second segment",
         [&](auto& b) { put_u24(b, hr_min.size_field_offset + 3, second + 5); }, true,
         "damage: block 22 (HR minimum events) lies over the directory, another block or the ECG"},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = whole;
        c.damage(bytes);
        test::write_text(dir.file("virovu.mem"), std::string(bytes.begin(), bytes.end()));
        const CommandResult r = run_info({dir.file("virovu.mem"), false, test::source_table_path()});
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.message;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << c.name << ": " << r.message;
    }
}

// What is no regular file is no recording: refused at once, never waited on
// (a FIFO) or read as endless zeros (a device).
TEST(Info, RefusesWhatIsNoRegularFile) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("fifo.mem").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", dir.file("zero.mem").c_str()), 0);
    for (const char* name : {"fifo.mem", "zero.mem", "."}) {
        const CommandResult r = run_info({dir.file(name), false, test::source_table_path()});
        EXPECT_FALSE(r.ok) << name << ": " << r.message;
    }
}

TEST(Annot, WritesBeatsAsMitAnnotationsAndEventsAsCsv) {
    test::TempDir dir;
    write_analysed_recording(dir.path());
    AnnotOptions o;
    o.file = dir.file("virovu.mem");
    o.out = dir.file("new/folder/out"); // made when missing
    o.frequency_hz = 360.0;
    const CommandResult r = run_annot(o);
    ASSERT_TRUE(r.ok) << r.message;
    std::vector<wfdb::Annotation> a;
    ASSERT_TRUE(wfdb::read_annotations(dir.file("new/folder"), "out", "atr", a));
    using namespace wfdb::code;
    const int expected_codes[] = {kNormal, kSvpb, kPvc, kUnknown, kUnknown, kNormal};
    ASSERT_EQ(a.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(a[i].type_code, expected_codes[i]) << i;
        EXPECT_EQ(a[i].time_samples, 360 * (i + 1)) << i;
    }
    wfdb::Header h;
    ASSERT_TRUE(wfdb::read_header(dir.file("new/folder"), "out", h));
    EXPECT_EQ(h.signal_count, 0);
    EXPECT_EQ(h.sampling_frequency_hz, 360.0);
    const auto csv = test::read_bytes(dir.file("new/folder/out.events.csv"));
    EXPECT_EQ(std::string(csv.begin(), csv.end()),
              "kind,name,start_s,end_s\n32,VES isolated,3.0,3.0\n32,VES isolated,15.0,15.0\n"
              "59,artifact,4.0,6.0\n,AF episode,1.0,3.0\n");
}

TEST(Annot, RefusesARecordingThatWasNeverAnalysed) {
    test::TempDir dir;
    SynthOptions s;
    s.out_dir = dir.path();
    s.hours = 0.01;
    s.table_path = test::source_table_path();
    ASSERT_TRUE(run_synth(s).ok);
    AnnotOptions o;
    o.file = dir.file("virovu.mem");
    o.out = dir.file("out");
    const CommandResult r = run_annot(o);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("never analysed"), std::string::npos) << r.message;
    const CommandResult info = run_info({dir.file("virovu.mem"), false, test::source_table_path()});
    ASSERT_TRUE(info.ok);
    EXPECT_NE(info.message.find("analysed: no\n"), std::string::npos);
    EXPECT_NE(info.message.find("segments: 4, length 36.00 s\n"), std::string::npos)
        << info.message;
}

} // namespace
} // namespace vmem
