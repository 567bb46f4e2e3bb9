// The parallel-port registers through the kernel's ppdev driver, and the
// choice between ppdev and direct I/O for one parallel port.
#include "platform/port_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>

#if defined(__linux__)
#include <linux/parport.h>
#include <linux/ppdev.h>
#define HOLTER_HAVE_PPDEV 1
#endif

namespace plat {

namespace {

constexpr std::uint8_t kDirectionBit = 0x20; // control bit 5: data lines are inputs
constexpr std::uint8_t kControlLines = 0x0F; // strobe, auto-feed, init, select-in

#ifdef HOLTER_HAVE_PPDEV
// Registers at base (data), base + 1 (status), base + 2 (control). The
// driver refuses the direction bit in PPWCONTROL; it is PPDATADIR's job.
class PpdevPortIo : public PortIo {
  public:
    PpdevPortIo(int fd, std::uint16_t base) : fd_(fd), base_(base) {}
    ~PpdevPortIo() override {
        if (!lost_) ::ioctl(fd_, PPRELEASE);
        ::close(fd_);
    }

    std::uint8_t in8(std::uint16_t port) override {
        unsigned char v = 0xFF;
        if (port == base_) {
            if (!call(PPRDATA, &v)) return 0xFF;
        } else if (port == base_ + 1) {
            if (!call(PPRSTATUS, &v)) return 0xFF;
        } else if (port == base_ + 2) {
            return control_;
        }
        return v;
    }

    void out8(std::uint16_t port, std::uint8_t value) override {
        unsigned char v = value;
        if (port == base_) {
            call(PPWDATA, &v);
        } else if (port == base_ + 2) {
            if ((value ^ control_) & kDirectionBit) {
                int reverse = (value & kDirectionBit) ? 1 : 0;
                call(PPDATADIR, &reverse);
            }
            unsigned char lines = value & kControlLines;
            call(PPWCONTROL, &lines);
            control_ = value;
        }
    }

    bool lost() const override { return lost_; }

  private:
    // One ioctl; a device that has gone (ENODEV, EIO, ENXIO) stays gone.
    bool call(unsigned long request, void* arg) {
        if (lost_) return false;
        if (::ioctl(fd_, request, arg) == 0) return true;
        if (errno == ENODEV || errno == EIO || errno == ENXIO) lost_ = true;
        return false;
    }

    int fd_;
    std::uint16_t base_;
    std::uint8_t control_ = 0;
    bool lost_ = false;
};
#endif

std::string parport_dir() {
    const char* dir = std::getenv("HOLTER_PARPORT_DIR");
    return dir && *dir ? std::string(dir) : std::string("/dev");
}

} // namespace

std::vector<std::string> parallel_port_devices() {
    const std::string dir = parport_dir();
    std::vector<std::pair<int, std::string>> found;
    if (DIR* d = ::opendir(dir.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            const std::string name = e->d_name;
            if (name.rfind("parport", 0) != 0 || name.size() == 7) continue;
            const std::string digits = name.substr(7);
            if (!std::all_of(digits.begin(), digits.end(),
                             [](char c) { return c >= '0' && c <= '9'; }))
                continue;
            found.emplace_back(std::atoi(digits.c_str()), dir + "/" + name);
        }
        ::closedir(d);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& f : found)
        paths.push_back(std::move(f.second));
    return paths;
}

std::string parallel_port_device(int lpt_index) {
    if (lpt_index < 0) return {};
    const std::string var = "HOLTER_LPT" + std::to_string(lpt_index + 1);
    if (const char* v = std::getenv(var.c_str()); v && *v) return v;
    return parport_dir() + "/parport" + std::to_string(lpt_index);
}

bool parallel_port_accessible(const std::string& device) {
    return !device.empty() && ::access(device.c_str(), R_OK | W_OK) == 0;
}

std::unique_ptr<PortIo> open_ppdev_port_io(const std::string& device, std::uint16_t base) {
#ifdef HOLTER_HAVE_PPDEV
    if (device.empty()) return nullptr;
    const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (::ioctl(fd, PPCLAIM) != 0) {
        ::close(fd);
        return nullptr;
    }
    // Compatibility mode: the registers as they are, the programs do the handshake.
    int mode = IEEE1284_MODE_COMPAT;
    ::ioctl(fd, PPSETMODE, &mode);
    return std::make_unique<PpdevPortIo>(fd, base);
#else
    (void)device;
    (void)base;
    return nullptr;
#endif
}

std::unique_ptr<PortIo> open_parallel_port_io(int lpt_index, std::uint16_t base) {
    if (auto io = open_ppdev_port_io(parallel_port_device(lpt_index), base)) return io;
    return open_direct_port_io(base, 3);
}

} // namespace plat
