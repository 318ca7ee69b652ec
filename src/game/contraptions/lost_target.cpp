// What becomes of a target weapon that leaves the screen.

#include <algorithm>

#include "game/contraptions/target_weapon.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/shell/preference.h"

namespace game {
namespace {

constexpr IntPreference LevalFailInst{"LevalFailInst"};  // times the hint has been shown
constexpr int kHintShowings = 3;
constexpr Vec2 kPlaceInHint{-2.2f, 0};

bool levelCanBeLost() {
  return scr_MC_Play::targetsRemain() && scr_CannonMove::skip_power != power_state::kUsed;
}

void makeKinematic(ObjectRef object) {
  if (const auto body = object->body()) body->kinematic = true;
}

}  // namespace

// The exchange sets the flag and hands back its old value, so only the first report of leaving the
// screen starts the routine, however often the weapon comes and goes.
void TargetWeapon::leaveLevel(const LostRule& rule) {
  if (!std::exchange(leftLevel_, true)) start(OnBecameInvisibleCall(rule));
}

Routine TargetWeapon::OnBecameInvisibleCall(LostRule rule) {
  // A hit in this second still counts: whether the weapon is armed is asked only after the wait.
  co_await seconds(1);
  if (armed() && levelCanBeLost()) {
    co_await failLevel(rule);
    co_return;
  }
  if (!armed() && !scr_MC_Play::levelLost()) countGoal("GP_DrpZombieWeapons_5");
  if (rule.removalDelay > 0) co_await seconds(rule.removalDelay);
  // Asked after the removal delay, so a win during that time still keeps the spent weapon.
  const bool won = !armed() && scr_MC_Play::levelWon();
  if (!won && !rootIsNeededForLoss()) destroy(root());
}

// Two blades share the scissors' root. Neither may remove it while the other is failing the level, or about
// to.
bool TargetWeapon::rootIsNeededForLoss() const {
  return std::ranges::any_of(root()->getAllInTree<TargetWeapon>(), [](const Ref<TargetWeapon>& weapon) {
    return weapon->failedLevel_ || (weapon->armed() && levelCanBeLost());
  });
}

Routine TargetWeapon::failLevel(LostRule rule) {
  // Set before the panel's wait, so that a sibling blade finds it in rootIsNeededForLoss and
  // leaves the shared root alone.
  failedLevel_ = true;
  scr_MC_Play::markLost();
  // A count of 0, 1 or 2 shows the hint; from 3 on the panel comes instead. The hint takes over
  // the root, so that path must not destroy it.
  if (LevalFailInst.get() < kHintShowings && scr_MC_Play::Pause_active == scr_MC_Play::kRunning) {
    showInFailureHint(rule.hintDepth);
    co_return;
  }
  if (rule.panelDelay > 0) co_await seconds(rule.panelDelay);
  instantiate("prefab/level_failed");
  destroy(root());
}

void TargetWeapon::showInFailureHint(float depth) {
  LevalFailInst.set(LevalFailInst.get() + 1);
  const ObjectRef hint = instantiate("LC_Objects/Others/p_LevalFailInst");
  const ObjectRef weapon = root();
  weapon->setLocalPosition({kPlaceInHint, depth});
  makeKinematic(weapon);
  // Only direct children and the root are made kinematic, so physics no longer moves them inside
  // the hint.
  std::ranges::for_each(weapon->children(), makeKinematic);
  removeTapTarget();
  for (const ObjectRef& member : weapon->tree()) removeMagnetMarker(member);
  weapon->setParent(hint);
}

}  // namespace game
