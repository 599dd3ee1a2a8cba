#include "InferencniModul_play_clock.h"

#include <QElapsedTimer>

#include <utility>

namespace InferencniModul {

namespace {

qint64 monotonic_ms()
{
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

} // namespace

PlayClock::PlayClock(Now source) : now(source ? std::move(source) : Now(monotonic_ms)) {}

void PlayClock::reset()
{
    banked_ms = 0;
    running_since.reset();
}

void PlayClock::set_running(bool running)
{
    if (running == is_running())
        return;
    if (running) {
        running_since = now();
    } else {
        banked_ms += now() - *running_since;
        running_since.reset();
    }
}

qint64 PlayClock::elapsed_ms() const { return banked_ms + (running_since ? now() - *running_since : 0); }

} // namespace InferencniModul
