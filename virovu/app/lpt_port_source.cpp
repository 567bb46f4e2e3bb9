#include "lpt_port_source.h"

#include "lpt/lpt_registers.h"

#include <lptsim/older_recorder_sim.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace virovu {

LptPortSource::LptPortSource() = default;
LptPortSource::~LptPortSource() {
    sim.reset(); // detaches from io first
}
LptPortSource::LptPortSource(LptPortSource&&) noexcept = default;
LptPortSource& LptPortSource::operator=(LptPortSource&&) noexcept = default;

namespace {

// The likely cause, in the words a user can act on.
std::string why_not_open(const std::string& device) {
    if (::access(device.c_str(), F_OK) != 0)
        return device + " does not exist (is the ppdev driver loaded?)";
    if (!plat::parallel_port_accessible(device))
        return "no permission to use " + device + " (is the user in the lp group?)";
    return device + " cannot be claimed";
}

} // namespace

LptPortSource open_lpt_port(int lpt_index, int recorder_kind) {
    LptPortSource source;
    if (lpt_index < 0 || lpt_index > 2) {
        source.error = "no LPT port chosen";
        return source;
    }
    source.base = lpt::kLptBase[lpt_index];
    const char* image_path = std::getenv("HOLTER_LPT_SIM");
    if (!image_path || !*image_path) {
        source.io = plat::open_parallel_port_io(lpt_index, source.base);
        if (!source.io) source.error = why_not_open(plat::parallel_port_device(lpt_index));
        return source;
    }
    lptsim::LptSimOptions opt;
    std::ifstream in(image_path, std::ios::binary);
    opt.image.assign(std::istreambuf_iterator<char>(in), {});
    if (recorder_kind == 0) opt.port = lptsim::SimPortKind::Lcd;
    if (const char* faults = std::getenv("HOLTER_LPT_SIM_FAULTS"))
        source.error = lptsim::parse_faults(faults, opt);
    if (!source.error.empty()) return source;
    auto io = std::make_unique<plat::SimulatedPortIo>();
    io->set_logging(false);
    source.sim = std::make_unique<lptsim::OlderRecorderSim>(std::move(opt), *io, source.base);
    source.io = std::move(io);
    return source;
}

} // namespace virovu
