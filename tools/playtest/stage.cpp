/*
 * Guards the life of the stage's single run: launch creates the player that the other calls need.
 */
#include "playtest/stage.h"

#include "engine/audio/audio_system.h"

namespace playtest {

Player& Stage::player() {
  if (!player_) throw engine::Error("the game is not running: launch it first");
  return *player_;
}

void Stage::launch(const std::function<void()>& fill) {
  if (player_) throw engine::Error("the game is running already: quit or kill it first");
  player_.emplace(device_, settings_);
  if (narrateMonkey) player_->narration = stderr;
  if (mixesSound) player_->session().world().audio().openDevice(/*keepsPace=*/true);
  fill();
  player_->tick();
}

// Only sets a flag. The player stays, so a later launch on this stage is still refused.
void Stage::kill() {
  if (!player_) throw engine::Error("the game is not running");
  killed_ = true;
}

std::vector<std::string> Stage::takeProblems() {
  return player_ ? player_->takeProblems() : problemsBeforeLaunch_.take();
}

}  // namespace playtest
