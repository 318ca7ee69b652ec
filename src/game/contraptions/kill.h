#pragma once

#include <optional>

#include "game/common.h"
#include "game/energy_goals/goals.h"

// What a kill is worth: its points, its goals and perhaps the level.
namespace game {

// A weapon meeting a zombie. The facts are taken at once, because the body may be gone when the score is due.
struct Kill {
  explicit Kill(const Contact& contact);

  ObjectRef part;    // the one that was struck
  ObjectRef zombie;  // its root
  Vec2 point;
  int zombieType;
  bool byHead;
  bool ofGhost;
};

// Whether the other side is a part of a zombie that no weapon has claimed yet.
bool strikesLiveZombie(const Contact& contact);

// How a weapon's first kill counts, beyond the kill and head-shot goals that all share.
struct KillGoals {
  std::optional<GoalKey> own;  // the goal of this kind of weapon
  bool spillsBlood = true;
  bool leavesPieces = false;
  bool countsHigherTypes = false;  // for a goal that asks for a type of zombie
};

// Adds the points, and floats them at `place`.
void scoreFirstKill(const Kill& kill, Vec2 place);
// Adds it to the goals and to the player's total.
void countFirstKill(const Kill& kill, const KillGoals& goals);
// A zombie on a weapon that has killed before earns a few points, and counts for the total alone.
void scoreLaterKill(Vec2 place);

}  // namespace game
