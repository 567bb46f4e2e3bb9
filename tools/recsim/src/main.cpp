// recsim: the recorder and its infrared adapter on a pseudo-terminal (or a
// given tty). Prints the path a client opens, then answers frames until it
// is terminated.
#include "recsim/frame_parser.h"
#include "recsim/recorder_sim.h"
#include "recsim/sim_line.h"

#include "platform/files.h"
#include "platform/program_info.h"
#include "synth/generator.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

const char* const usage =
    "usage: recsim --image FILE [options]\n"
    "       recsim --empty | --memory-size N [options]\n"
    "       recsim --help | --version\n"
    "A recorder and its infrared adapter on a new pseudo-terminal (or --tty): prints\n"
    "the path a client opens (give it to recpull as HOLTER_COM1=PATH), then answers\n"
    "frames until it is terminated. Without an image, --empty or --memory-size it\n"
    "refuses to start: a recorder with nothing in it is never what is meant.\n"
    "  --image FILE          memory image (default: empty memory of --memory-size bytes)\n"
    "  --block-length L      data bytes per block answer (default 400)\n"
    "  --memory-size N       reported memory size in bytes (default: the image's size)\n"
    "  --size-flag           set bit 7 of a3 in the information answer\n"
    "  --tty PATH            serve this tty instead of a new pseudo-terminal\n"
    "  --log FILE            write one line per frame seen\n"
    "  --seed N              seed of the random faults (default 1)\n"
    " faults:\n"
    "  --corrupt-percent P   share of block answers with a bad checksum\n"
    "  --truncate-percent P  share of block answers cut short\n"
    "  --corrupt-answers F:C block answers F .. F+C-1 (0-based) get a bad checksum\n"
    "  --silent-adapter      nothing answers\n"
    "  --no-info             the information request is never answered\n"
    "  --empty               the memory reads all 0xFF\n"
    "  --implausible         byte 0 of the memory reads 31\n"
    "  --no-finish-ack       the finish request is never acknowledged\n"
    "  --die-after N         the line goes silent after N block answers\n"
    "  --vanish-after N      the recorder is gone after N block answers: recsim ends\n"
    "                        and the line hangs up\n"
    " preparation (hookup):\n"
    "  --heart-rate N        heart rate in the status answer (default 72)\n"
    "  --battery N           battery level (default 200; below 119 a battery error)\n"
    "  --electrodes A,B,C,D  contact values of the four electrodes (default 90 each;\n"
    "                        below 25 lead off)\n"
    "  --live-ecg synth|spikes  live ECG from the synthetic generator (default) or a\n"
    "                        spike train; 200 pairs a second, paced in real time\n"
    "  --prep-fault lose|corrupt|late  what happens to the chosen preparation answers\n"
    "  --prep-answers F:C    preparation answers F .. F+C-1 (0-based) get the fault\n"
    "  --prep-percent P      a share P of the other preparation answers get it\n"
    "  --prep-command HEX    count only answers to this command (e.g. 14: patient write)\n"
    "  --late-ms N           how late a late answer comes (default 400)\n"
    "  --silent-recorder     the adapter answers, the recorder never does\n"
    "  --die-after-prep N    the line goes silent after N preparation answers\n"
    "The recorder keeps the patient written to it and its started state while it\n"
    "runs; a download then carries that patient's name in the recording.\n";

struct Args {
    recsim::SimOptions sim;
    bool synth_live_ecg = true;
    std::string image_path;
    std::string tty;
    std::string log_path;
};

bool load_image(const std::string& path, std::vector<std::uint8_t>& image) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    image.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

