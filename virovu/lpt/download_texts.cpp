#include "download_texts.h"

#include <cstdio>

namespace virovu::lpt {

ResultMessage result_message(DownloadResult result, const DownloadStats& stats) {
    char failed[120];
    std::snprintf(failed, sizeof failed,
                  "Download failed: the recorder does not answer (error %d).", stats.last_error);
    switch (result) {
    case DownloadResult::Ok:
    case DownloadResult::Cancelled:
        return {};
    case DownloadResult::BoxNotAnswering:
        return {"The IRDA box does not answer!\nPlease check connections and HARDWARE SETUP!",
                "Attention!"};
    case DownloadResult::StartFailed:
    case DownloadResult::TooManyFailures:
        return {failed, "Error"};
    case DownloadResult::InvalidRecording:
        return {"Invalid recording! The recorder's memory holds no Virovu recording.", "Error"};
    case DownloadResult::WriteError:
        return {"Error on writing file.", "Fatal error."};
    case DownloadResult::PortLost:
        return {"The parallel port is gone: the download stopped.\nThe recording shown was kept.",
                "Error"};
    case DownloadResult::ReplaceFailed:
        return {"The downloaded recording could not replace Virovu.Mem.", "Error"};
    }
    return {};
}

std::string progress_text(int block_number, int block_total) {
    char s[64];
    std::snprintf(s, sizeof s, "Block %d of %d", block_number, block_total);
    return s;
}

} // namespace virovu::lpt
