#pragma once
// Whether a recording file holds the analysis results the review shows:
// the beat table (block 21) and the HR trend (block 2). A recording as the
// recorder hands it over has neither until beatproc has run.
#include <string>

namespace virovu::model {

bool is_analysed_recording(const std::string& path);

} // namespace virovu::model
