#include "recording_builder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace virovu::model::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::string pattern = (fs::temp_directory_path() / "model_test_XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

RecordingBuilder::RecordingBuilder() {
    std::vector<std::uint8_t> start(30, 0);
    start[0] = 1, start[1] = 2, start[2] = 124; // 1.2.2024
    start[3] = 0, start[4] = 30, start[5] = 8;  // 08:30:00
    set(13, start);
}

RecordingBuilder& RecordingBuilder::set(std::uint8_t id, std::vector<std::uint8_t> bytes,
                                        std::uint16_t step_s) {
    remove(id);
    blocks_.push_back({id, step_s, std::move(bytes)});
    std::sort(blocks_.begin(), blocks_.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return *this;
}

RecordingBuilder& RecordingBuilder::remove(std::uint8_t id) {
    std::erase_if(blocks_, [id](const rec::BlockContent& b) { return b.id == id; });
    return *this;
}

RecordingBuilder& RecordingBuilder::segments(std::vector<std::vector<std::uint8_t>> records) {
    segments_ = std::move(records);
    return *this;
}

std::vector<std::uint8_t> RecordingBuilder::image() const {
    std::vector<std::uint8_t> image;
    if (rec::assemble_recording(blocks_, segments_, image) != rec::RecStatus::Ok)
        throw std::runtime_error("assemble_recording failed");
    return image;
}

std::string RecordingBuilder::write(const std::string& dir) const {
    const std::vector<std::uint8_t> bytes = image();
    const std::string path = dir + "/virovu.mem";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<std::uint8_t> event_list(std::initializer_list<engine::Event> events) {
    std::vector<std::uint8_t> out;
    for (const engine::Event& e : events) {
        const auto r = engine::encode_event(e);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

engine::Event event(std::uint8_t kind, std::uint32_t start_01s, std::uint32_t end_01s,
                    bool print_mark) {
    engine::Event e;
    e.previous_kind = kind;
    e.kind = kind;
    e.print_mark = print_mark;
    e.start_01s = start_01s;
    e.end_01s = end_01s;
    return e;
}

std::vector<std::uint8_t> beat_words(const std::vector<std::uint32_t>& words) {
    std::vector<std::uint8_t> out;
    for (std::uint32_t w : words)
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<std::uint8_t>(w >> (8 * b)));
    return out;
}

std::vector<std::uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace virovu::model::test
