/*
 * Derives the main window's state from the worker's messages. apply and apply_status set the
 * status band, message line, Yes enabling, identity, heart rate and picture. press_start and
 * confirm_erase decide from that state what Yes does.
 */
#include "monitor_model.h"

#include <algorithm>

namespace hookup {

// The picture is switched on for a communication error or initialising, and only a live ECG block
// in apply switches it off.
void MonitorModel::show_status(int s) {
    status = s;
    if (s == band::kCommError || s == band::kInitialising) picture_shown = true;
}

// Later checks win: a low battery replaces lead-off, and full memory shows only when neither
// applies. The not-empty line is set only when the state first turns full.
bool MonitorModel::apply_status(const RecorderStatus& a) {
    int s = band::kNone;
    if (std::any_of(a.contacts.begin(), a.contacts.end(), [](int c) { return c < kContactLow; }))
        s = band::kLeadOff;
    if (a.battery < kBatteryLow) s = band::kBattery;
    if (a.state == kStateFull && s != band::kLeadOff && s != band::kBattery) {
        s = band::kNotEmpty;
        if (recorder_state != kStateFull) message_text = kTextNotEmptyLine;
    }
    show_status(s);
    if (a.state == kStateRecording && recorder_state != kStateRecording) {
        message_text = kTextStartedLine;
        start_enabled = false;
    }
    recorder_state = a.state;
    const bool rate_changed = a.heart_rate != heart_rate;
    heart_rate = a.heart_rate;
    return rate_changed;
}

// Only a status can report a changed heart rate; every other code returns false.
bool MonitorModel::apply(const WorkerMessage& m) {
    switch (m.code) {
    case code::kStatus:
        return apply_status(m.status);
    case code::kLinkRestored:
        if (recorder_state == kStateFull)
            show_status(band::kNotEmpty);
        else if (status == band::kCommError)
            show_status(band::kNone);
        break;
    case code::kCommError:
        show_status(band::kCommError);
        break;
    case code::kLinkDead:
        show_status(band::kCommError);
        start_enabled = false;
        link_dead = true;
        break;
    case code::kInitialising:
        show_status(band::kInitialising);
        break;
    case code::kStarted:
        // The window says so before it closes.
        started = true;
        recorder_state = kStateRecording; // no longer the full memory the band showed
        show_status(band::kNone);
        message_text = kTextStartedLine;
        start_enabled = false;
        close_window = true;
        break;
    case code::kIdentity:
        identity = m.patient;
        identity_shown = true;
        break;
    case code::kAreaEmpty:
        start_enabled = false;
        identity_shown = false;
        message_text = kTextGivePatientName;
        break;
    case code::kAreaPatient:
        start_enabled = true;
        identity = m.patient;
        identity_shown = true;
        if (recorder_state != kStateFull) message_text = kTextQualityRight;
        break;
    case code::kLiveEcg:
        picture_shown = false; // the next ECG block wipes the picture
        break;
    default:
        break;
    }
    return false;
}

StartAction MonitorModel::press_start() {
    if (status == band::kCommError || status == band::kLeadOff || status == band::kBattery)
        return StartAction::beep;
    if (status == band::kNotEmpty) return StartAction::confirm_erase;
    // A nonzero recorder state other than full, such as recording, makes Yes do nothing.
    return recorder_state != 0 ? StartAction::none : StartAction::start;
}

StartAction MonitorModel::confirm_erase() {
    // If the band left not-empty while the question was open, the answer falls back to a normal
    // press.
    if (status != band::kNotEmpty) return press_start();
    recorder_state = 0; // the operator overrides the full memory
    return StartAction::start;
}

} // namespace hookup
