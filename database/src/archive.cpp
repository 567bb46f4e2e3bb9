/*
 * Moves recordings out of the database for archiving in two phases. archivate walks _Born.X and
 * copies as many recordings and forms files as fit the chosen size into the ARCHIV folder,
 * renumbered from 1, then writes a Patient.dat, both indexes and an ident.txt list for them, and
 * raises the counter in the database folder. After the user has copied ARCHIV to a medium,
 * validate compares every file there byte for byte, removes the live records that still match the
 * archived ones, and empties ARCHIV. Each file is written to a flushed temporary file that is then
 * renamed into place, and the write hook can refuse any target before it is written.
 */
#include "database/archive.h"

#include "database/store.h"

#include <platform/files.h>
#include <platform/regular_file.h>
#include <platform/temp_file.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace db::archive {

namespace fs = std::filesystem;

namespace {

// One hook shared by every archive write; it is empty by default, so every write is allowed until
// set_write_hook installs one.
WriteHook& write_hook() {
    static WriteHook h;
    return h;
}

// The hook sees the final target path and may refuse it with false; archivate treats a refusal
// like a failed write and empties ARCHIV.
bool may_write(const std::string& target) {
    return !write_hook() || write_hook()(target);
}

// The name is looked up case-insensitively in dir, so "PATIENT.DAT" on a medium counts as
// Patient.dat; a folder, a missing entry or an error gives false.
bool has_file(const std::string& dir, const char* name) {
    std::error_code ec;
    return fs::is_regular_file(plat::resolve_nocase(dir, name), ec);
}

bool has_database(const std::string& dir) {
    return has_file(dir, "Patient.dat") && has_file(dir, "_Born.X") && has_file(dir, "_Name.X");
}

// Any error, such as a missing file, reads as size 0, so a missing forms file adds nothing to the
// archive total.
std::uint64_t size_or_zero(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t n = fs::file_size(path, ec);
    return ec ? 0 : n;
}

// Only regular files, sorted by path so callers visit them in a fixed order; an unreadable folder
// gives an empty list.
std::vector<fs::path> files_in(const std::string& dir) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file(ec)) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Removes files but not subfolders; failures are ignored, so a file that cannot be removed stays.
void empty_directory(const std::string& dir) {
    std::error_code ec;
    for (const fs::path& p : files_in(dir)) fs::remove(p, ec);
}

std::vector<std::uint8_t> bytes_of(const std::string& text) {
    return {text.begin(), text.end()};
}

bool write_text(const std::string& target, const char* temp, const std::string& text) {
    return may_write(target) && write_file_replacing(target, temp, bytes_of(text));
}

// Streams both files in blocks: a 650 MByte archive is never held whole.
bool same_bytes(const std::string& a, const std::string& b) {
    // Only regular files compare (a FIFO or a folder is never waited on).
    for (const std::string& path : {a, b}) {
        // This open only proves that each path is a regular file; the descriptor is closed at once
        // and the files are reopened as streams below.
        const plat::RegularFileOpen f = plat::open_regular_file(path, UINT64_MAX);
        if (f.fd < 0) return false;
        ::close(f.fd);
    }
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    if (!fa || !fb) return false;
    // A size mismatch fails before any byte is read; equal sizes still need the block loop,
    // because contents may differ.
    if (size_or_zero(a) != size_or_zero(b)) return false;
    std::vector<char> ba(1 << 20), bb(1 << 20);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        // For equal sizes both reads stop at the same place; a different count means a file
        // changed length while being read.
        if (fa.gcount() != fb.gcount()) return false;
        if (!std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
    }
    // Both streams must reach end of file: a read error partway stops the loop without eof and
    // fails.
    return fa.eof() && fb.eof();
}

// ident.txt and counter.txt hold a few lines; only a regular file of sane
// size is read (a FIFO or a folder in their place is never waited on).
constexpr std::uint64_t kMaxTextBytes = 1u << 20;

std::string read_text(const std::string& path, bool& found) {
    // Any status other than ok leaves found false; read_counter then takes 0, and
    // read_patient_list gives no list.
    plat::RegularFileRead f = plat::read_regular_file(path, kMaxTextBytes);
    found = f.status == plat::RegularFileStatus::ok;
    return std::move(f.bytes);
}

