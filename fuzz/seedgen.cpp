// Writes the fuzz targets' seed corpora into DIR/<target>/ (and an empty
// DIR/<target>.new for what a run finds): WFDB headers of the usual forms,
// annotation files from the writer, the line's bytes of complete recpull
// downloads from the recorder simulator, database files, small recordings
// (sound, cut, with a block over the ECG), and EDF/EDF+ and ISHNE files from
// their writers. DIR is made anew.
#include "database/database.h"
#include "database/store.h"
#include "download_exchange.h"
#include "exchange/edf.h"
#include "exchange/ishne.h"

#include "common/directory.h"
#include "common/le_bytes.h"
#include "common/recording_layout.h"
#include "recsim/frame_parser.h"
#include "recsim/recorder_sim.h"
#include "wfdb/annotation.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void write_seed(const fs::path& dir, const std::string& name, const Bytes& bytes) {
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void header_seeds(const fs::path& dir) {
    const char* headers[] = {
        "100 2 360 650000 0:0:0 01/01/1980\n"
        "100.dat 212 200 11 1024 995 -22131 0 MLII\n"
        "100.dat 212 200 11 1024 1011 20052 0 V5\n"
        "# 69 M 1085 1629 x1\n",
        "a01 1 100/10(5) 2957000\n"
        "a01.dat 16x2:3+512 200.5(-3)/mV 16 0 0 0 0 ECG\n",
        "rec/2 2 250\n"
        "rec_0 2\n"
        "rec_1 2\n",
        "x 3 128.5 1000 12:30:15.5\n"
        "x.dat 80 100 8 128\n"
        "x.dat 80 100 8 128\n"
        "x.dat 80\n",
    };
    int i = 0;
    for (const char* h : headers) {
        const std::string text(h);
        write_seed(dir, "header" + std::to_string(i++), Bytes(text.begin(), text.end()));
    }
}

void annotation_seeds(const fs::path& dir) {
    std::vector<wfdb::Annotation> a;
    std::int64_t t = 0;
    for (int i = 0; i < 40; ++i) {
        wfdb::Annotation n;
        t += 200 + (i * 37) % 700 + (i == 20 ? 100000 : 0); // one step needs a SKIP
        n.time_samples = t;
        n.type_code = i % 7 == 3 ? 5 : i % 11 == 5 ? 28 : 1;
        if (n.type_code == 28) n.aux = i % 2 ? std::string("(AFIB") + '\0' : "(N";
        n.subtyp = i % 13 == 4 ? -3 : 0;
        n.chan = i % 17 == 9 ? 1 : 0;
        n.num = i > 30 ? 2 : 0;
        a.push_back(n);
    }
    for (std::size_t count : {std::size_t(1), std::size_t(8), a.size()}) {
        Bytes out;
        if (wfdb::encode_annotations(std::span(a).first(count), out))
            write_seed(dir, "atr" + std::to_string(count), out);
    }
}

// The simulator behind the link; every byte the exchange reads is kept.
class RecordingLink : public irlink::LinkPort {
  public:
    explicit RecordingLink(recsim::SimOptions o) : sim(std::move(o)) {}
    bool open(int) override { return true; }
    void close() override {}
    bool set_baud(std::uint32_t) override { return true; }
    void set_dtr(bool) override {}
    void purge(plat::SerialPurge what) override {
        if (what != plat::SerialPurge::transmit) rx.clear();
    }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        if (recsim::parse_frame(bytes).status != recsim::ParseStatus::valid) return bytes.size();
        const Bytes answer = sim.answer(bytes);
        rx.insert(rx.end(), answer.begin(), answer.end());
        return bytes.size();
    }
    std::size_t read(std::span<std::uint8_t> into) override {
        const std::size_t n = std::min(into.size(), rx.size());
        for (std::size_t i = 0; i < n; ++i) {
            into[i] = rx.front();
            stream.push_back(rx.front());
            rx.pop_front();
        }
        return n;
    }
    std::string last_error() const override { return {}; }
    recsim::RecorderSim sim;
    std::deque<std::uint8_t> rx;
    Bytes stream;
};

