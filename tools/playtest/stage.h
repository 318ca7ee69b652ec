#pragma once

#include <filesystem>
#include <optional>

#include "platform/scripted/scripted_device.h"
#include "playtest/player.h"

namespace playtest {

// What the commands act on: a device, and at most one run of the game. It has its process to itself.
class Stage {
 public:
  Stage(const std::filesystem::path& dataFolder, const engine::WorldSettings& settings)
      : device_(dataFolder), settings_(settings) {}

  platform::ScriptedDevice& device() { return device_; }

  // Raises an Error unless the game is running, or paused.
  Player& player();
  bool launched() const { return player_.has_value(); }

  // Calls `fill` on an empty world, and runs the first tick.
  void launch(const std::function<void()>& fill);
  void kill();
  bool killed() const { return killed_; }
  bool ended() const { return killed_ || (player_ && player_->gameIsOver()); }

  std::vector<std::string> takeProblems();

  bool mixesSound = false;  // each launch opens a sound device that keeps pace with the game

 private:
  ProblemLog problemsBeforeLaunch_;
  platform::ScriptedDevice device_;
  engine::WorldSettings settings_;
  std::optional<Player> player_;
  bool killed_ = false;
};

}  // namespace playtest