// The message is kArchivationError followed by a hint naming the likely cause, damage or space.
Outcome failed(const std::string& hint) {
    Outcome o;
    o.message = kArchivationError.text() + hint;
    return o;
}

// All of `in` into `out`: the kernel copies (copy_file_range), without
// passing the bytes through this process; read and write where it cannot.
bool copy_all(int in, int out) {
    for (;;) {
        // Null offsets use and advance both descriptors' file offsets, so when the kernel copy
        // gives up partway, the read and write fallback continues where it stopped. Each call asks
        // for up to 1 GiB; 0 means end of input.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0) return true;
        if (n > 0) continue;
        if (errno == EINTR) continue;
        // These errors mean the kernel cannot copy between these files (different file systems, no
        // support for the call or the file type); any other error is a real failure.
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP) return false;
        break;
    }
    std::vector<char> block(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in, block.data(), block.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        // write may take fewer bytes than asked, so the rest is sent again; a zero-byte write
        // counts as failure, which keeps the loop from spinning.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, block.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) return false;
            done += w;
        }
    }
}

// A whole-file copy into a new temporary file beside the target
// ("<temp_name>.XXXXXX": never a name or a link someone else made in a
// shared folder), flushed to disk and renamed into place.
bool copy_flushed(const std::string& source, const std::string& target, const char* temp_name) {
    const plat::RegularFileOpen in = plat::open_regular_file(source, UINT64_MAX);
    if (in.fd < 0) return false;
    const plat::TempFile out =
        plat::create_temp_file((fs::path(target).parent_path() / temp_name).string() + ".");
    // The rename runs only after the whole copy has been flushed, so the target is either the old
    // file or the complete new one.
    bool ok = out.fd >= 0 && copy_all(in.fd, out.fd) && ::fsync(out.fd) == 0 &&
              std::rename(out.path.c_str(), target.c_str()) == 0;
    ::close(in.fd);
    if (out.fd >= 0) {
        // A failed copy leaves no temporary behind; after a successful one the file has been
        // renamed, so nothing is unlinked.
        if (!ok) ::unlink(out.path.c_str());
        ::close(out.fd);
    }
    return ok;
}

// The number is zero-padded to three digits: ("Virovu", 7) gives "Virovu.007".
std::string numbered_name(const char* prefix, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "%s.%03d", prefix, number);
    return name;
}

} // namespace

// Turns menu labels into the text the user sees, joined by " > ": the shortcut after a tab is cut,
// each single '&' is dropped, "&&" stays one '&', and trailing "..." is removed. "Set&up" and
// "&Archive setup..." give "Setup > Archive setup".
std::string menu_path(std::initializer_list<ui::Key> items) {
    std::string path;
    for (const ui::Key& item : items) {
        std::string t = ui::text(item);
        if (const auto tab = t.find('\t'); tab != std::string::npos) t.erase(tab);
        std::string shown;
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '&') {
                if (i + 1 < t.size() && t[i + 1] == '&') shown += t[++i];
                continue;
            }
            shown += t[i];
        }
        while (shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0)
            shown.erase(shown.size() - 3);
        if (!path.empty()) path += " > ";
        path += shown;
    }
    return path;
}

// The main window's menu items and the archive dialog's button, as there.
std::string step2_text() {
    const std::string setup = menu_path({UI_TEXT("Menu", "Set&up"), UI_TEXT("Menu", "&Archive setup...")});
    return ui::format(kStep2Format, setup.c_str());
}

std::string step3_text() {
    const std::string archive = menu_path({UI_TEXT("Menu", "D&Base"), UI_TEXT("Menu", "&Archive...")});
    const std::string validate = ui::text(UI_TEXT("Virovu", "Validate"));
    return ui::format(kStep3Format, archive.c_str(), validate.c_str());
}

std::string archiv_path(const std::string& dir) {
    return dir + "/" + kArchivDir;
}

void set_write_hook(WriteHook hook) {
    write_hook() = std::move(hook);
}

