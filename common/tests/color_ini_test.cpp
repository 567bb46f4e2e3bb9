#include "common/color_ini.h"

#include "settings_test_dir.h"

#include <functional>
#include "common/settings_file_io.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <sys/stat.h>

namespace {

using cfg::ColourKey;
using cfg::Rgb;
using cfg::Settings;

// A file as the main application writes it, every value away from its default.
const char* const kGoldenFile = "BACKGROUND=1,2,3\n"
                                "HR_COLOR=0,255,0\n"
                                "NOT_HR=255,0,0\n"
                                "ST_LEFT=255,0,0\n"
                                "ST_RIGHT=255,255,0\n"
                                "AVG_ECG_CH1=0,255,0\n"
                                "AVG_ECG_CH2=255,0,255\n"
                                "AVG_ECG_ACTUAL=255,0,0\n"
                                "ISO_J=111,255,255\n"
                                "ECTOPIC_ECG_CH1=10,20,30\n"
                                "ECTOPIC_ECG_CH2=255,0,255\n"
                                "AKT_ECT_ECG_CH1=255,255,255\n"
                                "AKT_ECT_ECG_CH2=255,255,255\n"
                                "RR_VARIABILITY=255,0,0\n"
                                "RR_WACH=255,255,0\n"
                                "LEAD_OFF=255,0,0\n"
                                "BATTERY_1=255,0,0\n"
                                "BATTERY_2=255,255,0\n"
                                "TABLE_1=0,224,10\n"
                                "TABLE_2=255,255,0\n"
                                "TABLE_3=255,0,0\n"
                                "TABLE_4=255,0,255\n"
                                "BAR=200,100,50\n"
                                "FIXED=1\n"
                                "J_POINT=70\n"
                                "TACHYCARDIA=160\n"
                                "PAUSE=3000\n"
                                "SVE=30\n"
                                "ST_ELEVATION=48\n"
                                "ST_DEPRESSION=-32\n"
                                "LIMIT_VISO=0\n"
                                "LIMIT_VCPL=10\n"
                                "LIMIT_VRUN=20\n"
                                "LIMIT_VBIG=30\n"
                                "LIMIT_VTRI=40\n"
                                "LIMIT_VTCH=65535\n"
                                "LIMIT_SVISO=10\n"
                                "LIMIT_SVCPL=20\n"
                                "LIMIT_SVRUN=30\n"
                                "LIMIT_SVBIG=40\n"
                                "LIMIT_PAUSE=10\n"
                                "LIMIT_SVTCH=0\n"
                                "SPEED_ECTOPIC=100\n"
                                "SPEED_AVG=2000\n"
                                "HWSET_DEV=0\n"
                                "PRINT_SEL=3\n"
                                "PRINT_DPI=-2\n"
                                "KORREL_FACT=3\n"
                                "TAROLT_SZINBEALLITAS=5\n"
                                "TAROLT_LANGUAGE=6\n"
                                "TABLE_VISIBLE=0\n"
                                "ARCHIVESIZE=650\n"
                                "ARCHIVEDIR=/mnt/cdrom\n"
                                "PRINT_COPYNUMBERS=0,2,1,3,1,1,0,1,1,4,1,5\n";

TEST(ColorIni, GoldenFileReadsAndWritesBackByteForByte) {
    const Settings s = cfg::parse_settings_text(kGoldenFile);
    EXPECT_EQ(s.colours[ColourKey::Background], (Rgb{1, 2, 3}));
    EXPECT_EQ(s.colours[ColourKey::Bar], (Rgb{200, 100, 50}));
    EXPECT_TRUE(s.j_point_fixed);
    EXPECT_EQ(s.pause_limit_5ms, 600);
    EXPECT_EQ(s.strip_limits.pause, 10); // PAUSE and LIMIT_PAUSE each find their own line
    EXPECT_EQ(s.strip_limits.ventricular_run, 20);
    EXPECT_EQ(s.st_depression_limit_160th_mv, -32);
    EXPECT_EQ(s.recorder_kind, 0);
    EXPECT_EQ(s.language, 6); // the main application accepts the reserved code
    EXPECT_FALSE(s.table_visible);
    EXPECT_EQ(s.archive_dir, "/mnt/cdrom");
    EXPECT_EQ(s.print_copies[cfg::PrintPage::FullEcg], (cfg::PageCopies{1, 5}));
    EXPECT_EQ(cfg::format_settings(s), kGoldenFile);

    cfg_test::TempDir dir;
    ASSERT_TRUE(cfg::write_settings(dir.path(), s));
    EXPECT_EQ(dir.read("color.ini"), kGoldenFile);
    const cfg::SettingsRead back = cfg::read_settings(dir.path());
    EXPECT_TRUE(back.file_found);
    EXPECT_EQ(back.settings, s);
}

TEST(ColorIni, MissingFileGivesTheNoFileDefaults) {
    cfg_test::TempDir dir;
    const cfg::SettingsRead r = cfg::read_settings(dir.path());
    EXPECT_FALSE(r.file_found);
    EXPECT_EQ(r.settings, Settings{});
    EXPECT_EQ(r.settings.language, cfg::language::kHungarian);
    EXPECT_EQ(r.settings.recorder_kind, cfg::recorder_kind::kFastIrda);
    EXPECT_EQ(r.settings.archive_size_mb, 70);
    EXPECT_EQ(r.settings.archive_dir, "");
    EXPECT_EQ(r.settings.pause_limit_5ms, 480);
}

// A FIFO or a device in color.ini's place is not read (a FIFO would block
// the program for ever); a file far larger than settings is not loaded. The
// companions say what is wrong: "not found" only when it is missing.
TEST(ColorIni, OnlyARegularFileOfSettingsSizeIsRead) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        std::string_view problem;
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, cfg::kColorIniNotFoundText},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         cfg::kColorIniNotRegularText},
        {"link to /dev/zero",
         [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
         cfg::kColorIniNotRegularText},
        {"directory", [](const std::string& p) { std::filesystem::create_directory(p); },
         cfg::kColorIniNotRegularText},
        {"2 MB",
         [](const std::string& p) {
             std::ofstream(p) << "TAROLT_LANGUAGE=3\n" << std::string(2'000'000, '#');
         },
         cfg::kColorIniTooLargeText},
        {"just above the limit",
         [](const std::string& p) {
             std::ofstream(p) << "TAROLT_LANGUAGE=3\n" << std::string(cfg::kMaxSettingsFileBytes, '#');
         },
         cfg::kColorIniTooLargeText},
    };
    for (const auto& c : cases) {
        cfg_test::TempDir dir;
        c.make(dir.path() + "color.ini");
        EXPECT_FALSE(cfg::read_settings(dir.path()).file_found) << c.what;
        const cfg::CompanionLanguage r = cfg::read_companion_language(dir.path());
        EXPECT_FALSE(r.file_found) << c.what;
        EXPECT_EQ(r.problem, c.problem) << c.what;
    }
    EXPECT_EQ(cfg::kColorIniTooLargeText, "File \"color.ini\" is too large to be a settings file !");
}

