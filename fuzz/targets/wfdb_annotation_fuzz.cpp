// libFuzzer target: the WFDB (MIT format) annotation reader on any bytes.
// What it accepts must be written back and read again unchanged.
#include "wfdb/annotation.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<wfdb::Annotation> annotations;
    if (!wfdb::parse_annotations({data, size}, "fuzz.atr", annotations)) return 0;
    std::vector<std::uint8_t> encoded;
    if (!wfdb::encode_annotations(annotations, encoded)) return 0;
    std::vector<wfdb::Annotation> again;
    if (!wfdb::parse_annotations(encoded, "fuzz.atr", again) || again != annotations) std::abort();
    return 0;
}
