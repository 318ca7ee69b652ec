#include "game/contraptions/obstacle.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr float kSilentKnock = 2;
constexpr float kVolumePerImpact = 0.2f;

// The sound of a free weapon knocking against anything but a zombie.
class scr_WeaponsCollideSounds : public Behaviour {
 public:
  void load(const Fields& fields) override { fields.read("soundID", soundID); }

  void onStart() override {
    after(1, [this] {
      if (!owner().body()) destroy(Ref<Component>(this));
    });
  }

  void onContact(const Contact& contact) override {
    const float impact = impactOf(contact);
    if (contact.other->tag() == tags::kZombie || impact <= kSilentKnock) return;
    scr_MC_Play::playCommonSounds(static_cast<CommonSound>(soundID), impact * kVolumePerImpact);
  }

 private:
  int soundID = 0;  // a CommonSound
};

}  // namespace

REGISTER_COMPONENT(scr_WeaponsCollideSounds);

}  // namespace game
