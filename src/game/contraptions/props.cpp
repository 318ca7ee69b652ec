// Platforms, timber, crates, wheels and chains: the things that only stand in the way and make a noise.

#include "game/contraptions/obstacle.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr float kVolumePerImpact = 0.1f;

bool playIsRunning() { return scr_MC_Play::Pause_active == scr_MC_Play::kRunning; }

// A zombie arrives limb by limb, but should be heard once.
void playZombieSound(Behaviour& prop, float volume) {
  constexpr double kQuietTime = 1.5;
  constexpr const char* kQuiet = "quiet";
  // The empty timer below does nothing when it ends; its name alone marks the quiet time. Limbs
  // that arrive within 1.5 seconds of a sound return here and do not prolong it.
  if (prop.isRunning(kQuiet)) return;
  scr_MC_Play::playCommonSounds(CommonSound::ZombieCollide, volume);
  prop.after(
      kQuietTime, [] {}, kQuiet);
}

class SolidProp : public Obstacle {
 public:
  // A zombie's touch is passed on however soft it is, while its sound needs an impact above 2: an
  // impact of 6 plays at volume 0.6. Loose zombie pieces do nothing, and whatever else touches the
  // prop goes to knockedBy.
  void onContact(const Contact& contact) override {
    const Object& other = *contact.other;
    const float impact = impactOf(contact);
    if (other.tag() == tags::kZombie) {
      touchedByZombie();
      if (impact > kSilentBump) playZombieSound(*this, impact * kVolumePerImpact);
    } else if (other.tag() != tags::kZombiePiece) {
      knockedBy(other, impact);
    }
  }

  void onLeftView() override { leavePlay(); }

 private:
  static constexpr float kSilentBump = 2;

  virtual void touchedByZombie() {}
  virtual void knockedBy(const Object& other, float impact) = 0;
};

}  // namespace

// The plain obstacle.
class scr_CommonPoints : public SolidProp {
 public:
  void load(const Fields& fields) override { fields.read("soundID", soundID); }

 private:
  static constexpr int kNoSound = 21;
  static constexpr float kSilentKnock = 3;

  void touchedByZombie() override { reward_.claim(); }

  void knockedBy(const Object& other, float impact) override {
    // A prop whose level data gives no soundID keeps 21 and makes no sound when knocked.
    if (soundID == kNoSound || tag() == tags::kPlatform || other.name() == "p_PumpBox") return;
    if (impact > kSilentKnock && playIsRunning()) {
      scr_MC_Play::playCommonSounds(static_cast<CommonSound>(soundID), impact * kVolumePerImpact);
    }
  }

  int soundID = kNoSound;  // a CommonSound
};

// Counts as an obstacle, but never pays.
class scr_CommonRolling : public SolidProp {
 private:
  static constexpr float kRumbleAbove = 0.4f;
  static constexpr float kRumbleBelow = 4;
  static constexpr float kClangAbove = 5;

  // An impact above 5 clangs at full volume, whether or not play is running. Between 0.4 and 4 the
  // wheel rumbles by impact, so 3 gives volume 0.3, and only during play. From 4 to 5 it is
  // silent, as it is at 0.4 and below.
  void knockedBy(const Object&, float impact) override {
    if (impact > kClangAbove) {
      scr_MC_Play::playCommonSounds(CommonSound::MetalCollide, 1);
    } else if (impact > kRumbleAbove && impact < kRumbleBelow && playIsRunning()) {
      scr_MC_Play::playCommonSounds(CommonSound::WheelRolling, impact * kVolumePerImpact);
    }
  }
};

class scr_CommonChainSound : public Behaviour {
 public:
  void onTriggerEnter(const Contact& contact) override {
    // The volume is fixed here, not taken from the impact. The quiet time is kept on this
    // component.
    if (contact.other->tag() == tags::kZombie) playZombieSound(*this, 1);
  }
};

REGISTER_COMPONENT(scr_CommonPoints);
REGISTER_COMPONENT(scr_CommonRolling);
REGISTER_COMPONENT(scr_CommonChainSound);

}  // namespace game
