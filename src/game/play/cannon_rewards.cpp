// What a rescue and a video on the power screen give the cannon: zombies, and a power.

#include "game/play/cannon.h"
#include "game/play/cannon_powers.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/play/video_reward_animation.h"
#include "game/powers/video_power_popup.h"
#include "game/shell/prefs.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr int kLaterRescue = 2;  // from the second rescue of a level, a power comes with the zombies
constexpr int kFewZombiesLeft = 4;
constexpr Color kWarning{1, 0, 0, 1};
constexpr Vec3 kHighlightPlace{0, 0, -2};

// Which power a later rescue brings, by the reward animation's numbering.
constexpr int kGhostGift = 3;
constexpr int kMagnetGift = 2;
constexpr int kTrajectoryGift = 1;

void highlight(ObjectRef under) {
  if (const ObjectRef glow = instantiate("prefab/power-highlight", under))
    glow->setLocalPosition(kHighlightPlace);
}

ObjectRef barButton(std::string_view name) { return levelHud()->child("BtnPowers")->child(name); }

}  // namespace

void scr_CannonMove::WatchVideoUpdate() {
  isRescueVideo = true;
  start(UpdateZombie_AfterRescueWatchVideo(), "UpdateZombie_AfterRescueWatchVideo");
}

Routine scr_CannonMove::UpdateZombie_AfterRescueWatchVideo() {
  isRescueVideo = false;
  lockCannon();
  co_await seconds(0.5);

  lockCannon();
  if (const ObjectRef popup = instantiate("UIPrefabs/NewVideoAnimation")) {
    const auto animation = popup->get<s_NewVideoAnimation>();
    animation->txtCount = txtMZombiCount;
    animation->NumberofZombie = prefs::RescueVideoZombie.get();
    animation->CurrentRescue = rescueVideoCount_;
    if (rescueVideoCount_ >= kLaterRescue) {
      animation->PowerID = kGhostGift;
      if (prefs::isOtherPowerCalled.get() == 1)
        animation->PowerID = prefs::power_unlocked[2].get() == 1 ? kMagnetGift : kTrajectoryGift;
    }
  }
  co_await seconds(0.25);
  if (TotalZombies <= kFewZombiesLeft) {
    txtMZombiCount->text()->color = kWarning;
    pulseCounter(txtMZombiCount, 1.3f, 0.5f);
  }
  co_await seconds(5);

  freeCannon();
  isRescueVideo = false;
  prefs::isOtherPowerCalled.set(0);
  prefs::RescueVideoGhostZombie.set(0);
}

void scr_CannonMove::AnimationUpdateWatch(int ZombieCount, int powerId, std::string PowerClip) {
  const Ref<AudioSource> sound = owner().audio();
  for (int added = 0; added < ZombieCount; ++added) {
    ++TotalZombies;
    ++scr_MC_Play::ALLOWED_ZOMBIE;
    setNumber(txtMZombiCount, TotalZombies);
    highlight(txtMZombiCount);
    sound->playOnce(PowerClip);
  }
  if (rescueVideoCount_ != kLaterRescue) return;

  ObjectRef button;
  if (powerId == kGhostGift) {
    WatchVideoAdGetGhost();
    button = barButton("btnPowGZ");
  } else if (powerId == kMagnetGift) {
    magnet_power += 1;
    send(object(), "addMegnetCollider");
    magnet_power = power_state::kUsed;
    button = barButton("btnPowMgt");
  } else if (powerId == kTrajectoryGift) {
    trj_power += 1;
    send(object(), "TrajectoryStuff");
    trj_power = power_state::kUsed;
    button = barButton("btnPowTRJ");
  }
  if (!button) return;
  if (powerId != kGhostGift) init_powers(power_state::kUsed, button, 0);
  highlight(button);
  sound->playOnce(PowerClip);
}

void scr_CannonMove::WatchVideoAdGetGhost() {
  ghost_power += prefs::RescueVideoGhostZombie.get();
  prefs::RescueVideoGhostZombie.set(0);
  if (ghost_power < 1) return;
  // Armed as by its button, which also redraws the button with the count.
  if (const auto powers = get<CannonPowers>()) powers->armGhostZombie();
}

Routine scr_CannonMove::UpdatePower_AfterWatchVideo() {
  for (int wait = 0; wait < 50; ++wait) {
    lockCannon();
    co_await seconds(0.01);
  }
  if (const ObjectRef popup = instantiate("prefab/GameplaypowerUnlocked"))
    popup->get<gameplaypowerunlocked>()->powerToUnlock = prefs::getvideopower.get();
  prefs::getvideopower.set(0);
  co_await seconds(3.25);
  // A power's lesson may have begun meanwhile, and it frees the cannon itself when it ends.
  if (scr_MC_Play::Pause_active == scr_MC_Play::kRunning) freeCannon();
}

}  // namespace game
