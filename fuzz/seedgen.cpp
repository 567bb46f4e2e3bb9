// Writes the fuzz targets' seed corpora into DIR/<target>/ (and an empty
// DIR/<target>.new for what a run finds): WFDB headers of the usual forms,
// annotation files from the writer, and the line's bytes of complete recpull
// downloads from the recorder simulator. DIR is made anew.
#include "database/database.h"
#include "database/store.h"
#include "download_exchange.h"

#include "common/le_bytes.h"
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

// Creates the directory on each call, so callers can pass target directories that do not exist
// yet.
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
    // Named header0 to header3 in table order.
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
        // Gaps run from 200 to 899 samples. Entry 20 gets 200 + 740 % 700 = 240, plus 100000, for
        // a gap of 100240.
        t += 200 + (i * 37) % 700 + (i == 20 ? 100000 : 0); // one step needs a SKIP
        n.time_samples = t;
        // i % 7 == 3 is tested first, so entries 3, 10, 17, 24, 31 and 38 get 5. Of 5, 16, 27 and
        // 38, entry 38 therefore loses 28; only 5, 16 and 27 get it.
        n.type_code = i % 7 == 3 ? 5 : i % 11 == 5 ? 28 : 1;
        // Odd entries get "(AFIB" with a trailing NUL byte, even ones "(N".
        if (n.type_code == 28) n.aux = i % 2 ? std::string("(AFIB") + '\0' : "(N";
        n.subtyp = i % 13 == 4 ? -3 : 0;
        n.chan = i % 17 == 9 ? 1 : 0;
        n.num = i > 30 ? 2 : 0;
        a.push_back(n);
    }
    // Seeds of 1, 8 and all 40 annotations; a count the encoder rejects writes no file.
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
    // Received bytes are dropped unless only the transmit side is purged.
    void purge(plat::SerialPurge what) override {
        if (what != plat::SerialPurge::transmit) rx.clear();
    }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        // A frame that does not parse as valid is reported fully written but gets no answer, as if
        // the recorder had ignored it.
        if (recsim::parse_frame(bytes).status != recsim::ParseStatus::valid) return bytes.size();
        const Bytes answer = sim.answer(bytes);
        rx.insert(rx.end(), answer.begin(), answer.end());
        return bytes.size();
    }
    // Every byte handed out is also appended to stream, so stream holds exactly what the exchange
    // consumed, in order; bytes left unread in rx are not in it.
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

// A reporter whose callbacks all do nothing, so the exchange runs without any display.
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
        // Fills the memory with a fixed byte pattern (i * 7 + 3, truncated to 8 bits).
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
        // Corruption covers two answers starting at corrupt_first; only the "retry" seed sets one,
        // at 4.
        o.corrupt_count = s.corrupt_first >= 0 ? 2 : 0;
        RecordingLink link(o);
        Quiet quiet;
        // Never set, so the run ends only when the exchange does.
        const std::atomic<bool> abort{false};
        recpull::ExchangeSettings settings;
        settings.dump_path = (scratch / "dump.bin").string();
        settings.info_path = (scratch / "valasz.f0").string();
        // A no-op sleep, so waits in the exchange cost no time.
        settings.sleep_ms = [](int) {};
        recpull::DownloadExchange(link, nullptr, quiet, abort, settings).run();
        // The stream is saved whatever run() returned.
        write_seed(dir, s.name, link.stream);
    }
}

// Patient.dat, _Name.X and _Born.X as the database target splits its input:
// u32 length of Patient.dat, u32 length of _Name.X, the three files.
void database_seeds(const fs::path& dir) {
    // Names run Z Pal, Y Pal, X Pal, the reverse of file order. Only the second record gets
    // damaged_free_mark; the others get 0.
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
    // "removed" gives the second record free mark 1, "damaged" 0xFFFF, and "no_indexes" writes
    // both index files empty.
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
        // An 8-byte header of two little-endian u32 lengths; _Born.X takes the rest, which is why
        // its length is not written.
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
    // Anything already in DIR is removed first.
    fs::remove_all(dir);
    // An empty .new directory is made beside each target's corpus.
    for (const char* target : {"wfdb_header", "wfdb_annotation", "recpull_frames", "database_files"})
        fs::create_directories(dir / (std::string(target) + ".new"));
    header_seeds(dir / "wfdb_header");
    annotation_seeds(dir / "wfdb_annotation");
    // The download exchange needs real paths for its dump and info files; they go here and are
    // removed at the end.
    fs::create_directories(dir / "scratch");
    recpull_seeds(dir / "recpull_frames", dir / "scratch");
    database_seeds(dir / "database_files");
    fs::remove_all(dir / "scratch");
    return 0;
}
