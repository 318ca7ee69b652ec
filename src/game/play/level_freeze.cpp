#include "game/play/level_freeze.h"

#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"

namespace game {
namespace {

// The state lives on the cannon, so that it ends with the level however that is left.
void noteFrozen(bool frozen) {
  if (const auto cannon = findFirst<scr_CannonMove>()) cannon->levelFrozen = frozen;
}

}  // namespace

void freezeBodies() {
  for (const auto& body : findAll<Body>()) {
    if (body->frozen()) continue;
    if (const auto zombie = body->owner().get<scr_Zombi>()) zombie->SleepVelocity = body->velocity();
    body->freeze();
  }
  noteFrozen(true);
}

void thawBodies() {
  for (const auto& body : findAll<Body>()) {
    if (!body->frozen()) continue;
    body->thaw();
    if (const auto zombie = body->owner().get<scr_Zombi>()) body->setVelocity(zombie->SleepVelocity);
  }
  noteFrozen(false);
}

void lockCannon() { scr_CannonMove::allowTouch = scr_CannonMove::allowCannonMove = 0; }

void freeCannon() { scr_CannonMove::allowTouch = scr_CannonMove::allowCannonMove = 1; }

void freezeLevel() {
  freezeBodies();
  lockCannon();
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
}

void resumeLevel() {
  thawBodies();
  // A lesson holds the level until it is tapped away, and lets go of the cannon then.
  if (scr_MC_Play::Pause_active == scr_MC_Play::kUnderLesson) return;
  freeCannon();
  scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
}

}  // namespace game
