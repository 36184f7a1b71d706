#pragma once
// Blocking pauses paced against deadlines. Each pause of an animation is planned to end its
// own length after the planned end of the pause before it, not after the moment it was
// called: time spent drawing a frame, or a sleep that woke late, is taken off the following
// pauses instead of adding up, so an animation keeps its tempo on a busy machine. What is
// owed is paid back a little at a time: no pause is cut below half its length, so a late
// frame is followed by quicker ones, never by frames drawn back to back. With nothing late,
// every pause is exactly its length. The chain starts afresh after events ran and after a
// gap too long to be part of one animation, so such a pause is never cut short.
#include <QtGlobal>

// A monotonic clock in nanoseconds that can sleep until a point of its own time.
class PauseClock {
public:
    virtual ~PauseClock() = default;
    virtual qint64 now() = 0;
    virtual void sleepUntil(qint64 deadline) = 0; // returns at once when the deadline has passed
};

// The system's monotonic clock.
class SteadyPauseClock : public PauseClock {
public:
    qint64 now() override;
    void sleepUntil(qint64 deadline) override;
};

// The planned ends of a chain of pauses.
class PauseDeadlines {
public:
    // A previous planned end further back than this is long past: a stall no animation makes
    // up, or the pauses of separate animations. The next pause then starts a chain of its own.
    static constexpr qint64 kLongPastNs = 250 * 1000 * 1000;

    // When a pause of ms milliseconds (above 0) called at `now` ends: its planned end, or
    // half its length from now when the chain is behind by more than half a pause.
    qint64 plan(int ms, qint64 now);
    // The next pause starts a chain of its own (events ran in between).
    void breakChain() { m_chained = false; }

private:
    bool m_chained = false;
    qint64 m_end = 0;
};
