#include "platform/session.h"

#include "engine/audio/audio_system.h"

namespace platform {

void Session::tick() {
  device_.advance();
  if (state_ != State::Running) return;
  world_.tick();
  device_.preferences().commit();
  if (world_.quitRequested()) quit();
}

void Session::pause() {
  if (state_ != State::Running) return;
  state_ = State::Paused;
  world_.pause();
  world_.audio().setSuspended(true);
  device_.preferences().commit();
}

void Session::resume() {
  if (state_ != State::Paused) return;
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
