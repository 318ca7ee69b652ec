/*
 * Shows one random tip over the paused game and counts ticks until it completes or the player
 * closes it; open must succeed before advance, which the caller repeats once per tick.
 */
#include "platform/tip_card.h"

#include "engine/engine.h"

namespace platform {
namespace {

using namespace engine;

bool playerCloses(ObjectRef card) {
  input().beginTick(camera());
  const auto tap = input().touch(TouchPhase::Ended);
  return input().takeBackKey() || (tap && pick(tap->point) == card->child("btn_close_card"));
}

}  // namespace

bool TipCard::open(int seconds) {
  card_ = instantiate("device/tip-card");
  if (!card_) return false;
  duration_ = seconds * kTicksPerSecond;
  elapsed_ = 0;
  const ObjectRef tips = card_->child("tips");
  tips->childAt(world().cosmeticRandom.integer(0, tips->childCount() - 1))->setActive(true);
  card_->child("countdown")->setActive(duration_ > 0);
  card_->child("close_hint")->setActive(duration_ == 0);
  if (duration_ > 0) drawCountdown();
  return true;
}

Viewing TipCard::advance() {
  if (!card_) return Viewing::Abandoned;
  // With a duration of 0 this stays false, as the count is already 1 on the first call.
  const bool completed = ++elapsed_ == duration_;
  if (playerCloses(card_) || completed) {
    card_->setActive(false);
    destroy(card_);
    return completed ? Viewing::Completed : Viewing::Abandoned;
  }
  if (duration_ > 0) drawCountdown();
  return Viewing::GoingOn;
}

void TipCard::drawCountdown() const {
  // Rounds up: of 5 seconds, "5" shows until a full second has passed, and "1" until the end.
  const int secondsLeft = (duration_ - elapsed_ + kTicksPerSecond - 1) / kTicksPerSecond;
  card_->child("countdown/seconds")->text()->set(fmt::format("Reward in {}", secondsLeft));
  card_->child("countdown/bar")->sprite()->fill = static_cast<float>(elapsed_) / duration_;
}

}  // namespace platform
