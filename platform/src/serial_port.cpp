// Serial line on Linux through the kernel's termios2 interface. <termios.h>
// is deliberately not included: the custom-rate interface (BOTHER, TCSETS2)
// needs the kernel's own structure, which clashes with the C library's.
#include "platform/serial_port.h"

#include "platform/files.h"
#include "platform/regular_file.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <poll.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// "COM2=/dev/ttyUSB0" lines of serial_ports.ini; the port name is matched
// without regard to case.
// The file is read only when it is a regular file of a map's size: a FIFO,
// a link to /dev/zero or a huge file in its place names no port (and never
// hangs the program).
constexpr std::uint64_t kMaxMapFileBytes = 64 * 1024;

std::string path_from_map_file(int com_number, const std::string& program_dir) {
    const RegularFileRead map =
        read_regular_file(resolve_nocase(program_dir, "serial_ports.ini"), kMaxMapFileBytes);
    std::istringstream in(map.bytes);
    const std::string want = "COM" + std::to_string(com_number);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos) continue;
        if (::strcasecmp(trim(line.substr(0, eq)).c_str(), want.c_str()) != 0) continue;
        return trim(line.substr(eq + 1));
    }
    return {};
}

int remaining_ms(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

} // namespace

std::string serial_device_path(int com_number, const std::string& program_dir) {
    if (com_number < 1) return {};
    const std::string var = "HOLTER_COM" + std::to_string(com_number);
    if (const char* env = std::getenv(var.c_str()); env && *env) return env;
    if (auto mapped = path_from_map_file(com_number, program_dir); !mapped.empty()) return mapped;
    return "/dev/ttyS" + std::to_string(com_number - 1);
}

std::string serial_device_path(int com_number) {
    return serial_device_path(com_number, program_directory());
}

SerialPort::~SerialPort() {
    close();
}

bool SerialPort::fail(const std::string& operation) {
    error_ = operation + " " + path_ + ": " + std::strerror(errno);
    return false;
}

bool SerialPort::open_com(int com_number) {
    const std::string path = serial_device_path(com_number);
    if (path.empty()) {
        error_ = "open COM" + std::to_string(com_number) + ": no such port";
        return false;
    }
    return open_device(path);
}

bool SerialPort::open_device(const std::string& path) {
    close();
    path_ = path;
    line_lost_ = false;
    fd_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return fail("open serial port");
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd_);
        fd_ = -1;
        errno = err == EWOULDBLOCK ? EBUSY : err;
        return fail("lock serial port");
    }
    if (::ioctl(fd_, TIOCEXCL) != 0 || !configure_raw()) {
        const int err = errno;
        const std::string msg = error_;
        close();
        errno = err;
        error_ = msg;
        return msg.empty() ? fail("claim serial port") : false;
    }
    return true;
}

void SerialPort::close() {
    if (fd_ < 0) return;
    ::ioctl(fd_, TIOCNXCL);
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

bool SerialPort::configure_raw() {
    struct termios2 tio {};
    if (::ioctl(fd_, TCGETS2, &tio) != 0) return fail("read line settings of");
    tio.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    tio.c_oflag &= ~OPOST;
    tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS | CBAUD);
    tio.c_cflag |= CS8 | CREAD | CLOCAL | BOTHER;
    tio.c_ispeed = tio.c_ospeed = 115200;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    if (::ioctl(fd_, TCSETS2, &tio) != 0) return fail("set raw 8N1 on");
    return true;
}

bool SerialPort::set_baud(std::uint32_t baud) {
    if (fd_ < 0) return error_ = "set baud rate: port not open", false;
    struct termios2 tio {};
    if (::ioctl(fd_, TCGETS2, &tio) != 0) return fail("read line settings of");
    tio.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    tio.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    tio.c_ispeed = tio.c_ospeed = baud;
    if (::ioctl(fd_, TCSETS2, &tio) != 0) return fail("set " + std::to_string(baud) + " baud on");
    const auto got = this->baud();
    // A driver rounds to what its divisor allows; more than 2 % off is a refusal.
    if (!got || *got == 0 || (*got > baud ? *got - baud : baud - *got) * 50 > baud) {
        error_ = "set " + std::to_string(baud) + " baud on " + path_ + ": driver refused (got " +
                 (got ? std::to_string(*got) : std::string("nothing")) + ")";
        return false;
    }
    return true;
}

