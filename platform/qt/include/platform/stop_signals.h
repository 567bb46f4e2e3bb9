#pragma once
// SIGTERM and SIGINT handled on the GUI thread: the handler only writes a
// byte to a pipe, a QSocketNotifier on the GUI thread reads it and calls
// `on_stop`. A program asked to stop then ends the way its user's Cancel or
// close would end it (restore, tell the caller), instead of dying mid-write.
#include <QObject>
#include <functional>

namespace plat::qt {

// Installs the handlers once per process; `on_stop` runs for every signal
// received while `context` lives. False when the pipe cannot be made (the
// signals then keep their default action).
bool on_stop_signals(QObject* context, std::function<void()> on_stop);

} // namespace plat::qt
