// The energy clock.

#include <cmath>

#include "game/shell/app_hub.h"
#include "game/shell/prefs.h"
#include "game/shell/time_stamps.h"
#include "game/shell/wallet.h"

namespace game {

namespace {

constexpr const char* kClockRoutine = "CallTimer";
constexpr float kPeriod = s_mainCamera::initialtimer;

void beginPeriod() {
  s_mainCamera::StartTime = kPeriod;
  s_mainCamera::ReadSavedTime();
}

// Credits the time that went by while the clock stood still.
void catchUp() {
  const auto periodBegan = parseDateStamp(prefs::LocalTime.get());
  if (energyIsFull() || !periodBegan) return beginPeriod();
  const double elapsed = secondsSince(*periodBegan);
  if (elapsed <= -1) return beginPeriod();  // the device's clock was set back

  if (elapsed <= kPeriod) {
    s_mainCamera::StartTime = kPeriod - static_cast<float>(std::trunc(elapsed));
    return;
  }
  // The stamp marks the catch-up itself: a second absence before the next point counts from here, and the
  // part of the period that ran while away is not carried into it.
  s_mainCamera::ReadSavedTime();
  s_mainCamera::StartTime = kPeriod - static_cast<float>(std::trunc(std::fmod(elapsed, kPeriod)));
  changeBalance(Currency::Energy,
                static_cast<int>(std::min<double>(elapsed / kPeriod, s_mainCamera::FullEnergy)));
}

}  // namespace

void s_mainCamera::ReadSavedTime() { prefs::LocalTime.set(dateStamp()); }

// Two clocks would refill twice as fast.
void s_mainCamera::runClock(Routine clock) {
  stopClock();
  start(std::move(clock), kClockRoutine);
}

void s_mainCamera::stopClock() { stop(kClockRoutine); }

Routine s_mainCamera::setServerTime() {
  co_await nextTick();
  ReadSavedTime();
  co_await CallTimer();
}

Routine s_mainCamera::ReadServerTime() {
  co_await nextTick();
  catchUp();
  co_await CallTimer();
}

Routine s_mainCamera::CallTimer() {
  while (true) {
    co_await seconds(1);
    if (energyIsFull()) {
      StartTime = kPeriod;
    } else if (--StartTime <= 0) {
      beginPeriod();
      changeBalance(Currency::Energy, 1);
    }
  }
}

}  // namespace game
