#include "game/powers/power_overlay.h"

#include <optional>

#include "engine/tween/idle_motion.h"
#include "game/play/cannon.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/powers/power_ids.h"
#include "game/results/pause_menu.h"
#include "game/shell/labs.h"
#include "game/shell/prefs.h"
#include "game/shell/screen_fitting.h"
#include "game/ui/buttons.h"
#include "game/ui/labels.h"
#include "game/ui/presenter.h"

namespace game {

REGISTER_COMPONENT(s_powerInstructions);

namespace {

constexpr int kEnergyNoteLevel = 9;
constexpr int kSkipLevel = 20;
constexpr std::string_view kHint = "LC_Objects/Others/p_GPPowerInst";
constexpr float kDimming = 0.7f;

// One use of the overlay. The box is the panel behind the text, placed to suit where the arrow points.
struct Variant {
  int level;
  int unlockNumber;
  int unlockValue;  // the value that calls for it
  bool inPlay;
  const char* text;
  float shiftPerMultiplier;  // the overlay's x is this times (PM - 1), plus `x`
  float x;
  float z;
  Vec3 arrow;
  const char* button;  // in the level's power bar, pulled in front of the dimming
  int writes;          // the unlock value it leaves, or kKeep
};

constexpr int kKeep = -1;
constexpr const char* kFreePower = "Free power to help beat level.";
// The places of the table are the arrow's from a point of the panel, which the box stands off from.
constexpr Vec3 kPanelPoint{2.07f, 2.47f, -3.2f};
constexpr Vec3 kBoxOverSlots{0.84f, -1.3f, 0};
// In play the box stands under the HUD, whose buttons it would hide, and the arrow beside it points up at
// the power's button from below, where it covers no other: the table's places are short of the button's left.
constexpr Vec3 kBoxBesideArrow{-0.15f, 0.45f, 0};
constexpr Vec3 kUnderButton{1.05f, -1.12f, 0};
constexpr Vec3 kTapToContinue{3.07f, 2.45f, -3.3f};
constexpr float kArrowPointingDown = -90;
constexpr float kArrowPointingUp = 90;
constexpr float kArrowPointingUpRight = 45;
// The arrow points from the box's corner at the energy counter's icon. The box stands under the screen's
// title, over the whole of the line below it.
constexpr Vec3 kArrowUnderEnergy{3.25f, 1.31f, 0};
constexpr Vec3 kBoxUnderArrow{-0.63f, -0.52f, 0};
constexpr float kTextSize = 0.38f;  // two lines of the longest text fit the box

constexpr Variant kVariants[] = {
    {8, 1, power_unlock::kUnlocked, false, kFreePower, 0, 0, 0, {-3.84f, -2.3f, 0}, nullptr, kKeep},
    {14, 2, power_unlock::kUnlocked, false, kFreePower, 0, 0, 0, {-1.5f, -2.3f, 0}, nullptr, kKeep},
    {32, 4, power_unlock::kUnlocked, false, kFreePower, 0, 0, 0, {0.82f, -2.3f, 0}, nullptr, kKeep},
    {40, 5, power_unlock::kUnlocked, false, kFreePower, 0, 0, 0, {3.16f, -2.3f, 0}, nullptr, kKeep},
    {8,
     1,
     power_unlock::kInstructionDue,
     true,
     "Trajectory Power Activated",
     2,
     -5.06f,
     -4.3f,
     {3.6f, 2, 0},
     "btnPowTRJ",
     power_unlock::kUnlocked},
    {14,
     2,
     power_unlock::kInstructionDue,
     true,
     "Magnet Power Activated",
     3.2f,
     -3.63f,
     -4.2f,
     {3.47f, 2, 0},
     "btnPowMgt",
     power_unlock::kUnlocked},
    {20,
     6,
     power_unlock::kUnlocked,
     true,
     "Tap On Skip Power To Activate & Skip Level",
     4.7f,
     -2.38f,
     -4.2f,
     {3.5f, 2, 0},
     "btnPowSKIP",
     power_unlock::kInstructionSeen},
    {32,
     4,
     power_unlock::kInstructionDue,
     true,
     "Tap To Activate FREE Ghost Power On Top",
     6.1f,
     -1.08f,
     -4.2f,
     {3.5f, 2, 0},
     "btnPowGZ",
     power_unlock::kUnlocked},
    {40,
     5,
     power_unlock::kInstructionDue,
     true,
     "Tap To Activate FREE 'Tap To Remove' Power On Top.",
     7.5f,
     -0.22f,
     -4.2f,
     {4, 2, 0},
     "btnPowTTR",
     power_unlock::kUnlocked},
};

const Variant* variantFor(int level) {
  for (const Variant& variant : kVariants) {
    if (variant.level == level && prefs::power_unlocked[variant.unlockNumber].get() == variant.unlockValue)
      return &variant;
  }
  return nullptr;
}

// At the other levels only the power's own button ends the lesson.
bool endsOnAnyTap(int level) { return level == 8 || level == 14; }

float overlayX(float shiftPerMultiplier, float x) {
  return (PixelManager::PixelMultiplier - 1) * shiftPerMultiplier + x;
}

}  // namespace

s_powerInstructions::s_powerInstructions() {
  listen("setBool", [this] { allowClick = true; });
  listen("setBoolFalse", [this] { allowClick = false; });
}

void s_powerInstructions::onStart() { start(open(), "open"); }

Routine s_powerInstructions::open() {
  scr_MC_Play::Pause_active = scr_MC_Play::kPaused;
  goBlack = sceneObject("otherScreen/balck_back");
  power_Screen = sceneObject("menu")->findChild("power_screen");
  const ObjectRef panel = owner().childAt(0);
  const ObjectRef message = panel->findDescendant("message_text");
  const ObjectRef arrow = panel->child("redArrow");
  level_no = currentLevel();
  arrow->sprite()->show("ui:arrow");
  if (const auto bob = arrow->get<Bob>()) bob->setEnabled(false);  // it bobs the way this use wants
  const auto place = [&](Vec3 box, Vec3 arrowAt, float arrowAngle) {
    panel->setLocalPosition(kPanelPoint + box);
    arrow->setLocalPosition({arrowAt.x - box.x, arrowAt.y - box.y, arrow->localPosition().z});
    arrow->setLocalAngle(arrowAngle);
  };
  child("taptoconti")->setLocalPosition(kTapToContinue);
  message->text()->size = kTextSize;

  ObjectRef button;
  if (level_no == kEnergyNoteLevel && prefs::reduce_energy.get() == 0) {
    setText(message, "1 Energy Required To Play, Earn\nEnergy Back By Completing Level.");
    owner().setLocalPosition({overlayX(6.1f, -1.3f), 0.15f, -4.6f});
    place(kBoxUnderArrow, kArrowUnderEnergy, kArrowPointingUpRight);
    prefs::reduce_energy.set(1);
    allowClick = false;
    child("taptoconti")->setActive(false);
  } else if (const Variant* variant = variantFor(level_no)) {
    setText(message, variant->text);
    if (variant->inPlay) {
      owner().setLocalPosition({overlayX(variant->shiftPerMultiplier, variant->x), 0.15f, variant->z});
      place(kBoxBesideArrow, variant->arrow + kUnderButton, kArrowPointingUp);
      child("taptoconti")->setActive(endsOnAnyTap(level_no));
      scr_CannonMove::allowTouch = 0;
      scr_CannonMove::allowCannonMove = 0;
      showSheet(goBlack, kDimming, 0.1f);
      if (variant->level == kSkipLevel) co_await seconds(0.3);
      if (const ObjectRef bar = find("BtnPowers")) button = bar->child(variant->button);
      if (button) button->setLocalZ(-3);
    } else {
      place(kBoxOverSlots, variant->arrow, kArrowPointingDown);
      child("taptoconti")->setActive(false);
      allowClick = false;
    }
    if (variant->writes != kKeep) prefs::power_unlocked[variant->unlockNumber].set(variant->writes);
  }

  co_await seconds(0.3);
  moveBy(arrow, {0, -0.4f, 0}, {.time = 0.8f, .ease = Ease::Linear, .loop = Loop::PingPong});
}

void s_powerInstructions::onUpdate() {
  if (!allowClick || closing_) return;
  if (input().touch()) handleTouch();
  if (input().takeBackKey()) {
    allowClick = false;
    if (goBlack) goBlack->setActive(false);
    s_pause::InstructionsOnScreen = 1;
    pauseLevel();
  }
}

// In play only a touch that begins on a button reaches the cannon. A release closes the overlay: anywhere at
// levels 8 and 14, and on the level's own power button at the others.
void s_powerInstructions::handleTouch() {
  const Touch& touch = *input().touch();
  const ObjectRef hit = pick(touch.point);
  const bool onButton = hit && hit->tag() == tags::kButton;
  if (touch.phase == TouchPhase::Began && inLevel()) {
    scr_CannonMove::allowTouch = onButton && scr_MC_Play::targetsRemain() ? 1 : 0;
  } else if (touch.phase == TouchPhase::Moved) {
    scr_CannonMove::allowTouch = onButton ? 1 : 0;
  } else if (touch.phase == TouchPhase::Ended && !(power_Screen && power_Screen->active())) {
    const Variant* variant = nullptr;
    for (const Variant& each : kVariants) {
      if (each.inPlay && each.level == level_no) variant = &each;
    }
    if (!variant) return;
    if (!endsOnAnyTap(level_no) && !(hit && hit->name() == variant->button)) return;
    if (const ObjectRef bar = find("BtnPowers")) bar->child(variant->button)->setLocalZ(-1);
    start(destroyObject(), "destroyObject");
  }
}

// The dimming goes at once: the skip that the release may start raises it again as its saw comes. The rest
// waits a tick, so that the cannon has seen the release on the power's button first.
Routine s_powerInstructions::destroyObject() {
  if (!inLevel()) co_return;
  closing_ = true;
  if (goBlack) {
    goBlack->setActive(false);
    fadeTo(goBlack, 0, {.time = 0});
  }
  co_await seconds(0);
  scr_CannonMove::allowTouch = 0;
  if (goBlack) goBlack->setTag(kUntagged);
  destroy(object());
  if (level_no == kSkipLevel) co_return;
  if (!instantiate(kHint)) {
    // The hint frees the cannon when it ends; without it, nothing would.
    freeCannon();
    scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  }
}

}  // namespace game
