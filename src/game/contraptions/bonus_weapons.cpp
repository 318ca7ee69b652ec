// What the cannon fires the zombies left at, when many are left: a row of spikes, a saw or electric rays.
// Each shows its banner, comes into place and takes each zombie once. They only show the bonus: the level
// pays it when the result panel opens, whether or not every zombie got there.

#include "game/contraptions/bonus_weapons.h"

#include "game/common.h"
#include "game/contraptions/kill.h"
#include "game/contraptions/spike.h"
#include "game/contraptions/wounds.h"
#include "game/play/cannon.h"
#include "game/play/gore.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"
#include "game/shell/labs.h"
#include "game/ui/labels.h"

namespace game {
namespace {

constexpr float kInFront = -6;  // of the bonus bodies, for blood and scores
constexpr float kWorkingDepth = -5;
constexpr float kBannerOut = -14;
constexpr float kWorkingHeight = 3.3f;
constexpr float kSawStart = 8.5f;
constexpr float kSawDepth = -2.7f;
constexpr float kRemovalDelay = 1;
constexpr Color kFaint{1, 1, 1, 0.25f};
constexpr Color kGreen{0, 1, 0, 1};
constexpr int kLabWithoutGreen = 4;
constexpr Vec2 kBigSawMiddle{0, 2.4f};
constexpr float kBigSawClearance = 4;  // from the cannon, whose barrel it would cover

// The banner slides across while the weapon waits above the view.
Routine showBanner(ObjectRef banner) {
  moveTo(banner, {.x = 0}, {.time = 1});
  co_await seconds(1.7);
  moveTo(banner, {.x = kBannerOut}, {.time = 0.7f});
  co_await seconds(0.5);
}

// The floating "+3,600" and the HUD's running total.
class BonusTally {
 public:
  void begin() {
    scoreCounter = bonusPerZombie();
    currentScore = scr_MC_Play::newScore;
  }

  void count(Vec2 place) {
    send(takeFromPool("p_AnimScore", {place, kInFront}), "scoreAnimationStuff",
         "+" + withSeparators(scoreCounter));
    currentScore += scoreCounter;
    if (scr_MC_Play::txtMScore) scr_MC_Play::txtMScore->set(withSeparators(currentScore));
  }

  int scoreCounter = 0;  // for each zombie; 0 until the weapon is in place
  int currentScore = 0;
};

// The banner passes, then the weapon comes down to work with its sound, and only then counts. The tally
// belongs to the weapon, whose routines end with it.
Routine comeIntoPlace(ObjectRef weapon, BonusTally* tally) {
  co_await showBanner(weapon->child("Msg"));
  weapon->audio()->play();
  moveTo(weapon, {.y = kWorkingHeight}, {.time = 0.7f});
  co_await seconds(1);
  weapon->setZ(kWorkingDepth);
  tally->begin();
}

bool takesLiveZombie(ObjectRef part) { return part->tag() == tags::kZombie && part->parent(); }

class scr_BonousSpike : public Behaviour {
 public:
  void load(const Fields& fields) override { fields.read("killZombie", killZombie_); }
  void onStart() override { start(entrance()); }

  void onContact(const Contact& contact) override {
    if (!takesLiveZombie(contact.other)) return;
    const Kill kill(contact);
    guarded([&] { owner().audio()->play(); });
    takeFromPool("zombie-blood", {kill.point, kInFront});
    impale(kill, owner().body(), bloodOpecity_);
    tally_.count(kill.part->position());
    if (++zombieCount_ <= kBloodMarks) {
      const ObjectRef mark = owner().child(std::to_string(zombieCount_));
      mark->setActive(true);
      if (bloodOpecity_) mark->sprite()->color = kFaint;
    }
  }

 private:
  static constexpr int kBloodMarks = 4;

  Routine entrance() {
    co_await comeIntoPlace(object(), &tally_);
    bloodOpecity_ = lessGore();
    owner().audio()->clip = bloodOpecity_ ? std::string(kMildStabClip) : killZombie_;
  }

  std::string killZombie_;
  BonusTally tally_;
  int zombieCount_ = 0;
  bool bloodOpecity_ = false;
};

// On the saw of its template, whose root carries it in and the arrival sound.
class scr_BonusSaw_Update : public Behaviour {
 public:
  void onStart() override { start(entrance()); }

  void onContact(const Contact& contact) override {
    if (takesLiveZombie(contact.other)) start(cut(Kill(contact)));
  }

