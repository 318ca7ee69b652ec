/*
 * Keeps a target weapon's state from start to first kill: onStart adds it to the level's targets,
 * and disarm takes it off again and marks it spent. The gore setting is read at start and reread
 * on every "setBloodOpecity" message, so the sound can change in mid-level.
 */
#include "game/contraptions/target_weapon.h"

#include "game/contraptions/armed_marker.h"
#include "game/play/aim_marks.h"
#include "game/play/gore.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"
#include "game/play/zombie.h"

namespace game {

TargetWeapon::TargetWeapon() { listen("setBloodOpecity", &TargetWeapon::setBloodOpecity); }

void putOnWeaponLayer(ObjectRef killer) {
  for (const ObjectRef& part : killer->tree()) {
    if (part->layer() == 0) part->setLayer(layers::kWeapon);
  }
}

void TargetWeapon::onStart() {
  scr_MC_Play::countTarget();
  putOnWeaponLayer(object());
  // Remembered before setBloodOpecity can put the mild clip in its place, so that full gore can
  // bring it back.
  if (const auto source = owner().audio()) fullKillClip_ = source->clip;
  setBloodOpecity();
}

void TargetWeapon::setMegnetCollider() {
  if (armed()) attachMagnetMarker(object(), magnetMarker());
}

void TargetWeapon::setBloodOpecity() {
  bloodOpecity = lessGore() ? 1 : 0;
  // A remembered clip means that there was a sound source at start, so the next line can use it
  // unchecked.
  if (mildKillClip().empty() || fullKillClip_.empty()) return;
  owner().audio()->clip = mild() ? mildKillClip() : fullKillClip_;
}

void TargetWeapon::disarm() {
  zombiCount = 1;
  owner().setLayer(layers::kSpentWeapon);
  scr_MC_Play::lowerTarget();
  retireAimMarksAt(position());
}

// Its own or else the nearest above it, so that of two weapons on one mover the other keeps its own.
void TargetWeapon::removeTapTarget() {
  destroy(root()->get<scr_KillingWeapons>());
  for (ObjectRef holder = object(); holder; holder = holder->parent()) {
    if (const ObjectRef target = holder->findChild("ttrGO")) return destroy(target);
  }
}

}  // namespace game
