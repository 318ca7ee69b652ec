/*
 * Plays the parts of a result panel: the counting score, the stars and the new-best badge. The
 * routines take an open check and look at it between waits, so a panel that is closing cuts the
 * show short. resetStars and hideBadge set the state from which the animations start, while
 * drawStars and drawBadge put the finished picture up at once, without sound or movement.
 */
#include "game/results/result_show.h"

#include <cmath>

#include "game/ui/labels.h"

namespace game {
namespace {

constexpr int kStars = 3;
constexpr int kCountSteps = 10;
constexpr float kCutWait = 0.1f;
constexpr float kTwoStarsPercent = 60;
constexpr float kStarGrow = 0.6f;
constexpr float kBetweenStars = 0.5f;
constexpr float kEffectZ = -5.5f;
constexpr float kBadgeStartScale = 5;
constexpr float kShake = 8;
constexpr std::string_view kStarClips[kStars] = {"star-1", "star-2", "star-3"};
constexpr std::string_view kNewBestClip = "new-best";
constexpr std::string_view kNewBestEffect = "LevelComplete-new Best";

ObjectRef star(ObjectRef panel, int number) { return panel->child(fmt::format("star_{}", number)); }

}  // namespace

// Works on the score as a percentage of the reference: 700 of 1000 is 70, which gives two stars
// when threeStars is 80. One star is the least a win can get.
int starsByPercent(int score, int reference, float threeStars) {
  const float percent = static_cast<float>(score) / static_cast<float>(reference) * 100;
  if (percent >= threeStars) return 3;
  if (percent >= kTwoStarsPercent) return 2;
  return 1;
}

Routine countScore(ObjectRef scoreLabel, ObjectRef bestLabel, int score, int best, float stepSeconds,
                   StillOpen open) {
  const int top = std::max(score, best);
  for (int step = 0; step <= kCountSteps && top > 0; ++step) {
    // Multiplying in 64 bits keeps a large score from overflowing before the division.
    const int value = static_cast<int>(int64_t{top} * step / kCountSteps);
    // Both labels climb at the same pace, and the lower one stops early. With a score of 500 and a
    // best of 800 the steps are 80 apart, so the score label halts at 480 while the other goes on
    // to 800.
    if (value <= score) setAmount(scoreLabel, value);
    setAmount(bestLabel, value);
    if (!open()) {
      co_await seconds(kCutWait);
      break;
    }
    co_await seconds(stepSeconds);
  }
  // Sets the exact figures after a full count, a cut one, or one skipped because both values are
  // 0.
  setAmount(scoreLabel, score);
  setAmount(bestLabel, top);
}

// Shrinks the active stars to nothing, so showStars can grow them from zero.
void resetStars(ObjectRef panel) {
  for (int number = 1; number <= kStars; ++number) {
    star(panel, number)->child("star_active")->setLocalScale({0, 0, 1});
    const ObjectRef glow = star(panel, number)->child("glowtip");
    glow->setLocalScale({0, 0, 1});
    glow->setActive(false);
  }
}

Routine showStars(ObjectRef panel, int stars, StillOpen open) {
  for (int number = 1; number <= kStars; ++number) {
    if (!open()) co_return;
    const ObjectRef active = star(panel, number)->child("star_active");
    if (number > stars) {
      star(panel, number)->child("star_inactive")->setActive(true);
      active->setActive(false);
      // A star not won takes no time, so the show lasts half a second for each star won.
      continue;
    }
    active->setActive(true);
    scaleTo(active, {1, 1}, {.time = kStarGrow, .ease = Ease::OutBounce});
    takeFromPool("StarBurst", {Vec2(active->position()), kEffectZ});  // it removes itself
    panel->audio()->playOnce(kStarClips[number - 1]);
    // Shorter than the 0.6 seconds a star grows, so the next one starts while this one is still
    // settling.
    co_await seconds(kBetweenStars);
  }
}

void drawStars(ObjectRef panel, int stars) {
  for (int number = 1; number <= kStars; ++number) {
    const ObjectRef active = star(panel, number)->child("star_active");
    active->setActive(number <= stars);
    // Needed after resetStars, which leaves the stars at zero size and so invisible even when
    // active.
    active->setLocalScale({1, 1, 1});
    star(panel, number)->child("star_inactive")->setActive(number > stars);
  }
}

// Its words are a child, as the engine draws them.
static void showBadgeWords(ObjectRef badge, bool shown) {
  if (const ObjectRef words = badge->findChild("words")) words->setActive(shown);
}

void hideBadge(ObjectRef badge) {
  // The collider goes off with the picture, so an unseen badge cannot be touched.
  badge->collider()->setEnabled(false);
  badge->sprite()->setEnabled(false);
  showBadgeWords(badge, false);
  badge->child("innerarrow")->setActive(false);
}

void drawBadge(ObjectRef badge) {
  badge->sprite()->setEnabled(true);
  showBadgeWords(badge, true);
  badge->collider()->setEnabled(true);
  badge->child("innerarrow")->setActive(false);
}

Routine showNewBest(ObjectRef panel, ObjectRef badge, BadgeTimes times, StillOpen open) {
  co_await seconds(0.5);
  if (!open()) co_return;
  panel->audio()->playOnce(kNewBestClip);
  co_await seconds(0.2);
  badge->sprite()->setEnabled(true);
  showBadgeWords(badge, true);
  badge->child("innerarrow")->setActive(false);
  // The badge's present scale is where the animation ends; it starts five times as large and
  // shrinks to it.
  const Vec3 size = badge->localScale();
  scaleFrom(badge, {size.x * kBadgeStartScale, size.y * kBadgeStartScale}, linear(times.grow));
  co_await seconds(times.settle);
  // Switched on only after the badge has settled, and also when the panel has begun to close; just
  // the burst and the shake are dropped then.
  badge->collider()->setEnabled(true);
  if (open()) {
    takeFromPool(kNewBestEffect, {Vec2(badge->position()), kEffectZ});
    shakeRotation(panel, kShake, linear(0.5f));
  }
  co_await seconds(0.8);
}

}  // namespace game
