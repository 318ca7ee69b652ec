#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/session.h"
#include "playtest/problem_log.h"
#include "playtest/screen.h"

namespace playtest {

// Plays the game through real input, without a window and as fast as it goes. It begins with an empty world:
// call game::launch() or load a scene next. Points are in world units. What cannot be done raises an Error.
class Player {
 public:
  static constexpr double kPatienceSeconds = 30;

  explicit Player(platform::Device& device, const engine::WorldSettings& settings = {});

  platform::Session& session() { return session_; }
  bool gameIsOver() const { return session_.state() == platform::Session::State::Over; }

  void tick(int count = 1);
  // Called after each tick with how long it took, for timing the game.
  std::function<void(std::chrono::nanoseconds)> afterTick;
  void wait(double seconds);
  // Returns whether it came true in time.
  bool waitUntil(const std::function<bool()>& condition, double patience = kPatienceSeconds);
  // Until an object of that name (see findObjects) is in view.
  void waitFor(std::string_view name);

  // Each takes one tick.
  void press(engine::Vec2 point);
  void moveTo(engine::Vec2 point);
  void release(engine::Vec2 point);
  void back();
  void type(std::string_view text);

  void tap(engine::Vec2 point);
  // The first object of that name that a tap can reach.
  void tap(std::string_view name);
  void drag(engine::Vec2 from, engine::Vec2 to, double seconds);

  // Where a stretch of random play went, and how it ended.
  struct MonkeyStretch {
    enum class End { TimeUp, Quit, Kill };
    End end = End::TimeUp;
    double levelSeconds = 0;  // game time played, by whether a level was on
    double menuSeconds = 0;
  };
  // Random taps, drags, back keys and pauses, for that much game time, until the game quits, or until the
  // monkey means to kill it (then the caller does, for nothing is saved that way).
  MonkeyStretch monkey(double seconds);
  // Another run of whims, for a monkey that goes on after a relaunch: the same seed would replay its start.
  void varyWhims(uint64_t salt) { whim_ = engine::Random(whim_.next() ^ salt); }

  // Where the monkey writes what it does, as lines of a script that does the same; none by default.
  std::FILE* narration = nullptr;

  // The errors and missing things reported since the last call.
  std::vector<std::string> takeProblems() { return problems_.take(); }

 private:
  engine::Input& input();
  void actAtRandom();
  engine::Vec2 randomPoint();
  template <class... Args>
  void narrate(fmt::format_string<Args...> format, Args&&... args) {
    if (narration) fmt::print(narration, "monkey: {}\n", fmt::format(format, std::forward<Args>(args)...));
  }

  ProblemLog problems_;
  platform::Session session_;
  engine::Random whim_;  // its own, so that the game's numbers are left alone
};

}  // namespace playtest
