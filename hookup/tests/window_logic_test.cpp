#include "ecg_reduction.h"
#include "instruction_plan.h"
#include "monitor_model.h"
#include "patient_checks.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using hookup::WorkerMessage;
namespace code = hookup::code;
namespace band = hookup::band;

WorkerMessage status_message(int battery, std::array<int, 4> contacts, int state, int rate = 70) {
    WorkerMessage m;
    m.code = code::kStatus;
    m.status = {rate, battery, contacts, state};
    return m;
}

WorkerMessage message(int c) {
    WorkerMessage m;
    m.code = c;
    return m;
}

TEST(MonitorModel, StatusAnswerToBand) {
    struct Case {
        int battery;
        std::array<int, 4> contacts;
        int state;
        int band;
    };
    const std::vector<Case> cases = {
        {200, {90, 90, 90, 90}, 0, band::kNone},
        {200, {90, 24, 90, 90}, 0, band::kLeadOff},
        {118, {90, 20, 90, 90}, 0, band::kBattery}, // battery wins over lead off
        {200, {90, 90, 90, 90}, 2, band::kNotEmpty},
        {200, {90, 90, 90, 10}, 2, band::kLeadOff},
        {119, {25, 25, 25, 25}, 1, band::kNone},
    };
    for (const Case& c : cases) {
        hookup::MonitorModel m;
        m.apply(status_message(c.battery, c.contacts, c.state));
        EXPECT_EQ(m.status, c.band) << c.battery << " " << c.state;
    }
}

TEST(MonitorModel, MessageLineAndStartButton) {
    hookup::MonitorModel m;
    m.apply(status_message(200, {90, 90, 90, 90}, 2));
    EXPECT_EQ(m.message_text, hookup::kTextNotEmptyLine);
    // "Recorder is not empty!" shown: Yes alone erases nothing; the erase
    // must be confirmed, then the start goes ahead (the operator overrides).
    EXPECT_EQ(m.press_start(), hookup::StartAction::confirm_erase);
    EXPECT_EQ(m.recorder_state, hookup::kStateFull);
    EXPECT_EQ(m.confirm_erase(), hookup::StartAction::start);
    EXPECT_EQ(m.recorder_state, 0);

    hookup::MonitorModel lead_off;
    lead_off.apply(status_message(200, {1, 90, 90, 90}, 0));
    EXPECT_EQ(lead_off.press_start(), hookup::StartAction::beep);

    hookup::MonitorModel running;
    running.apply(status_message(200, {90, 90, 90, 90}, 1));
    EXPECT_EQ(running.message_text, hookup::kTextStartedLine);
    EXPECT_FALSE(running.start_enabled);
    EXPECT_EQ(running.press_start(), hookup::StartAction::none);

    hookup::MonitorModel area;
    area.apply(message(code::kAreaEmpty));
    EXPECT_FALSE(area.start_enabled);
    EXPECT_EQ(area.message_text, hookup::kTextGivePatientName);
    WorkerMessage held = message(code::kAreaPatient);
    held.patient = {"Kiss Eva", 1, 2, 1950};
    area.apply(held);
    EXPECT_TRUE(area.start_enabled);
    EXPECT_TRUE(area.identity_shown);
    EXPECT_EQ(area.message_text, hookup::kTextQualityRight);
}

TEST(MonitorModel, LinkRestoredClearsTheErrorOrShowsFullMemory) {
    hookup::MonitorModel m;
    m.apply(message(code::kCommError));
    EXPECT_EQ(m.status, band::kCommError);
    EXPECT_TRUE(m.picture_shown);
    m.apply(message(code::kLinkRestored));
    EXPECT_EQ(m.status, band::kNone);
    m.apply(message(code::kLiveEcg));
    EXPECT_FALSE(m.picture_shown);

    hookup::MonitorModel full;
    full.apply(status_message(200, {90, 90, 90, 90}, 2));
    full.apply(message(code::kCommError));
    full.apply(message(code::kLinkRestored));
    EXPECT_EQ(full.status, band::kNotEmpty);
    full.apply(message(code::kStarted));
    EXPECT_TRUE(full.close_window);
    // The start is said before the window goes.
    EXPECT_TRUE(full.started);
    EXPECT_EQ(full.status, band::kNone);
    EXPECT_EQ(full.message_text, hookup::kTextStartedLine);
    EXPECT_FALSE(full.start_enabled);
}

