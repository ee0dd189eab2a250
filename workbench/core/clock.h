// The time a run has taken, behind an interface so that tests can advance it by hand.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace brixview::core {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since some fixed point of this clock; never goes back.
  virtual qint64 elapsedMs() const = 0;
};

// The system's monotonic clock.
class SteadyClock : public Clock {
 public:
  SteadyClock() { timer_.start(); }
  qint64 elapsedMs() const override { return timer_.elapsed(); }

 private:
  QElapsedTimer timer_;
};

}  // namespace brixview::core
