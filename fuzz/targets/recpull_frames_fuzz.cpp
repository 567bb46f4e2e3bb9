// libFuzzer target: recpull's frame reader. The input is everything the
// line delivers (the adapter's and the recorder's answers, in order); the
// whole download exchange reads it as it would from the serial port. Time
// runs as the line's would, so every input ends by a limit of the exchange
// (or completes).
#include "download_exchange.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

class FuzzLine : public irlink::LinkPort {
  public:
    explicit FuzzLine(std::span<const std::uint8_t> bytes) : rest_(bytes) {}
    bool open(int) override { return true; }
    void close() override {}
    bool set_baud(std::uint32_t) override { return true; }
    void set_dtr(bool) override {}
    void purge(plat::SerialPurge) override {}
    std::size_t write(std::span<const std::uint8_t> bytes) override { return bytes.size(); }
    std::size_t read(std::span<std::uint8_t> into) override {
        const std::size_t n = std::min(into.size(), rest_.size());
        std::copy_n(rest_.begin(), n, into.begin());
        rest_ = rest_.subspan(n);
        ms += n == into.size() ? 1 : std::int64_t(into.size()) + 5;
        return n;
    }
    std::string last_error() const override { return {}; }
    std::int64_t ms = 0;

  private:
    std::span<const std::uint8_t> rest_;
};

class Quiet : public recpull::ExchangeReporter {
    void title(int) override {}
    void status(int) override {}
    void progress(int) override {}
    void error_box(std::string_view, std::string_view) override {}
};

const std::string& work_dir() {
    static const std::string dir = [] {
        char templ[] = "/tmp/recpull_fuzz_XXXXXX";
        const char* made = ::mkdtemp(templ);
        if (!made) std::abort();
        return std::string(made);
    }();
    return dir;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzLine line({data, size});
    Quiet quiet;
    const std::atomic<bool> abort{false};
    recpull::ExchangeSettings s;
    s.dump_path = work_dir() + "/Virovu.Tmp";
    s.info_path = work_dir() + "/valasz.f0";
    s.sleep_ms = [&line](int ms) { line.ms += ms; };
    s.now_ms = [&line] { return line.ms; };
    recpull::DownloadExchange exchange(line, nullptr, quiet, abort, s);
    exchange.run();
    return 0;
}
