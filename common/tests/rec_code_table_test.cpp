#include "common/code_table.h"
#include "rec_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace rec {
namespace {

namespace fs = std::filesystem;

std::string table_text(int entries) {
    std::string text = format_code_table(test::ecg_table());
    std::size_t end = 0;
    for (int i = 0; i < entries; ++i)
        end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

TEST(RecCodeTable, FormattedTextReadsBack) {
    CodeTable table;
    ASSERT_EQ(parse_code_table(format_code_table(test::ecg_table()), table), TableStatus::Ok);
    EXPECT_EQ(table, test::ecg_table());
    EXPECT_EQ(format_code_table(table).substr(0, 12), "255  2    0\n");
}

TEST(RecCodeTable, FieldWidthsSplitPackedDigits) {
    // Widths 3, 2, 4: "51012" is symbol 510 then length 12; "409510" is code 4095 then 10.
    std::string text = "51012409510 0 7\n";
    for (int i = 2; i < 511; ++i)
        text += "  1  3    5\n";
    CodeTable table;
    ASSERT_EQ(parse_code_table(text, table), TableStatus::Ok);
    EXPECT_EQ(table.entries[0], (CodeEntry{510, 12, 4095}));
    EXPECT_EQ(table.entries[1], (CodeEntry{10, 0, 7}));
    EXPECT_EQ(table.entries[2], (CodeEntry{1, 3, 5}));
}

TEST(RecCodeTable, BadTables) {
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"510 entries", table_text(510)},
        {"last entry without its code", table_text(510) + "300 12"},
        {"a field that is not a number", table_text(100) + "abc" + table_text(511)},
    };
    for (const auto& c : cases) {
        CodeTable table;
        EXPECT_EQ(parse_code_table(c.text, table), TableStatus::Bad) << c.name;
    }
    CodeTable table;
    EXPECT_EQ(parse_code_table(table_text(511) + "trailing text", table), TableStatus::Ok);
}

TEST(RecCodeTable, LoadFromProgramDirectoryWhateverTheCase) {
    const fs::path dir =
        fs::temp_directory_path() / ("rec_table_test_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    CodeTable table;
    EXPECT_EQ(load_program_code_table(dir.string() + "/", table), TableStatus::NotFound);
    ASSERT_TRUE(save_code_table((dir / "HUFFMAN.KO2").string(), test::ecg_table()));
    EXPECT_EQ(load_program_code_table(dir.string() + "/", table), TableStatus::Ok);
    EXPECT_EQ(table, test::ecg_table());
    std::ofstream(dir / "HUFFMAN.KO2", std::ios::trunc) << table_text(200);
    EXPECT_EQ(load_program_code_table(dir.string() + "/", table), TableStatus::Bad);
    fs::remove_all(dir);
}

// Tables that parse but are no code: a file holding one is refused on
// loading (the decoder would turn ECG into nothing or into wrong samples).
TEST(RecCodeTable, UnsoundTablesAreRefusedOnLoading) {
    const CodeTable sound = test::ecg_table();
    ASSERT_EQ(code_table_problem(sound), "");
    const std::size_t last = sound.entries.size() - 1;
    struct Case {
        const char* name;
        std::function<void(CodeTable&)> damage;
        const char* problem;
    };
    const std::vector<Case> cases = {
        {"length 0", [](CodeTable& t) { t.entries[3].length_bits = 0; }, "not 1..12"},
        {"length 13", [&](CodeTable& t) { t.entries[last].length_bits = 13; }, "not 1..12"},
        {"symbol 999", [](CodeTable& t) { t.entries[5].symbol = 999; }, "not 0..510"},
        {"negative symbol", [](CodeTable& t) { t.entries[5].symbol = -1; }, "not 0..510"},
        {"duplicated entry", [&](CodeTable& t) { t.entries[last] = t.entries[last - 1]; }, "twice"},
        {"code wider than its length",
         [](CodeTable& t) { t.entries[0].code = 1 << t.entries[0].length_bits; }, "wider"},
        {"one code the beginning of another",
         [&](CodeTable& t) { t.entries[last].code = t.entries[last - 1].code; }, "beginning"},
        {"incomplete",
         [](CodeTable& t) { // one bit longer: the code claims half of what it did
             t.entries[0].length_bits += 1;
             t.entries[0].code <<= 1;
         },
         "incomplete"},
    };
    const fs::path dir = fs::temp_directory_path() / ("rec_table_bad_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        CodeTable t = sound;
        c.damage(t);
        EXPECT_NE(code_table_problem(t).find(c.problem), std::string::npos)
            << c.name << ": " << code_table_problem(t);
        ASSERT_TRUE(save_code_table((dir / "huffman.ko2").string(), t)) << c.name;
        CodeTable loaded;
        EXPECT_EQ(load_code_table((dir / "huffman.ko2").string(), loaded), TableStatus::Bad) << c.name;
    }
    // A FIFO in the table's place is no table, and never waited on.
    fs::remove(dir / "huffman.ko2");
    ASSERT_EQ(::mkfifo((dir / "huffman.ko2").c_str(), 0600), 0);
    CodeTable loaded;
    EXPECT_EQ(load_code_table((dir / "huffman.ko2").string(), loaded), TableStatus::Bad);
    fs::remove_all(dir);
}

// The committed data/program/huffman.ko2 (fitted to real ECG by
// `vmemtool mktable`) must give every difference -255..255 a code of at most
// 12 bits, in length order, as one complete prefix code: otherwise some
// sample steps could not be encoded or decoded.
TEST(RecCodeTable, ProgramTableIsACompletePrefixCode) {
    const std::string path = std::string(HOLTER_SOURCE_DIR) + "/data/program/huffman.ko2";
    CodeTable table;
    ASSERT_EQ(load_code_table(path, table), TableStatus::Ok);
    std::vector<bool> seen(511, false);
    double kraft = 0;
    int previous_length = 0;
    for (const CodeEntry& e : table.entries) {
        ASSERT_GE(e.symbol, 0);
        ASSERT_LE(e.symbol, 510);
        EXPECT_FALSE(seen[e.symbol]) << "symbol " << e.symbol << " twice";
        seen[e.symbol] = true;
        ASSERT_GE(e.length_bits, 1);
        ASSERT_LE(e.length_bits, 12);
        EXPECT_GE(e.length_bits, previous_length) << "table not in length order";
        previous_length = e.length_bits;
        kraft += 1.0 / double(1 << e.length_bits);
    }
    EXPECT_DOUBLE_EQ(kraft, 1.0);
    for (const CodeEntry& a : table.entries)
        for (const CodeEntry& b : table.entries) {
            if (&a == &b || a.length_bits > b.length_bits) continue;
            EXPECT_NE(b.code >> (b.length_bits - a.length_bits), a.code)
                << "code of symbol " << a.symbol << " is a prefix of symbol " << b.symbol;
        }
}

} // namespace
} // namespace rec