// The worker gave the line up: the band shows the communication error, Yes
// can no longer start anything and the window is to say so and end.
TEST(MonitorModel, LinkDeadShowsTheErrorAndEnds) {
    hookup::MonitorModel m;
    m.apply(message(code::kAreaPatient));
    ASSERT_TRUE(m.start_enabled);
    m.apply(message(code::kLinkDead));
    EXPECT_EQ(m.status, band::kCommError);
    EXPECT_TRUE(m.link_dead);
    EXPECT_FALSE(m.start_enabled);
    EXPECT_EQ(m.press_start(), hookup::StartAction::beep);
}

TEST(EcgReduction, ScaleAndSpeeds) {
    EXPECT_EQ(hookup::gain_divisor(0), 6);
    EXPECT_EQ(hookup::gain_divisor(1), 13);
    EXPECT_EQ(hookup::gain_divisor(2), 26);
    EXPECT_EQ(hookup::gain_divisor(3), 51);
    EXPECT_EQ(hookup::scaled_value(512 + 130, 40, 1), -100); // 130 * 40 / 13 / 4
    EXPECT_EQ(hookup::scaled_value(500, 100, 0), 50);

    hookup::LiveEcgBlock b;
    b.gain = 1;
    for (int i = 0; i < 10; ++i)
        b.pairs.push_back({std::uint16_t(512), std::uint16_t(512)});
    hookup::EcgReducer r;
    EXPECT_EQ(r.feed(b, 40).size(), 5u); // 25 mm/s: every second pair
    r.set_speed_reduction(1);
    EXPECT_EQ(r.feed(b, 40).size(), 10u);
    r.set_speed_reduction(4); // 12.5 mm/s: 10 pairs give 2 points, 2 wait
    EXPECT_EQ(r.feed(b, 40).size(), 2u);
    EXPECT_EQ(r.pending(), 2u);
    EXPECT_EQ(r.feed(b, 40).size(), 3u);
    EXPECT_EQ(r.pending(), 0u);
}

TEST(EcgReduction, GroupOfFourKeepsTheSampleFarthestFromTheBaseline) {
    hookup::LiveEcgBlock b;
    b.gain = 1;
    // Channel 1: a spike in the group; channel 2: a tie keeps the earlier.
    for (int r : {512, 512, 642, 512})
        b.pairs.push_back({std::uint16_t(r), std::uint16_t(512)});
    hookup::EcgReducer red;
    red.set_speed_reduction(4);
    const auto out = red.feed(b, 40);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0][0], -100);
    EXPECT_EQ(out[0][1], 0);
}

TEST(PatientChecks, FieldAndOkChecks) {
    using hookup::DateField;
    EXPECT_EQ(hookup::field_check(DateField::year, "1800"), hookup::text::kYearRange);
    EXPECT_EQ(hookup::field_check(DateField::year, "1801"), std::nullopt);
    EXPECT_EQ(hookup::field_check(DateField::day, "0"), hookup::text::kDayRange);
    EXPECT_EQ(hookup::field_check(DateField::day, "32"), hookup::text::kDayRange);
    EXPECT_EQ(hookup::field_check(DateField::month, "13"), hookup::text::kMonthRange);
    EXPECT_EQ(hookup::field_check(DateField::month, ""), std::nullopt);

    hookup::PatientEntry e;
    e.name = "A";
    e.birth_year = 1800; // OK accepts what the field check refused
    EXPECT_FALSE(hookup::ok_check(e));
    e.birth_day = 0; // day 0 and month 0 pass OK
    EXPECT_FALSE(hookup::ok_check(e));
    e.birth_month = 13;
    EXPECT_EQ(hookup::ok_check(e)->text, hookup::text::kInvalidData);
    e.birth_month = 1;
    e.name.clear();
    EXPECT_EQ(hookup::ok_check(e)->text, hookup::text::kGiveName);
    EXPECT_EQ(hookup::ok_check(e)->caption, hookup::text::kInvalidCaption);
}

// Without language files (and for 6) the texts are English; the languages'
// own texts and their format fields are checked on the language files.
TEST(Texts, EnglishWithoutLanguageFiles) {
    EXPECT_STREQ(hookup::texts_for_language(2)[hookup::text::kStatusFirst + 3], "Battery error!");
    EXPECT_STREQ(hookup::texts_for_language(5)[0], "Name:");
    EXPECT_STREQ(hookup::texts_for_language(6)[0], "Name:");
    EXPECT_STREQ(hookup::dialog_labels(6).male, "Male");
    EXPECT_STREQ(hookup::patient_dialog_resource(13), "patient_dlg_swe");
    EXPECT_STREQ(hookup::patient_dialog_resource(6), "patient_dlg_eng");
}