bool parse_value_option(const std::string& name, const char* value, Args& a) {
    auto& s = a.sim;
    if (name == "--image")
        a.image_path = value;
    else if (name == "--tty")
        a.tty = value;
    else if (name == "--log")
        a.log_path = value;
    else if (name == "--block-length")
        s.block_length = std::uint32_t(std::strtoul(value, nullptr, 0));
    else if (name == "--memory-size")
        s.memory_size = std::strtoll(value, nullptr, 0);
    else if (name == "--seed")
        s.seed = std::uint32_t(std::strtoul(value, nullptr, 0));
    else if (name == "--corrupt-percent")
        s.corrupt_percent = std::strtod(value, nullptr);
    else if (name == "--truncate-percent")
        s.truncate_percent = std::strtod(value, nullptr);
    else if (name == "--die-after")
        s.die_after_blocks = std::strtol(value, nullptr, 0);
    else if (name == "--vanish-after")
        s.vanish_after_blocks = std::strtol(value, nullptr, 0);
    else if (name == "--heart-rate")
        s.heart_rate = std::atoi(value);
    else if (name == "--battery")
        s.battery = std::atoi(value);
    else if (name == "--electrodes") {
        auto& c = s.contacts;
        if (std::sscanf(value, "%d,%d,%d,%d", &c[0], &c[1], &c[2], &c[3]) != 4) return false;
    } else if (name == "--live-ecg") {
        const std::string v = value;
        if (v != "synth" && v != "spikes") return false;
        a.synth_live_ecg = v == "synth";
    } else if (name == "--prep-fault") {
        const std::string v = value;
        using F = recsim::SimOptions::PrepFault;
        if (v == "lose")
            s.prep_fault = F::lose;
        else if (v == "corrupt")
            s.prep_fault = F::corrupt;
        else if (v == "late")
            s.prep_fault = F::late;
        else
            return false;
    } else if (name == "--prep-answers") {
        if (std::sscanf(value, "%ld:%ld", &s.prep_fault_first, &s.prep_fault_count) != 2)
            return false;
    } else if (name == "--prep-percent")
        s.prep_fault_percent = std::strtod(value, nullptr);
    else if (name == "--prep-command")
        s.prep_fault_command = std::uint8_t(std::strtoul(value, nullptr, 16));
    else if (name == "--late-ms")
        s.late_ms = std::atoi(value);
    else if (name == "--die-after-prep")
        s.die_after_prep = std::strtol(value, nullptr, 0);
    else if (name == "--corrupt-answers") {
        if (std::sscanf(value, "%ld:%ld", &s.corrupt_first, &s.corrupt_count) != 2) return false;
    } else
        return false;
    return true;
}

bool parse_flag_option(const std::string& name, Args& a) {
    auto& s = a.sim;
    if (name == "--size-flag")
        s.size_flag = true;
    else if (name == "--silent-adapter")
        s.silent_adapter = true;
    else if (name == "--no-info")
        s.no_info = true;
    else if (name == "--empty")
        s.empty_memory = true;
    else if (name == "--implausible")
        s.implausible = true;
    else if (name == "--no-finish-ack")
        s.no_finish_ack = true;
    else if (name == "--silent-recorder")
        s.silent_recorder = true;
    else
        return false;
    return true;
}

bool parse_args(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (parse_flag_option(name, a)) continue;
        if (i + 1 >= argc || !parse_value_option(name, argv[i + 1], a)) {
            std::fprintf(stderr, "recsim: bad option %s\n%s", name.c_str(), usage);
            return false;
        }
        ++i;
    }
    if (a.sim.block_length < 1 || a.sim.block_length > 65533) {
        std::fprintf(stderr, "recsim: block length %u out of range 1..65533\n", a.sim.block_length);
        return false;
    }
    if (a.image_path.empty() && !a.sim.empty_memory && a.sim.memory_size < 0) {
        std::fprintf(stderr, "recsim: nothing to serve: give --image FILE, --empty or --memory-size N\n%s",
                     usage);
        return false;
    }
    if (!a.image_path.empty() && !load_image(a.image_path, a.sim.image)) {
        std::fprintf(stderr, "recsim: cannot read image %s: %s\n", a.image_path.c_str(),
                     std::strerror(errno));
        return false;
    }
    return true;
}

