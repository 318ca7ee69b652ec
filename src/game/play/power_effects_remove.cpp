// Tap to remove: the armed weapons pulse, and the one the player taps goes, counting as won.

#include "game/contraptions/target_weapon.h"
#include "game/play/cannon_powers.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/play/scoring.h"

namespace game {
namespace {

constexpr Color kBlastTint{0.02f, 0.88f, 0.56f, 1};
constexpr float kPointerRest = 4.7f;
constexpr float kPointerAway = 6;
// Steps of 0.2 every 0.1 seconds take green and blue from 1 to 0 in about half a second, so a
// whole pulse lasts about one second.
constexpr float kPulseStep = 0.1f;
constexpr float kPulseChange = 0.2f;
constexpr int kRemovalPoints = 500;
constexpr int kPairBonusPoints = 500;  // for a weapon that held two targets

bool holdsTwoTargets(std::string_view name) {
  return contains(name, "p_MovingObject") || contains(name, "p_scissor");
}

int armedIn(ObjectRef root) {
  int armed = 0;
  for (const Ref<TargetWeapon>& weapon : root->getAllInTree<TargetWeapon>()) armed += weapon->armed() ? 1 : 0;
  return armed;
}

}  // namespace

// Counts the armed targets that go with this weapon. For a gear wheel it adds those of each other
// active top-level object with exactly the same name: two wheels with one armed weapon each give
// 2. It has to run before the weapon is destroyed.
int unsatisfiedTargets(ObjectRef weaponRoot) {
  int targets = armedIn(weaponRoot);
  if (!contains(weaponRoot->name(), "p_GearWheel")) return targets;
  for (const ObjectRef& other : activeObjects()) {
    if (other != weaponRoot && !other->parent() && other->name() == weaponRoot->name())
      targets += armedIn(other);
  }
  return targets;
}

Routine CannonPowers::WeaponsPowerBlinkAnim(std::vector<ObjectRef> weapons) {
  std::vector<Ref<Sprite>> sprites;
  for (const ObjectRef& weapon : weapons) {
    for (const Ref<Sprite>& sprite : weapon->root()->getAllInTree<Sprite>()) {
      // Weapons may share a root, and a sprite listed twice would have two pulses running on it.
      if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
    }
    if (const auto tapArea = weapon->collider()) tapArea->setEnabled(true);
  }
  // Makes tapRemove ignore further taps and keeps the pulses going, until TTRPower clears it.
  cannon().powTTR = true;
  if (const ObjectRef pointer = instantiate("Powers/p_TTRInst")) {
    moveTo(pointer, {.y = kPointerRest}, {.time = 1.7f});
  }
  for (const Ref<Sprite>& sprite : sprites) start(decreaseAlpha4TTR(sprite), "decreaseAlpha4TTR");
  co_await seconds(1.3);
}

// Red and back, for as long as tap to remove is armed. An invisible helper, such as a catch area, stays
// invisible.
Routine CannonPowers::decreaseAlpha4TTR(Ref<Sprite> sprite) {
  if (!sprite) co_return;
  const float alpha = sprite->color.a;
  // The sprite is tested again after each wait, as TTRPower may destroy it meanwhile. powTTR is
  // read once a cycle, so the last pulse runs to its end and leaves the sprite white.
  do {
    for (float c = 1; c > 0;) {
      c = std::max(0.0f, c - kPulseChange);
      if (sprite) sprite->color = {1, c, c, alpha};
      co_await seconds(kPulseStep);
    }
    for (float c = 0; c < 1;) {
      c = std::min(1.0f, c + kPulseChange);
      if (sprite) sprite->color = {1, c, c, alpha};
      co_await seconds(kPulseStep);
    }
    if (sprite) sprite->color = {1, 1, 1, alpha};
  } while (cannon().powTTR);
}

Routine CannonPowers::TTRPower(ObjectRef weaponRoot) {
  // The charge is spent here, when a weapon goes; tapRemove only arms the power and leaves the
  // count as it was.
  init_powers(--scr_CannonMove::ttr_power, button("btnPowTTR"), ttr_gems);
  cannon().powTTR = false;
  owner().audio()->playOnce(a_TTRObj);

  // The name and the count are taken while the weapon still exists, because both are used after it
  // is destroyed.
  const std::string name = weaponRoot->name();
  const int targets = unsatisfiedTargets(weaponRoot);
  const ObjectRef blast = takeFromPool("a_BallBlast", weaponRoot->position());
  tintTo(blast, kBlastTint, {.time = 0});
  blast->add<GamePlayObject>();
  moveTo(find("p_TTRInst(Clone)"), {.y = kPointerAway}, {.time = 0.7f});
  destroy(weaponRoot);
  // The tapped wheel was destroyed before this wait, so a lookup by the shared name can reach its
  // partner.
  if (contains(name, "p_GearWheel")) {
    co_await seconds(0.1);
    destroy(find(name));
  }

  // The bonus goes by name, not by targets: a p_scissor with one target already won still earns
  // 1000 points, but lowers the target count only once.
  addPoints(kRemovalPoints + (holdsTwoTargets(name) ? kPairBonusPoints : 0));
  // Only the targets that it still held: one of them may have been won already.
  for (int i = 0; i < targets; ++i) scr_MC_Play::lowerTarget();
  destroy(find("p_TTRInst(Clone)"));

  co_await seconds(1);
  destroy(blast);
  if (scr_MC_Play::levelWon()) {
    scr_MC_Play::completeLevel();
    cannon().cancelOutOfZombies();
  }
}

}  // namespace game
