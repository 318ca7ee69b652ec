// A mine blows apart whatever zombie touches it, spent or not. It sits on a child of the object that shows
// it, so that its unseen sprite can tell when the mine has left the screen.

#include "game/contraptions/target_weapon.h"
#include "game/contraptions/weapon_lessons.h"
#include "game/contraptions/wounds.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"
#include "game/shell/labs.h"

namespace game {
namespace {

constexpr float kBlastImpulse = 5;  // along each part's own up, which the blast turns to the mine's
constexpr float kBlastDepth = -3;
constexpr float kScoreDelay = 1;
constexpr float kRemovalDelay = 3;
constexpr int kLessonLevel = 28;

}  // namespace

class scr_landmine : public TargetWeapon {
 public:
  void load(const Fields& fields) override { fields.read("a_ScreamBurn", a_ScreamBurn_); }

  void onStart() override {
    TargetWeapon::onStart();
    girlScream_ = mild() ? CommonSound::MildGirlScream : CommonSound::GirlScream;
  }

  void onContact(const Contact& contact) override {
    if (contact.ownCollider->object() != object() || !strikesLiveZombie(contact)) return;
    start(killZombie(Kill(contact)));
  }

  void onLeftView() override { leaveLevel({}); }
  bool magnetTakesFirstOnly() const override { return true; }
  bool stickyHolds() const override { return true; }

 private:
  MagnetMarker magnetMarker() const override { return {.at = {0, 0.5f, 0.5f}}; }

  void explode(const Kill& kill) {
    kill.zombie->setRotation(root()->rotation());
    owner().audio()->play();
    if (kill.zombieType == kGirlZombie) {
      scr_MC_Play::playCommonSounds(girlScream_, 1);
    } else {
      owner().audio()->playOnce(a_ScreamBurn_);
    }
    takeFromPool("mine-explosion", {kill.point, kBlastDepth});
    stripZombie(kill.zombie);
    // Unlike a blade's, these pieces keep their colliders, and can still meet a saw.
    for (const ObjectRef& part : kill.zombie->children()) {
      part->setTag(tags::kZombiePiece);
      destroy(part->get<Joint>());
      part->setLayer(layers::kLoosePiece);
      weighAsLoosePiece(part);
      part->body()->addImpulse(part->up() * kBlastImpulse);
    }
    kill.zombie->setTag(kUntagged);
  }

  Routine killZombie(Kill kill) {
    explode(kill);
    if (armed()) {
      co_await firstKill(kill);
    } else {
      scoreLaterKill(position());
    }
    co_await seconds(kRemovalDelay);
    destroy(kill.zombie);
  }

  Routine firstKill(Kill kill) {
    disarm();
    guarded([&] { owner().parent()->sprite()->show("9-land-mine-disable"); });
    removeTapTarget();
    co_await seconds(kScoreDelay);
    scoreFirstKill(kill, position());
    completeLevelIfWon();
    removeMagnetMarker(object());
    if (currentLevel() == kLessonLevel) {
      stopHintBlinking();
      removeAimGuide();
    }
    countFirstKill(kill, {.own = "GP_LM_30", .spillsBlood = false, .leavesPieces = true});
  }

  std::string a_ScreamBurn_;
  CommonSound girlScream_ = CommonSound::GirlScream;  // the gore level when the level began
};

REGISTER_COMPONENT(scr_landmine);

}  // namespace game