// One minute of synthetic ECG, looped: 50 Hz 8-bit samples (baseline 128)
// brought to 200 pairs a second by linear interpolation and to the live
// ECG's 16-bit scale (baseline 512, two units per 8-bit step).
std::function<std::array<std::uint16_t, 2>()> synthetic_live_ecg(std::uint32_t seed) {
    synth::GeneratorOptions o;
    o.seed = seed;
    auto rec = std::make_shared<synth::SynthRecording>(synth::generate_random(60.0, o));
    auto at = std::make_shared<std::size_t>(0);
    constexpr std::size_t kUp = 4;
    return [rec, at]() {
        const std::size_t n = rec->channel1.size();
        const std::size_t i = (*at / kUp) % n, j = (i + 1) % n, k = *at % kUp;
        ++*at;
        auto value = [&](const std::vector<std::uint8_t>& ch) {
            const int s = (int(ch[i]) * int(kUp - k) + int(ch[j]) * int(k)) / int(kUp);
            return std::uint16_t(512 + (s - 128) * 2);
        };
        return std::array<std::uint16_t, 2>{value(rec->channel1), value(rec->channel2)};
    };
}

// The recorder hands out 15 pairs of live ECG at 200 pairs a second: an
// answer waits until its pairs exist (at most 75 ms).
class LivePacer {
  public:
    void wait_for_block() {
        using namespace std::chrono;
        const auto now = steady_clock::now();
        if (due_ < now - milliseconds(150)) due_ = now; // nobody asked for a while
        if (due_ > now) std::this_thread::sleep_until(due_);
        due_ += microseconds(75000);
    }

  private:
    std::chrono::steady_clock::time_point due_{};
};

// Answers every complete frame at the front of `pending`; drops bytes that
// cannot start a frame.
void serve_pending(std::vector<std::uint8_t>& pending, recsim::RecorderSim& sim,
                   recsim::SimLine& line, std::FILE* log, LivePacer& pacer) {
    std::size_t at = 0;
    for (;;) {
        const std::span<const std::uint8_t> rest(pending.data() + at, pending.size() - at);
        const auto r = recsim::parse_frame(rest);
        if (r.status == recsim::ParseStatus::need_more) break;
        if (r.status == recsim::ParseStatus::invalid) {
            if (log) std::fprintf(log, "GARBAGE %02X\n", rest[0]);
            at += r.size;
            continue;
        }
        const auto frame = rest.first(r.size);
        if (log) std::fprintf(log, "%s\n", recsim::describe_frame(frame).c_str());
        if (frame[1] == recsim::cmd::rec_live_ecg) pacer.wait_for_block();
        const auto answer = sim.answer(frame);
        if (sim.answer_delay_ms() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(sim.answer_delay_ms()));
        if (!answer.empty()) line.write_all(answer.data(), answer.size());
        at += r.size;
    }
    if (log) std::fflush(log);
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
}

} // namespace

int main(int argc, char** argv) {
    if (const auto done = plat::answer_help_or_version(argc, argv, "recsim", usage)) return *done;
    plat::keep_new_files_private();
    Args args;
    if (!parse_args(argc, argv, args)) return 2;
    std::string error;
    auto line =
        args.tty.empty() ? recsim::open_pty_line(error) : recsim::open_tty_line(args.tty, error);
    if (!line) {
        std::fprintf(stderr, "recsim: %s\n", error.c_str());
        return 1;
    }
    std::FILE* log = nullptr;
    if (!args.log_path.empty() && !(log = std::fopen(args.log_path.c_str(), "w"))) {
        std::fprintf(stderr, "recsim: cannot create log %s: %s\n", args.log_path.c_str(),
                     std::strerror(errno));
        return 1;
    }
    std::printf("%s\n", line->client_path().c_str());
    std::fflush(stdout);
    if (args.synth_live_ecg) args.sim.live_ecg_source = synthetic_live_ecg(args.sim.seed);
    recsim::RecorderSim sim(std::move(args.sim));
    LivePacer pacer;
    std::vector<std::uint8_t> pending;
    std::uint8_t buf[4096];
    while (const std::size_t n = line->read_some(buf, sizeof buf)) {
        pending.insert(pending.end(), buf, buf + n);
        serve_pending(pending, sim, *line, log, pacer);
        if (sim.vanished()) break;
    }
    if (log) std::fclose(log);
    return 0;
}
