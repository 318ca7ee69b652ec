/*
 * Turns seconds and world points into ticks and input of one platform session. Game time passes
 * here only through tick(), which also reports how long each tick took. Taps and drags are made of
 * press, moveTo and release, and each of these converts its point through the camera and spends a
 * tick. The monkey draws its choices from its own random numbers, plays them through the same
 * calls, and narrates each one before doing it.
 */
#include "playtest/player.h"

#include <algorithm>

#include "engine/engine.h"
#include "game/play/level_controller.h"

namespace playtest {

using namespace engine;

namespace {

// A tap lasts four ticks in all: one for the press, these two, and one for the release.
constexpr int kTapHoldTicks = 2;
// About one kill in ten minutes of random play, so that a round meets a kill now and then.
constexpr int kActionsPerKill = 2500;

// Rounds to the nearest tick: less than half a tick becomes none, and half a tick or more becomes
// one.
int ticksIn(double seconds) { return static_cast<int>(std::lround(seconds * kTicksPerSecond)); }

std::string whyUnreachable(const Object& object) {
  const Ref<Collider> collider = object.collider();
  if (!collider || !collider->live()) return "has no enabled collider";
  const Vec2 middle = collider->bounds().centre();
  // pick is asked only about a point in view, so an empty cover means either out of view or
  // nothing found there.
  const ObjectRef cover = camera().view().contains(middle) ? pick(middle) : ObjectRef();
  if (cover) return "is covered by " + cover->path();
  return fmt::format("is out of view, at {:.2f} {:.2f}", middle.x, middle.y);
}

}  // namespace

// Inverting the seed gives the monkey a number other than the world's own, yet one that still
// follows from it, so a run can be repeated.
Player::Player(platform::Device& device, const WorldSettings& settings)
    : session_(device, settings), whim_(~settings.seed) {}

void Player::tick(int count) {
  for (int i = 0; i < count; ++i) {
    const auto start = std::chrono::steady_clock::now();
    session_.tick();
    if (afterTick) afterTick(std::chrono::steady_clock::now() - start);
  }
}

void Player::wait(double seconds) { tick(ticksIn(seconds)); }

bool Player::waitUntil(const std::function<bool()>& condition, double patience) {
  // The condition is tested before the first tick and again after the last: a patience of two
  // ticks allows three tests, and a patience of 0 allows one. Ticks that the condition spends
  // itself, by tapping or waiting, are not taken off the patience.
  for (int ticksLeft = ticksIn(patience); !condition(); --ticksLeft) {
    if (ticksLeft <= 0 || gameIsOver()) return false;
    tick();
  }
  return true;
}

// In view and done sliding in: a tap on a popup's button that is still on its way would miss it.
void Player::waitFor(std::string_view name) {
  const auto sliding = [](const ObjectRef& object) {
    // A button moves along with its parents, so a tween anywhere up the chain counts as sliding.
    for (ObjectRef each = object; each; each = each->parent()) {
      if (isTweening(each)) return true;
    }
    return false;
  };
  const auto arrived = [&] {
    return std::ranges::any_of(
        findObjects(name), [&](const ObjectRef& object) { return isInView(*object) && !sliding(object); });
  };
  if (!waitUntil(arrived)) throw Error("\"{}\" did not come into view", name);
}

// All input goes through here, so a press, a move, a back key or typing during a pause raises an
// error instead of getting lost.
Input& Player::input() {
  if (session_.state() == platform::Session::State::Paused) throw Error("a paused game takes no input");
  return session_.world().input;
}

void Player::press(Vec2 point) {
  input().press(camera().toScreen(point));
  tick();
}

void Player::moveTo(Vec2 point) {
  input().move(camera().toScreen(point));
  tick();
}

void Player::release(Vec2 point) {
  input().release(camera().toScreen(point));
  tick();
}

void Player::back() {
  input().pressBackKey();
  tick();
}

void Player::type(std::string_view text) {
  input().type(text);
  tick();
}

void Player::tap(Vec2 point) {
  press(point);
  tick(kTapHoldTicks);
  release(point);
}

void Player::tap(std::string_view name) {
  // Objects of the same name that cannot be tapped are passed over. The error is made only when
  // none of them can be, and it gives the reason for one of them.
  for (const ObjectRef& object : findObjects(name)) {
    if (const auto point = tapPointOf(*object)) return tap(*point);
  }
  const ObjectRef object = requireObject(name);
  throw Error("{} {}", object->path(), whyUnreachable(*object));
}

void Player::drag(Vec2 from, Vec2 to, double seconds) {
  // At least one move, so that a drag of 0 seconds still reaches its end. With three steps from x
  // 0 to x 3 the moves go to 1, 2 and 3 and the release is at 3, which takes five ticks.
  const int steps = std::max(1, ticksIn(seconds));
  press(from);
  for (int step = 1; step <= steps; ++step) moveTo(glm::mix(from, to, static_cast<float>(step) / steps));
  release(to);
}

Player::MonkeyStretch Player::monkey(double seconds) {
  MonkeyStretch stretch;
  const int64_t end = world().tickCount() + ticksIn(seconds);
  while (world().tickCount() < end) {
    if (gameIsOver()) {
      stretch.end = MonkeyStretch::End::Quit;
      break;
    }
    if (whim_.integer(1, kActionsPerKill) == 1) {
      stretch.end = MonkeyStretch::End::Kill;
      break;
    }
    // Only the world's ticks are play: paused, or behind an ad, the game's time stands still.
    const int64_t before = world().tickCount();
    // Chosen before the action: a tap in a menu that starts a level has its whole time, with the
    // pause after it, counted as menu time.
    double& played = game::inLevel() ? stretch.levelSeconds : stretch.menuSeconds;
    // Undoes a pause that the last action may have left, as input to a paused game raises an
    // error.
    session_.resume();
    actAtRandom();
    // Drawn in whole ticks, so that the narrated seconds round back to the same number of ticks
    // when the script is played.
    const int pause = whim_.integer(0, kTicksPerSecond / 2);
    if (!gameIsOver()) {
      narrate("wait {}", static_cast<double>(pause) / kTicksPerSecond);
      tick(pause);
    }
    played += static_cast<double>(world().tickCount() - before) / kTicksPerSecond;
  }
  // However the stretch ended, the caller does not get the session back paused by the monkey.
  session_.resume();
  return stretch;
}

void Player::actAtRandom() {
  // Out of 100: 50 tap something tappable, 20 tap anywhere, 20 drag, 7 press back and 3 pause.
  // With nothing to tap, the first 50 go to the tap anywhere.
  const int percent = whim_.integer(0, 99);
  const Picker picker;
  const std::vector<ObjectRef> targets = tappableObjects(picker);
  narrate("resume");
  if (percent < 50 && !targets.empty()) {
    // The point is used unchecked: the object was just listed with the same picker, and no tick
    // has passed since.
    const Vec2 point = *tapPointOf(*targets[whim_.integer(0, static_cast<int>(targets.size()) - 1)], picker);
    narrate("tap {} {}", point.x, point.y);
    tap(point);
  } else if (percent < 70) {
    const Vec2 point = randomPoint();
    narrate("tap {} {}", point.x, point.y);
    tap(point);
  } else if (percent < 90) {
    const Vec2 from = randomPoint();
    const Vec2 to = randomPoint();
    const double seconds = whim_.real(0.05f, 0.8f);
    narrate("drag {} {} {} {} {}", from.x, from.y, to.x, to.y, seconds);
    drag(from, to, seconds);
  } else if (percent < 97) {
    narrate("back");
    back();
  } else {
    narrate("pause");
    session_.pause();
  }
}

Vec2 Player::randomPoint() {
  const Rect view = camera().view();
  // Braces evaluate from left to right, so x is drawn before y with any compiler and a seed gives
  // the same points.
  return Vec2{whim_.real(view.min.x, view.max.x), whim_.real(view.min.y, view.max.y)};
}

}  // namespace playtest
