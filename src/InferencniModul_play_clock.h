#ifndef INFERENCNIMODUL_PLAY_CLOCK_H
#define INFERENCNIMODUL_PLAY_CLOCK_H

// Public face of the inference module (InferencniModul.h includes it): the
// time a game has been played, which runs only while the window says so
// (the window active, not minimised, no dialog open) and adds up the
// stretches it ran. It reads a monotonic clock, or one a test hands it.

#include <QtGlobal>

#include <functional>
#include <optional>

namespace InferencniModul {

class PlayClock
{
public:
    // Milliseconds of a clock that never goes back.
    using Now = std::function<qint64()>;
    // Without now, the process's monotonic clock.
    explicit PlayClock(Now now = {});

    // Back to no time played, stopped.
    void reset();
    void set_running(bool running);
    bool is_running() const { return running_since.has_value(); }
    qint64 elapsed_ms() const;

private:
    Now now;
    qint64 banked_ms = 0;
    std::optional<qint64> running_since;
};

} // namespace InferencniModul

#endif // INFERENCNIMODUL_PLAY_CLOCK_H
