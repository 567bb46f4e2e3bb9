/*
 * Builds a tab-separated, CR LF text export of one recording's beats and writes it into the VDXEF
 * folder of the database directory. write_vdxef opens the recording read-only and reads its beats
 * block. It also reads the start-time block when that block is present and parses. It unpacks the
 * beats into 32-bit words and hands them with the patient record to vdxef_text. The text is built
 * wholly in memory: a #1 header, a #5 count-and-start line, one interval-and-class line per beat
 * with a #6 line whenever the clock hour changes, and a closing #7.
 */
#include "database/vdxef_export.h"

#include "database/store.h"

#include <platform/ui_text.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>

#include <cstdio>
#include <filesystem>

namespace db {

namespace {

constexpr std::uint32_t kTicksPerHour = 720000; // 1/200 s
constexpr std::uint32_t kMsPerTick = 5;

// `text` cut to `cut` bytes and padded with blanks to `width`.
std::string padded(const std::string& text, std::size_t cut, std::size_t width) {
    // For example, with cut 17 and width 20 a three-byte text becomes those bytes plus 17 blanks;
    // a longer text loses everything past byte 17.
    std::string s = text.substr(0, cut);
    s.resize(width, ' ');
    return s;
}

std::string two(int v, const char* end) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%s", v, end);
    return buf;
}

std::string four(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d\t", v);
    return buf;
}

char class_letter(rec::BeatWord w) {
    switch (w.beat_class()) {
    case rec::BeatClass::Normal:
        return 'N';
    case rec::BeatClass::Supraventricular:
        // A supraventricular word whose top five bits are all set is written as L instead of S.
        return (w.word >> 27) == 31 ? 'L' : 'S';
    case rec::BeatClass::Ventricular:
        return 'V';
    case rec::BeatClass::Excluded:
        break;
    }
    return 'A';
}

} // namespace

std::string vdxef_text(const PatientRecord& record, const std::optional<rec::RecordingStart>& start,
                       std::span<const std::uint32_t> beat_words) {
    // Without a parsed start block, a default-constructed RecordingStart supplies the start fields
    // and the tick base below.
    const rec::RecordingStart s = start.value_or(rec::RecordingStart{});
    std::string out = "#1\tVantidex export file v1.0\t" + std::string(8, ' ') + "\t";
    out += padded(record.indications, 17, 20) + "\t" + std::string(20, ' ') + "\t";
    out += padded(record.name, 50, 50) + "\t";
    out += std::string(35, ' ') + "\t" + std::string(35, ' ') + "\t";
    out += four(record.recorded.year) + two(record.recorded.month, "\t") +
           two(record.recorded.day, "\t");
    out += two(s.hour, "\t") + two(s.minute, "\r\n");

    char count[32];
    // Beat count left-justified in six columns: 42 becomes 42 followed by four blanks.
    std::snprintf(count, sizeof count, "#5\t%-6lu\t",
                  static_cast<unsigned long>(beat_words.size()));
    out += count;
    out += four(s.year) + two(s.month, "\t") + two(s.day, "\t") + two(s.hour, "\t") +
           two(s.minute, "\t") + two(s.second, "\r\n");

    // Start time of day in 200 Hz ticks, the unit of each beat's position, so the two can be
    // added.
    const std::uint32_t start_ticks =
        static_cast<std::uint32_t>((s.hour * 3600 + s.minute * 60 + s.second) * 200);
    std::uint32_t hour = start_ticks / kTicksPerHour;
    std::uint32_t previous = 0;
    char line[48];
    for (std::size_t i = 0; i < beat_words.size(); ++i) {
        const rec::BeatWord w{beat_words[i]};
        const std::uint32_t at = w.position_200hz();
        // Counted on past midnight: the hour changes there too.
        const std::uint32_t time_of_day = start_ticks + at;
        // Example: start 23:59:59 is 17279800 ticks, hour 23; a beat at 400 gives 17280200, hour
        // 24 with remainder 200, so a #6 line of 1000 ms precedes it.
        if (time_of_day / kTicksPerHour != hour) {
            hour = time_of_day / kTicksPerHour;
            std::snprintf(line, sizeof line, "#6\t%lu\r\n",
                          static_cast<unsigned long>((time_of_day % kTicksPerHour) * kMsPerTick));
            out += line;
        }
        // The first beat gets 0; later beats get the gap in ms, so positions 1000 then 1160 give
        // 800.
        const std::uint32_t interval_ms = i == 0 ? 0 : (at - previous) * kMsPerTick;
        std::snprintf(line, sizeof line, "%u\t%c\r\n", interval_ms, class_letter(w));
        out += line;
        previous = at;
    }
    out += "#7\r\n";
    return out;
}

std::string vdxef_path(const std::string& database_dir, int number) {
    char name[40];
    std::snprintf(name, sizeof name, "/VDXEF/VDXEF%03d.TXT", number);
    return database_dir + name;
}

bool write_vdxef(const std::string& database_dir, int number, const std::string& recording_path,
                 const PatientRecord& record, std::string& error) {
    rec::RecordingFile f;
    if (f.open(recording_path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) {
        error = f.last_error();
        return false;
    }
    std::vector<std::uint8_t> beats, start_block;
    const rec::BlockLocation loc = f.find_block(rec::kBlockBeats);
    // A beats block whose size equals kMaxU24 is not read, and a failed read leaves no beats; the
    // export then has only its header lines and #7.
    if (loc.found && loc.size_bytes != rec::kMaxU24 &&
        f.read_block(rec::kBlockBeats, beats) != rec::RecStatus::Ok)
        beats.clear();
    std::optional<rec::RecordingStart> start;
    rec::RecordingStart parsed;
    if (f.find_block(rec::kBlockStartTime).found &&
        f.read_block(rec::kBlockStartTime, start_block) == rec::RecStatus::Ok &&
        rec::parse_recording_start(start_block, parsed))
        start = parsed;
    // Four bytes per word; trailing bytes short of a full word are dropped.
    std::vector<std::uint32_t> words(beats.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = rec::detail::get_u32(&beats[4 * i]);

    const std::string path = vdxef_path(database_dir, number);
    std::error_code ec;
    // The error code is ignored; a folder that cannot be made shows up as the write failure below.
    std::filesystem::create_directories(database_dir + "/VDXEF", ec);
    const std::string text = vdxef_text(record, start, words);
    if (!write_file_replacing(path, "VDXEF.Tmp",
                              std::vector<std::uint8_t>(text.begin(), text.end()))) {
        error = ui::format(UI_TEXT("Database", "Can't create the file %s !"), path.c_str());
        return false;
    }
    return true;
}

} // namespace db