// The checks run in this order, and the first failure is the message: a writable folder, ARCHIV
// present or creatable, enough free space, a database present. A free_bytes given by the caller is
// used instead of asking the disk.
std::optional<std::string> open_check(const std::string& dir, int archive_mbyte,
                                      std::optional<std::uint64_t> free_bytes) {
    if (!plat::probe_writable(dir)) return kNotWritable.text();
    std::error_code ec;
    const std::string archiv = archiv_path(dir);
    if (!fs::is_directory(archiv, ec) && !fs::create_directory(archiv, ec)) return kNotWritable.text();
    if (!free_bytes) free_bytes = plat::free_bytes(dir);
    // A negative size counts as 0; with archive_mbyte 650 it needs (650 + kSafetyMByte) MBytes
    // free. An unknown free size fails as no space.
    const std::uint64_t needed =
        (static_cast<std::uint64_t>(std::max(archive_mbyte, 0)) + kSafetyMByte) * kMByte;
    if (!free_bytes || *free_bytes < needed) return kNoSpace.text();
    if (!has_database(dir)) return kNoDatabase.text();
    return std::nullopt;
}

// An archive is complete when it has all three database files and ident.txt. archivate writes
// these only after every copy, so a stopped run leaves this false.
bool archive_complete(const std::string& dir) {
    const std::string archiv = archiv_path(dir);
    return has_database(archiv) && has_file(archiv, kIdentFile);
}

// Adds each in-use record's recording and forms sizes in _Born.X order, and stops at the first
// record that would pass the limit instead of skipping it. With 650 MByte and recordings of 300,
// 300, 100 and 10 MByte, only the first two are taken. Indexes are 0-based.
std::vector<std::uint16_t> select_records(const std::string& dir, const Database& db,
                                          int archive_mbyte) {
    const DatabaseFiles files{dir};
    const std::uint64_t limit = static_cast<std::uint64_t>(std::max(archive_mbyte, 0)) * kMByte;
    std::uint64_t total = 0;
    std::vector<std::uint16_t> taken;
    for (std::uint16_t i : db.born_index) {
        if (i >= db.decoded.size() || !db.decoded[i].in_use()) continue;
        const int number = i + 1;
        total += size_or_zero(files.recording(number)) + size_or_zero(files.forms(number));
        if (total > limit) break;
        taken.push_back(i);
    }
    return taken;
}

std::string ident_header(const std::string& from_dir, std::time_t stamp, int cd_number) {
    std::string out = "\tArchived from: " + from_dir + "\n";
    out += "\tTime stamp: ";
    // std::ctime gives local time in a fixed format.
    out += std::ctime(&stamp); // ends with its own line feed
    out += "\tCD Number: " + std::to_string(cd_number) + "\n\n\n";
    return out;
}

// The name is padded or cut to exactly 30 bytes, so the tab before the year is always byte 31;
// read_patient_list depends on this layout.
std::string ident_line(const PatientRecord& r) {
    char line[128];
    std::snprintf(line, sizeof line, "\t%-30.30s\t%4u\t%02u\t%02u\n", r.name.c_str(),
                  static_cast<unsigned>(r.recorded.year), static_cast<unsigned>(r.recorded.month),
                  static_cast<unsigned>(r.recorded.day));
    return line;
}

// A missing, non-numeric or negative counter reads as 0, so the next archive gets number 1.
int read_counter(const std::string& dir) {
    bool found = false;
    std::istringstream in(read_text(plat::resolve_nocase(dir, kCounterFile), found));
    int n = 0;
    if (!(in >> n) || n < 0) return 0;
    return n;
}