TEST(ColorIni, OnlyTheLanguageLineGivesMissingKeyDefaults) {
    const Settings s = cfg::parse_settings_text("TAROLT_LANGUAGE=3");
    EXPECT_EQ(s.language, cfg::language::kGerman);
    EXPECT_EQ(s.recorder_kind, cfg::recorder_kind::kIrdaLpt);
    EXPECT_EQ(s.archive_size_mb, 500);
    EXPECT_EQ(s.archive_dir, cfg::default_archive_dir());
    EXPECT_EQ(s.colour_scheme, 0);
    EXPECT_TRUE(s.table_visible);
    EXPECT_EQ(s.colours, cfg::default_colour_table());
    EXPECT_EQ(s.print_copies, cfg::PrintCopies{});
    EXPECT_EQ(s.strip_limits, cfg::EventStripLimits{});
}

struct IntCase {
    const char* file;
    std::function<int(const Settings&)> field;
    int expected;
};

TEST(ColorIni, AcceptanceRules) {
    const auto pause = [](const Settings& s) { return s.pause_limit_5ms; };
    const auto vrun = [](const Settings& s) { return s.strip_limits.ventricular_run; };
    const auto fixed = [](const Settings& s) { return int{s.j_point_fixed}; };
    const auto table = [](const Settings& s) { return int{s.table_visible}; };
    const auto lang = [](const Settings& s) { return s.language; };
    const auto scheme = [](const Settings& s) { return s.colour_scheme; };
    const IntCase cases[] = {
        {"PAUSE=2400", pause, 480},
        {"PAUSE=1599", pause, 480},
        {"PAUSE=6001", pause, 480},
        {"PAUSE=1600", pause, 320},
        {"PAUSE=1603", pause, 320},
        {"PAUSE = 3000", pause, 600},
        {"PAUSE\t=\t3000\r\n", pause, 600},
        {"PAUSE=", pause, 480},
        {"PAUSE=abc", pause, 480},
        {"PAUSE=99999999999999", pause, 480},
        {"LIMIT_VRUN=25", vrun, 65535},
        {"LIMIT_VRUN=50", vrun, 65535},
        {"LIMIT_VRUN=-10", vrun, 65535},
        {"LIMIT_VRUN=40", vrun, 40},
        {"FIXED=1", fixed, 1},
        {"FIXED=2", fixed, 0},
        {"TABLE_VISIBLE=0", table, 0},
        {"TABLE_VISIBLE=7", table, 0},
        {"TAROLT_LANGUAGE=13", lang, 13},
        {"TAROLT_LANGUAGE=14", lang, 1},
        {"TAROLT_LANGUAGE=0", lang, 1},
        {"TAROLT_SZINBEALLITAS=6", scheme, 0},
        {"TAROLT_SZINBEALLITAS=4", scheme, 4},
        {"J_POINT=39", [](const Settings& s) { return s.j_point_offset_ms; }, 60},
        {"ST_DEPRESSION=1", [](const Settings& s) { return s.st_depression_limit_160th_mv; }, -16},
        {"ST_ELEVATION=65", [](const Settings& s) { return s.st_elevation_limit_160th_mv; }, 32},
        {"HWSET_DEV=3", [](const Settings& s) { return s.recorder_kind; }, 1},
        {"PRINT_SEL=-1", [](const Settings& s) { return s.printer_index; }, 0},
        {"PRINT_DPI=-1", [](const Settings& s) { return s.print_dpi_code; }, -4},
        {"KORREL_FACT=0", [](const Settings& s) { return s.correlation_factor; }, 2},
        {"SPEED_AVG=2001", [](const Settings& s) { return s.average_play_delay; }, 300},
        {"ARCHIVESIZE=-5", [](const Settings& s) { return s.archive_size_mb; }, -5},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(c.field(cfg::parse_settings_text(c.file)), c.expected) << c.file;
}

TEST(ColorIni, RejectedValuesAreWrittenBackAsTheirDefaults) {
    const std::string out =
        cfg::format_settings(cfg::parse_settings_text("PAUSE=6001\nLIMIT_VRUN=25\n"));
    EXPECT_NE(out.find("\nPAUSE=2400\n"), std::string::npos);
    EXPECT_NE(out.find("\nLIMIT_VRUN=65535\n"), std::string::npos);
}

TEST(ColorIni, ColourAcceptance) {
    struct Case {
        const char* file;
        ColourKey key;
        Rgb expected;
    };
    const Case cases[] = {
        {"BACKGROUND=0,0,256", ColourKey::Background, {0, 0, 0}},
        {"BACKGROUND = 1 , 2 , 3", ColourKey::Background, {1, 2, 3}},
        {"HR_COLOR=1,2", ColourKey::HrColor, {0, 255, 0}},
        {"BAR=-1,0,0", ColourKey::Bar, {255, 0, 0}},
        {"TABLE_1=255,255,255", ColourKey::Table1, {255, 255, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfg::parse_settings_text(c.file).colours[c.key], c.expected) << c.file;
}

TEST(ColorIni, PrintCopiesNeedAllTwelveNumbers) {
    const cfg::PrintCopies full =
        cfg::parse_settings_text("PRINT_COPYNUMBERS = 0, 2,1,3,1,1,0,1,1,4,1,5").print_copies;
    EXPECT_EQ(full.by_page,
              (std::array<cfg::PageCopies, 6>{{{0, 2}, {1, 3}, {1, 1}, {0, 1}, {1, 4}, {1, 5}}}));
    EXPECT_EQ(cfg::parse_settings_text("PRINT_COPYNUMBERS=0,2,1").print_copies, cfg::PrintCopies{});
}

TEST(ColorIni, KeyLookupTakesTheFirstOccurrenceAnywhere) {
    struct Case {
        const char* text;
        const char* key;
        std::optional<std::string_view> value;
    };
    const Case cases[] = {
        {"PAUSE=3000\nLIMIT_PAUSE=20\n", "PAUSE", "=3000"},
        {"LIMIT_PAUSE=20\nPAUSE=3000\n", "PAUSE", "=20"}, // contained key found first
        {"BBAR=1,2,3", "BAR", std::nullopt}, // the mismatching B is not retried as a start
        {"xBAR=1,2,3", "BAR", "=1,2,3"},
        {"KEY=5\r\nNEXT=6", "KEY", "=5"},
        {"KEY", "KEY", ""},
        {"KE", "KEY", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfg::find_key_value(c.text, c.key), c.value) << c.text;
    // The reversed order of a hand-edited file: PAUSE takes LIMIT_PAUSE's 20,
    // which is out of range, so the default applies.
    EXPECT_EQ(cfg::parse_settings_text("LIMIT_PAUSE=20\nPAUSE=3000\n").pause_limit_5ms, 480);
}

TEST(ColorIni, CompanionLanguage) {
    const std::pair<const char*, int> cases[] = {
        {"TAROLT_LANGUAGE=6", 2},  {"TAROLT_LANGUAGE=3", 3}, {"TAROLT_LANGUAGE = 13", 13},
        {"TAROLT_LANGUAGE=14", 2}, {"TAROLT_LANGUAGE=0", 2}, {"TAROLT_LANGUAGE=x", 2},
        {"BACKGROUND=0,0,0\n", 2},
    };
    for (const auto& [text, language] : cases)
        EXPECT_EQ(cfg::companion_language_from_text(text), language) << text;

    cfg_test::TempDir dir;
    EXPECT_FALSE(cfg::read_companion_language(dir.path()).file_found);
    EXPECT_EQ(cfg::kColorIniNotFoundText, "File not found \"color.ini\" !");
    dir.write("Color.INI", "TAROLT_LANGUAGE=4\n"); // found whatever the case of its name
    const cfg::CompanionLanguage r = cfg::read_companion_language(dir.path());
    EXPECT_TRUE(r.file_found);
    EXPECT_EQ(r.language, cfg::language::kFrench);
}

TEST(ColorIni, ColourRereadTouchesOnlyColours) {
    cfg_test::TempDir dir;
    Settings s = cfg::parse_settings_text("TAROLT_LANGUAGE=3");
    EXPECT_FALSE(cfg::reread_colours(dir.path(), s.colours)); // no file: unchanged
    EXPECT_EQ(s.colours, cfg::default_colour_table());
    dir.write("color.ini", "BAR=1,2,3\nTAROLT_LANGUAGE=5\n");
    EXPECT_TRUE(cfg::reread_colours(dir.path(), s.colours));
    EXPECT_EQ(s.colours[ColourKey::Bar], (Rgb{1, 2, 3}));
    EXPECT_EQ(s.language, cfg::language::kGerman);
}

TEST(ColorIni, UnwritableFileReportsFailureAndLeavesNothing) {
    cfg_test::TempDir dir;
    EXPECT_FALSE(cfg::write_settings(dir.path() + "missing/", Settings{}));
}

} // namespace

// The archive's destination is a Linux directory: a missing key, or a drive
// letter from a file of another system, gives the user's removable media.
TEST(ColorIni, ArchiveDirDefaultsToTheUsersRemovableMedia) {
    const auto kept = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    const auto put_back = [](const char* name, const std::optional<std::string>& v) {
        v ? ::setenv(name, v->c_str(), 1) : ::unsetenv(name);
    };
    const auto user = kept("USER"), logname = kept("LOGNAME");
    ::setenv("USER", "anna", 1);
    EXPECT_EQ(cfg::default_archive_dir(), "/media/anna");
    const struct {
        const char* text;
        const char* dir;
    } cases[] = {
        {"ARCHIVEDIR=C:\\DataCD", "/media/anna"},
        {"ARCHIVEDIR=d:/archive", "/media/anna"},
        {"ARCHIVEDIR=", "/media/anna"},
        {"TAROLT_LANGUAGE=2", "/media/anna"},
        {"ARCHIVEDIR=/mnt/usb", "/mnt/usb"},
        {"ARCHIVEDIR=archive", "archive"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cfg::parse_settings_text(c.text).archive_dir, c.dir) << c.text;
    ::setenv("USER", "", 1);
    ::unsetenv("LOGNAME");
    EXPECT_EQ(cfg::default_archive_dir(), "/media");
    put_back("USER", user);
    put_back("LOGNAME", logname);
}
