#pragma once
// Small analysed recordings for the model's tests, laid out with the
// recording assembler and written into a temporary directory.
#include <common/recording_assembler.h>
#include <engine/event_record.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace virovu::model::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

class RecordingBuilder {
  public:
    // A recording with a start at 08:30:00 on 1.2.2024 (block 13, 30 bytes).
    RecordingBuilder();
    RecordingBuilder& set(std::uint8_t id, std::vector<std::uint8_t> bytes,
                          std::uint16_t step_s = 0);
    RecordingBuilder& remove(std::uint8_t id);
    // ECG segment records (9-byte header and both channels each), listed
    // by a segment index block 18.
    RecordingBuilder& segments(std::vector<std::vector<std::uint8_t>> records);
    // Writes virovu.mem into `dir`; returns its path.
    std::string write(const std::string& dir) const;
    std::vector<std::uint8_t> image() const;

  private:
    std::vector<rec::BlockContent> blocks_;
    std::vector<std::vector<std::uint8_t>> segments_;
};

std::vector<std::uint8_t> event_list(std::initializer_list<engine::Event> events);
engine::Event event(std::uint8_t kind, std::uint32_t start_01s, std::uint32_t end_01s,
                    bool print_mark = false);
std::vector<std::uint8_t> beat_words(const std::vector<std::uint32_t>& words);
std::vector<std::uint8_t> read_file(const std::string& path);

} // namespace virovu::model::test
