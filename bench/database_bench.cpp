// links: database
// The patient database at its fullest: 998 records in use (names with
// accents, dates over ten years, all three data types), each with its
// Virovu.NNN (sparse files of 5 MByte). Timed: the statistics scan with both
// sorted lists (read Patient.dat and both indexes, check and list them), and
// saving a 24-hour recording into that database (a 10-MByte file, as large as
// 24 h of uncompressed ECG and the analysis blocks: copy, flush to disk,
// Patient.dat and both indexes rewritten).
#include <database/database.h>
#include <database/store.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One run's elapsed time and process CPU time, both in milliseconds; report orders the runs by the
// wall figure.
struct Timing {
    double wall_ms;
    double cpu_ms;
};

// Runs f once between readings of std::clock and the steady clock. std::clock counts CPU time of
// the whole process, so the CPU figure can exceed the wall figure when several threads work.
template <typename F> Timing timed(F f) {
    const std::clock_t c0 = std::clock();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(),
            1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC};
}

// Takes the timings by value, so sorting leaves the caller's vector alone. Wall and CPU times are
// sorted separately, so the two medians may come from different runs. With 30 runs the median is
// element 15, the upper of the two middle values. The vector must not be empty.
void report(const char* what, std::vector<Timing> t, const char* target) {
    std::sort(t.begin(), t.end(), [](auto& a, auto& b) { return a.wall_ms < b.wall_ms; });
    std::vector<double> cpu;
    for (const Timing& x : t)
        cpu.push_back(x.cpu_ms);
    std::sort(cpu.begin(), cpu.end());
    std::printf(
        "%s (%zu runs): median %.2f ms (min %.2f, max %.2f), CPU median %.2f ms (target %s)\n",
        what, t.size(), t[t.size() / 2].wall_ms, t.front().wall_ms, t.back().wall_ms,
        cpu[cpu.size() / 2], target);
}

// CP1250 names: family names with Hungarian, Czech and Polish letters.
std::string name_of(int i) {
    static const char* family[] = {"Kov\xe1"
                                   "cs",
                                   "Szab\xf3",
                                   "T\xf3th",
                                   "\xd6rd\xf6g",
                                   "\xc1"
                                   "brah\xe1"
                                   "m",
                                   "Nov\xe1k",
                                   "\xc8"
                                   "ern\xfd",
                                   "\xa3"
                                   "ukasik",
                                   "W\xf3jcik",
                                   "Nagy"};
    static const char* given[] = {"Anna",
                                  "P\xe9ter",
                                  "\xc9va",
                                  "Ji\xf8\xed",
                                  "Ma\xb3gorzata",
                                  "Istv\xe1n",
                                  "Zs\xf3"
                                  "fia",
                                  "Tom\xe1\x9a"};
    // The multipliers 7 and 3 step through family and given names in different cycles, and the
    // appended number keeps every name distinct; e.g. i = 4 takes family[8] and given[4].
    return std::string(family[(i * 7) % 10]) + " " + given[(i * 3) % 8] + " " + std::to_string(i);
}

void fill_database(const std::string& dir, const std::string& data) {
    // Every insert copies this one-byte file as its recording, so filling is cheap; the size the
    // statistics see comes from the resize below.
    std::ofstream(data + "/tiny", std::ios::binary) << "x";
    for (int i = 0; i < 998; ++i) {
        db::PatientRecord r;
        r.name = name_of(i);
        // The first field cycles 1..28, the second 1..12 and the third 2016..2025, so the dates
        // stay valid; e.g. i = 30 gives {3, 7, 2016}.
        r.recorded = {1 + i % 28, 1 + i % 12, 2016 + i % 10};
        r.born = {1, 1, 1940 + i % 50};
        // The types cycle 1, 2, 3, so all three occur.
        r.type = 1 + i % 3;
        const db::ChangeResult c =
            db::insert_recording(dir, db::encode_record(r), data + "/tiny", "");
        if (!c.ok) std::fprintf(stderr, "database_bench: insert %d failed\n", i);
        // Grows each recording to 5 MByte (5 << 20 bytes) without writing data, so on file systems
        // with sparse files the 998 recordings take little disk space.
        fs::resize_file(db::DatabaseFiles{dir}.recording(c.number), 5u << 20); // sparse
    }
}

} // namespace

int main() {
    // mkdtemp replaces the XXXXXX suffix in place, so base must be a writable buffer. It becomes
    // the unique directory holding db and data.
    std::string base = (fs::temp_directory_path() / "database_bench_XXXXXX").string();
    if (!mkdtemp(base.data())) return 1;
    const std::string dir = base + "/db", data = base + "/data";
    fs::create_directories(dir);
    fs::create_directories(data);
    const Timing fill = timed([&] { fill_database(dir, data); });
    std::printf("filling 998 records one save at a time: %.0f ms\n", fill.wall_ms);

    std::vector<Timing> scans;
    std::size_t listed = 0;
    db::Statistics stats;
    for (int run = 0; run < 30; ++run)
        scans.push_back(timed([&] {
            const db::Database d = db::read_database(dir);
            stats = db::scan_statistics(dir, d);
            listed = db::list_records(d, db::Order::Name, {}).size() +
                     db::list_records(d, db::Order::Date, {}).size();
        }));
    std::printf("records %d (%.1f MByte), listed %zu\n", stats.total_count(),
                static_cast<double>(stats.total_bytes()) / 1048576.0, listed);
    report("statistics scan and both sorted lists, 998 records", scans, "50 ms");

    // Saving into the full database: one slot is freed first each time.
    const std::string recording = data + "/Virovu.Mem";
    {
        // Ten identical 1-MByte blocks make the 10-MByte recording. Each byte comes from its index
        // by a multiply and shift, so the content is not a single repeated value.
        std::ofstream out(recording, std::ios::binary);
        std::string block(1 << 20, '\0');
        for (std::size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<char>((i * 2654435761u) >> 13);
        for (int mb = 0; mb < 10; ++mb)
            out << block;
    }
    std::ofstream(data + "/Forms.Mem", std::ios::binary) << std::string(1242 + 1600, 'f');
    std::vector<Timing> saves;
    // Seven saves. Before each one, the database is read and the first record in date order is
    // removed to free a slot; that removal stays outside the timing. .at(0) throws if the date
    // list is empty.
    for (int run = 0; run < 7; ++run) {
        const db::Database d = db::read_database(dir);
        db::remove_records(dir, {db::list_records(d, db::Order::Date, {}).at(0)});
        db::PatientRecord r;
        r.name = "Bench " + std::to_string(run);
        r.recorded = {1, 1, 2027};
        r.type = 3;
        // Only the insert call is timed, and record encoding happens inside it.
        saves.push_back(timed([&] {
            if (!db::insert_recording(dir, db::encode_record(r), recording, data + "/Forms.Mem").ok)
                std::fprintf(stderr, "database_bench: save failed\n");
        }));
    }
    report("saving a 10-MByte (24-hour) recording into the full database", saves, "1 s");
    // Removes the database, the data files and the temporary directory itself.
    fs::remove_all(base);
    return 0;
}
