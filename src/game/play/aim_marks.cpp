/*
 * Keeps a lesson's marker out of the way of the player's own and retires it when its target is
 * done. Visibility is worked out afresh on every update, so retiring only needs to set a flag.
 */
#include "game/play/aim_marks.h"

#include "game/contraptions/target_weapon.h"

namespace game {
namespace {

ObjectRef playerMarker() { return find("main/gameplay_top/p_aim"); }

}  // namespace

void AimGuide::onUpdate() {
  // Measured by the sprites, which keep their bounds while hidden.
  const ObjectRef marker = playerMarker();
  const Ref<Sprite> own = owner().sprite();
  const Ref<Sprite> players = marker ? marker->sprite() : nullptr;
  const bool covered = own && players && players->live() && own->bounds().overlaps(players->bounds());
  setVisible(object(), !retired_ && !covered);
}

void retireAimMarksAt(Vec2 target) {
  if (const ObjectRef marker = playerMarker(); marker && !input().touch()) setVisible(marker, false);
  const ObjectRef guide = find("GuideAim");
  const Ref<AimGuide> behaviour = guide ? guide->get<AimGuide>() : nullptr;
  if (!behaviour) return;
  const Vec2 at = guide->position();
  const float distance = glm::distance(at, target);
  for (const auto& weapon : findAll<TargetWeapon>()) {
    // An armed weapon nearer to the guide is the one it points at, so the guide stays. A tie
    // doesn't save it.
    if (weapon->armed() && glm::distance(at, Vec2(weapon->position())) < distance) return;
  }
  behaviour->retire();
}

}  // namespace game
