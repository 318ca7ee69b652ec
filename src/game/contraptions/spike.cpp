/*
 * Turns a contact with a live zombie into a kill. Each such contact stabs; what follows depends on
 * whether the weapon is still armed. The first victim disarms it, is kept for the weapon's
 * lifetime and drives the level's progress, while later ones are only scored and told to remove
 * themselves. A table of kinds supplies the picture, field and goal.
 */
#include "game/contraptions/spike.h"

#include <algorithm>

#include "game/contraptions/weapon_lessons.h"
#include "game/contraptions/wounds.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"

namespace game {
namespace {

// Known by its name or, failing that, by its tag.
struct StickKind {
  std::string_view name;
  std::string_view tag;
  std::string_view bloodySprite;
  MagnetMarker magnet;
  std::optional<GoalKey> goal;
};

constexpr std::string_view kScissorTag = "scissor";
const MagnetMarker kBladeMagnet{.at = {0, 1.5f, 0.5f}, .scale = Vec3(15, 7, 1), .radius = 0.5f};
const StickKind kKinds[] = {
    {kSpikeName, "", "1-spike-blood", {.at = {0, 0.9f, 0.55f}, .radius = 0.52f}, {}},
    {kSpikedBoxName, "Main_box_spike", "4-box-spike-2-blood", {.at = {0, 1, 0.5f}}, {}},
    {kAxeName, "p_axe", "14-axe-blood", {.at = {-0.5f, 0.5f, 0.55f}}, "GP_AXE_30"},
    {"", "p_maceBall", "mace-blood", {}, {}},
    {"scissor_coiilde1", "", "11-scissor-left-blood", kBladeMagnet, "GP_SCI_50"},
    {"scissor_collide2", "", "11-scissor-right-blood", kBladeMagnet, "GP_SCI_50"},
};

// The rows are tried in order and the first match wins. A weapon that matches none gets the plain
// kind: no bloody picture, a default field and no goal.
const StickKind& stickKindOf(const Object& weapon) {
  static const StickKind kPlain;
  for (const StickKind& kind : kKinds) {
    if (kind.name == weapon.name() || kind.tag == weapon.tag()) return kind;
  }
  return kPlain;
}

}  // namespace

REGISTER_COMPONENT(scr_Stick);

void scr_Stick::onStart() {
  TargetWeapon::onStart();
  if (name() == kSpikeName || name() == kSpikedBoxName) after(1, [this] { leaveParent(); });
}

// The parent served only to place it.
void scr_Stick::leaveParent() {
  const ObjectRef parent = owner().parent();
  if (!parent || tag() == tags::kMover) return;
  // The weapon must be detached before the parent is destroyed, or it would go with it.
  owner().setParent({});
  owner().add<GamePlayObject>();
  destroy(parent);
}

void scr_Stick::onContact(const Contact& contact) {
  if (contact.ownCollider->object() != object() || !strikesLiveZombie(contact)) return;
  const Kill kill(contact);
  stab(kill);
  // Returning here keeps the first victim from being scored twice and from being told to remove
  // itself.
  if (armed()) return start(firstKill(kill));
  scoreLaterKill(kill.part->position());
  // A body that a gear has crushed has no zombie behaviour left, and goes by itself.
  sendOptional(kill.zombie, "destroyBall", 1);
}

void scr_Stick::stab(const Kill& kill) {
  const ObjectRef blood = spillBlood("zombie-blood", kill.point);
  // A silent weapon still impales.
  guarded([&] {
    owner().audio()->play();
    scream(kill, Wound::Stab, mild());
  });
  impale(kill, owner().collider()->body(), mild());
  dazeBull(kill);
  // On a mover the blood and the body have to travel with the weapon, so both are tied to it.
  if (root()->tag() != tags::kMover) return;
  if (blood) blood->setParent(object());
  carryRigidly(kill, object());
}

Routine scr_Stick::firstKill(Kill kill) {
  // Disarming comes before the wait, so another zombie that touches the weapon meanwhile is a
  // later kill. The scissors' picture depends on it too.
  disarm();
  firstVictim_ = kill.zombie;
  stripZombie(kill.zombie);
  // A failure to show the picture does not stop the scoring.
  guarded([&] { objectBloodImg(); });
  scoreFirstKill(kill, kill.part->position());

  co_await seconds(0);
  layGhostToRest(kill, object(), static_cast<bool>(owner().collider()->body()));
  completeLevelIfWon();
  removeTapTarget();
  removeMagnetMarker(object());
  stopHintBlinking();
  countFirstKill(kill, {.own = stickKindOf(owner()).goal, .countsHigherTypes = true});
  advanceSpikeLesson(*this);
}

void scr_Stick::objectBloodImg() {
  const std::string_view picture = stickKindOf(owner()).bloodySprite;
  if (picture.empty()) return;
  if (tag() != kScissorTag) return owner().sprite()->show(picture);
  const ObjectRef scissors = owner().parent();
  // The striking blade is already disarmed here. If the left one strikes first, the right is still
  // armed and the left picture shows; once the right has struck too, none is armed and the picture
  // for both replaces it.
  const bool bothSpent = std::ranges::none_of(scissors->getAllInTree<scr_Stick>(),
                                              [](const Ref<scr_Stick>& blade) { return blade->armed(); });
  scissors->sprite()->show(bothSpent ? "11-scissor-blood" : picture);
}

MagnetMarker scr_Stick::magnetMarker() const { return stickKindOf(owner()).magnet; }

void scr_Stick::onDestroy() {
  destroy(firstVictim_);  // nothing else would, and it would fall for ever
  abandonSpikeLesson(*this);
}

}  // namespace game