class Quiet : public recpull::ExchangeReporter {
    void title(int) override {}
    void status(int) override {}
    void progress(int) override {}
    void error_box(std::string_view, std::string_view) override {}
};

void recpull_seeds(const fs::path& dir, const fs::path& scratch) {
    struct Seed {
        const char* name;
        std::size_t memory;
        std::uint32_t block_length;
        bool flag;
        long corrupt_first;
    };
    const Seed seeds[] = {
        {"clean", 300, 3, false, -1},
        {"flag", 300, 3, true, -1},
        {"retry", 300, 3, false, 4},
        {"long_blocks", 800, 8, false, -1},
    };
    for (const Seed& s : seeds) {
        recsim::SimOptions o;
        o.image.resize(s.memory);
        for (std::size_t i = 0; i < s.memory; ++i)
            o.image[i] = std::uint8_t(i * 7 + 3);
        // A directory of one block (id 1, 100 bytes at 17) inside the memory.
        std::fill(o.image.begin(), o.image.begin() + 17, std::uint8_t{0});
        o.image[0] = 1;
        o.image[1] = 1;
        o.image[7] = 100;
        o.image[10] = 17;
        o.block_length = s.block_length;
        o.size_flag = s.flag;
        o.corrupt_first = s.corrupt_first;
        o.corrupt_count = s.corrupt_first >= 0 ? 2 : 0;
        RecordingLink link(o);
        Quiet quiet;
        const std::atomic<bool> abort{false};
        recpull::ExchangeSettings settings;
        settings.dump_path = (scratch / "dump.bin").string();
        settings.info_path = (scratch / "valasz.f0").string();
        settings.sleep_ms = [](int) {};
        recpull::DownloadExchange(link, nullptr, quiet, abort, settings).run();
        write_seed(dir, s.name, link.stream);
    }
}

// A recording small enough for the tests' 4096-byte inputs: 22 directory
// entries (ids 1..22, most empty), a patient block, an HR trend, the segment
// index and three segment records of 21 bytes (16 code bits a channel).
Bytes small_recording(std::uint32_t block22_offset) {
    constexpr std::uint32_t kIndexAt = 420, kSegmentsAt = 440, kRecordBytes = 21;
    std::vector<rec::DirectoryEntry> entries(22);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].id = std::uint8_t(i + 1);
        entries[i].file_offset = 600;
    }
    entries[0].size_bytes = 10, entries[0].file_offset = 400;                 // patient
    entries[1].size_bytes = 3, entries[1].file_offset = 410;                  // HR trend
    entries[17].size_bytes = 9, entries[17].file_offset = kIndexAt;           // index
    entries[18].size_bytes = 0xFFFFFF, entries[18].file_offset = 600;         // never analysed
    entries[21].size_bytes = 12, entries[21].file_offset = block22_offset;    // HR minimum events
    Bytes image(620, 0);
    Bytes dir;
    if (rec::serialise_directory(entries, dir) != rec::RecStatus::Ok) return {};
    std::copy(dir.begin(), dir.end(), image.begin());
    for (std::uint32_t k = 0; k < 3; ++k) {
        const std::uint32_t at = kSegmentsAt + k * kRecordBytes;
        image[kIndexAt + 3 * k] = std::uint8_t(at), image[kIndexAt + 3 * k + 1] = std::uint8_t(at >> 8);
        for (std::uint32_t ch = 0; ch < 2; ++ch) {
            const std::uint32_t c = at + 9 + ch * 6;
            image[c] = 16;       // code bits, u16
            image[c + 2] = 128;  // first sample
            image[c + 3] = 0x5A, image[c + 4] = 0xC3, image[c + 5] = 0x0F;
        }
    }
    return image;
}

void recording_seeds(const fs::path& dir) {
    const Bytes sound = small_recording(580);
    write_seed(dir, "sound", sound);
    write_seed(dir, "block_over_ecg", small_recording(470));
    write_seed(dir, "cut", Bytes(sound.begin(), sound.begin() + 470));
    write_seed(dir, "zeros", Bytes(400, 0));
}