std::optional<std::uint32_t> SerialPort::baud() const {
    struct termios2 tio {};
    if (fd_ < 0 || ::ioctl(fd_, TCGETS2, &tio) != 0) return std::nullopt;
    return tio.c_ospeed;
}

bool SerialPort::set_modem_line(int line, bool on, const char* operation) {
    if (fd_ < 0) return error_ = std::string(operation) + ": port not open", false;
    if (::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &line) == 0) return true;
    // A pseudo-terminal has no modem lines: that is not a failure here.
    if (errno == ENOTTY || errno == EINVAL) return true;
    return fail(operation);
}

bool SerialPort::set_dtr(bool on) {
    return set_modem_line(TIOCM_DTR, on, on ? "raise DTR on" : "drop DTR on");
}

bool SerialPort::set_rts(bool on) {
    return set_modem_line(TIOCM_RTS, on, on ? "raise RTS on" : "drop RTS on");
}

std::optional<ModemStatus> SerialPort::modem_status() const {
    int bits = 0;
    if (fd_ < 0 || ::ioctl(fd_, TIOCMGET, &bits) != 0) return std::nullopt;
    ModemStatus s;
    s.cts = bits & TIOCM_CTS;
    s.dsr = bits & TIOCM_DSR;
    s.ring = bits & TIOCM_RI;
    s.dcd = bits & TIOCM_CD;
    return s;
}

void SerialPort::set_timeouts(const SerialReadTimeouts& read, const SerialWriteTimeouts& write) {
    read_timeouts_ = read;
    write_timeouts_ = write;
}

// A lost line answers nothing; waiting out the time-out keeps a caller's
// retry loop from spinning.
void SerialPort::mark_line_lost(int wait_ms) {
    line_lost_ = true;
    if (wait_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait_ms));
}

std::size_t SerialPort::read(std::uint8_t* data, std::size_t count) {
    if (fd_ < 0 || count == 0) return 0;
    const auto& t = read_timeouts_;
    const bool has_total = t.total_per_byte_ms > 0 || t.total_constant_ms > 0;
    const auto start = Clock::now();
    const auto deadline =
        start + std::chrono::milliseconds(static_cast<long long>(t.total_per_byte_ms) *
                                              static_cast<long long>(count) +
                                          t.total_constant_ms);
    const bool immediate = !has_total && t.interval_ms == 0;
    std::size_t got = 0;
    for (;;) {
        int wait_ms = immediate ? 0 : has_total ? remaining_ms(deadline) : -1;
        if (t.interval_ms > 0 && got > 0 && (wait_ms < 0 || wait_ms > t.interval_ms))
            wait_ms = t.interval_ms;
        if (line_lost_) {
            mark_line_lost(has_total ? remaining_ms(deadline) : 0);
            return got;
        }
        pollfd p{fd_, POLLIN, 0};
        const int r = ::poll(&p, 1, wait_ms);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return got; // total or interval time-out
        const ssize_t n = ::read(fd_, data + got, count - got);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
            if (got == count) return got;
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            mark_line_lost(has_total ? remaining_ms(deadline) : 0);
            return got;
        }
    }
}

std::size_t SerialPort::write(const std::uint8_t* data, std::size_t count) {
    if (fd_ < 0) return 0;
    const auto& t = write_timeouts_;
    const bool has_total = t.total_per_byte_ms > 0 || t.total_constant_ms > 0;
    const auto deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<long long>(t.total_per_byte_ms) *
                                                     static_cast<long long>(count) +
                                                 t.total_constant_ms);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, data + done, count - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            mark_line_lost(0);
            return done;
        }
        pollfd p{fd_, POLLOUT, 0};
        const int r = ::poll(&p, 1, has_total ? remaining_ms(deadline) : -1);
        if (r == 0) return done; // write time-out
        if (r < 0 && errno != EINTR) return done;
    }
    return done;
}

bool SerialPort::purge(SerialPurge what) {
    if (fd_ < 0) return error_ = "purge: port not open", false;
    const int queue = what == SerialPurge::receive    ? TCIFLUSH
                      : what == SerialPurge::transmit ? TCOFLUSH
                                                      : TCIOFLUSH;
    if (::ioctl(fd_, TCFLSH, queue) != 0) return fail("purge");
    return true;
}

} // namespace plat
