// libFuzzer target: the patient database reader on any Patient.dat, _Name.X
// and _Born.X. The input is split into the three files by two little-endian
// u32 lengths at its start (Patient.dat's, then _Name.X's; _Born.X takes the
// rest), written into a scratch folder and read as the dialogs read it: the
// database with its checks and index repair, both lists, the free slot and
// the statistics.
#include "database/database.h"
#include "database/store.h"

#include <common/le_bytes.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const std::string& scratch() {
    static const std::string dir = [] {
        char templ[] = "/tmp/fuzz-database-XXXXXX";
        const char* made = ::mkdtemp(templ);
        if (!made) std::abort();
        return std::string(made);
    }();
    return dir;
}

void write(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 8) return 0;
    std::size_t patient = rec::detail::get_u32(data);
    std::size_t names = rec::detail::get_u32(data + 4);
    data += 8;
    size -= 8;
    patient = std::min(patient, size);
    names = std::min(names, size - patient);
    const std::string dir = scratch();
    write(dir + "/Patient.dat", data, patient);
    write(dir + "/_Name.X", data + patient, names);
    write(dir + "/_Born.X", data + patient + names, size - patient - names);

    const db::Database d = db::read_database(dir);
    for (const db::Order order : {db::Order::Name, db::Order::Date}) {
        db::ListFilter filter;
        filter.name = "A";
        (void)db::list_records(d, order, {});
        (void)db::list_records(d, order, filter);
    }
    if (const auto slot = db::free_slot(d)) {
        // A free slot is never a record in use nor a damaged one.
        if (static_cast<std::size_t>(*slot) < d.decoded.size() &&
            !d.decoded[static_cast<std::size_t>(*slot)].is_free())
            std::abort();
    }
    (void)db::scan_statistics(dir, d);
    return 0;
}
