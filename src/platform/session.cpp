/*
 * Advances the device, its ads and the world in step, and moves between running, paused, behind an
 * ad and over. Every change of state saves the preferences.
 */
#include "platform/session.h"

#include "engine/audio/audio_system.h"

namespace platform {

void Session::tick() {
  device_.advance();
  if (state_ == State::Paused || state_ == State::Over) return;
  device_.ads().advance();
  if (state_ == State::BehindAd) {
    // This tick only resumes; the world ticks again from the next one.
    if (!device_.ads().showing()) carryOn();
    return;
  }
  world_.tick();
  device_.preferences().commit();
  // Quitting goes first: a world that asked to quit is not suspended behind an ad opened in the
  // same tick.
  if (world_.quitRequested()) return quit();
  if (device_.ads().showing()) suspend(State::BehindAd);
}

void Session::pause() {
  if (state_ == State::Running) suspend(State::Paused);
}

void Session::resume() {
  if (state_ == State::Paused) carryOn();
}

void Session::suspend(State state) {
  state_ = state;
  world_.pause();
  world_.audio().setSuspended(true);
  device_.preferences().commit();
}

void Session::carryOn() {
  state_ = State::Running;
  world_.audio().setSuspended(false);
  world_.resume();
  device_.preferences().commit();
}

void Session::quit() {
  if (state_ == State::Over) return;
  state_ = State::Over;
  world_.quit();
  device_.preferences().commit();
}

}  // namespace platform
