#include "platform/port_io.h"

#include "platform/files.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <sys/io.h>
#define HOLTER_HAVE_IOPERM 1
#endif

namespace plat {

namespace {

bool opted_in(const std::string& program_dir) {
    if (const char* env = std::getenv("HOLTER_DIRECT_IO"); env && std::strcmp(env, "1") == 0)
        return true;
    return ::access(resolve_nocase(program_dir, "direct_io.allow").c_str(), F_OK) == 0;
}

#ifdef HOLTER_HAVE_IOPERM
class RealPortIo : public PortIo {
  public:
    RealPortIo(std::uint16_t first, std::uint16_t count) : first_(first), count_(count) {}
    ~RealPortIo() override { ::ioperm(first_, count_, 0); }
    std::uint8_t in8(std::uint16_t port) override {
        return in_range(port) ? ::inb(port) : std::uint8_t{0xFF};
    }
    void out8(std::uint16_t port, std::uint8_t value) override {
        if (in_range(port)) ::outb(value, port);
    }

  private:
    // Only the ports granted by ioperm: any other would fault the process.
    bool in_range(std::uint16_t port) const { return port >= first_ && port - first_ < count_; }
    std::uint16_t first_;
    std::uint16_t count_;
};
#endif

} // namespace

bool direct_io_enabled(const std::string& program_dir) {
    return opted_in(program_dir);
}

bool direct_io_enabled() {
    return opted_in(program_directory());
}

std::unique_ptr<PortIo> open_direct_port_io(std::uint16_t first, std::uint16_t count) {
#ifdef HOLTER_HAVE_IOPERM
    if (count == 0 || !direct_io_enabled()) return nullptr;
    if (::ioperm(first, count, 1) != 0) return nullptr;
    return std::make_unique<RealPortIo>(first, count);
#else
    (void)first;
    (void)count;
    return nullptr;
#endif
}

void SimulatedPortIo::attach(std::uint16_t port, ReadHandler on_read, WriteHandler on_write) {
    handlers_[port] = {std::move(on_read), std::move(on_write)};
}

std::uint8_t SimulatedPortIo::in8(std::uint16_t port) {
    std::uint8_t value = 0xFF;
    if (auto h = handlers_.find(port); h != handlers_.end() && h->second.first)
        value = h->second.first(port);
    else if (auto l = latched_.find(port); l != latched_.end())
        value = l->second;
    if (logging_) log_.push_back({false, port, value});
    return value;
}

void SimulatedPortIo::out8(std::uint16_t port, std::uint8_t value) {
    if (logging_) log_.push_back({true, port, value});
    latched_[port] = value;
    if (auto h = handlers_.find(port); h != handlers_.end() && h->second.second)
        h->second.second(port, value);
}

} // namespace plat
