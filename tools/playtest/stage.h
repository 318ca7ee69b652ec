#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/scripted/scripted_device.h"
#include "playtest/player.h"

namespace playtest {

// A monkey's play, which goes on over launches: when the game quits or is killed, the runner hands this to
// the next process, which launches the game on the same folder and plays the rest.
struct MonkeyRun {
  bool underway = false;  // cut short, to go on after a fresh launch
  double secondsLeft = 0;
  double levelSeconds = 0;
  double menuSeconds = 0;
  int launches = 0;
  int kills = 0;
  int quits = 0;
};

// What the commands act on: a device, and at most one run of the game. It has its process to itself.
class Stage {
 public:
  // `monkeyRun` outlives the process, where the runner gives one.
  Stage(const std::filesystem::path& dataFolder, const engine::WorldSettings& settings,
        MonkeyRun* monkeyRun = nullptr)
      : device_(dataFolder), settings_(settings), monkeyRun_(monkeyRun ? *monkeyRun : ownMonkeyRun_) {}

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
  MonkeyRun& monkeyRun() { return monkeyRun_; }
  // Whether the monkey writes what it does on the standard error.
  bool narrateMonkey = false;
  // Launches again as the game was last launched, for a monkey that plays on after a quit or a kill.
  std::function<void()> relaunch = [] {
    throw engine::Error("nothing was launched that could be launched again");
  };

  bool mixesSound = false;  // each launch opens a sound device that keeps pace with the game

 private:
  ProblemLog problemsBeforeLaunch_;
  platform::ScriptedDevice device_;
  engine::WorldSettings settings_;
  std::optional<Player> player_;
  bool killed_ = false;
  MonkeyRun ownMonkeyRun_;
  MonkeyRun& monkeyRun_;
};

}  // namespace playtest
