// libFuzzer target: the WFDB header reader on any text.
#include "wfdb/header.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    wfdb::Header header;
    (void)wfdb::parse_header(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz",
                             header);
    return 0;
}
