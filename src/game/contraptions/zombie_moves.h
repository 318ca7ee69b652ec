#pragma once

#include "game/common.h"

// What the contraptions that throw, turn or carry off a whole zombie do to its figure. They act on the root,
// which carries the parts along, so the figure stays whole.
namespace game {

// The root of the zombie that `part` belongs to.
ObjectRef zombieOf(ObjectRef part);

// Turns the zombie to face as `degrees` say. The bull is fired mirrored; turning him round again would swap
// the depths of his parts, so they are swapped back first.
void turnZombie(ObjectRef zombie, Vec3 degrees);

// Moves the whole figure there, keeping its speed and its depth.
void placeZombie(ObjectRef zombie, Vec2 point);

// Every body of it at rest, so that an impulse on the root moves the figure as one.
void stopZombie(ObjectRef zombie);

}  // namespace game
