#pragma once
// The texts the programs show for failures of the recording and the code table.
// The analysis engine, the viewers and the main application word them differently.
#include <string_view>

namespace rec::messages {

// Code table missing.
inline constexpr std::string_view kEngineTableNotFound = "File not found: Huffman.ko2";
inline constexpr std::string_view kViewerTableNotFound = "File not found \"huffman.ko2\" !";
inline constexpr std::string_view kMainTableOpenError = "File open error: huffman.ko2";
inline constexpr std::string_view kMainTableOpenErrorTitle = "Attention!";

// Code table with fewer than 511 complete entries.
inline constexpr std::string_view kEngineTableDataError = "File data error: Huffman.ko2";
inline constexpr std::string_view kViewerTableDataError = "File error \"huffman.ko2\" !";

// Directory count above 25 or an entry id above the count; also, followed by
// the reason, a recording cut short or without ECG (every reader).
inline constexpr std::string_view kEngineDatafileNotValid = "Datafile not valid: virovu.mem";

// A channel record that does not decode.
inline constexpr std::string_view kViewerExtractError = "Error while extracting!";
inline constexpr std::string_view kViewerExtractErrorTitle = "Error";

} // namespace rec::messages
