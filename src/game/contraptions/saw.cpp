/*
 * Supplies what differs between the saws: picture, magnet field, goal and lesson. The tag picks a
 * row of the table for the picture and the field, while the object's name decides the goal and the
 * guillotine lesson. A saw therefore needs both set correctly, since a right tag with another name
 * still gets its picture but no goal of its own.
 */
#include "game/contraptions/saw.h"

#include "game/contraptions/weapon_lessons.h"
#include "game/shell/labs.h"

namespace game {
namespace {

constexpr std::string_view kCircularSaw = "p_Saw";  // its tag and its name
constexpr std::string_view kGuillotineName = "guillotone";
constexpr float kStillFromDegrees = 120;  // a level turns a saw this far to keep it still

struct SawKind {
  std::string_view tag;
  std::string_view bloodySprite;
  MagnetMarker magnet;
};
const SawKind kKinds[] = {
    {kCircularSaw, "5-6-saw-blood", {}},
    {"Guillotine",
     "12-guillotine-spikes-blood",
     {.at = {0, -0.7f, 0.5f}, .scale = Vec3(2), .particleSize = 2.5f}},
    {"p_windMill", "17-windmill-blood", {.scale = Vec3(3, 3, 1), .particleSize = 4}},
};

// An unknown tag gives null, which the callers must allow for: the field then has default values
// and the picture stays as it is.
const SawKind* kindTagged(std::string_view tag) {
  for (const SawKind& kind : kKinds) {
    if (kind.tag == tag) return &kind;
  }
  return nullptr;
}

// On the windmill's rotor, whose animation calls for the swish of a passing sail.
class scr_RotateWindMill : public Behaviour {
 public:
  scr_RotateWindMill() {
    listen("playZombieCut", [this] { owner().audio()->playOnce(a_ZombieCut_); });
  }
  void load(const Fields& fields) override { fields.read("a_ZombieCut", a_ZombieCut_); }

 private:
  std::string a_ZombieCut_;
};

}  // namespace

REGISTER_COMPONENT(scr_Saw);
REGISTER_COMPONENT(scr_RotateWindMill);

void scr_Saw::onStart() {
  CuttingWeapon::onStart();
  if (tag() != kCircularSaw) return;
  after(1, [this] {
    // The root's rotation is read after a second, not at the start. At 90 degrees the parent's
    // animation plays; at 120 or more it is left alone.
    if (root()->rotation().z < kStillFromDegrees) owner().parent()->animator()->play();
  });
}

void scr_Saw::onDestroy() {
  // The saw may be destroyed before its lesson has ended, and the guide must not outlive it.
  if (teachesGuillotine()) removeAimGuide();
}

MagnetMarker scr_Saw::magnetMarker() const {
  const SawKind* kind = kindTagged(tag());
  return kind ? kind->magnet : MagnetMarker{};
}

void scr_Saw::objectBloodImg() {
  if (const SawKind* kind = kindTagged(tag())) owner().sprite()->show(kind->bloodySprite);
}

void scr_Saw::endLesson() {
  if (currentLevel() == 9 || currentLevel() == 25 || teachesGuillotine()) stopHintBlinking();
  if (teachesGuillotine()) removeAimGuide();
}

// The windmill matches neither name and so returns no goal.
std::optional<GoalKey> scr_Saw::ownGoal() const {
  if (name() == kCircularSaw) return keyContaining("GP_Saw");
  if (name() == kGuillotineName) return "GP_Guil_35";
  return {};
}

bool scr_Saw::teachesGuillotine() const { return currentLevel() == 51 && name() == kGuillotineName; }

}  // namespace game
