#include "platform/stop_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace plat::qt {

namespace {

int stop_pipe[2] = {-1, -1};

extern "C" void write_stop_byte(int) {
    const int saved = errno;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(stop_pipe[1], &c, 1);
    errno = saved;
}

} // namespace

bool on_stop_signals(QObject* context, std::function<void()> on_stop) {
    if (stop_pipe[0] < 0 && ::pipe2(stop_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
    auto* notifier = new QSocketNotifier(stop_pipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [on_stop = std::move(on_stop)] {
        char drained[16];
        while (::read(stop_pipe[0], drained, sizeof drained) > 0) {
        }
        on_stop();
    });
    struct sigaction sa {};
    sa.sa_handler = write_stop_byte;
    sa.sa_flags = SA_RESTART;
    ::sigemptyset(&sa.sa_mask);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
    return true;
}

} // namespace plat::qt
