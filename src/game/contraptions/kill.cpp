/*
 * Turns a weapon's contact into a record of the kill, then into points, goal progress and the
 * total of killed zombies. Weapons test the contact with strikesLiveZombie() first, because
 * building a Kill reads the part's parent unchecked. A first kill needs both scoreFirstKill() and
 * countFirstKill(); a later one needs scoreLaterKill() alone, which also raises the total.
 */
#include "game/contraptions/kill.h"

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"
#include "game/shell/app_hub.h"

namespace game {
namespace {

constexpr int kBodyPoints = 750;
constexpr int kHeadPoints = 1500;
constexpr int kLeastLaterPoints = 50;
constexpr int kMostLaterPoints = 99;
constexpr float kScoreDepth = -4;

constexpr int kLitresPerZombie = 10;
constexpr int kPiecesPerZombie = 6;

// The digits in such a goal's key name the type that it asks for.
void countTypeGoals(int type, bool higherTypesToo) {
  countGoals(
      [&](const goals& goal) -> std::optional<GoalGain> {
        if (!keyContaining("GP_KT").matches(goal)) return {};
        const std::optional<int> wanted = digitsOf(goal.shortName);
        // If the key names 3, type 3 always counts, and type 5 only with higherTypesToo.
        if (!wanted || !(higherTypesToo ? type >= *wanted : type == *wanted)) return {};
        return GoalGain{};
      },
      GoalScope::Every);
}

}  // namespace

// Later members read part and zombie, so those two must stay declared first. "Zombie2" gives type
// 2, a name without digits 0.
Kill::Kill(const Contact& contact)
    : part(contact.other),
      zombie(part->parent()),
      point(contact.point),
      zombieType(digitsOf(zombie->name()).value_or(0)),
      byHead(part->name() == "Head"),
      ofGhost(contains(zombie->name(), "ZombieGhost")) {}

bool strikesLiveZombie(const Contact& contact) {
  return contact.other->tag() == tags::kZombie && contact.other->parent();
}

void scoreFirstKill(const Kill& kill, Vec2 place) {
  const bool onPack = scr_CannonMove::TotalZombies == 0 && scr_CannonMove::packInUse();
  // A head shot on a pack earns 1500 * 2 = 3000.
  awardPoints((kill.byHead ? kHeadPoints : kBodyPoints) * (onPack ? 2 : 1), {place, kScoreDepth});
}

void countFirstKill(const Kill& kill, const KillGoals& goals) {
  countGoal(keyContaining("GP_Kill"));
  if (kill.byHead) countGoal(keyContaining("GP_HS"));
  if (goals.spillsBlood) countGoal("GP_Litre_1000", kLitresPerZombie);
  countTypeGoals(kill.zombieType, goals.countsHigherTypes);
  if (goals.own) countGoal(*goals.own);
  if (goals.leavesPieces) countGoal("GP_ZParts_500", kPiecesPerZombie);
  // Types are gathered only while this goal holds a slot.
  if (findGoalSlot("GP_LC_DifZ")) scr_MC_Play::zombieTypes.push_back(kill.zombieType);
  ++scr_CannonMove::TOTALKILLEDZOMBIE;
}

void scoreLaterKill(Vec2 place) {
  const int points = randomInt(kLeastLaterPoints, kMostLaterPoints);
  awardPoints(points * (scr_CannonMove::TotalZombies == 0 ? 2 : 1), {place, kScoreDepth});
  ++scr_CannonMove::TOTALKILLEDZOMBIE;
}

}  // namespace game
