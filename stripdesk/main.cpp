// stripdesk: the full-disclosure viewer. The whole recording as ECG strips,
// page after page, the magnified strip with beat letters, RR intervals and
// event names, the caliper, relabelling of single beats, and the printed page.
#include <qt/viewer_app.h>

namespace {

constexpr const char* kUsage =
    "usage: stripdesk [PRINTER_INDEX] [--pdf FILE] [--grab FILE.png]\n"
    "       stripdesk --help | --version\n"
    "\n"
    "Shows the recording virovu.mem of the data directory (path.tmp in the program\n"
    "directory) as full-disclosure ECG strips, from the position that doef.mem in the\n"
    "program directory hands over. Virovu starts it (ECGFull) with the index of the\n"
    "printer to use (PRINT_SEL; the last printer of the list is \"PDF file\").\n"
    "\n"
    "  PRINTER_INDEX    position in the list of printers (default 0)\n"
    "  --pdf FILE       the file the \"PDF file\" printer writes (else a file dialog asks)\n"
    "  --grab FILE.png  save a picture of the window (1600 x 1000) and end; touches no file\n"
    "\n"
    "Keys: PageUp/PageDown a screen, Up/Down a line, N/V/A relabel the selected beats.\n"
    "Mouse: click in the strips to magnify there; in the magnified strip the left\n"
    "button selects beats, the right button drags the caliper.\n"
    "At the end doef.mem gets the shown position (a sample index at 50 Hz), the beat\n"
    "table goes back into virovu.mem, and after relabelling dore.mem is written and\n"
    "beatproc started; otherwise the main application is told directly.\n";

} // namespace

int main(int argc, char** argv) {
    const viewer::ViewerProgram program{"stripdesk", "STRIPDESK ", kUsage, 5};
    return viewer::viewer_main(
        argc, argv, program,
        [](viewer::ViewerStart& start, viewer::ViewerRecording& rec, viewer::ViewState state) {
            auto w = std::make_unique<viewer::ViewerWindow>(rec, state, start.colours,
                                                            start.screen_width, start.screen_height);
            viewer::ViewerWindow* raw = w.get();
            w->on_print = [raw, &start] { viewer::print_page(*raw, start, {}); };
            return w;
        });
}
