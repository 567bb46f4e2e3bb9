#pragma once
// What the main window shows, computed from the worker's messages: the
// status band (0 none, 1 communication error, 2 lead off, 3 battery, 4
// recorder not empty, 5 initialising), the message line, the start button,
// the identity lines and the heart rate. No drawing here.
#include "answers.h"
#include "preparation_exchange.h"

#include <optional>

namespace hookup {

namespace band {
inline constexpr int kNone = 0;
inline constexpr int kCommError = 1;
inline constexpr int kLeadOff = 2;
inline constexpr int kBattery = 3;
inline constexpr int kNotEmpty = 4;
inline constexpr int kInitialising = 5;
} // namespace band

// Message line texts (indexes of the text table).
inline constexpr int kTextQualityRight = 13;
inline constexpr int kTextNotEmptyLine = 16;
inline constexpr int kTextStartedLine = 17;
inline constexpr int kTextGivePatientName = 4;

// confirm_erase: the recorder still holds a recording that starting would
// erase; the operator must say so first (confirm_erase()).
enum class StartAction { beep, none, start, confirm_erase };

struct MonitorModel {
    int status = band::kNone;
    int recorder_state = 0; // byte 8 of the last status answer
    int heart_rate = -1;    // -1: none shown yet
    bool identity_shown = false;
    PatientIdentity identity;
    bool start_enabled = true;
    std::optional<int> message_text = kTextQualityRight; // text index of the message line
    bool close_window = false;
    bool started = false; // the recorder acknowledged the start ("Recording is started." shown)
    bool link_dead = false; // the worker gave the line up: say so and end
    bool picture_shown = false; // the Comp1 picture in the ECG area (statuses 1 and 5)

    // Applies one worker message. True when the heart rate changed (to be redrawn).
    bool apply(const WorkerMessage& m);
    // The start button: what it does, and `start wanted` when it starts.
    StartAction press_start();
    // The operator confirmed the erase of the recording in the recorder:
    // the start goes ahead.
    StartAction confirm_erase();

  private:
    void show_status(int s);
    bool apply_status(const RecorderStatus& s);
};

} // namespace hookup
