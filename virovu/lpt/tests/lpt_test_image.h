#pragma once
// A memory image for the download tests: `blocks` blocks of varied bytes
// whose first block opens like a recording (small directory count and ids).
#include <cstdint>
#include <random>
#include <vector>

namespace virovu::lpt::fixture {

inline std::vector<std::uint8_t> test_image(double blocks, std::uint32_t seed = 3) {
    std::vector<std::uint8_t> image(static_cast<std::size_t>(blocks * 32768));
    std::mt19937 rng(seed);
    for (std::uint8_t& b : image)
        b = static_cast<std::uint8_t>(rng());
    for (std::size_t i = 0; i < 400 && i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i % 20);
    return image;
}

} // namespace virovu::lpt::fixture
