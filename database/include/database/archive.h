#pragma once
// Archiving the oldest recordings of a database to a removable medium, in
// three steps the user takes part in:
//   archivate: build ARCHIV (a self-contained database of the oldest
//              recordings within the archive size, renumbered from 001, with
//              ident.txt) in the database directory; the database is unchanged;
//   (the user copies ARCHIV to the medium, the destination directory)
//   validate:  compare the destination with ARCHIV file by file, byte for
//              byte; only when they agree mark the archived records removed in
//              the database, delete their files and empty ARCHIV.
// ident.txt is written last (temp + rename): an ARCHIV without it is an
// interrupted Archivate and is never validated.
#include "database/database.h"

#include <platform/ui_text.h>
#include <cstdint>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace db::archive {

inline constexpr const char* kArchivDir = "ARCHIV";
inline constexpr const char* kIdentFile = "ident.txt";
inline constexpr const char* kCounterFile = "counter.txt";
inline constexpr std::uint64_t kMByte = 1024 * 1024;
inline constexpr std::uint64_t kSafetyMByte = 100; // free beyond the archive size
inline constexpr int kMinArchiveMByte = 10;

// The archive messages (caption "Error" unless said otherwise): English
// here, text() gives them in the program's current language.
struct Message {
    ui::Key key;
    std::string text() const { return ui::text(key); }
};

inline constexpr Message kNotWritable{UI_TEXT("Archive", "The actual data directory cannot be written!")};
inline constexpr Message kNoSpace{UI_TEXT("Archive",
    "There is not enough space for safe archivation on the actual drive!")};
inline constexpr Message kNoDatabase{UI_TEXT("Archive",
    "There is no database in the actual data directory or it is damaged!")};
inline constexpr Message kWrongDirectory{UI_TEXT("Archive", "Not the right data directory is selected!")};
inline constexpr Message kValidationError{UI_TEXT("Archive", "Error in validation!")};
inline constexpr Message kCloseApplications{UI_TEXT("Archive", "Close all running application and try again!\n")};
inline constexpr Message kTryAgain{UI_TEXT("Archive",
    "If the validation is not successful this time either, try the archivation again!")};
inline constexpr Message kValidated{UI_TEXT("Archive", "Successful validation.")};
inline constexpr Message kCompleted{UI_TEXT("Archive", "The archive directory is completed.")};
inline constexpr Message kStep1{UI_TEXT("Archive",
    "1. Copy to a CD.\n\tClose the program and copy the content of the %s directory to the CD. "
    "Leave the CD in the drive!\n\n")};
// %s: the menu path of the archive setup ("Setup > Archive setup").
inline constexpr ui::Key kStep2Format{UI_TEXT("Archive",
    "2. Check setup.\n\tReopen the program, and make sure that the directory selected in "
    "%s points to the place where to copy!\n\n")};
// %s: the menu path of the archive dialog ("DBase > Archive"), then its button.
inline constexpr ui::Key kStep3Format{UI_TEXT("Archive",
    "3. Validation.\n\tChoose %s and press the %s button!")};
inline constexpr Message kInstructionsCaption{UI_TEXT("Archive", "Archivation")};
inline constexpr Message kArchivationError{UI_TEXT("Archive", "Error in archivation!\n\n")};
inline constexpr Message kHintDamaged{UI_TEXT("Archive", "Please check if the database is empty or damaged!")};
inline constexpr Message kHintSpace{UI_TEXT("Archive", "Please check if there is enough space on the disk!")};
inline constexpr Message kOnlyDigits{UI_TEXT("Archive", "Use only cardinal numbers here, please!")};
inline constexpr Message kMinimumSize{UI_TEXT("Archive", "The minimum limit is 10 MByte!")};
inline constexpr Message kNoPatientList{UI_TEXT("Archive",
    "The Patient list file not found. Please check the settings and the data storage!")};
inline constexpr Message kCopiedCount{UI_TEXT("Archive", "Copied: %d/%d.")};
inline constexpr Message kProgress{UI_TEXT("Archive", "%d of %d recordings copied.")};

// The steps 2 and 3 of the instructions, naming the menus and the button as
// the main window shows them in the current language.
std::string step2_text();
std::string step3_text();
// A menu path as the menu bar shows it: the items' texts without their
// mnemonic '&' and closing "...", joined by " > " ("Setup > Archive setup").
std::string menu_path(std::initializer_list<ui::Key> items);

std::string archiv_path(const std::string& dir);

// The checks made when the archive dialog opens, in order; the text of the
// first that fails, nothing when all pass. `free_bytes` overrides the free
// space of the drive (tests).
std::optional<std::string> open_check(const std::string& dir, int archive_mbyte,
                                      std::optional<std::uint64_t> free_bytes = std::nullopt);
// Validate is offered when ARCHIV holds a complete archive.
bool archive_complete(const std::string& dir);

// The records to archive, indexes into Patient.dat in date order: the oldest
// in use whose recording and forms files together stay within the archive
// size. The walk stops at the first recording that does not fit (a recording
// larger than the whole archive size is never taken: archives stay oldest
// first and fit the medium).
std::vector<std::uint16_t> select_records(const std::string& dir, const Database& db,
                                          int archive_mbyte);

// ident.txt: the header and one line per recording.
std::string ident_header(const std::string& from_dir, std::time_t stamp, int cd_number);
std::string ident_line(const PatientRecord& r);

// Previous CD number from counter.txt ("%d"; missing or unreadable: 0).
int read_counter(const std::string& dir);

struct Outcome {
    bool ok = false;
    std::string message;         // for the user
    std::string caption = "Error";
    int archived = 0;
};

// Called after each recording copied (copied, total); false stops the work
// (as a stopped process would: nothing is cleaned up). Tests also use it to
// fail a write.
using Progress = std::function<bool(int copied, int total)>;
// Called before each file the archive writes with its target path; false
// makes the write fail as on a full medium.
using WriteHook = std::function<bool(const std::string& target)>;
void set_write_hook(WriteHook hook);

Outcome archivate(const std::string& dir, int archive_mbyte, std::time_t stamp,
                  const Progress& progress = {});

// Compares `medium` with ARCHIV and, when every file agrees, removes the
// archived records from the database and empties ARCHIV.
Outcome validate(const std::string& dir, const std::string& medium);

// The list of recordings of an archive, from the medium's ident.txt.
struct PatientList {
    std::string archived_from;
    std::string date; // the time stamp as written
    struct Entry {
        std::string name;
        int year = 0, month = 0, day = 0;
    };
    std::vector<Entry> entries;
};
std::optional<PatientList> read_patient_list(const std::string& medium);

// The archive size field of the setup dialog: nothing when acceptable, else
// the message.
std::optional<std::string> check_size_text(const std::string& text);
// The destination as stored: without a trailing separator.
std::string trim_destination(std::string dir);

} // namespace db::archive
