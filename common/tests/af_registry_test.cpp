#include "common/af_registry.h"

#include "platform/registry_store.h"
#include "settings_test_dir.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Points the registry store at a temporary directory for one test.
class AfRegistry : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* old = std::getenv("HOLTER_CONFIG_DIR")) saved_ = old;
        ::setenv("HOLTER_CONFIG_DIR", dir_.path().c_str(), 1);
    }
    void TearDown() override {
        if (saved_)
            ::setenv("HOLTER_CONFIG_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("HOLTER_CONFIG_DIR");
    }
    cfg_test::TempDir dir_;
    std::optional<std::string> saved_;
};

TEST_F(AfRegistry, WritesTheTwelveDefaultsAsText) {
    const std::pair<const char*, const char*> expected[] = {
        {"HPFilter C Value", "1.000000"},
        {"HPFilter Start Value", "0.000000"},
        {"NormFilter a1", "41.000000"},
        {"NormFilter a2", "-39.000000"},
        {"NormFilter Start Value", "750.000000"},
        {"SmoothFilter a1", "41.000000"},
        {"SmoothFilter a2", "-39.000000"},
        {"SmoothFilter Start Value", "0.100000"},
        {"Comparator Level High", "0.052500"},
        {"Comparator Level Low", "0.047500"},
        {"AF Decider Filling Coefficient", "0.750000"},
        {"AF Decider TimeWindow Width", "60000"},
    };
    ASSERT_TRUE(cfg::write_af_registry());
    const auto values = cfg::af_registry_values();
    ASSERT_EQ(values.size(), std::size(expected));
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(values[i].first, expected[i].first);
        EXPECT_EQ(values[i].second, expected[i].second);
        EXPECT_EQ(plat::registry_get_string(cfg::kAfRegistryKey, expected[i].first),
                  expected[i].second);
    }
}

} // namespace

namespace {

TEST_F(AfRegistry, EctopicLimitIsReadAndWrittenWhenMissing) {
    // Missing: the default is used and written so that it can be changed.
    cfg::AfSettingsRead r = cfg::read_af_settings();
    EXPECT_TRUE(r.warning.empty());
    EXPECT_DOUBLE_EQ(r.parameters.ectopic_limit, cfg::kAfDefaults.ectopic_limit);
    EXPECT_EQ(plat::registry_get_string(cfg::kAfRegistryKey, cfg::kAfEctopicLimitName),
              "0.200000");
    // The twelve values written at every start leave it alone.
    const struct {
        const char* text;
        double limit;
        bool warned;
    } cases[] = {
        {"0", 0.0, false},           // the detector without the filter
        {"0.000000", 0.0, false},    //
        {"-1", 0.0, false},          // at or below 0: off
        {"0.3 ", 0.3, false},        //
        {"abc", 0.2, true},          // not a number: default, reported
        {"1.5", 0.2, true},          // not a share
        {"", 0.2, true},             //
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(plat::registry_set_string(cfg::kAfRegistryKey, cfg::kAfEctopicLimitName, c.text));
        ASSERT_TRUE(cfg::write_af_registry());
        r = cfg::read_af_settings();
        EXPECT_DOUBLE_EQ(r.parameters.ectopic_limit, c.limit) << c.text;
        EXPECT_EQ(!r.warning.empty(), c.warned) << c.text;
        EXPECT_EQ(r.parameters.decider_window_width_ms, 60000);
    }
}

} // namespace
