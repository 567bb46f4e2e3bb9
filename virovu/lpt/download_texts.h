#pragma once
// What the download dialog says about a result: the message and its caption
// (empty text: nothing to say).
#include "lpt_download.h"

#include <string>

namespace virovu::lpt {

struct ResultMessage {
    std::string text;
    std::string caption;
};

ResultMessage result_message(DownloadResult result, const DownloadStats& stats);

// Status line of the dialog while blocks arrive: "Block 3 of 12".
std::string progress_text(int block_number, int block_total);

} // namespace virovu::lpt