void exchange_seeds(const fs::path& edf_dir, const fs::path& ishne_dir) {
    std::vector<std::int16_t> a(100), b(100);
    for (int i = 0; i < 100; ++i)
        a[std::size_t(i)] = std::int16_t(i * 7 - 300), b[std::size_t(i)] = std::int16_t(i % 13);
    for (bool plus : {false, true}) {
        xchg::EdfWriteInput in;
        in.plus = plus;
        in.record_duration_s = 0.2;
        in.signals = {{{"ECG1", "", "uV", -3276.8, 3276.7, -32768, 32767, "", 10, false}, a},
                      {{"ECG2", "", "mV", -1, 1, -2048, 2047, "", 10, false}, b}};
        in.annotations = {{0.5, -1, "N"}, {1.0, 0.5, "(AFIB"}};
        Bytes bytes;
        std::string error;
        if (xchg::encode_edf(in, bytes, error)) write_seed(edf_dir, plus ? "plus" : "plain", bytes);
    }
    xchg::IshneHeader h;
    h.sampling_rate_hz = 200;
    h.leads = 2;
    h.recording_date = {1, 3, 2024};
    h.start_time = {9, 30, 0};
    h.resolution_nv = {2500, 2500};
    h.variable_block = {'x', 'y'};
    write_seed(ishne_dir, "two_leads", xchg::encode_ishne(h, {a, b}));
}

// Patient.dat, _Name.X and _Born.X as the database target splits its input:
// u32 length of Patient.dat, u32 length of _Name.X, the three files.
void database_seeds(const fs::path& dir) {
    const auto records = [](int count, int damaged_free_mark) {
        std::vector<db::RecordBytes> out;
        for (int i = 0; i < count; ++i) {
            db::PatientRecord r;
            r.name = std::string(1, char('Z' - i)) + " Pal";
            r.recorded = {1 + i, 2, 2026};
            r.type = 1 + i % 3;
            r.free_mark = i == 1 ? damaged_free_mark : 0;
            r.born = {3, 4, 1950 + i};
            out.push_back(db::encode_record(r));
        }
        return out;
    };
    struct Seed {
        const char* name;
        int count;
        int second_free_mark;
        bool indexes;
    };
    const Seed seeds[] = {{"three", 3, 0, true}, {"removed", 3, 1, true},
                          {"damaged", 3, 0xFFFF, true}, {"no_indexes", 2, 0, false}};
    for (const Seed& s : seeds) {
        const std::vector<db::RecordBytes> rs = records(s.count, s.second_free_mark);
        std::vector<db::PatientRecord> decoded;
        Bytes patient;
        for (const db::RecordBytes& r : rs) {
            patient.insert(patient.end(), r.begin(), r.end());
            decoded.push_back(db::decode_record(r));
        }
        const Bytes names = s.indexes ? db::index_bytes(db::build_index(decoded, true)) : Bytes{};
        const Bytes born = s.indexes ? db::index_bytes(db::build_index(decoded, false)) : Bytes{};
        Bytes seed(8);
        rec::detail::put_u32(seed.data(), std::uint32_t(patient.size()));
        rec::detail::put_u32(seed.data() + 4, std::uint32_t(names.size()));
        seed.insert(seed.end(), patient.begin(), patient.end());
        seed.insert(seed.end(), names.begin(), names.end());
        seed.insert(seed.end(), born.begin(), born.end());
        write_seed(dir, s.name, seed);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seedgen DIR\n");
        return 2;
    }
    const fs::path dir = argv[1];
    fs::remove_all(dir);
    for (const char* target : {"wfdb_header", "wfdb_annotation", "recpull_frames", "database_files",
                               "recording_check", "edf", "ishne"})
        fs::create_directories(dir / (std::string(target) + ".new"));
    header_seeds(dir / "wfdb_header");
    annotation_seeds(dir / "wfdb_annotation");
    fs::create_directories(dir / "scratch");
    recpull_seeds(dir / "recpull_frames", dir / "scratch");
    database_seeds(dir / "database_files");
    fs::remove_all(dir / "scratch");
    recording_seeds(dir / "recording_check");
    exchange_seeds(dir / "edf", dir / "ishne");
    return 0;
}
