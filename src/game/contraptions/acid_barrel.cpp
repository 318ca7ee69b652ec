/*
 * Kills zombies that touch the trigger inside the barrel. Each kill burns and splashes first. An
 * armed barrel then runs firstKill(), which disarms it, turns the body into a skeleton, scores
 * and, after a wait, counts the kill and puts a new watcher on the mouth. A barrel that is no
 * longer armed dissolves its victims instead. settle() holds the skeleton in place; under the
 * magnet power it runs at once and again after the wait.
 */
#include "game/contraptions/acid_barrel.h"

#include "game/contraptions/barrel_mouth.h"
#include "game/contraptions/weapon_lessons.h"
#include "game/contraptions/wounds.h"
#include "game/play/cannon.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/play/zombie.h"
#include "game/shell/labs.h"

namespace game {
namespace {

constexpr float kBarrelDepth = -2.4f;
constexpr float kAcidDepth = -1.7f;
constexpr double kSettleTime = 2;
constexpr double kAcidTime = 1;
// Of the barrel's body, which lies where it stands: the top of its floor and the inner faces of its walls.
constexpr float kFloorTop = 0.14f;
constexpr float kInnerHalfWidth = 0.68f;
constexpr int kBarrelLesson = 23;
constexpr int kAimLesson = 35;
constexpr std::string_view kBullSkeleton = "Bull-Skelaton";

struct Pose {
  std::string_view part;
  Vec2 at;
};
// A ghost has no legs to stand on; it floats in the acid.
constexpr Pose kGhostPose[] = {
    {"Head", {0, 0.7f}}, {"Chest", {0, 0.25f}}, {"L_Hand", {0.25f, 0.25f}}, {"R_Hand", {-0.25f, 0.25f}}};
constexpr Pose kSkeletonPose[] = {{"Head", {0, 0.43f}},        {"Chest", {0, 0}},
                                  {"L_Hand", {0.18f, -0.01f}}, {"R_Hand", {-0.18f, 0.01f}},
                                  {"L_Leg", {0.12f, -0.34f}},  {"R_Leg", {-0.12f, -0.34f}}};

void lay(ObjectRef zombie, std::span<const Pose> pose) {
  for (const Pose& place : pose) {
    // A part that the figure lacks is skipped.
    if (const ObjectRef part = zombie->findChild(place.part)) part->setLocalPosition({place.at, 0});
  }
}

void makeKinematic(ObjectRef object) {
  if (const auto body = object->body()) body->kinematic = true;
}

// Stops every part where it lies.
void fixParts(ObjectRef zombie) {
  for (const ObjectRef& part : zombie->children()) {
    destroy(part->collider());
    destroy(part->get<Joint>());
    destroy(part->body());
  }
}

// Moves the figure onto the barrel's floor and between its walls, so that no bone shows outside the glass.
void restOnFloor(ObjectRef zombie, ObjectRef barrel) {
  const std::optional<Rect> extent = extentOf(*zombie);
  if (!extent) return;
  const Vec2 middle = barrel->position();
  // A figure 1.0 wide may lie up to 0.68 - 0.5 = 0.18 from the middle. One wider than 1.36 has no
  // room and is centred.
  const float room = std::max(kInnerHalfWidth - extent->size().x / 2, 0.0f);
  const float x = std::clamp(extent->centre().x, middle.x - room, middle.x + room);
  // The root moves by as much as the extent must, since the two need not share a centre. With the
  // barrel at y 2 and the lowest point at 1.9, it rises by 2 + 0.14 - 1.9 = 0.24.
  zombie->setXY(Vec2(zombie->position()) +
                Vec2(x - extent->centre().x, middle.y + kFloorTop - extent->min.y));
}

// The skeleton stays upright on the barrel's floor. Its root, left without parts to stand on, would
// otherwise fall through the barrel.
void settle(const Kill& kill, ObjectRef barrel) {
  fixParts(kill.zombie);
  // turnToSkeleton() has already posed a ghost and destroyed its root body, so only its parts need
  // fixing.
  if (kill.ofGhost) return;
  makeKinematic(kill.zombie);
  // Turned upright before restOnFloor() measures it, because the turn changes its extent.
  kill.zombie->setLocalRotation(Vec3(0));
  restOnFloor(kill.zombie, barrel);
}

// Its picture's name, less the type digit, plus "skeleton".
std::string skeletonOf(std::string_view picture) {
  // The last character goes whatever it is: "arm2" gives "armskeleton", and an empty name gives
  // "skeleton".
  return fmt::format("{}skeleton", picture.substr(0, picture.empty() ? 0 : picture.size() - 1));
}

bool magnetInUse() { return power_state::inEffect(scr_CannonMove::magnet_power); }

}  // namespace

REGISTER_COMPONENT(scr_BarrelAcid);

void scr_BarrelAcid::load(const Fields& fields) { fields.read("a_ScreamBurn", a_ScreamBurn); }

void scr_BarrelAcid::onStart() {
  TargetWeapon::onStart();
  weaponBody()->setZ(kBarrelDepth);
}

void scr_BarrelAcid::setMegnetCollider() {
  TargetWeapon::setMegnetCollider();
  if (!armed()) return;
  for (const char* wall : {"LeftU", "RightU"}) weaponBody()->child(wall)->setLayer(layers::kLoosePiece);
}

void scr_BarrelAcid::onTriggerEnter(const Contact& contact) {
  if (!strikesLiveZombie(contact)) return;
  const Kill kill(contact);
  burn(kill);
  const ObjectRef acid = splash();
  // The first splash lasts through both waits of firstKill(), 3 seconds in all; a later one goes
  // after 1.
  if (armed()) return start(firstKill(kill, acid));
  dissolve(kill);
  after(kAcidTime, [acid] { destroy(acid); });
}

void scr_BarrelAcid::burn(const Kill& kill) {
  owner().audio()->play();
  if (kill.zombieType == kGirlZombie) {
    scream(kill, Wound::Stab, mild());
  } else {
    owner().audio()->playOnce(a_ScreamBurn);
  }
}

ObjectRef scr_BarrelAcid::splash() {
  const ObjectRef acid = takeFromPool("beaker");
  if (!acid) return {};
  acid->setParent(weaponBody());
  acid->setPosition({Vec2(position()), kAcidDepth});
  return acid;
}

// Its other limbs must find it claimed, or each would score again.
void scr_BarrelAcid::dissolve(const Kill& kill) {
  kill.zombie->setTag(kUntagged);
  for (const ObjectRef& part : kill.zombie->children()) part->setTag(kUntagged);
  scoreLaterKill(kill.part->position());
  destroy(kill.zombie);
}

// Takes the kill and the acid by value, because it goes on after onTriggerEnter() has returned and
// its locals are gone.
Routine scr_BarrelAcid::firstKill(Kill kill, ObjectRef acid) {
  disarm();
  turnToSkeleton(kill);
  removeTapTarget();
  scoreFirstKill(kill, kill.part->position());
  completeLevelIfWon();
  const ObjectRef mouth = weaponBody()->child("barrel_top_collider");
  // Blocking is not timed again until the other watcher is added after the settling time. If this
  // one had paused play, its onDestroy() resumes it.
  destroy(mouth->get<scr_barrel_top_collider>());
  // Under the magnet power the body is not left to tumble for the settling time: it is posed,
  // straightened and fixed now.
  if (magnetInUse()) {
    removeMagnetMarker(object());
    for (const char* wall : {"LeftU", "RightU"}) weaponBody()->child(wall)->setLayer(layers::kSpentWeapon);
    if (!kill.ofGhost) {
      lay(kill.zombie, kSkeletonPose);
      for (const ObjectRef& part : kill.zombie->children()) part->setLocalRotation(Vec3(0));
      settle(kill, weaponBody());
    }
  }
  if (currentLevel() == kBarrelLesson) stopHintBlinking();

  co_await seconds(kSettleTime);
  // The zombie may have gone during the wait; the kill is counted all the same.
  if (kill.zombie) settle(kill, weaponBody());
  countFirstKill(kill, {.own = keyContaining("GP_Beaker"), .spillsBlood = false});
  mouth->add<scr_barrel_top_after>();
  if (currentLevel() == kAimLesson) removeAimGuide();
  co_await seconds(kAcidTime);
  destroy(acid);
}

// The body becomes the barrel's: it loses all that would remove it or let it fly on.
void scr_BarrelAcid::turnToSkeleton(const Kill& kill) {
  const ObjectRef zombie = kill.zombie;
  zombie->setTag(kUntagged);
  std::vector<Ref<Sprite>> pictures = zombie->getAllInTree<Sprite>();
  zombie->setParent(root());
  zombie->setLocalPosition(Vec3(0));
  if (kill.ofGhost) {
    for (const ObjectRef& part : zombie->children()) makeKinematic(part);
    lay(zombie, kGhostPose);
    // Lowering the root by the head's height brings the head to the new parent's origin: -0.7 +
    // 0.7 = 0 for an unscaled ghost.
    zombie->setLocalPosition({0, -kGhostPose[0].at.y, 0});
    zombie->setLocalRotation(Vec3(0));
    destroy(zombie->body());
  }
  // Spared because settle() makes it kinematic later; without it the skeleton's root could not be
  // held that way.
  const Ref<Body> keep = zombie->body();
  for (const Ref<Component>& component : zombie->getAll<Component>()) {
    if (component != keep && component != zombie->get<GamePlayObject>()) destroy(component);
  }

  if (kill.zombieType == kBullZombie) {
    for (const ObjectRef& part : zombie->children()) {
      part->setTag(kUntagged);
      part->setActive(false);
      makeKinematic(part);
      if (const auto collider = part->collider()) collider->setEnabled(false);
    }
    if (!pictures.empty()) {
      destroy(pictures.front()->owner().animator());  // its charge would show the live head again
      pictures.front()->show(kBullSkeleton);
      const ObjectRef skeleton = pictures.front()->object();
      // This must follow the loop that switches the parts off, or a picture on one of them would
      // stay hidden. The whole skeleton is this single picture.
      skeleton->setActive(true);
      skeleton->setLocalPosition(Vec3(0));
      skeleton->setLocalRotation(Vec3(0));
    }
    zombie->setLocalPosition(Vec3(0));
    zombie->setLocalRotation(Vec3(0));
    makeKinematic(zombie);
    return;
  }
  const auto parts = zombie->children();
  for (size_t k = 0; k < parts.size(); ++k) {
    parts[k]->setTag(kUntagged);
    // Parts and pictures are paired by their order in the tree. With six parts and five pictures,
    // the sixth part only loses its tag.
    if (k < pictures.size()) {
      destroy(parts[k]->animator());
      pictures[k]->show(skeletonOf(pictures[k]->imageName()));
    }
  }
}

}  // namespace game
