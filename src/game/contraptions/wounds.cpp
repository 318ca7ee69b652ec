/*
 * Gives a killed zombie its scream, its blood and its last physical state. A weapon either
 * dismembers the body into loose parts or impales it; an impaled one can then be made rigid by
 * carryRigidly or, for a ghost, by layGhostToRest. Both ways take the zombie tag off the root and
 * its parts, so springs and fans no longer act on them.
 */
#include "game/contraptions/wounds.h"

#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"

namespace game {
namespace {

constexpr float kBloodDepth = -3.2f;
constexpr Vec2 kTossImpulse{0, 5};
constexpr int kDazedClip = 1;

// A kinematic body ignores forces and gravity, so from here on it moves only as its parent does.
void holdStill(Body& body) {
  body.setVelocity({0, 0});
  body.useGravity = false;
  body.kinematic = true;
}

}  // namespace

void scream(const Kill& kill, Wound wound, bool mild) {
  using enum CommonSound;
  CommonSound sound = mild ? MildSpikeScream : SpikeScream;
  if (wound == Wound::Cut) sound = mild ? MildCutScream : CutScream;
  // Tested last, so that it overrides the choice made by wound.
  if (kill.zombieType == kGirlZombie) sound = mild ? MildGirlScream : GirlScream;
  scr_MC_Play::playCommonSounds(sound, 1);
}

ObjectRef spillBlood(std::string_view effect, Vec2 point) {
  return takeFromPool(effect, {point, kBloodDepth});
}

void stripZombie(ObjectRef zombie) {
  const Ref<Component> marker = zombie->get<GamePlayObject>();
  for (const Ref<Component>& component : zombie->getAll<Component>()) {
    // The GamePlayObject is spared, so the emptied root can still go with its level.
    if (component != marker) destroy(component);
  }
}

void dismember(const Kill& kill, bool mild) {
  kill.zombie->setTag(tags::kZombiePiece);
  stripZombie(kill.zombie);
  int number = 0;
  for (const ObjectRef& part : kill.zombie->children()) {
    part->setTag(tags::kZombiePiece);
    part->setLayer(layers::kLoosePiece);
    if (!mild) {
      destroy(part->animator());  // or the bull's head would grow back
      // Pieces are numbered from 1 in child order, the first showing "zombie-bodypart-1", so the
      // order of the children decides which picture each gets.
      part->sprite()->show(fmt::format("zombie-bodypart-{}", ++number));
    }
    // The joints must go before the toss, or they would hold the parts together.
    destroy(part->get<Joint>());
    destroy(part->collider());
    weighAsLoosePiece(part);
    part->body()->useGravity = true;
    part->body()->addImpulse(kTossImpulse);
  }
}

void impale(const Kill& kill, Ref<Body> holder, bool mild) {
  const Ref<FixedJoint> weld = kill.part->add<FixedJoint>();
  weld->connectTo(holder);
  weld->collideConnected = true;

  kill.zombie->setTag(kUntagged);
  kill.zombie->body()->setVelocity({0, 0});
  for (const ObjectRef& part : kill.zombie->children()) {
    part->setTag(kUntagged);
    part->body()->setVelocity({0, 0});
    // The name is built from the image now shown: "arm" would become "arm-blood-0" at full gore
    // and "arm-blood-1" at less.
    part->sprite()->show(fmt::format("{}-blood-{}", part->sprite()->imageName(), mild ? 1 : 0));
  }
}

void dazeBull(const Kill& kill) {
  if (kill.zombieType != kBullZombie) return;
  // A ghost fired as a bull has the bull's number but not its animated head.
  const ObjectRef head = kill.zombie->findChild("Head");
  if (const Ref<Animator> face = head ? head->animator() : Ref<Animator>()) face->play(kDazedClip);
}

void carryRigidly(const Kill& kill, ObjectRef carrier) {
  for (const ObjectRef& part : kill.zombie->children()) {
    holdStill(*part->body());
    // The parts are kinematic now and hang under the root, which keeps them in place without
    // hinges.
    destroy(part->get<HingeJoint>());
  }
  holdStill(*kill.zombie->body());
  kill.zombie->setParent(carrier);
}

void layGhostToRest(const Kill& kill, ObjectRef weapon, bool weaponHasBody) {
  if (!kill.ofGhost || !kill.zombie) return;
  for (const ObjectRef& part : kill.zombie->children()) {
    weaponHasBody ? holdStill(*part->body()) : destroy(part->collider());
  }
  if (!weaponHasBody) return;
  kill.zombie->setParent(weapon);
  // As a child of the weapon the ghost is carried along, so the weld from impale is no longer
  // needed.
  destroy(kill.part->get<FixedJoint>());
}

}  // namespace game
