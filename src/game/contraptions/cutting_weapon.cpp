/*
 * Sorts whatever touches the blade into live zombie, wooden box or loose piece. A zombie is cut up
 * at once whether or not the weapon is still armed; that only decides between the full first score
 * and the small later one.
 */
#include "game/contraptions/cutting_weapon.h"

#include "game/contraptions/wooden_box.h"
#include "game/contraptions/wounds.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"

namespace game {

void CuttingWeapon::load(const Fields& fields) { fields.read("a_picesCut", a_picesCut_); }

void CuttingWeapon::onContact(const Contact& contact) {
  if (strikesLiveZombie(contact)) {
    start(killZombie(Kill(contact)));
  } else if (isWoodenBox(contact.other)) {
    start(breakWoodenBox(contact.other));
  } else if (contact.other->tag() == tags::kZombiePiece) {
    shredPiece(contact);
  }
}

void CuttingWeapon::cutUp(const Kill& kill) {
  owner().audio()->play();
  scream(kill, Wound::Cut, mild());
  spillBlood("blood-saw-gilli-wheel-mine", kill.point);
  spillBlood("blood-saw", kill.point);
  dismember(kill, mild());
}

Routine CuttingWeapon::killZombie(Kill kill) {
  cutUp(kill);
  if (armed()) {
    co_await firstKill(kill);
  } else {
    scoreLaterKill(position());
  }
  // Counted from the end of scoring: the first victim goes about 1 + 3 = 4 seconds after the hit,
  // later ones after 3.
  co_await seconds(3);
  destroy(kill.zombie);
}

// The score follows the kill by a second, so that the player sees the hit first.
Routine CuttingWeapon::firstKill(Kill kill) {
  // This comes before the wait, so that a second zombie arriving within that second scores as a
  // later kill.
  disarm();
  guarded([&] { objectBloodImg(); });  // a weapon without its bloody look still counts its kill
  removeTapTarget();
  co_await seconds(1);
  scoreFirstKill(kill, position());
  completeLevelIfWon();
  removeMagnetMarker(object());
  endLesson();
  countFirstKill(kill, {.own = ownGoal(), .leavesPieces = true});
}

void CuttingWeapon::shredPiece(const Contact& contact) {
  owner().audio()->playOnce(a_picesCut_);
  contact.other->setActive(false);
  spillBlood("zombiepices-blood", contact.point);
}

}  // namespace game
