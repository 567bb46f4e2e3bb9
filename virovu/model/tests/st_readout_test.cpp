/*
 * Checks the text and value of one stored ST byte. A signed byte becomes millivolts as stored ÷
 * 160 for a level (-48 gives -0.30) and millivolts per second as stored ÷ 16 for a slope (40 gives
 * 2.50). The byte 127, or an index past the series, reads as dashes and gives no value.
 */
#include <model/st_readout.h>

#include <gtest/gtest.h>

#include <vector>

namespace virovu::model {
namespace {

TEST(StReadout, LevelAndSlopeBytesInMillivoltsAndMillivoltsPerSecond) {
    struct Case {
        std::int8_t stored;
        StQuantity quantity;
        const char* text;
    } cases[] = {
        {16, StQuantity::Level, "  0.10"},     {-32, StQuantity::Level, "  -0.20"},
        {120, StQuantity::Level, "  0.75"},    {-120, StQuantity::Level, "  -0.75"},
        {0, StQuantity::Level, "  0.00"},      {16, StQuantity::Slope, "  1.00"},
        {-120, StQuantity::Slope, "  -7.50"},  {127, StQuantity::Level, "      ---"},
        {127, StQuantity::Slope, "      ---"},
    };
    for (const Case& c : cases) {
        // Three equal bytes with index 1 read a point inside the series.
        const std::vector<std::uint8_t> series(3, static_cast<std::uint8_t>(c.stored));
        EXPECT_EQ(st_readout_text(series, 1, c.quantity), c.text) << int(c.stored);
    }
    EXPECT_NEAR(*st_value(-48, StQuantity::Level), -0.3, 1e-12);
    EXPECT_NEAR(*st_value(40, StQuantity::Slope), 2.5, 1e-12);
    EXPECT_FALSE(st_value(127, StQuantity::Slope));
}

TEST(StReadout, PointBeyondTheSeriesHasNoValue) {
    const std::vector<std::uint8_t> series(5, 10);
    // Index 5 equals the size, so it lies past the end.
    EXPECT_EQ(st_readout_text(series, 5, StQuantity::Level), "      ---");
    EXPECT_EQ(st_readout_text({}, 0, StQuantity::Slope), "      ---");
}

} // namespace
} // namespace virovu::model
