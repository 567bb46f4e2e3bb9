#pragma once
// The code table huffman.ko2: 511 entries (symbol, code length in bits, code
// value), ordered by code length, shortest first. Text, read with field widths
// 3, 2 and 4; written as "%3d %2d %4d" lines, which those widths read back.
#include "common/recording_layout.h"

#include <array>
#include <string>
#include <string_view>

namespace rec {

inline constexpr std::string_view kCodeTableFileName = "huffman.ko2";

struct CodeEntry {
    int symbol = 0;      // 0..510: the sample difference symbol - 255
    int length_bits = 0; // 1..12
    int code = 0;        // the code's bits, most significant first

    bool operator==(const CodeEntry&) const = default;
};

// Entries in file order: the decoder's search relies on that order. Values
// outside the documented ranges are kept as read; the decoders handle them
// (such an entry never matches).
struct CodeTable {
    std::array<CodeEntry, kCodeTableEntries> entries{};
    bool operator==(const CodeTable&) const = default;
};

enum class TableStatus {
    Ok,
    NotFound, // the file cannot be opened
    Bad,      // not a table file, fewer than 511 complete entries, a field that is
              // not a number, or (read from a file) not a sound code: see below
};

// Why `table` cannot be the recorder's code: "" when it can. Sound means
// every symbol 0..510 exactly once, every length 1..12 with a code value
// that fits it, no code the beginning of another (prefix-free), and every
// bit string beginning with some code (complete). A table short of that
// decodes ECG into nothing, or into the wrong samples, without a word.
std::string code_table_problem(const CodeTable& table);

// Parses the text of a table. Each number is read the way "%3d", "%2d", "%4d"
// read it: leading white space skipped, then at most 3, 2 or 4 characters of
// optional sign and digits. Text after the 511th entry is ignored.
TableStatus parse_code_table(std::string_view text, CodeTable& table);

// Reads a table file; `path` names the file itself. Only a regular file of
// table size is read (without blocking: a FIFO is no table), and the table
// read must be sound (code_table_problem); Bad otherwise.
TableStatus load_code_table(const std::string& path, CodeTable& table);

// Reads huffman.ko2 from the program directory (the name matched without regard to case).
TableStatus load_program_code_table(const std::string& program_dir, CodeTable& table);

// One line per entry, "%3d %2d %4d\n".
std::string format_code_table(const CodeTable& table);

// Writes the table to `path` through a temporary file and a rename.
bool save_code_table(const std::string& path, const CodeTable& table);

} // namespace rec
