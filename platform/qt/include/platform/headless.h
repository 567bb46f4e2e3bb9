#pragma once
// The Qt platform a program runs on, chosen before its QApplication exists.
namespace plat::qt {

// Without a display (no DISPLAY, no WAYLAND_DISPLAY) and without a platform
// chosen by the user (QT_QPA_PLATFORM), the offscreen platform stands in:
// batch runs, tests and a shell without X never abort for want of a display.
// True when the platform then chosen has no screen (offscreen or minimal):
// nobody can answer a dialog.
bool fall_back_to_offscreen();

} // namespace plat::qt
