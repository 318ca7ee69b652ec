// What the cannon shows a player who is new, or stuck.

#include "game/play/cannon_hints.h"

#include "game/contraptions/armed_marker.h"
#include "game/play/cannon.h"
#include "game/shell/labs.h"
#include "game/ui/blink.h"

namespace game {
namespace {

constexpr int kLastEarlyHintLevel = 15;

}  // namespace

REGISTER_COMPONENT(scr_ZombieHand);

std::vector<Ref<Sprite>> armedWeaponSprites() {
  std::vector<Ref<Sprite>> sprites;
  for (const auto& marker : findAll<scr_KillingWeapons>()) {
    for (const Ref<Sprite>& sprite : marker->owner().root()->getAllInTree<Sprite>()) {
      // Markers that share a root would bring the same sprites twice, and the hint would then
      // start two blinks on one sprite.
      if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
    }
  }
  return sprites;
}

void scr_CannonMove::restartIdleHint() { start(blinkRemainingObjects(), "blinkRemainingObjects"); }

Routine scr_CannonMove::blinkRemainingObjects() {
  // The count is read once, when the run starts. If it has changed by the end of a wait, through a
  // shot or a rescue reward, the run ends without blinking, and allowForTouch starts a new one
  // after each shot.
  for (const int zombies = TotalZombies;;) {
    co_await seconds(levelNo <= kLastEarlyHintLevel ? 4 : 8);
    if (TotalZombies != zombies) co_return;
    for (const Ref<Sprite>& sprite : armedWeaponSprites()) start(blinkRed(sprite, 0.1f, 3));
    co_await seconds(1.3);
  }
}

Routine scr_CannonMove::TutorialStuff() {
  co_await seconds(0.35);
  if (inSeasonalLab()) co_return;
  instantiate("LC_Objects/0_Tutorials/p_TutorialBlacks");
  instantiate(fmt::format("LC_Objects/0_Tutorials/p_Tutorial_Arrow_{}", levelNo));
  if (levelNo == 2) pulseCounter(txtMZombiCount, 1.5f, 0.3f);
}

}  // namespace game
