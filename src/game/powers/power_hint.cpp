// The in-level hint of a newly introduced power.

#include "game/powers/power_hint.h"

#include <cmath>

#include "game/play/aim_marks.h"
#include "game/play/cannon.h"
#include "game/play/game_play_object.h"
#include "game/play/level_controller.h"
#include "game/play/level_freeze.h"
#include "game/results/pause_menu.h"
#include "game/shell/labs.h"
#include "game/shell/screen_fitting.h"
#include "game/social/social_handler.h"
#include "game/ui/buttons.h"

namespace game {

REGISTER_COMPONENT(scr_GPPowerInst);

namespace {

constexpr int kGhostLevel = 32;
constexpr int kRemoveLevel = 40;
constexpr std::string_view kRemovePointer = "Powers/p_TTRInst";
constexpr float kRemovePointerY = 4.7f;

constexpr Vec3 kMarkerAtRest{-6.2f, -4, -3.5f};  // in the corner while the box comes in
constexpr float kHandDepth = -7.5f;
constexpr float kRemoveLevelDepth = -5.5f;
constexpr Vec3 kBoxSlide{-4.25f, -5, 0};
constexpr float kZombieSlide = -1.25f;
constexpr float kSlideTime = 0.7f;
constexpr float kTypingStep = 0.03f;
constexpr float kDemonstration = 3;
constexpr float kHandBelowMarker = 1;
constexpr float kGhostAimAngle = 20;
constexpr float kGhostAimHeight = 1.3f;
constexpr float kGuideAlpha = 0.5f;

struct Lesson {
  int level;
  const char* sentence;
  Vec2 point;      // where the hand shows the shot
  bool fromLeft;   // the layout is mirrored, and enters from the left edge
  bool handAtAim;  // the hand starts on the marker, else low on the left
  bool leavesGuide;
};

constexpr Lesson kLessons[] = {
    {8, "Adjust Trajectory Towards\nWeapon To Kill Zombies\nEasily.", {1.1f, 0.5f}, false, true, true},
    {14, "Adjust Aim And Throw\nZombies Towards Magnetic\nArea.", {1.7f, 2.65f}, true, true, true},
    {kGhostLevel,
     "Press And Drag To Adjust\nDirection And Shoot Zombie\nDirectly Into Weapon.",
     {6.5f, -2},
     true,
     false,
     false},
    {kRemoveLevel, "Tap On Any Blinking Weapon\nAnd Remove It.", {-6.1f, 2.3f}, false, true, false},
};
constexpr Vec3 kGhostHandStart{-3, -3.7f, kHandDepth};

const Lesson* lessonOn(int level) {
  for (const Lesson& lesson : kLessons) {
    if (lesson.level == level) return &lesson;
  }
  return nullptr;
}

// The scene x of the screen's left or right edge.
float edgeX(bool left) {
  return PixelManager::ScreenToWorldPoint({left ? 0.0f : camera().screenSize().x, 0}).x;
}

ObjectRef theCannon() {
  const auto cannon = findFirst<scr_CannonMove>();
  return cannon ? cannon->object() : ObjectRef{};
}

}  // namespace

scr_GPPowerInst::scr_GPPowerInst() {
  listen("setBool", [this] { allowClick = true; });
  listen("setBoolFalse", [this] { allowClick = false; });
}

void scr_GPPowerInst::onStart() { start(open(), "open"); }

Routine scr_GPPowerInst::open() {
  levelNo = currentLevel();
  scr_CannonMove::allowCannonMove = 0;
  aim = levelHud()->findDescendant("p_aim");
  aim->sprite()->show("target");
  hand = child("hand");
  instruction_ = child("instruction");
  zombie = child("zombie");
  const bool localised = SocialHandler::isLocalized && SocialHandler::CountryCode == "in";
  zombie->animator()->play(localised ? 1 : 0);
  aim->setPosition(kMarkerAtRest);

  const Lesson* lesson = lessonOn(levelNo);
  if (!lesson) {
    // Nothing to teach here: give the level back rather than hold it.
    start(destroyStuff(), "destroyStuff");
    co_return;
  }
  handX = lesson->point.x;
  handY = lesson->point.y;
  start(textAnmation2(lesson->sentence), "textAnmation2");
  if (lesson->fromLeft) mirror();
  if (levelNo == kRemoveLevel) {
    owner().setZ(kRemoveLevelDepth);
    destroy(find("p_TTRInst(Clone)"));
  }
  hand->setPosition(lesson->handAtAim ? Vec3(Vec2(aim->position()), kHandDepth) : kGhostHandStart);

  const float edge = edgeX(lesson->fromLeft);
  zombie->setX(edge);
  instruction_->setX(edge);
  moveBy(instruction_, kBoxSlide, {.time = kSlideTime, .ease = Ease::Linear, .local = true});
  moveBy(zombie, {kZombieSlide, 0, 0}, {.time = kSlideTime, .ease = Ease::Linear, .local = true});
}

// The box is drawn for the right edge. Mirrored, its words and label are turned back to read normally, the
// words start again at the box's left, and what lies on the box is brought back in front of it.
void scr_GPPowerInst::mirror() {
  const Vec3 at = owner().position();
  owner().setPosition({-at.x, at.y, at.z});
  owner().setLocalRotation({0, 180, 0});
  for (const char* name : {"instText", "TTC", "arrow", "button"}) {
    const ObjectRef part = instruction_->child(name);
    Vec3 place = part->localPosition();
    place.z = -place.z;
    if (part->text()) part->setLocalRotation({0, 180, 0});
    if (part->name() == "instText") place.x = -place.x;
    part->setLocalPosition(place);
  }
}

Routine scr_GPPowerInst::textAnmation2(std::string sentence) {
  co_await seconds(kSlideTime);
  playOwnSound(object());
  const Ref<Text> text = instruction_->child("instText")->text();
  for (const char letter : sentence) {
    text->set(text->value() + letter);
    co_await seconds(kTypingStep);
  }

  owner().audio()->stop();
  zombie->animator()->stop();
  const float handEndY = levelNo == kRemoveLevel ? handY : handY - kHandBelowMarker;
  moveTo(hand, {.x = handX, .y = handEndY}, {.time = kDemonstration});
  moveTo(aim, {.x = handX, .y = handY}, {.time = kDemonstration});
  hand->animator()->play(0);

  const ObjectRef cannon = theCannon();
  if (levelNo == kGhostLevel) {
    if (cannon) cannon->setLocalRotation(Vec3(0));
    co_await seconds(kDemonstration);
    if (cannon) rotateTo(cannon, {.z = kGhostAimAngle}, {.time = 1});
    moveTo(hand, {.y = kGhostAimHeight}, {.time = 1.5f});
    moveTo(aim, {.y = kGhostAimHeight}, {.time = 1.5f});
    co_await seconds(1);
  } else {
    if (cannon) {
      // The barrel points above the marker, as it does under a finger.
      const Vec2 from(cannon->position());
      const float angle = degreesOf(Vec2(handX, handY + kHandBelowMarker) - from);
      rotateTo(cannon, {.z = angle}, {.time = kDemonstration});
    }
    co_await seconds(1);
  }

  instruction_->child("TTC")->setActive(true);
  instruction_->child("button")->setActive(true);
  if (allow == kDemonstrating) allow = kWaitingForTap;
}

void scr_GPPowerInst::onUpdate() {
  // The pause menu shields the hint: a tap meant for it must not also dismiss the box.
  if (!allowClick || pauseMenuIsUp()) return;
  if (input().takeBackKey()) {
    allowClick = false;
    s_pause::InstructionsOnScreen = 1;
    pauseLevel();
    return;
  }
  const std::optional<Touch>& touch = input().touch();
  if (!touch) return;
  if (touch->phase == TouchPhase::Began && allow < kLettingThrough) {
    // A menu that resumed play may have freed the cannon; no zombie goes through the box.
    scr_CannonMove::allowTouch = 0;
  } else if (touch->phase == TouchPhase::Began && allow == kLettingThrough) {
    scr_CannonMove::allowTouch = 1;
    if (levelNo == kRemoveLevel) {
      allow = kClosing;
      start(destroyStuff(), "destroyStuff");
      if (const ObjectRef pointer = instantiate(kRemovePointer))
        moveTo(pointer, {.y = kRemovePointerY}, {.time = 1.7f});
    }
  } else if (touch->phase == TouchPhase::Ended) {
    touchCode();
  }
}

void scr_GPPowerInst::touchCode() {
  if (allow == kWaitingForTap) {
    allow = kLettingThrough;
    zombie->setActive(false);
    instruction_->setActive(false);
  } else if (allow == kLettingThrough) {
    start(destroyStuff(), "destroyStuff");
  }
}

Routine scr_GPPowerInst::destroyStuff() {
  if (std::exchange(closing_, true)) co_return;
  if (aim) stopTweens(aim);
  co_await seconds(0.5);
  destroy(object());
  freeCannon();
  // The skip's saw is on its way, and the level stays paused for it.
  if (scr_CannonMove::skip_power != power_state::kUsed) scr_MC_Play::Pause_active = scr_MC_Play::kRunning;
  const Lesson* lesson = lessonOn(levelNo);
  if (lesson && lesson->leavesGuide && aim) leaveGuideAim();
}

// A faint marker stays on the demonstration point for the rest of the level.
void scr_GPPowerInst::leaveGuideAim() {
  const ObjectRef guide = duplicate(aim);
  stopTweens(guide);
  guide->setName("GuideAim");
  guide->sprite()->color = {1, 1, 1, kGuideAlpha};
  guide->setPosition({handX, handY, aim->position().z});
  guide->add<GamePlayObject>();
  guide->add<AimGuide>();
}

}  // namespace game