 private:
  Routine entrance() {
    const ObjectRef carrier = owner().parent();
    carrier->setPosition({carrier->position().x, kSawStart, kSawDepth});
    rotateBy(object(), -360, {.time = 1, .ease = Ease::Linear, .loop = Loop::Repeat});
    child("Msg")->setParent(carrier);
    co_await showBanner(carrier->child("Msg"));
    carrier->audio()->play();
    carrier->setXY({bigSawPlace().x, carrier->position().y});
    moveTo(carrier, {.y = bigSawPlace().y}, {.time = 1});
    co_await seconds(1);
    tally_.begin();
    bloodOpecity_ = lessGore();
    if (bloodOpecity_) owner().audio()->clip = "Zombie Kill/ZombieCut-Gore";
  }

  // As a level's saw cuts, with no scream, and with pieces that keep their colliders.
  Routine cut(Kill kill) {
    owner().audio()->play();
    takeFromPool("blood-saw-gilli-wheel-mine", {kill.point, kInFront});
    kill.zombie->setTag(tags::kZombiePiece);
    stripZombie(kill.zombie);
    int number = 0;
    for (const ObjectRef& part : kill.zombie->children()) {
      part->setTag(tags::kZombiePiece);
      destroy(part->get<Joint>());
      part->body()->useGravity = true;
      part->body()->addImpulse({0, 5});
      part->setLayer(layers::kLoosePiece);
      ++number;
      if (!bloodOpecity_) part->sprite()->show(fmt::format("zombie-bodypart-{}", number));
    }
    if (std::exchange(ZombieCount_, 1) == 0) showBladeBlood();
    tally_.count(kill.part->position());
    co_await seconds(kRemovalDelay);
    destroy(kill.zombie);
  }

  void showBladeBlood() {
    for (const char* name : {"sawDownBlood", "sawUpBlood"}) {
      const ObjectRef blood = child(name);
      blood->setActive(true);
      if (bloodOpecity_) blood->sprite()->color = kFaint;
    }
  }

  BonusTally tally_;
  int ZombieCount_ = 0;  // 1 from the first hit
  bool bloodOpecity_ = false;
};

class scr_BonusElectricRays : public Behaviour {
 public:
  void load(const Fields& fields) override { fields.read("killZombie", killZombie_); }
  void onStart() override { start(entrance()); }

  void onTriggerEnter(const Contact& contact) override {
    if (contact.other->tag() == tags::kZombie && contact.other->parent()) start(shock(contact.other));
  }

 private:
  Routine entrance() {
    const bool green = randomInt(1, 2) == 2 && currentLab() != kLabWithoutGreen;
    for (const Ref<Animator>& ray : owner().getAllInTree<Animator>()) {
      guarded([&] {
        ray->play(std::max(ray->clipIndex(), 0));
        if (green) ray->owner().sprite()->color = kGreen;
      });
    }
    co_await comeIntoPlace(object(), &tally_);
    owner().audio()->clip = killZombie_;
  }

  // The body falls apart and drops through everything.
  Routine shock(ObjectRef part) {
    const ObjectRef zombie = part->parent();
    zombie->setTag(tags::kZombiePiece);
    owner().audio()->play();
    for (const ObjectRef& piece : zombie->children()) {
      piece->setTag(tags::kZombiePiece);
      piece->collider()->setEnabled(false);
      piece->body()->setVelocity(piece->body()->velocity() * 0.5f);
      destroy(piece->get<Joint>());
    }
    takeFromPool("electric-ball", {Vec2(part->position()), kInFront});
    tally_.count(part->position());
    co_await seconds(kRemovalDelay);
    destroy(zombie);
  }

  std::string killZombie_;
  BonusTally tally_;
};

}  // namespace

Vec2 bigSawPlace() {
  const auto cannon = findFirst<scr_CannonMove>();
  if (!cannon) return kBigSawMiddle;
  const Vec2 at = cannon->position();
  if (std::abs(at.x - kBigSawMiddle.x) >= kBigSawClearance || at.y < kBigSawMiddle.y - kBigSawClearance)
    return kBigSawMiddle;
  return {at.x + (at.x > kBigSawMiddle.x ? -kBigSawClearance : kBigSawClearance), kBigSawMiddle.y};
}

void takeOffBonusSaw(ObjectRef saw) {
  if (const Ref<scr_BonusSaw_Update> bonus = saw->get<scr_BonusSaw_Update>()) destroy(bonus);
}

REGISTER_COMPONENT(scr_BonousSpike);
REGISTER_COMPONENT(scr_BonusSaw_Update);
REGISTER_COMPONENT(scr_BonusElectricRays);

}  // namespace game
