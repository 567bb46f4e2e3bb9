#pragma once
// What stripdesk and eventdesk share from start to end: the command line
// (printer index, --pdf FILE, --grab FILE.png), the start-up files and their
// messages (huffman.ko2, path.tmp, virovu.mem, doef.mem, color.ini,
// TBcolor.ini), the window's caption with the program file's date, the
// scripted actions of the process tests, and the exit path.
#include "core/viewer_exit.h"
#include "core/viewer_recording.h"
#include "strip_painter.h"
#include "viewer_window.h"

#include <common/handoff_files.h>

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace viewer {

struct ViewerProgram {
    const char* name;           // "stripdesk"
    const char* caption_prefix; // "STRIPDESK "
    const char* usage;
    int doef_fields; // written back at the end: 5 or 2
    // A further file the program needs (the event viewer's forms.mem): the
    // message that ends the start, or nothing.
    std::function<std::optional<std::string>(const std::string& data_dir)> further_check = {};
};

struct ViewerStart {
    std::string program_dir;
    std::string data_dir;
    int printer_index = 0;
    std::optional<std::string> pdf_file;
    std::optional<std::string> grab_file;
    cfg::DoefFields doef;
    StripColours colours;
    int language = 2;
    int screen_width = 1600;
    int screen_height = 1200;
};

// Builds the program's window once the recording and the files are read.
using WindowFactory =
    std::function<std::unique_ptr<ViewerWindow>(ViewerStart&, ViewerRecording&, ViewState)>;

int viewer_main(int argc, char** argv, const ViewerProgram& program, const WindowFactory& make);

// "STRIPDESK 261213": the prefix and the program file's last-write date (yymmdd).
std::string caption_with_date(const char* prefix, int year, int month, int day);

// The exit state of a window (position of the shown page in samples at 50 Hz).
ExitState exit_state_of(ViewerWindow& w, int doef_fields, bool events_changed);

// Prints the window's page (full disclosure) after asking; `extra` is the
// event viewer's "%ld / %ld" line, empty for stripdesk.
void print_page(ViewerWindow& w, const ViewerStart& start, const QString& extra);

} // namespace viewer
