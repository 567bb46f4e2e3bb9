// links: database
// Archiving 650 MByte: a database of 65 recordings of 10 MByte (written with
// varied bytes, not sparse) is archived with ARCHIVESIZE 650 (Archivate:
// copies flushed to disk, ARCHIV's Patient.dat, indexes and ident.txt), ARCHIV
// is copied to a "medium" directory, and Validate compares both byte for byte
// and removes the records. The same files are copied with `cp` followed by
// `sync` for the disk's own speed. Runs: argv[1] (default 3); MByte/s from the
// median wall time. The files are fresh in the page cache, as they are when a
// clinic archives just after the database was written to: Validate's reads
// are cache-bound, Archivate's flushes are not.
#include <database/archive.h>
#include <database/database.h>
#include <database/store.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kRecordings = 65;
constexpr std::size_t kRecordingBytes = 10 * 1024 * 1024;
constexpr double kMByte = 1024.0 * 1024.0;

struct Timing {
    double wall_s;
    double cpu_s;
};

template <typename F> Timing timed(F f) {
    const std::clock_t c0 = std::clock();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(t1 - t0).count(),
            static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC};
}

void report(const char* what, std::vector<Timing> t, double mbyte) {
    std::sort(t.begin(), t.end(), [](auto& a, auto& b) { return a.wall_s < b.wall_s; });
    const Timing& m = t[t.size() / 2];
    std::printf("%-34s (%zu runs): median %.2f s = %.0f MByte/s (min %.2f s, max %.2f s), "
                "CPU %.2f s\n",
                what, t.size(), m.wall_s, mbyte / m.wall_s, t.front().wall_s, t.back().wall_s,
                m.cpu_s);
}

void build_database(const std::string& dir, const std::string& scratch) {
    std::vector<char> bytes(kRecordingBytes);
    for (int i = 0; i < kRecordings; ++i) {
        for (std::size_t k = 0; k < bytes.size(); ++k)
            bytes[k] = static_cast<char>((k * 131 + static_cast<std::size_t>(i) * 7) >> 3);
        std::ofstream(scratch + "/Virovu.Mem", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        db::PatientRecord r;
        r.name = "Patient " + std::to_string(i);
        r.recorded = {1 + i % 28, 1 + i % 12, 2020 + i / 12};
        r.type = db::kTypeEvaluated;
        if (!db::insert_recording(dir, db::encode_record(r), scratch + "/Virovu.Mem",
                                  scratch + "/Forms.Mem")
                 .ok) {
            std::fprintf(stderr, "cannot build the database in %s\n", dir.c_str());
            std::exit(1);
        }
    }
}

int run(const std::string& command) {
    return std::system(command.c_str());
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const fs::path root = fs::temp_directory_path() / "archive_bench";
    std::vector<Timing> cp, archivate, validate;
    const double mbyte = kRecordings * kRecordingBytes / kMByte;
    for (int r = 0; r < runs; ++r) {
        fs::remove_all(root);
        const std::string base = (root / "db").string(), scratch = (root / "scratch").string(),
                          medium = (root / "medium").string(),
                          copy = (root / "cp").string();
        for (const std::string& d : {base, scratch, medium, copy}) fs::create_directories(d);
        build_database(base, scratch);
        run("sync");
        cp.push_back(timed([&] { run("cp " + base + "/Virovu.* " + copy + "/ && sync"); }));
        fs::remove_all(copy);
        db::archive::Outcome a;
        archivate.push_back(timed([&] { a = db::archive::archivate(base, 650, std::time(nullptr)); }));
        if (!a.ok || a.archived != kRecordings) {
            std::fprintf(stderr, "Archivate: %s (%d archived)\n", a.message.c_str(), a.archived);
            return 1;
        }
        run("cp " + db::archive::archiv_path(base) + "/* " + medium + "/ && sync");
        db::archive::Outcome v;
        validate.push_back(timed([&] { v = db::archive::validate(base, medium); }));
        if (!v.ok) {
            std::fprintf(stderr, "Validate: %s\n", v.message.c_str());
            return 1;
        }
    }
    fs::remove_all(root);
    std::printf("%d recordings, %.0f MByte\n", kRecordings, mbyte);
    report("cp + sync of the recordings", cp, mbyte);
    report("Archivate", archivate, mbyte);
    report("Validate (compare and remove)", validate, mbyte);
    return 0;
}
