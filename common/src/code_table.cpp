#include "common/code_table.h"

#include "common/settings_file_io.h"
#include "platform/files.h"

#include <optional>
#include <sys/stat.h>

#include <cstdio>

namespace rec {

namespace {

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Reads one integer the way scanf's "%<width>d" does: white space skipped,
// then at most `width` characters of optional sign and decimal digits.
// Example with width 3 on "  51012": skips two blanks, reads "510", leaves "12".
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    bool read(int width, int& value) {
        while (pos_ < text_.size() && is_space(text_[pos_]))
            ++pos_;
        std::size_t end = pos_ + static_cast<std::size_t>(width);
        if (end > text_.size()) end = text_.size();
        std::size_t p = pos_;
        bool negative = false;
        if (p < end && (text_[p] == '-' || text_[p] == '+')) negative = text_[p++] == '-';
        if (p == end || !is_digit(text_[p])) return false;
        int magnitude = 0;
        for (; p < end && is_digit(text_[p]); ++p)
            magnitude = magnitude * 10 + (text_[p] - '0');
        pos_ = p;
        value = negative ? -magnitude : magnitude;
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

TableStatus parse_code_table(std::string_view text, CodeTable& table) {
    FieldReader reader(text);
    CodeTable parsed;
    for (CodeEntry& e : parsed.entries) {
        if (!reader.read(3, e.symbol) || !reader.read(2, e.length_bits) ||
            !reader.read(4, e.code)) {
            return TableStatus::Bad;
        }
    }
    table = parsed;
    return TableStatus::Ok;
}

std::string code_table_problem(const CodeTable& table) {
    // Each code of length L stands for the 2^(12-L) 12-bit strings it
    // begins; prefix-free means no string is claimed twice, complete that
    // all 4096 are claimed. Example: "0" (L 1) claims 0..2047, "10" (L 2)
    // 2048..3071.
    constexpr int kLongest = kMaxCodeLengthBits;
    std::array<bool, kCodeTableEntries> symbol_seen{};
    std::array<bool, std::size_t{1} << kLongest> claimed{};
    std::size_t claimed_count = 0;
    for (std::size_t i = 0; i < table.entries.size(); ++i) {
        const CodeEntry& e = table.entries[i];
        const std::string entry = "entry " + std::to_string(i + 1) + ": ";
        if (e.symbol < 0 || e.symbol >= kCodeTableEntries)
            return entry + "symbol " + std::to_string(e.symbol) + " not 0..510";
        if (symbol_seen[static_cast<std::size_t>(e.symbol)])
            return entry + "symbol " + std::to_string(e.symbol) + " twice";
        symbol_seen[static_cast<std::size_t>(e.symbol)] = true;
        if (e.length_bits < 1 || e.length_bits > kLongest)
            return entry + "length " + std::to_string(e.length_bits) + " not 1..12";
        if (e.code < 0 || e.code >= (1 << e.length_bits))
            return entry + "code " + std::to_string(e.code) + " wider than its length";
        const std::size_t span = std::size_t{1} << (kLongest - e.length_bits);
        const std::size_t first = static_cast<std::size_t>(e.code) * span;
        for (std::size_t s = first; s < first + span; ++s) {
            if (claimed[s]) return entry + "code is the beginning of another, or another of it";
            claimed[s] = true;
        }
        claimed_count += span;
    }
    if (claimed_count != claimed.size()) return "incomplete: some bit strings begin no code";
    return {};
}

TableStatus load_code_table(const std::string& path, CodeTable& table) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return TableStatus::NotFound;
    // A valid table is about 6 KB; read_text_file reads only a regular file
    // of at most 1 MB and never waits on a FIFO.
    const std::optional<std::string> text = cfg::read_text_file(path);
    if (!text) return TableStatus::Bad;
    CodeTable read;
    const TableStatus status = parse_code_table(*text, read);
    if (status != TableStatus::Ok) return status;
    if (!code_table_problem(read).empty()) return TableStatus::Bad;
    table = read;
    return TableStatus::Ok;
}

TableStatus load_program_code_table(const std::string& program_dir, CodeTable& table) {
    return load_code_table(plat::resolve_nocase(program_dir, std::string(kCodeTableFileName)),
                           table);
}

std::string format_code_table(const CodeTable& table) {
    std::string text;
    text.reserve(table.entries.size() * 13);
    char line[48];
    for (const CodeEntry& e : table.entries) {
        std::snprintf(line, sizeof line, "%3d %2d %4d\n", e.symbol, e.length_bits, e.code);
        text += line;
    }
    return text;
}

bool save_code_table(const std::string& path, const CodeTable& table) {
    return plat::write_file_atomic(path, format_code_table(table));
}

} // namespace rec
