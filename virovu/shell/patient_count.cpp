#include "patient_count.h"

#include <database/database.h>

namespace virovu {

namespace {

bool counted(const db::PatientRecord& r) {
    return r.in_use() && r.type >= db::kTypeTemporary && r.type <= db::kTypeEvaluated;
}

} // namespace

int count_recordings_in_use(std::span<const std::uint8_t> bytes) {
    int count = 0;
    for (std::size_t off = 0; off + kPatientRecordBytes <= bytes.size(); off += kPatientRecordBytes)
        if (counted(db::decode_record(bytes.subspan(off).first<db::kRecordBytes>()))) ++count;
    return count;
}

int count_recordings_in_use(const std::string& database_dir) {
    int count = 0;
    for (const db::PatientRecord& r : db::read_database(database_dir).decoded)
        if (counted(r)) ++count;
    return count;
}

} // namespace virovu