Outcome archivate(const std::string& dir, int archive_mbyte, std::time_t stamp,
                  const Progress& progress) {
    const std::string archiv = archiv_path(dir);
    std::error_code ec;
    // ARCHIV is emptied first, so files of an earlier archive never mix with this one; if the
    // folder cannot be made, the first copy fails.
    fs::create_directory(archiv, ec);
    empty_directory(archiv);

    const Database db = read_database(dir);
    // Missing Patient.dat, a database that may not be written, and an empty selection (nothing in
    // use, or the first recording alone over the size) all report damage.
    if (!db.patient_dat_found || !db.writable()) return failed(kHintDamaged.text());
    const std::vector<std::uint16_t> taken = select_records(dir, db, archive_mbyte);
    if (taken.empty()) return failed(kHintDamaged.text());

    const DatabaseFiles source{dir};
    const int total = static_cast<int>(taken.size());
    std::vector<RecordBytes> records;
    std::vector<PatientRecord> decoded;
    // The counter file is written last, so a failed archive keeps this number for the next
    // attempt.
    const int cd_number = read_counter(dir) + 1;
    std::string ident = ident_header(dir, stamp, cd_number);
    for (int m = 1; m <= total; ++m) {
        // Archive numbers count from 1 in selection order, whatever the database number is: record
        // 17 may become Virovu.001.
        const int number = taken[m - 1] + 1;
        const std::string rec_target = archiv + "/" + numbered_name("Virovu", m);
        if (!may_write(rec_target) ||
            !copy_flushed(source.recording(number), rec_target, "Virovu.Tmp")) {
            empty_directory(archiv);
            return failed(kHintSpace.text());
        }
        const std::string forms = source.forms(number);
        // A recording without a forms file is archived without one.
        if (fs::is_regular_file(forms, ec)) {
            const std::string forms_target = archiv + "/" + numbered_name("Forms", m);
            if (!may_write(forms_target) || !copy_flushed(forms, forms_target, "Forms.Tmp")) {
                empty_directory(archiv);
                return failed(kHintSpace.text());
            }
        }
        // The raw 532 bytes are kept unchanged, so validate can later compare them with the live
        // Patient.dat.
        records.push_back(db.records[taken[m - 1]]);
        decoded.push_back(db.decoded[taken[m - 1]]);
        ident += ident_line(decoded.back());
        // A stop leaves the copied recordings in ARCHIV without Patient.dat or ident.txt, so
        // archive_complete is false; the Outcome only counts what was copied.
        if (progress && !progress(m, total)) {
            Outcome stopped;
            stopped.archived = m;
            return stopped;
        }
    }

    std::vector<std::uint8_t> patient;
    // The archive's Patient.dat lists the taken records in archive order, so record m belongs to
    // Virovu.m.
    for (const RecordBytes& r : records) patient.insert(patient.end(), r.begin(), r.end());
    // Patient.dat, _Name.X, _Born.X, ident.txt and then the counter are written in that order; the
    // first refusal or failure stops the chain. The index built with true goes to _Name.X, the one
    // built with false to _Born.X.
    const bool written =
        may_write(archiv + "/Patient.dat") &&
        write_file_replacing(archiv + "/Patient.dat", "Patient.Tmp", patient) &&
        may_write(archiv + "/_Name.X") &&
        write_file_replacing(archiv + "/_Name.X", "_Name.Tmp",
                             index_bytes(build_index(decoded, true))) &&
        may_write(archiv + "/_Born.X") &&
        write_file_replacing(archiv + "/_Born.X", "_Born.Tmp",
                             index_bytes(build_index(decoded, false))) &&
        write_text(archiv + "/" + kIdentFile, "ident.Tmp", ident) &&
        write_text(dir + "/" + kCounterFile, "counter.Tmp", std::to_string(cd_number));
    if (!written) {
        empty_directory(archiv);
        return failed(kHintSpace.text());
    }

    Outcome o;
    o.ok = true;
    o.archived = total;
    o.caption = kInstructionsCaption.text();
    const std::string step1_text = ui::format(kStep1.key, archiv.c_str());
    o.message = step1_text + step2_text() + step3_text();
    return o;
}