TEST(Instructions, FfiIniDefaultsAndKeys) {
    const auto d = hookup::parse_ffi_ini("", 2);
    EXPECT_EQ(d.title, "What to do?");
    EXPECT_EQ(d.electrodes.size(), 5u);
    EXPECT_TRUE(d.cables);
    const std::string ini = "[Bitmaps]\nBody=b2.bmp\n[Lang3]\nWindowTitle=Was tun?\nFontSize2=20\n"
                            "[Window]\nCables=0\n[Electrodes]\nCount=2\nredX=100\nredY=50\n"
                            "whiteX=7\n";
    const auto c = hookup::parse_ffi_ini(ini, 3);
    EXPECT_EQ(c.body, "b2.bmp");
    EXPECT_EQ(c.title, "Was tun?");
    EXPECT_EQ(c.font_sizes[1], 20);
    EXPECT_FALSE(c.cables);
    ASSERT_EQ(c.electrodes.size(), 2u);
    EXPECT_EQ(c.electrodes[0].x, 100);
    EXPECT_EQ(c.electrodes[0].y, 50);
    EXPECT_EQ(c.electrodes[1].x, 7);
    // More electrodes than colours: the seven colours are all there are.
    EXPECT_EQ(hookup::parse_ffi_ini("[Electrodes]\nCount=12\n", 2).electrodes.size(), 7u);
    // No section for the language: the built-in texts (English without a
    // language file), spelt right.
    EXPECT_EQ(hookup::parse_ffi_ini(ini, 4).title, "What to do?");
    const std::array<std::string, 4> steps = {
        "Clean the skin surface carefully!", "Use good quality ECG electrodes only!",
        "Check the colours and the positions!", "Fasten the ECG electrodes carefully!"};
    EXPECT_EQ(hookup::parse_ffi_ini(ini, 4).messages, steps);
    // An electrode ffi.ini does not place sits at its place on the built-in torso.
    EXPECT_EQ(c.electrodes[1].y, hookup::default_electrode_spot(1)[1]);
}

// Without ffi.ini and bitmaps the window still shows where the electrodes
// go: a torso outline and every electrode at its own place inside it.
TEST(Instructions, BuiltInTorsoHoldsTheElectrodes) {
    const auto& outline = hookup::default_body_outline();
    ASSERT_GE(outline.size(), 3u);
    int left = 345, right = 0, top = 345, bottom = 0;
    for (const auto& p : outline) {
        EXPECT_TRUE(p[0] >= 0 && p[0] < 345 && p[1] >= 0 && p[1] < 345) << p[0] << "," << p[1];
        left = std::min(left, p[0]), right = std::max(right, p[0]);
        top = std::min(top, p[1]), bottom = std::max(bottom, p[1]);
    }
    const auto spots = hookup::parse_ffi_ini("[Electrodes]\nCount=7\n", 2).electrodes;
    ASSERT_EQ(spots.size(), 7u);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_TRUE(spots[i].x > left && spots[i].x < right && spots[i].y > top && spots[i].y < bottom)
            << "electrode " << i;
        for (std::size_t j = 0; j < i; ++j) // apart by more than an electrode's diameter
            EXPECT_GT(std::abs(spots[i].x - spots[j].x) + std::abs(spots[i].y - spots[j].y), 20)
                << i << " and " << j;
    }
}

TEST(Instructions, AnimationPhases) {
    hookup::InstructionAnimation a(2);
    EXPECT_EQ(a.phase(), 1);
    // Phase 1: two revolutions of 8 ticks per electrode.
    for (int t = 0; t < 8; ++t)
        a.tick();
    EXPECT_EQ(a.counters()[0], 2);
    for (int t = 0; t < 8; ++t)
        a.tick();
    EXPECT_EQ(a.hand_electrode(), 1);
    EXPECT_EQ(a.counters()[1], 1);
    for (int t = 0; t < 16; ++t)
        a.tick();
    EXPECT_EQ(a.phase(), 2);
    for (int t = 0; t < 30; ++t)
        a.tick();
    EXPECT_EQ(a.phase(), 3);
    EXPECT_EQ(a.counters(), (std::vector<int>{4, 3}));
    for (int t = 0; t < 30; ++t)
        a.tick();
    EXPECT_EQ(a.phase(), 4);
    EXPECT_EQ(a.counters(), (std::vector<int>{4, 4}));
    EXPECT_EQ(a.hand_electrode(), -1);
    for (int t = 0; t < 75; ++t)
        a.tick();
    EXPECT_EQ(a.phase(), 1);
    EXPECT_EQ(a.counters(), (std::vector<int>{1, 0}));
}

} // namespace
