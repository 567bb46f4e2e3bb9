/*
 * Gives the database tests a record builder and whole-file raw byte reads and writes, so tests
 * compare exact file contents.
 */
#pragma once
// Records to fill a scratch database directory with, and file helpers.
#include "database/patient_record.h"

#include <test_support/scratch_dir.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace db::test {

using test_support::ScratchDir;

// The id comes from the recorded day only, so records recorded on the same day of different months
// share an id.
inline PatientRecord person(const std::string& name, Date recorded, int type = kTypeEvaluated) {
    PatientRecord r;
    r.name = name;
    r.recorded = recorded;
    r.type = type;
    r.born = {1, 2, 1950};
    r.id = "ID" + std::to_string(recorded.day);
    return r;
}

inline void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A missing or unreadable file yields an empty string.
inline std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool exists(const std::string& path) {
    return std::filesystem::exists(path);
}

} // namespace db::test
