#pragma once
// CPU and wall time of the steps of a run, as the worker runs them (the
// thread's own CPU time, so other threads and processes do not count).
// beatproc prints them on stderr when HOLTER_BEATPROC_TIMES is set; the
// benchmark reads them.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace beatproc {

struct StageTime {
    std::string name;
    double cpu_ms = 0;
    double wall_ms = 0;
};

class StageTimes {
  public:
    // Runs f() and adds its times to the step `name` (steps keep their first order).
    template <typename F>
    auto time(const char* name, F&& f) {
        const double cpu0 = thread_cpu_ms();
        const auto wall0 = std::chrono::steady_clock::now();
        struct Add {
            StageTimes& self;
            const char* name;
            double cpu0;
            std::chrono::steady_clock::time_point wall0;
            ~Add() {
                self.add(name, thread_cpu_ms() - cpu0,
                         std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                   wall0)
                             .count());
            }
        } add{*this, name, cpu0, wall0};
        return std::forward<F>(f)();
    }
    void add(const std::string& name, double cpu_ms, double wall_ms) {
        for (StageTime& t : times_)
            if (t.name == name) {
                t.cpu_ms += cpu_ms;
                t.wall_ms += wall_ms;
                return;
            }
        times_.push_back({name, cpu_ms, wall_ms});
    }
    const std::vector<StageTime>& all() const { return times_; }
    // "stage times (CPU/wall ms): backup copy 0.4/0.9; read and decode 14.1/14.3; ..."
    std::string report() const {
        std::string out = "stage times (CPU/wall ms):";
        char buffer[160];
        for (std::size_t i = 0; i < times_.size(); ++i) {
            std::snprintf(buffer, sizeof buffer, "%s %s %.1f/%.1f", i ? ";" : "",
                          times_[i].name.c_str(), times_[i].cpu_ms, times_[i].wall_ms);
            out += buffer;
        }
        return out;
    }
    static double thread_cpu_ms() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
    }

  private:
    std::vector<StageTime> times_;
};

} // namespace beatproc