Outcome validate(const std::string& dir, const std::string& medium) {
    Outcome o;
    // Without Patient.dat and ident.txt the medium is taken to be the wrong folder; every later
    // failure returns the prepared validation message.
    if (!has_file(medium, "Patient.dat") || !has_file(medium, kIdentFile)) {
        o.message = kWrongDirectory.text();
        return o;
    }
    o.message = kValidationError.text() + "\n\n" + kCloseApplications.text() + kTryAgain.text();
    const std::string archiv = archiv_path(dir);
    if (!archive_complete(dir)) return o;
    // Every file of ARCHIV must be on the medium, byte for byte: the
    // recordings are the only copy once the database lets them go.
    for (const fs::path& p : files_in(archiv)) {
        const std::string on_medium = plat::resolve_nocase(medium, p.filename().string());
        // A file missing from the medium also fails, because it is not a regular file.
        if (!same_bytes(p.string(), on_medium)) return o;
    }

    const Database archived = read_database(archiv);
    const Database live = read_database(dir);
    if (!live.writable()) return o;
    const DatabaseFiles live_files{dir}, archiv_files{archiv};
    std::vector<ListEntry> chosen;
    // taken marks live records already matched, so two identical archived records never pick the
    // same live record.
    std::vector<bool> taken(live.records.size(), false);
    for (std::size_t m = 0; m < archived.records.size(); ++m) {
        const std::uint64_t size = size_or_zero(archiv_files.recording(static_cast<int>(m) + 1));
        for (std::uint16_t i : live.born_index) {
            if (i >= live.records.size() || taken[i] || !live.decoded[i].in_use()) continue;
            // A match needs the same 532 bytes and the same recording file size; a record changed
            // or saved again since archiving stays in the database.
            if (live.records[i] != archived.records[m]) continue;
            if (size_or_zero(live_files.recording(i + 1)) != size) continue;
            taken[i] = true;
            chosen.push_back({i, live.decoded[i]});
            break;
        }
    }
    // Only matched records are removed; archived records without a match are left alone, and
    // archived counts only the removed ones.
    const ChangeResult removed = remove_records(dir, chosen);
    if (!removed.ok) {
        o.message = removed.messages.empty() ? o.message : removed.messages.front();
        return o;
    }
    // ARCHIV is emptied only after the removal succeeded, so a failed removal keeps the archive
    // for another try.
    empty_directory(archiv);
    o.ok = true;
    o.archived = static_cast<int>(chosen.size());
    o.message = kValidated.text();
    o.caption = kInstructionsCaption.text();
    return o;
}

std::optional<PatientList> read_patient_list(const std::string& medium) {
    bool found = false;
    const std::string text = read_text(plat::resolve_nocase(medium, kIdentFile), found);
    if (!found) return std::nullopt;
    PatientList list;
    std::istringstream in(text);
    std::string line;
    const auto after = [](const std::string& l, const std::string& key) -> std::optional<std::string> {
        const std::size_t at = l.find(key);
        if (at == std::string::npos) return std::nullopt;
        return l.substr(at + key.size());
    };
    while (std::getline(in, line)) {
        // CR LF line ends from another system lose their CR before parsing.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (auto v = after(line, "Archived from: ")) {
            list.archived_from = *v;
            continue;
        }
        if (auto v = after(line, "Time stamp: ")) {
            list.date = *v;
            continue;
        }
        if (after(line, "CD Number: ") || line.empty()) continue;
        // "\t%-30.30s\t%4u\t%02u\t%02u"
        if (line.size() < 1 + 30 + 1 || line[0] != '\t') continue;
        PatientList::Entry e;
        e.name = line.substr(1, 30);
        while (!e.name.empty() && e.name.back() == ' ') e.name.pop_back();
        if (std::sscanf(line.c_str() + 31, "\t%d\t%d\t%d", &e.year, &e.month, &e.day) != 3) continue;
        list.entries.push_back(e);
    }
    return list;
}

// Empty text or any non-digit is refused. Leading zeros are stripped, so "0050" compares as 50.
// Three or more significant digits skip the minimum check and std::stoi, which throws beyond int.
std::optional<std::string> check_size_text(const std::string& text) {
    if (text.empty() || !std::all_of(text.begin(), text.end(),
                                     [](char c) { return c >= '0' && c <= '9'; }))
        return kOnlyDigits.text();
    const std::size_t first = text.find_first_not_of('0');
    const std::string digits = first == std::string::npos ? "0" : text.substr(first);
    if (digits.size() < 3 && std::stoi(digits) < kMinArchiveMByte) return kMinimumSize.text();
    return std::nullopt;
}

// Trailing '/' and '\' are dropped, but never the first character: "/" stays "/" and "/media/cd//"
// becomes "/media/cd".
std::string trim_destination(std::string dir) {
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
    return dir;
}

} // namespace db::archive
