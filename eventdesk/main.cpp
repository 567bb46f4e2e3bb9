// eventdesk: the event viewer. The events of the recording by kind, one
// category at a time, with the ECG of the selected event; events can be
// marked for the printer or turned into artefacts, beats relabelled.
#include "event_window.h"
#include "forms_file.h"

#include <qt/viewer_app.h>

namespace {

constexpr const char* kUsage =
    "usage: eventdesk [PRINTER_INDEX] [--pdf FILE] [--grab FILE.png]\n"
    "       eventdesk --help | --version\n"
    "\n"
    "Lists the events of the recording virovu.mem of the data directory (path.tmp in\n"
    "the program directory) by kind and shows the ECG of the selected one. Virovu\n"
    "starts it with the index of the printer to use (PRINT_SEL; the last printer of\n"
    "the list is \"PDF file\"); doef.mem names the view to open with. forms.mem of\n"
    "the data directory (the QRS forms of the analysis) must be there.\n"
    "\n"
    "  PRINTER_INDEX    position in the list of printers (default 0)\n"
    "  --pdf FILE       the file the \"PDF file\" printer writes (else a file dialog asks)\n"
    "  --grab FILE.png  save a picture of the window (1600 x 1000) and end; touches no file\n"
    "\n"
    "Keys: PageUp/PageDown (Up/Down) the previous/next category, Left/Right the\n"
    "previous/next event, Delete turns the event into an artefact, N/V/A relabel the\n"
    "selected beats. The right mouse button in the list marks an event for the printer.\n"
    "At the end doef.mem gets the shown position (a sample index at 50 Hz) and the\n"
    "edited flag; after changes the recording is written back, dore.mem written and\n"
    "beatproc started; otherwise the main application is told directly.\n";

} // namespace

int main(int argc, char** argv) {
    viewer::ViewerProgram program{"eventdesk", "EVENTDESK ", kUsage, 2};
    int form_count = 0;
    // form_count is shared by reference with the window factory below, which reads whatever this
    // check has stored; if the check never stores a count, it stays 0.
    program.further_check = [&form_count](const std::string& data_dir) {
        return eventdesk::read_forms_mem(data_dir, form_count);
    };
    return viewer::viewer_main(
        argc, argv, program,
        [&form_count](viewer::ViewerStart& start, viewer::ViewerRecording& rec,
                      viewer::ViewState state) {
            // Both channels are forced whatever the saved view held; state is a copy, so only this
            // window sees the change.
            state.shape.channels = viewer::Channels::Both;
            auto w = std::make_unique<eventdesk::EventWindow>(
                rec, state, start.colours, start.screen_width, start.screen_height, start.doef.display_mode,
                form_count);
            // A raw pointer is kept because w is moved into the returned pointer. on_print belongs
            // to the window itself, so the pointer is valid whenever the callback runs.
            eventdesk::EventWindow* raw = w.get();
            // The printed page carries the entry count of the shown category, for example "3 /
            // 12".
            w->on_print = [raw, &start] { viewer::print_page(*raw, start, raw->entry_of_count()); };
            return std::unique_ptr<viewer::ViewerWindow>(std::move(w));
        });
}
