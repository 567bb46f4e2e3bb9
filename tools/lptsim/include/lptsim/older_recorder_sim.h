#pragma once
// The older recorder and its infrared box on the parallel port, as the PC
// sees them through the port registers: the other side of the 4-bit
// handshake, attached to a simulated port device. It serves a memory image
// (a recording made by `vmemtool synth`, as recsim serves one) in blocks of
// 32,768 bytes, and can be told to fail in the ways real hardware fails.
#include <platform/port_io.h>

#include <cstdint>
#include <string>
#include <vector>

namespace lptsim {

enum class SimPortKind {
    Nibble,        // status lines only: one byte per strobe cycle
    Bidirectional, // the data lines can be read: blocks come as two bytes per strobe cycle
    Lcd,           // the LCD recorder: one nibble per strobe cycle
};

struct LptSimOptions {
    // The recorder's memory, padded with 0xFF to whole blocks; at most 255
    // blocks (8,355,840 bytes) are served, the protocol's block count is a byte.
    std::vector<std::uint8_t> image;
    SimPortKind port = SimPortKind::Nibble;

    // Faults. Block numbers count from 0 in the order the blocks are sent.
    bool silent = false;              // nothing answers at all
    long vanish_in_block = -1;        // the port device goes away while this block is sent
    long stop_in_block = -1;          // the recorder stops answering while this block is sent
    long corrupt_block = -1;          // this block is sent with a bad checksum ..
    int corrupt_times = 0;            //   .. this many times
    long slip_block = -1;             // this block loses one nibble (the rest is out of step) ..
    int slip_times = 0;               //   .. this many times
    bool invalid_first_block = false; // byte 0 of the memory reads 33
};

// Reads "key=value,key=value" (the keys are the option names above, e.g.
// "silent=1,corrupt_block=2,corrupt_times=6,port=bidirectional"). Returns an
// error text, empty when all was understood.
std::string parse_faults(const std::string& text, LptSimOptions& options);

class OlderRecorderSim {
  public:
    OlderRecorderSim(LptSimOptions options, plat::SimulatedPortIo& io, std::uint16_t base);

    int block_total() const { return block_total_; }
    long blocks_sent() const { return blocks_sent_; }
    std::uint64_t commands() const { return commands_; }

  private:
    void on_data(std::uint8_t v) { data_out_ = v; }
    void on_control(std::uint8_t v);
    std::uint8_t read_status();
    std::uint8_t read_data();
    void host_nibble(bool rising);
    void recorder_strobe(bool rising);
    void on_byte(std::uint8_t b);
    void on_command(std::uint8_t c);
    void queue_block();
    void check_block_faults();
    bool receiving() const;
    int bytes_per_cycle() const { return word_answer_ ? 2 : 1; }
    std::uint8_t pending(std::size_t i) const;

    LptSimOptions opt_;
    plat::SimulatedPortIo& io_;
    std::uint16_t base_;
    int block_total_ = 0;
    std::uint8_t control_ = 0;
    std::uint8_t data_out_ = 0xFF;

    // PC to recorder: nibbles latched at the strobe's rising edge.
    bool host_ack_ = false;
    int host_phase_ = 0;
    std::uint8_t host_low_ = 0;
    std::uint8_t host_nibble_ = 0;
    std::vector<std::uint8_t> command_;

    // Recorder to PC: the answer being sent and where the handshake stands
    // (0: first nibble shown, then one step per strobe edge).
    std::vector<std::uint8_t> out_;
    std::size_t out_pos_ = 0;
    int out_step_ = 0;
    bool word_answer_ = false; // a block in bidirectional mode: two bytes per strobe cycle

    long cursor_ = 0;     // block the next block command sends
    long last_sent_ = -1; // block sent last (the repeat command goes back to it)
    long blocks_sent_ = 0;
    long sending_block_ = -1;
    std::vector<int> sends_of_block_;
    std::uint64_t commands_ = 0;
    bool stopped_ = false;
};

} // namespace lptsim
