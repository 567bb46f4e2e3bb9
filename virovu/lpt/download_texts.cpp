/*
 * Maps each download result to the message and caption that the download dialog shows, both looked
 * up through the ui text table. Ok and Cancelled give an empty text, which tells the dialog there
 * is nothing to say. progress_text builds the status line shown while blocks arrive.
 */
#include "download_texts.h"

#include <platform/ui_text.h>

namespace virovu::lpt {

namespace {

// Looks up both keys, giving the message text and its caption as one pair.
ResultMessage message(ui::Key text, ui::Key caption) {
    return {ui::text(text), ui::text(caption)};
}

} // namespace

ResultMessage result_message(DownloadResult result, const DownloadStats& stats) {
    switch (result) {
    case DownloadResult::Ok:
    // Ok needs no message, and a cancel came from the user, so both return empty text.
    case DownloadResult::Cancelled:
        return {};
    case DownloadResult::BoxNotAnswering:
        return message(UI_TEXT("Download", "The IRDA box does not answer!\nPlease check connections "
                                           "and HARDWARE SETUP!"),
                       UI_TEXT("Shell", "Attention!"));
    case DownloadResult::StartFailed:
    case DownloadResult::TooManyFailures:
        // Both cases report the exchange's last time-out code from stats. For example, 6 means a
        // received byte's first handshake never came.
        return {ui::format(UI_TEXT("Download",
                                   "Download failed: the recorder does not answer (error %d)."),
                           stats.last_error),
                ui::text(UI_TEXT("Download", "Error"))};
    case DownloadResult::InvalidRecording:
        return message(UI_TEXT("Download", "Invalid recording! The recorder's memory holds no Virovu "
                                           "recording."),
                       UI_TEXT("Download", "Error"));
    case DownloadResult::WriteError:
        return message(UI_TEXT("Download", "Error on writing file."), UI_TEXT("Download", "Fatal error."));
    case DownloadResult::PortLost:
        return message(UI_TEXT("Download", "The parallel port is gone: the download stopped.\nThe "
                                           "recording shown was kept."),
                       UI_TEXT("Download", "Error"));
    case DownloadResult::ReplaceFailed:
        return message(UI_TEXT("Download", "The downloaded recording could not replace Virovu.Mem."),
                       UI_TEXT("Download", "Error"));
    }
    // Reached only for a value outside the listed enumerators, such as one cast from an int; the
    // dialog then says nothing.
    return {};
}

std::string progress_text(int block_number, int block_total) {
    // The numbers are 1-based, as the download reports them: the first block gives "Block 1 of
    // 12".
    return ui::format(UI_TEXT("Download", "Block %d of %d"), block_number, block_total);
}

} // namespace virovu::lpt
