#pragma once

#include "game/contraptions/kill.h"

// What weapons do to a zombie's body. `mild` is the weapon's copy of the less-gore setting.
namespace game {

enum class Wound { Cut, Stab };

// The girl has one scream for every wound.
void scream(const Kill& kill, Wound wound, bool mild);
// Takes a blood effect from the pool, and puts it in front of the level.
ObjectRef spillBlood(std::string_view effect, Vec2 point);

// Leaves the root nothing but its parts, so that it no longer removes itself. The body is then the weapon's.
void stripZombie(ObjectRef zombie);

// Strips the zombie and tosses its parts up, to fall through everything.
void dismember(const Kill& kill, bool mild);

// Welds the struck part to `holder`, or to the world without one, and stops and bloodies the body.
void impale(const Kill& kill, Ref<Body> holder, bool mild);
// The bull stops charging.
void dazeBull(const Kill& kill);
// Makes an impaled zombie a rigid part of `carrier`.
void carryRigidly(const Kill& kill, ObjectRef carrier);
// A weightless ghost would never settle: it is fixed to a weapon that can move, and else touches nothing
// more.
void layGhostToRest(const Kill& kill, ObjectRef weapon, bool weaponHasBody);

}  // namespace game
