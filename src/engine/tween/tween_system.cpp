/*
 * Drives tweens tick by tick. add() only queues; advance() drops ended tweens, counts time for
 * those that may move, begins those past their delay and then steps the begun ones. Time is kept
 * in whole ticks and progress is worked out afresh at each step, so it does not drift. Stopping
 * only marks a tween as ended; the next advance() removes it.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/scene/message.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Times are written as floats, a hair off a whole number of ticks.
constexpr double kTolerance = 1e-5;

}  // namespace

void TweenSystem::add(ObjectRef object, TweenClaim claim, std::unique_ptr<TweenEffect> effect,
                      TweenOptions options) {
  if (!object) return;
  tweens_.push_back(std::make_unique<Tween>(
      Tween{object, claim, std::move(effect), std::move(options), world().tickCount()}));
}

void TweenSystem::advance() {
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended || !tween->object; });

  // All begin before any steps, so that a tween replaced at once never moves its object.
  for (const auto& tween : tweens_) {
    if (!tween->moving()) continue;
    tween->countTick();
    if (!tween->begun && tween->timeSinceDelay() > kTolerance) begin(*tween);
  }
  // The count is fixed first and access is by index, as a callback may add tweens and make the
  // list move. Those added wait for the next advance().
  for (std::size_t index = 0, count = tweens_.size(); index < count; ++index) {
    Tween& tween = *tweens_[index];
    if (tween.begun && tween.moving() && !guarded([&] { tween.step(); })) tween.stop();
  }
}

void TweenSystem::begin(Tween& tween) {
  // The new tween is not marked as begun yet, so it cannot stop itself. Rivals stop before its
  // effect begins, so that it starts from what they put back.
  for (const auto& other : tweens_) {
    if (other->begun && other->belongsTo(tween.object) && other->claim.overlaps(tween.claim)) other->stop();
  }
  tween.begun = true;
  tween.effect->begin(*tween.object);
}

void TweenSystem::stop(ObjectRef object, std::optional<std::string_view> name) {
  for (const auto& tween : tweens_) {
    if (tween->belongsTo(object) && (!name || tween->options.name == *name)) tween->stop();
  }
}

void TweenSystem::stopRivals(ObjectRef object, TweenClaim claim) {
  for (const auto& tween : tweens_) {
    const bool delayed = !tween->begun && tween->options.delay > 0;
    if (!delayed && tween->belongsTo(object) && tween->claim.overlaps(claim)) tween->stop();
  }
}

void TweenSystem::setPaused(ObjectRef object, bool paused) {
  for (const auto& tween : tweens_) {
    if (tween->belongsTo(object)) tween->paused = paused;
  }
}

bool TweenSystem::hasAny(ObjectRef object) const {
  return std::ranges::any_of(tweens_, [&](const auto& tween) { return tween->belongsTo(object); });
}

bool TweenSystem::isChanging(ObjectRef object, TweenClaim claim) const {
  return std::ranges::any_of(tweens_, [&](const auto& tween) {
    return tween->begun && tween->belongsTo(object) && tween->claim.overlaps(claim);
  });
}

bool TweenSystem::Tween::moving() const { return !ended && !paused && object && object->active(); }

double TweenSystem::Tween::timeSinceDelay() const {
  return static_cast<double>(ticksRun) / kTicksPerSecond - options.delay;
}

// A tween made too late for its own tick's advance makes that up in the next. It so always arrives before a
// routine that began to wait as long at the same moment.
void TweenSystem::Tween::countTick() {
  // Made at tick 10 and first counted at tick 11, it gets 2 ticks; first counted at tick 10, it
  // gets 1.
  const bool missedItsTick = ticksRun == 0 && world().tickCount() == madeAtTick + 1;
  ticksRun += missedItsTick ? 2 : 1;
}

void TweenSystem::Tween::step() {
  const double length = std::max(options.time, 0.0f);
  // With a time of 0.5, one run completed and 0.75 seconds since the delay, this is 0.25, half
  // way. In a PingPong that second run goes back.
  const double intoRun = timeSinceDelay() - static_cast<double>(runsCompleted) * length;
  // A time of zero or less is complete at once, so the division by it is never reached.
  const bool complete = intoRun >= length - kTolerance;
  const float share = eased(options.ease, complete ? 1 : static_cast<float>(intoRun / length));
  const bool returning = options.loop == Loop::PingPong && runsCompleted % 2 == 1;
  effect->apply(*object, returning ? 1 - share : share);
  if (!complete || ended) return;

  ++runsCompleted;
  // Set before the callback, so that a stop from inside it passes this tween over and does not
  // abandon its finished effect.
  ended = options.loop == Loop::Once;
  if (options.onComplete) guarded(options.onComplete);
  if (!options.completionMessage.empty()) send(object, options.completionMessage);
}

void TweenSystem::Tween::stop() {
  if (begun && !ended && object) effect->abandon(*object);
  ended = true;
}

}  // namespace engine
