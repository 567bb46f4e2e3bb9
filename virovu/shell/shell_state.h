#pragma once
// The main window's program state that the command gate and the companion
// handling work on.
#include <cstdint>
#include <optional>

namespace virovu {

// A window message with the seven fields the message loop sees; the shell
// keeps one to replay the command that pending edits interrupted.
struct WindowMessage {
    std::int32_t window = 0;
    std::uint32_t message = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    std::uint32_t time_ms = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const WindowMessage&) const = default;
};

// Why the analysis engine (or nothing) was last started: the reaction to
// its end message depends on it.
namespace companion_kind {
inline constexpr int kNone = -1;    // viewers, Hrv, forms editors, recpull, or nothing
inline constexpr int kDownload = 1; // full analysis of a fresh download
inline constexpr int kNewAnalysis = 2;
inline constexpr int kParameters = 3;
inline constexpr int kLptRead = 4; // full analysis after a parallel-port download
inline constexpr int kDeleteGroup = 10;
inline constexpr int kPendingEdits = 400;
inline constexpr int kNoAfBlock = 401;
} // namespace companion_kind

enum class DeferredCommand { Idle = 0, Captured = 1, CaptureRequested = 2 };

// The review's position as the viewers receive it and hand it back.
struct ReviewPosition {
    std::uint32_t display_position_50hz = 0;
    int display_mode = 117; // HR trend menu id of the event list shown
    int strip_scale_a = 0;
    int strip_scale_b = 0;
    std::optional<int> current_event_kind; // kind of the event under the cursor
};

struct ShellState {
    bool companion_running = false;
    // recpull was started by this Virovu and has not answered yet: only then
    // is a download result (9999) taken.
    bool download_running = false;
    int companion_kind = companion_kind::kNone;
    bool data_loaded = false;
    bool data_modified = false;
    bool print_enabled = false;
    bool reload_pending = false;
    bool viewer_reanalysis_pending = false;
    DeferredCommand deferred = DeferredCommand::Idle;
    std::optional<WindowMessage> captured;
    ReviewPosition review;
};

} // namespace virovu
