// Writes small valid files as starting corpora:
//   fuzz_exchange_seeds EDF_DIR ISHNE_DIR ANN_DIR
#include "exchange/edf.h"
#include "exchange/ishne.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

void write(const std::string& path, const std::vector<std::uint8_t>& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: fuzz_exchange_seeds EDF_DIR ISHNE_DIR ANN_DIR\n");
        return 2;
    }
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
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (xchg::encode_edf(in, bytes, error))
            write(std::string(argv[1]) + (plus ? "/plus.edf" : "/plain.edf"), bytes);
    }
    xchg::IshneHeader h;
    h.sampling_rate_hz = 200;
    h.resolution_nv = {2500, 2500};
    h.variable_block = {'x', 'y'};
    write(std::string(argv[2]) + "/two_leads.ecg", xchg::encode_ishne(h, {a, b}));
    write(std::string(argv[3]) + "/beats.ann",
          xchg::encode_ishne_annotations(h, 5, {{10, 'N'}, {200, 'V'}, {80000, 'N'}}));
    return 0;
}
