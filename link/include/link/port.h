#pragma once
// The serial line to the infrared adapter as the download and the
// preparation use it. SerialLinkPort is the real COM port; tests put a
// simulated recorder behind the same interface.
#include "platform/serial_port.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace irlink {

// The read time-out of a whole read: per_byte_ms for every byte asked for
// plus constant_ms. The download answers fast (1 + 5); the preparation gives
// the recorder more time (10 + 100).
// interval_ms (0: none) ends a read once an answer has begun and then
// paused that long: a block answer cut short is known at once instead of
// after the whole time-out. A UART or a USB adapter delivers an answer in
// chunks at most about 16 ms apart, so 25 ms never cuts a whole one.
struct ReadTimeout {
    int per_byte_ms = 1;
    int constant_ms = 5;
    int interval_ms = 0;
};
inline constexpr ReadTimeout kDownloadReadTimeout{1, 5, 25};
inline constexpr ReadTimeout kPreparationReadTimeout{10, 100, 0};

class LinkPort {
  public:
    virtual ~LinkPort() = default;
    // Opens "COM<com_number>" at 115200 8N1 with the line's time-outs, DTR
    // raised. False (and last_error()) when the port cannot be opened.
    virtual bool open(int com_number) = 0;
    virtual void close() = 0;
    virtual bool set_baud(std::uint32_t baud) = 0;
    virtual void set_dtr(bool on) = 0;
    virtual void purge(plat::SerialPurge what) = 0;
    virtual std::size_t write(std::span<const std::uint8_t> bytes) = 0;
    // Reads up to `into.size()` bytes within the read time-out.
    virtual std::size_t read(std::span<std::uint8_t> into) = 0;
    virtual std::string last_error() const = 0;
    // True once the device reported a hang-up (the adapter unplugged, the
    // line died): no answer will ever come.
    virtual bool line_lost() const { return false; }
};

class SerialLinkPort : public LinkPort {
  public:
    explicit SerialLinkPort(ReadTimeout timeout = kDownloadReadTimeout) : timeout_(timeout) {}
    bool open(int com_number) override;
    void close() override { port_.close(); }
    bool set_baud(std::uint32_t baud) override { return port_.set_baud(baud); }
    void set_dtr(bool on) override { port_.set_dtr(on); }
    void purge(plat::SerialPurge what) override { port_.purge(what); }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        return port_.write(bytes.data(), bytes.size());
    }
    std::size_t read(std::span<std::uint8_t> into) override {
        return port_.read(into.data(), into.size());
    }
    std::string last_error() const override { return port_.last_error(); }
    bool line_lost() const override { return port_.line_lost(); }

  private:
    ReadTimeout timeout_;
    plat::SerialPort port_;
};

} // namespace irlink
